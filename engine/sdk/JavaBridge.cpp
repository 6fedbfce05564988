/*
 * Routes static Java calls by class name to C++ handlers and carries answers back to listener
 * proxies. CallStatic runs the handler before it returns, while Answer queues its reply through
 * SdkStandIns::After, so a caller sees its callback only once the call itself is over. The handler
 * table and the call log share one state per runtime.
 */
#include "engine/sdk/JavaBridge.h"

#include <map>

#include "engine/base/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/sdk/SdkStandIns.h"

namespace engine {
namespace {

struct JavaBridgeState {
    // The app's Java classes of this build.
    JavaBridgeState() { classes[PublisherSdk::kJavaClass] = PublisherSdk::HandleJavaCall; }
    std::map<std::string, JavaBridge::ClassHandler> classes;
    std::vector<JavaBridge::Call> calls;
};

JavaBridgeState& Bridge() {
    return Runtime::Current().Module<JavaBridgeState>();
}

}  // namespace

JavaObject::JavaObject(std::string className) : className_(std::move(className)) {}

void JavaObject::CallStatic(const std::string& method, std::vector<JavaArg> args) const {
    JavaBridge::CallStatic(className_, method, std::move(args));
}

void JavaBridge::CallStatic(const std::string& className, const std::string& method,
                            std::vector<JavaArg> args) {
    JavaBridgeState& bridge = Bridge();
    bridge.calls.push_back({className, method});
    auto it = bridge.classes.find(className);
    if (it == bridge.classes.end()) {
        Debug::LogError("JavaBridge: no Java class " + className);
        return;
    }
    if (!it->second(method, args))
        Debug::LogError("JavaBridge: " + className + " has no static method " + method);
}

// A second registration under the same name replaces the first, the built-in PublisherSdk entry
// included.
void JavaBridge::RegisterClass(const std::string& className, ClassHandler handler) {
    Bridge().classes[className] = std::move(handler);
}

void JavaBridge::Answer(const std::shared_ptr<JavaListenerProxy>& listener, std::string json) {
    if (!listener) return;
    // The closure holds its own shared reference, so the listener lives until delivery even if the
    // caller drops it.
    SdkStandIns::After(0, [listener, json = std::move(json)] { listener->OnCallback(json); });
}

// With several listeners among the arguments, the first one wins.
std::shared_ptr<JavaListenerProxy> JavaBridge::ListenerOf(const std::vector<JavaArg>& args) {
    for (const JavaArg& a : args)
        if (auto* l = std::get_if<std::shared_ptr<JavaListenerProxy>>(&a)) return *l;
    return nullptr;
}

const std::vector<JavaBridge::Call>& JavaBridge::Calls() {
    return Bridge().calls;
}

}  // namespace engine
