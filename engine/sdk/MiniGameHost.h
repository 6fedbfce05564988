// The mini-game host stand-in: the web view host that embeds the game (launch options, show and
// hide, shares, feed subscriptions, subscription prompts, scene reports, the screen recorder, the
// game-club record, native buttons, sidebar, desktop shortcut, group join, vibration). It records
// every call and answers at once as its public fields steer it. One per runtime.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class MiniGameHost {
public:
    using CodeText = std::function<void(int code, const std::optional<std::string>& text)>;
    using TextHandler = std::function<void(const std::string& text)>;

    struct Call {
        std::string op;    ///< the operation's name ("reportScene")
        std::string args;  ///< what it was given, as text
    };
    struct Launch {
        std::string scene;                                       ///< the host's launch scene code
        std::vector<std::pair<std::string, std::string>> query;  ///< in the host's order
    };
    struct NativeButton {
        std::array<float, 4> rect{};  ///< left, top, width, height in host pixels
        std::string data;
        bool visible = true;
        bool destroyed = false;
        TextHandler onTap;
    };

    // Recorder states (the code of the recorder's state callback) and share states.
    enum RecorderState {
        Starting = 0,
        Started = 1,
        Pausing = 2,
        Paused = 3,
        Stopping = 4,
        Stopped = 5,
        Completed = 6,
        Error = 7
    };
    enum ShareState {
        Sharing = 1,
        WaitingCallback = 2,
        ShareSuccess = 3,
        ShareFailed = 4,
        ShareCancelled = 5
    };

    static MiniGameHost& Current();

    // ---- what a test steers ----
    std::string openId = "mini-open-0001";  ///< the raw id the host's login gives
    std::string systemName = "Android";     ///< the device's system name ("iOS 17" marks iOS)
    std::string appId = "tindelsminihostapp";
    Launch launch;                                        ///< what getLaunchOptions answers
    int feedSubscribeCode = 1;                            ///< the answer to a feed subscription request
    int feedCheckCode = 1;                                ///< the answer to a feed subscription check
    int subscribePromptCode = 1;                          ///< the prompt's code (type 0)
    std::map<std::string, std::string> subscribeAnswers;  ///< template id -> "accept"/"reject"
    std::string defaultSubscribeAnswer = "accept";        ///< for ids without an answer
    int subscribeForeverCode = 1;                         ///< the long-term request's code (type 1)
    bool recorderStartFails = false;                      ///< the recorder reports an error at start
    bool recorderStopFails = false;                       ///< the recorder reports an error at stop
    ShareState videoShareResult = ShareSuccess;           ///< how a clip share ends
    bool clubSupported = true;                            ///< false: the club record is empty
    std::map<int, long long> clubValues;                  ///< club data type -> value
    bool fromSidebar = false;                             ///< the game was opened from the sidebar
    int navigateCode = 1;                                 ///< the answer to navigateToScene
    int createShortcutCode = 1;                           ///< the answer to createShortcut
    bool shortcutExists = false;                          ///< set by a created shortcut
    std::optional<int> shortcutQueryAnswer;               ///< when set, every existence query's code
    int joinGroupCode = 1;
    std::string joinGroupMessage;

    // ---- what the host saw ----
    std::vector<Call> calls;
    std::vector<std::string> shares;        ///< share queries, in order
    std::vector<std::string> sceneReports;  ///< reportScene texts
    std::vector<int> vibrations;
    std::vector<NativeButton> buttons;  ///< by id (index)
    int clipCount = 0;                  ///< clips completed so far

    // How often an operation was called.
    int Count(const std::string& op) const;

    // ---- the host's operations (the platform layer calls these) ----
    void Login(const std::function<void(const std::string& openId)>& cb);
    Launch GetLaunchOptions();
    void OnShow(TextHandler handler);
    void OnHide(TextHandler handler);
    void OnTouchEnd(std::function<void()> handler);
    void Share(const std::string& query);
    void RequestFeedSubscribe(const std::string& type, int scene, const std::vector<std::string>& contentIds,
                              const CodeText& cb);
    void CheckFeedSubscribe(const std::string& type, int scene, const CodeText& cb);
    // type 0: cb(code, {id: answer, ...}) with the prompt's code (no text unless it is 1);
    // type 1: cb(the long-term code, none); other types never answer.
    void RequestSubscribe(int type, const std::vector<std::string>& templateIds, const CodeText& cb);
    void ReportScene(const std::string& text, const CodeText& cb);
    void Vibrate(int type);
    // The recorder reports its states through the callback given at the start.
    void StartRecorder(CodeText stateCb);
    void StopRecorder(const CodeText& cb);
    void PauseRecorder();
    void ResumeRecorder();
    void ShareVideo(const std::string& path, const CodeText& cb);
    // The club record: the values of the asked types as {"dataList": [{"dataType": {"type"},
    // "value"}]} in Base64 (the host's "encrypted" data), with an iv; all empty when unsupported.
    void GetGameClubData(const std::vector<int>& types,
                         const std::function<void(const std::string& encryptedData, const std::string& iv,
                                                  const std::string& signature)>& cb);
    int CreateButton(const std::array<float, 4>& rect, const std::string& data);
    void ShowButton(int id);
    void HideButton(int id);
    void DestroyButton(int id);
    void OnTapButton(int id, TextHandler handler);
    void OffTapButton(int id);
    void NavigateToScene(const std::string& scene, const CodeText& cb);
    bool GetIsFromSidebar();
    void CreateShortcut(const CodeText& cb);
    void IsShortcutExist(const CodeText& cb);
    void JoinGroup(const std::string& groupId, const CodeText& cb);

    // ---- what a test does as the player or the host ----
    void Show(const std::string& text = "");
    void Hide(const std::string& text = "");
    void TouchEnd();
    // The recorder fails while it runs.
    void RecorderError();
    // The next launch comes from a friend's tap on the i-th share: its query's members (texts as
    // they are, others as JSON) become the launch query.
    void LaunchFromShare(size_t index, const std::string& scene = "1007");
    // A tap on a native button: its tap handler gets an empty text.
    void TapButton(int id);

private:
    void Record(std::string op, std::string args = {});
    NativeButton* Button(int id);
    void Report(int state, const std::optional<std::string>& text = std::nullopt);

    std::vector<TextHandler> onShow_, onHide_;
    std::vector<std::function<void()>> onTouchEnd_;
    CodeText recorderState_;
    bool recording_ = false;
};

}  // namespace engine
