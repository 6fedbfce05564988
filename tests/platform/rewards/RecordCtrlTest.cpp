// Screen recording on the Douyin host's recorder stand-in, through the record button of the
// main screen's row: start, stop, the clip and its share, the shortest and the longest clip,
// recorder errors, failed shares, and the hosts that offer no recording.
#include "platform/RecordCtrl.h"

#include <gtest/gtest.h>

#include "engine/ui/PrefabLoader.h"
#include "engine/ui/Text.h"
#include "platform/MiniGameHostFixture.h"
#include "platform/OpenAbility.h"
#include "platform/RecordBtn.h"

namespace record_ctrl_test {

using State = Fennick::VideoRecordState;

class RecordCtrl : public minigametest::MiniGameHostTest {
protected:
    void SetUp() override {
        MiniGameHostTest::SetUp();
        // A skip or fatal failure in the base SetUp does not stop this function, so it has to
        // return by itself before touching screens that may not exist.
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareScreens();
        engine::GameObject* row = engine::PrefabLoader::Instantiate("Prefabs/UI/Main/OpenAbility",
                                                                    UIMgr::Instance()->UIRoot->transform());
        ASSERT_NE(row, nullptr);
        button = row->GetComponent<OpenAbility>()->btnRecord;
        Frames(1);  // the record button's first frame
        record = Fennick::RecordCtrl::Instance();
    }
    // Seconds after the recording's start on the server clock.
    void At(double seconds) { NetTime::SetNowForTests(minigametest::kHostNow.AddSeconds(seconds)); }
    void Click() { button->onClick().Invoke(); }
    std::string Label() const { return button->GetComponentInChildren<engine::Text>(true)->text(); }
    static std::string LastToast() {
        // Gives an empty text when nothing was shown, so a comparison fails cleanly instead of
        // reading from an empty list.
        return TipManager::Shown().empty() ? "" : TipManager::Shown().back().message;
    }

