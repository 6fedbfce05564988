// The bridge to the publisher's Android SDK: static calls of its Java manager class through the
// engine's Java bridge, each answered once, later, with one JSON text {code, res} through a
// listener proxy.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/Reflect.h"
#include "engine/sdk/JavaBridge.h"

namespace Tolvex {

// The Java listener's proxy: hands every answer to its callback.
class AndroidSendMessageListener : public engine::JavaListenerProxy {
public:
    explicit AndroidSendMessageListener(std::function<void(const std::string&)> callback)
        : callback_(std::move(callback)) {}
    void OnCallback(const std::string& json) override;

private:
    std::function<void(const std::string&)> callback_;
};

struct Utils {
    // A listener whose answer is first written to the log (scrubbed), then handed to cb.
    static std::shared_ptr<AndroidSendMessageListener> CreateListener(
        std::function<void(const std::string&)> cb);
};

class QerraSdkMgr : public Fennick::Singleton<QerraSdkMgr> {
public:
    using Answer = std::function<void(const std::string& json)>;

    // The answer of every bridge call.
    struct ListenerRes {
        int code = 0;     ///< 0 success, anything else a failure
        std::string res;  ///< a login's LoginResult JSON, else a message
        ENGINE_FIELDS(code, res)
    };
    // A successful login's result.
    struct LoginResult {
        int authType = 0;
        int isAdult = 0;  ///< 1: an adult
        int age = 18;
        int sex = 0;
        std::string uniqueId;  ///< the publisher's account id
        std::string gameUserId;
        std::string createTime;
        std::string unionid;
        ENGINE_FIELDS(authType, isAdult, age, sex, uniqueId, gameUserId, createTime, unionid)
    };

    std::unique_ptr<engine::JavaObject> sdkHelper;  ///< the Java manager "QerraSdkManager"

    void Init(const std::string& appId, const std::string& packageName, Answer cb);
    void Login(Answer cb);
    void Logout(Answer cb);
    void BindGameUserId(const std::string& gameUserId, Answer cb);
    void QerraCallStatic(const std::string& methodName, std::vector<engine::JavaArg> arguments);

    // The answer text read: one that is not JSON or has no integer code is a failure, code -1
    // with the text as res (logged as an error).
    static ListenerRes ReadListenerRes(const std::string& text);

protected:
    void OnGetInstance() override;
};

}  // namespace Tolvex
