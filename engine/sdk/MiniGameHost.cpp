/*
 * Plays the mini-game host in memory: operations log themselves through Record and then answer
 * from the public steering fields. Callbacks run synchronously, before the operation returns, so a
 * callback can call back into the host while the outer call is still on the stack. For that reason
 * state is updated before a callback is told about it, and handlers are copied before they run.
 * Show, Hide, TouchEnd and TapButton drive the handlers that the game registered earlier.
 */
#include "engine/sdk/MiniGameHost.h"

#include <nlohmann/json.hpp>

#include "engine/base/Json.h"
#include "engine/core/Runtime.h"
#include "engine/net/Crypto.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Gives the ids as JSON array text in their given order, so that the ids stay distinct in a logged
// call.
std::string JoinHostIds(const std::vector<std::string>& ids) {
    Json list = Json::array();
    for (const std::string& id : ids) list.push_back(id);
    return DumpJson(list);
}

}  // namespace

MiniGameHost& MiniGameHost::Current() {
    return Runtime::Current().Module<MiniGameHost>();
}

int MiniGameHost::Count(const std::string& op) const {
    int n = 0;
    for (const Call& call : calls)
        if (call.op == op) ++n;
    return n;
}

void MiniGameHost::Record(std::string op, std::string args) {
    calls.push_back({std::move(op), std::move(args)});
}

// An id is an index into buttons, and null means it was never handed out. The pointer goes stale
// when CreateButton grows the vector, so use it at once and do not keep it.
MiniGameHost::NativeButton* MiniGameHost::Button(int id) {
    if (id < 0 || static_cast<size_t>(id) >= buttons.size()) return nullptr;
    return &buttons[static_cast<size_t>(id)];
}

void MiniGameHost::Login(const std::function<void(const std::string&)>& cb) {
    Record("login");
    if (cb) cb(openId);
}

MiniGameHost::Launch MiniGameHost::GetLaunchOptions() {
    Record("getLaunchOptions");
    return launch;
}

void MiniGameHost::OnShow(TextHandler handler) {
    Record("onShow");
    onShow_.push_back(std::move(handler));
}

void MiniGameHost::OnHide(TextHandler handler) {
    Record("onHide");
    onHide_.push_back(std::move(handler));
}

void MiniGameHost::OnTouchEnd(std::function<void()> handler) {
    Record("onTouchEnd");
    onTouchEnd_.push_back(std::move(handler));
}

void MiniGameHost::Share(const std::string& query) {
    Record("share", query);
    shares.push_back(query);
}

void MiniGameHost::RequestFeedSubscribe(const std::string& type, int scene,
                                        const std::vector<std::string>& contentIds, const CodeText& cb) {
    Record("requestFeedSubscribe", type + " " + std::to_string(scene) + " " + JoinHostIds(contentIds));
    if (cb) cb(feedSubscribeCode, std::nullopt);
}

void MiniGameHost::CheckFeedSubscribe(const std::string& type, int scene, const CodeText& cb) {
    Record("checkFeedSubscribe", type + " " + std::to_string(scene));
    if (cb) cb(feedCheckCode, std::nullopt);
}

// Without a callback the request is only recorded. For type 0 with prompt code 1, ids "a" and "b"
// and subscribeAnswers holding only "a" as "reject", the default answer gives
// {"a":"reject","b":"accept"}.
void MiniGameHost::RequestSubscribe(int type, const std::vector<std::string>& templateIds,
                                    const CodeText& cb) {
    Record("requestSubscribe", std::to_string(type) + " " + JoinHostIds(templateIds));
    if (!cb) return;
    if (type == 1) {
        cb(subscribeForeverCode, std::nullopt);
        return;
    }
    if (type != 0) return;
    if (subscribePromptCode != 1) {
        cb(subscribePromptCode, std::nullopt);
        return;
    }
    Json answer = Json::object();
    // The answer is keyed by id, so a repeated id appears once.
    for (const std::string& id : templateIds) {
        auto it = subscribeAnswers.find(id);
        answer[id] = it != subscribeAnswers.end() ? it->second : defaultSubscribeAnswer;
    }
    cb(1, DumpJson(answer));
}