    engine::Ref<engine::Button> button;
    Fennick::RecordCtrl* record = nullptr;
};

// Runs the same set-up under another system name, so the button and the controller decide for
// themselves that recording is off.
class RecordCtrlOnIos : public RecordCtrl {
protected:
    std::string SystemName() const override { return "iOS 17.2"; }
};

class RecordCtrlOnKuaishou : public RecordCtrl {
protected:
    std::string HostTag() const override { return "ks"; }
};

TEST_F(RecordCtrl, StartStopShareAndBackToIdle) {
    ASSERT_TRUE(button->gameObject()->activeSelf());
    EXPECT_EQ(Label(), "开始录屏");
    At(0);
    Click();
    EXPECT_EQ(record->recordState, State::RECORD_STARTED);
    EXPECT_EQ(Label(), "停止录屏");

    At(10);
    Click();  // stops, then shares the clip
    EXPECT_EQ(host().Count("stopRecorder"), 1);
    EXPECT_EQ(host().Count("shareVideo"), 1);
    // Sharing is the last host call of the click, so the last entry holds the path of the clip
    // that the stop produced.
    EXPECT_EQ(host().calls.back().args, "ttfile://temp/clip_1.mp4");
    EXPECT_EQ(LastToast(), "分享成功");
    // State and path are both cleared after the share, which is what lets the next click start a
    // new recording.
    EXPECT_EQ(record->recordState, State::RECORD_NONE);
    EXPECT_TRUE(record->recordPath.empty());
    EXPECT_EQ(Label(), "开始录屏");
}

TEST_F(RecordCtrl, AStopWithinSixSecondsIsRefusedAndTheButtonHearsIt) {
    At(0);
    Click();
    At(5);
    Click();
    ASSERT_GE(TipManager::Shown().size(), 2u);
    // One click shows two toasts: first the controller's reason, then the button's own failure
    // message. The reason is therefore the last but one.
    EXPECT_EQ(TipManager::Shown()[TipManager::Shown().size() - 2].message, "录制时间太短!");
    EXPECT_EQ(LastToast(), "停止失败");
    EXPECT_EQ(host().Count("stopRecorder"), 0);
    EXPECT_EQ(record->recordState, State::RECORD_STARTED) << "still recording";
}

TEST_F(RecordCtrl, ARecordingLeftOnStopsAtItsLongestAndTheNextClickShares) {
    At(0);
    Click();
    // One second short of the limit, a full second of frames brings no stop; at 290 s the stop
    // comes before the next second is over.
    At(289);
    Seconds(1);
    EXPECT_EQ(host().Count("stopRecorder"), 0);
    At(290);
    Seconds(0.9);
    EXPECT_EQ(host().Count("stopRecorder"), 1) << "within 0.9 s of 290 s";
    EXPECT_EQ(record->recordState, State::RECORD_COMPLETED);
    EXPECT_EQ(Label(), "分享录屏");

    EXPECT_FALSE(record->getCanStartRecord()) << "no start while a clip waits";
    // The waiting clip blocks a new start until it is shared, so startRecord returns false and the
    // next click goes to the share.
    EXPECT_FALSE(record->startRecord());
    Click();
    EXPECT_EQ(host().Count("stopRecorder"), 1) << "shared without a second stop";
    EXPECT_EQ(host().Count("shareVideo"), 1);
    EXPECT_EQ(LastToast(), "分享成功");
}

TEST_F(RecordCtrl, ARecorderErrorFreesTheControllerAndAnswersTheStop) {
    At(0);
    Click();
    // The error arrives without a click. The controller goes back to idle, so the next click
    // starts recording number two instead of stopping.
    host().RecorderError();
    EXPECT_EQ(record->recordState, State::RECORD_NONE);
    EXPECT_EQ(Label(), "开始录屏");
    Click();
    EXPECT_EQ(host().Count("startRecorder"), 2) << "a new recording";

    // The second recording began with the clock at 0, so at 20 s it is past the minimum length and
    // the failure can only come from the host.
    host().recorderStopFails = true;
    At(20);
    Click();
    EXPECT_EQ(LastToast(), "停止失败");
    EXPECT_EQ(record->recordState, State::RECORD_NONE);

    // The answered stop is not told again by a later recording's error.
    host().recorderStopFails = false;
    // The count is taken before the third recording; its error finds no stop waiting and must add
    // no toast.
    const size_t toasts = TipManager::Shown().size();
    Click();
    host().RecorderError();
    EXPECT_EQ(TipManager::Shown().size(), toasts);
}

TEST_F(RecordCtrl, AFailedOrCancelledShareDropsTheClip) {
    // The second pass begins with a click that must start a recording, so it also relies on the
    // first pass having freed the controller.
    for (auto result : {engine::MiniGameHost::ShareFailed, engine::MiniGameHost::ShareCancelled}) {
        SCOPED_TRACE(static_cast<int>(result));
        host().videoShareResult = result;
        At(0);
        Click();
        At(30);
        Click();
        EXPECT_EQ(LastToast(), "分享失败");
        EXPECT_TRUE(record->recordPath.empty());
        EXPECT_TRUE(record->getCanStartRecord());
    }
}

TEST_F(RecordCtrlOnIos, NothingRuns) {
    EXPECT_FALSE(record->enabled);
    EXPECT_FALSE(button->gameObject()->activeSelf());
    EXPECT_FALSE(record->startRecord());
    bool answered = false;
    record->stopRecordByIsShare(true, [&](int) { answered = true; });
    // When recording is off the stop returns without calling back, so a caller must not wait for
    // an answer.
    EXPECT_FALSE(answered);
    EXPECT_EQ(host().Count("startRecorder"), 0);
}

TEST_F(RecordCtrlOnKuaishou, NothingRuns) {
    EXPECT_FALSE(record->enabled);
    EXPECT_FALSE(button->gameObject()->activeSelf());
    EXPECT_FALSE(record->startRecord());
}

}  // namespace record_ctrl_test
