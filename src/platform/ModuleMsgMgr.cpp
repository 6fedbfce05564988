/*
 * Turns a content into a pending check: SendMsg wraps the caller's action into success and failure
 * callbacks, and CheckMsg files them in CheckMsgList and passes the JSON configuration to
 * PlatformCheckMsg, which does nothing here.
 */
#include "platform/ModuleMsgMgr.h"

#include "core/LogMgr.h"
#include "engine/base/JsonReflect.h"

namespace Fennick {

void ModuleMsgMgr::SendMsg(const CheckMsgContent& content,
                           std::function<void(bool ok, const std::string& answer)> action) {
    CheckMsgOption option;
    option.text = engine::ToJson(content);
    // An empty function rather than an unset one, so calling complete would not throw.
    option.complete = [](const std::string&) {};
    // The action is captured by value because the answer may come after SendMsg has returned; a
    // null action is allowed.
    option.success = [action](const std::string& answer) {
        if (action) action(true, answer);
    };
    option.fail = [action](const std::string& answer) {
        if (action) action(false, answer);
    };
    CheckMsg(std::move(option));
}

void ModuleMsgMgr::CheckMsg(CheckMsgOption option) {
    LogMgr::LogNormal("ModuleMsgMgr CheckMsg 11111 text: " + option.text);
    // The list does not exist until the first check.
    if (!CheckMsgList) CheckMsgList.emplace();
    const std::string id = GetCallbackID(*CheckMsgList);
    LogMgr::LogNormal("ModuleMsgMgr CheckMsg 22222 id: " + id);
    // Only the callbacks are kept; the text stays in option, which is serialised below.
    CheckMsgOption kept;
    kept.complete = option.complete;
    kept.fail = option.fail;
    kept.success = option.success;
    (*CheckMsgList)[id] = std::move(kept);
    // The host's configuration carries no callbacks; the field list leaves them out.
    const std::string conf = engine::ToJson(option);
    LogMgr::LogNormal("ModuleMsgMgr CheckMsg 333333 conf: " + conf);
    PlatformCheckMsg(conf, id);
}

void ModuleMsgMgr::CheckMsgCallback(const std::string& msg) {
    LogMgr::LogNormal("ModuleMsgMgr CheckMsgCallback msg: " + msg);
}

std::string ModuleMsgMgr::GetCallbackID(const std::map<std::string, CheckMsgOption>&) const {
    return {};
}

std::optional<JSCallback> ModuleMsgMgr::GetJSCallback(const std::string&) const {
    return std::nullopt;
}

void ModuleMsgMgr::PlatformCheckMsg(const std::string&, const std::string&) {}

}  // namespace Fennick