void MiniGameHost::ReportScene(const std::string& text, const CodeText& cb) {
    Record("reportScene", text);
    sceneReports.push_back(text);
    if (cb) cb(1, std::nullopt);
}

void MiniGameHost::Vibrate(int type) {
    Record("vibrate", std::to_string(type));
    vibrations.push_back(type);
}

void MiniGameHost::Report(int state, const std::optional<std::string>& text) {
    // A copy: the handler may start the next recording, which replaces it.
    CodeText handler = recorderState_;
    if (handler) handler(state, text);
}

// Reports Starting, then either Started or Error. The new callback replaces the one of the
// previous recording, and later pause, resume, stop and error reports go to it.
void MiniGameHost::StartRecorder(CodeText stateCb) {
    Record("startRecorder");
    recorderState_ = std::move(stateCb);
    Report(Starting);
    if (recorderStartFails) {
        RecorderError();
        return;
    }
    // Set before Started is reported, so a handler that stops the recorder right away finds it
    // running.
    recording_ = true;
    Report(Started);
}

// A good stop reports Stopping, Stopped and Completed to the state callback, and only then answers
// cb with code 1 and the clip's path. If nothing is recording, or the stop fails, cb is not
// called; a failure shows only as the Error state.
void MiniGameHost::StopRecorder(const CodeText& cb) {
    Record("stopRecorder");
    if (!recording_) return;
    Report(Stopping);
    if (recorderStopFails) {
        RecorderError();
        return;
    }
    recording_ = false;
    Report(Stopped);
    // Incremented before the path is built, so the first clip is clip_1.mp4 and each completed
    // clip gets a name of its own.
    ++clipCount;
    const std::string path = "ttfile://temp/clip_" + std::to_string(clipCount) + ".mp4";
    Report(Completed, path);
    if (cb) cb(1, path);
}

// Pausing leaves recording_ set, so a paused recording can still be stopped and yields a clip.
void MiniGameHost::PauseRecorder() {
    Record("pauseRecorder");
    if (!recording_) return;
    Report(Pausing);
    Report(Paused);
}

void MiniGameHost::ResumeRecorder() {
    Record("resumeRecorder");
    if (recording_) Report(Started);
}

void MiniGameHost::RecorderError() {
    // Cleared before the report, so a StopRecorder that follows the error is recorded but produces
    // no clip.
    recording_ = false;
    Report(Error, "recorder error");
}

// Calls cb three times with the same path. With the default result the codes are 1, 2 and 3; the
// last one is the outcome, so the caller must not treat the first call as the end.
void MiniGameHost::ShareVideo(const std::string& path, const CodeText& cb) {
    Record("shareVideo", path);
    if (!cb) return;
    cb(Sharing, path);
    cb(WaitingCallback, path);
    cb(videoShareResult, path);
}

void MiniGameHost::GetGameClubData(
    const std::vector<int>& types,
    const std::function<void(const std::string&, const std::string&, const std::string&)>& cb) {
    Json asked = Json::array();
    for (int type : types) asked.push_back(type);
    Record("getGameClubData", DumpJson(asked));
    if (!cb) return;
    if (!clubSupported) {
        // Lack of support is told by three empty strings, not by a missing callback.
        cb({}, {}, {});
        return;
    }
    Json list = Json::array();
    for (int type : types) {
        auto it = clubValues.find(type);
        // A type without a value is left out instead of reported as 0. Asking for types 1 and 2
        // when only 1 has the value 50 lists a single entry, type 1 with 50.
        if (it == clubValues.end()) continue;
        list.push_back({{"dataType", {{"type", type}}}, {"value", it->second}});
    }
    const Json record = {{"dataList", std::move(list)}};
    // The signature is the SHA-1 of the JSON text itself, taken before Base64 encoding.
    cb(Crypto::Base64Encode(DumpJson(record)), Crypto::Base64Encode("tindels-host-iv!"),
       Crypto::Sha1Hex(DumpJson(record)));
}

int MiniGameHost::CreateButton(const std::array<float, 4>& rect, const std::string& data) {
    Json args = {rect[0], rect[1], rect[2], rect[3]};
    Record("createButton", DumpJson(args));
    // The button starts visible, not destroyed and without a tap handler. Its index becomes the
    // id, so the first button gets 0.
    buttons.push_back({rect, data, true, false, nullptr});
    return static_cast<int>(buttons.size()) - 1;
}

