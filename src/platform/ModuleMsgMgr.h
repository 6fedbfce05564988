// The game side of a message bridge to a hosting web page: a content check goes out with its
// success and failure callbacks, kept under a callback id, and the host's answer comes back by
// name. No host is attached to this build: checks are logged and kept, never answered.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/base/Reflect.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace Fennick {

// One pending check; only `text` is part of its JSON (the host's configuration).
struct CheckMsgOption {
    using Callback = std::function<void(const std::string&)>;
    std::string text;  ///< the content to check, as JSON text
    Callback complete;
    Callback fail;
    Callback success;
    ENGINE_FIELDS(text)
};

struct CheckMsgContent {
    std::string eventName;
    std::string eventParam;
    ENGINE_FIELDS(eventName, eventParam)
};

struct JSCallback {
    std::string callbackId;
    std::string type;
    std::string res;
    std::string ToLog() const { return "callbackId:" + callbackId + " type:" + type + " res:" + res; }
};

class ModuleMsgMgr : public engine::MonoBehaviour {
public:
    static inline engine::Ref<ModuleMsgMgr> Instance;  ///< the scene's component

    std::optional<std::map<std::string, CheckMsgOption>> CheckMsgList;  ///< pending checks by callback id
    int callbackID = 0;                                                 ///< not advanced

    void Awake() override { Instance = this; }
    static void ResetForTests() { Instance.reset(); }

    // Sends the content for a check; action(true, answer) on success, (false, answer) on failure.
    void SendMsg(const CheckMsgContent& content,
                 std::function<void(bool ok, const std::string& answer)> action);
    // The host's answer: logged, nothing else.
    void CheckMsgCallback(const std::string& msg);
    // Always the empty text, so only one check can be pending.
    std::string GetCallbackID(const std::map<std::string, CheckMsgOption>& list) const;
    std::optional<JSCallback> GetJSCallback(const std::string& msg) const;
    // The host call; no host is attached.
    static void PlatformCheckMsg(const std::string& conf, const std::string& callbackId);
    void Test() {}

private:
    void CheckMsg(CheckMsgOption option);
};

}  // namespace Fennick
