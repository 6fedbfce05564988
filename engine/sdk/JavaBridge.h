// The bridge to the app's Java side, as the store build has it: static calls into Java classes by
// class and method name, with listener proxies through which the Java side answers. On this
// machine the Java classes are stand-ins registered per runtime (the app's own "QerraSdkManager"
// among them); a listener's OnCallback arrives on the main thread at the start of a later frame.
// A call to an unknown class or method logs and answers nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// The proxy of a Java listener interface with its one method.
class JavaListenerProxy {
public:
    virtual ~JavaListenerProxy() = default;
    virtual void OnCallback(const std::string& json) = 0;
};

using JavaArg = std::variant<std::string, int, bool, std::shared_ptr<JavaListenerProxy>>;

// An object of a Java class; the stand-in keeps its class name.
class JavaObject {
public:
    explicit JavaObject(std::string className);
    const std::string& className() const { return className_; }
    // A static method of the object's class.
    void CallStatic(const std::string& method, std::vector<JavaArg> args) const;

private:
    std::string className_;
};

class JavaBridge {
public:
    // A stand-in class: handles a static call and answers false for a method it does not have.
    using ClassHandler = std::function<bool(const std::string& method, const std::vector<JavaArg>& args)>;
    struct Call {
        std::string className;
        std::string method;
    };

    static void CallStatic(const std::string& className, const std::string& method,
                           std::vector<JavaArg> args);
    static void RegisterClass(const std::string& className, ClassHandler handler);
    // Hands `json` to the listener on the main thread at the start of the next frame.
    static void Answer(const std::shared_ptr<JavaListenerProxy>& listener, std::string json);
    // The listener among a call's arguments, or null.
    static std::shared_ptr<JavaListenerProxy> ListenerOf(const std::vector<JavaArg>& args);
    // Every call this runtime, known or not.
    static const std::vector<Call>& Calls();
};

}  // namespace engine