void MiniGameHost::ShowButton(int id) {
    Record("showButton", std::to_string(id));
    if (NativeButton* b = Button(id)) b->visible = true;
}

void MiniGameHost::HideButton(int id) {
    Record("hideButton", std::to_string(id));
    if (NativeButton* b = Button(id)) b->visible = false;
}

// The entry is marked and not erased, because erasing it would shift the ids of the buttons
// created after it. TapButton checks the mark.
void MiniGameHost::DestroyButton(int id) {
    Record("destroyButton", std::to_string(id));
    if (NativeButton* b = Button(id)) {
        b->destroyed = true;
        b->visible = false;
        b->onTap = nullptr;
    }
}

// A button holds one tap handler; a new one replaces the old.
void MiniGameHost::OnTapButton(int id, TextHandler handler) {
    Record("onTapButton", std::to_string(id));
    if (NativeButton* b = Button(id)) b->onTap = std::move(handler);
}

void MiniGameHost::OffTapButton(int id) {
    Record("offTapButton", std::to_string(id));
    if (NativeButton* b = Button(id)) b->onTap = nullptr;
}

void MiniGameHost::NavigateToScene(const std::string& scene, const CodeText& cb) {
    Record("navigateToScene", scene);
    if (cb) cb(navigateCode, std::nullopt);
}

bool MiniGameHost::GetIsFromSidebar() {
    Record("getIsFromSidebar");
    return fromSidebar;
}

void MiniGameHost::CreateShortcut(const CodeText& cb) {
    Record("createShortcut");
    // Updated before cb, so a callback that queries the shortcut already sees it. Any code other
    // than 1 leaves the flag as it was.
    if (createShortcutCode == 1) shortcutExists = true;
    if (cb) cb(createShortcutCode, std::nullopt);
}

void MiniGameHost::IsShortcutExist(const CodeText& cb) {
    Record("isShortcutExist");
    // The steered answer wins over the real flag: with shortcutExists true and shortcutQueryAnswer
    // 0, the code is 0.
    const int code = shortcutQueryAnswer ? *shortcutQueryAnswer : (shortcutExists ? 1 : 0);
    if (cb) cb(code, std::nullopt);
}

void MiniGameHost::JoinGroup(const std::string& groupId, const CodeText& cb) {
    Record("joinGroup", groupId);
    // The message is passed as a present text even when it is empty.
    if (cb) cb(joinGroupCode, joinGroupMessage);
}

void MiniGameHost::Show(const std::string& text) {
    // Iterates a copy, since a handler may call OnShow and grow the list. A handler added that way
    // first runs at the next Show.
    const std::vector<TextHandler> handlers = onShow_;
    for (const TextHandler& handler : handlers)
        if (handler) handler(text);
}

void MiniGameHost::Hide(const std::string& text) {
    const std::vector<TextHandler> handlers = onHide_;
    for (const TextHandler& handler : handlers)
        if (handler) handler(text);
}

void MiniGameHost::TouchEnd() {
    const std::vector<std::function<void()>> handlers = onTouchEnd_;
    for (const auto& handler : handlers)
        if (handler) handler();
}

void MiniGameHost::LaunchFromShare(size_t index, const std::string& scene) {
    // Replaced before the index and the text are checked, so an unknown share or an unreadable
    // query still sets the scene and leaves the launch query empty.
    launch = {scene, {}};
    if (index >= shares.size()) return;
    Json query;
    if (!ParseJson(shares[index], query) || !query.is_object()) return;
    // A share of {"from":"u1","level":5} becomes the pairs from/u1 and level/5, in the order of
    // the text.
    for (auto it = query.begin(); it != query.end(); ++it)
        launch.query.emplace_back(it.key(), it->is_string() ? it->get<std::string>() : DumpJson(*it));
}

void MiniGameHost::TapButton(int id) {
    NativeButton* b = Button(id);
    if (!b || b->destroyed || !b->onTap) return;
    // A copy, because the handler may remove itself, destroy the button or create another, which
    // can move the vector's storage.
    TextHandler handler = b->onTap;
    handler({});
}

}  // namespace engine
