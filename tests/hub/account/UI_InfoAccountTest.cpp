// The info screen's account section and the binding pop-up against a devserver of their own: the
// panel by the record's ids, a binding with the screen open, the upload cool-down, the damaged
// record's question, cancellation, clearing data, and the binding reward through the ledger.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "data/LocalizationHelper.h"
#include "engine/core/Time.h"
#include "engine/render/Clipboard.h"
#include "engine/ui/Text.h"
#include "hub/UI_BindSuccess.h"
#include "hub/UI_Info.h"
#include "net/AccountInfo.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "net/NetTime.h"
#include "net/UnbiasedTime.h"
#include "net/account/AccountFixture.h"
#include "platform/TTImpl.h"
#include "support/Screenshot.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_Message.h"
#include "warmap/WarData.h"

namespace infoaccounttest {
namespace {

using nlohmann::ordered_json;

// Base of the two suites here. It points the runtime at a profile directory of its own, so a
// backup that a test writes lies where the game looks for it, and a test can see from outside what
// clearing or cancelling has removed.
class AccountScreenFixture : public accounttest::AccountFixture {
protected:
    engine::RuntimeOptions Options() override {
        engine::RuntimeOptions o = AccountFixture::Options();
        o.profileDir = profile.str();
        return o;
    }
    // The platform layer is reset first, while what the base fixture set up is still standing.
    void TearDown() override {
        ::TTImpl::ResetForTests();
        AccountFixture::TearDown();
    }
    // Built from the token current at the moment of the call, so a direct request after a login
    // speaks for the player the game is logged in as. Without a token it is empty rather than a
    // bare "Game-".
    std::string DirectAuthorization() const override {
        return Http::token.empty() ? std::string() : "Game-" + Http::token;
    }

    ::UI_Info* OpenInfo() {
        auto* screen = UIMgr::Instance()->OpenUI<::UI_Info>();
        PumpFrames(2);
        return screen;
    }
    // The message box once it shows text, or null.
    UI_Message* AwaitBox(const std::string& text) {
        // Looked up afresh on each poll, since one question can follow another. The pump may also
        // give up while a box with some other text is open, so the text is compared once more at
        // the end and null is returned if it differs.
        UI_Message* box = nullptr;
        Pump([&] {
            box = UIMgr::Instance()->FindUI<UI_Message>();
            return box && box->gameObject()->activeInHierarchy() && box->tvMessage &&
                   box->tvMessage->text() == text;
        });
        return box && box->tvMessage && box->tvMessage->text() == text ? box : nullptr;
    }
    // Asks for the object's own switch and not its parents', so a button can count as shown inside
    // a hidden panel. A null reference counts as hidden.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    template <class C>
    static bool Shown(const engine::Ref<C>& c) {
        return c && c->gameObject()->activeSelf();
    }
    static std::string UploadLabel(const ::UI_Info& screen) {
        return screen.btnUpload->GetComponentInChildren<engine::Text>(true)->text();
    }
    // The record's upload stamp `seconds` ago on the record clock.
    void LastUploadAgo(double seconds) {
        // The screen's cool-down is 120 s: a stamp 200 s old leaves the button free, one 30 s old
        // leaves 90 s to wait.
        root->PlayerData->lastUploadArchiveTime = PlayerData::Stamp(UnbiasedTime::Now().AddSeconds(-seconds));
    }
    // A record backup as the save manager keeps one of a damaged record.
    void WriteBackup() {
        std::filesystem::create_directories(profile.path() / "backup");
        // The temporary stream is closed at the end of the statement, so the file is complete on
        // disk before the next step runs.
        std::ofstream(profile.path() / "backup" / "WarData.json.backup") << "1broken";
    }
    // A missing directory is as good as an empty one. It has to be tested first, because is_empty
    // throws on a path that does not exist.
    bool NoBackup() const {
        const std::filesystem::path dir = profile.path() / "backup";
        return !std::filesystem::exists(dir) || std::filesystem::is_empty(dir);
    }
    // Looks at the player record alone and takes it as the sign for the whole store.
    static bool StoreHoldsRecords() {
        return PlayerPrefsExtend::HasKey(SaveDataMgr::FILEPATH("PlayerData.json"));
    }
    // Whether the devserver holds a cloud save for the logged-in player.
    bool CloudSaveKept() {
        // While the game root lives, its record names the player; once a test has set root to
        // null, the id it saved in ttUserId is used. The reply's code is checked before its data
        // is read, and an empty archive string counts as no save.
        ordered_json reply = Direct("POST", ApiService::PullSaveData,
                                    {{"userId", root ? root->PlayerData->ttUserId : ttUserId}});
        return reply.value("code", 0) == 1 && !reply["data"].value("gameArchiveStr", std::string()).empty();
    }

    testsupport::TempDir profile;
    // Must be filled before root is dropped, because CloudSaveKept has no other source for the id
    // then.
    std::string ttUserId;
};

// The suite bears the name of the screen it tests, so inside the tests the plain name means this
// fixture and the screen has to be written with a leading "::".
class UI_Info : public AccountScreenFixture {};

TEST_F(UI_Info, APlayerWithoutIdSeesNoAccountPanel) {
    StartGame();
    // The premise of the test: a start without a login leaves the record without an id.
    ASSERT_TRUE(root->PlayerData->playerId.empty());
    ::UI_Info* screen = OpenInfo();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(Shown(screen->accountPanel));
    EXPECT_FALSE(Shown(screen->btnId));
    EXPECT_FALSE(Shown(screen->DataPanel));
    EXPECT_FALSE(Shown(screen->btnCancellation));
    EXPECT_FALSE(Shown(screen->bindTips));
}

// An unbound player sees only the hint; a binding by channel with the screen open turns it into
// the bound account's controls. Switching and binding stay with the platform layer.
TEST_F(UI_Info, ABindingByChannelWithTheScreenOpenShowsTheBoundControls) {
    StartAndLogin();
    // The login is kept and only the platform id is taken away, which makes a logged-in but
    // unbound player. It happens before the screen opens, so the first state shown is the unbound
    // one.
    root->PlayerData->ttUserId.clear();
    account->OnFirstSeletctPullOver();
    ::UI_Info* screen = OpenInfo();
    EXPECT_TRUE(Shown(screen->accountPanel));
    EXPECT_TRUE(Shown(screen->bindTips));
    EXPECT_FALSE(Shown(screen->DataPanel));
    EXPECT_FALSE(Shown(screen->btnCancellation));
    EXPECT_FALSE(Shown(screen->btnId));

    auto* impl = engine::GameObject::Create("TTImpl")->AddComponent<::TTImpl>();
    impl->LoginByChannel("bound-open-id", LoginType::BindAccount, LoginChannel::TapTap);
    // The binding is answered over several frames; the id in the record is the sign that it has
    // arrived.
    ASSERT_TRUE(Pump([&] { return !root->PlayerData->ttUserId.empty(); }));
    // The open screen gets two frames to notice the change. It is not opened again, so the checks
    // below show that it follows the record by itself.
    PumpFrames(2);
    EXPECT_EQ(root->PlayerData->ttUserId, "bound-open-id");
    EXPECT_FALSE(Shown(screen->bindTips));
    EXPECT_TRUE(Shown(screen->DataPanel));
    EXPECT_TRUE(Shown(screen->btnCancellation));
    EXPECT_TRUE(Shown(screen->btnId));
    EXPECT_FALSE(Shown(screen->btnSwitch));
    EXPECT_FALSE(Shown(screen->btnBind));
    // The id button copies the seven lines of ids.
    screen->btnId->onClick().Invoke();
    const std::string copied = engine::Clipboard::GetText();
    // Starting the search at a line break makes the label open its line, and the unbroken run pins
    // the order TapTapID, SId, FId. What stands after "FId: " is left open.
    EXPECT_NE(copied.find("\nTapTapID: bound-open-id\nSId: " + root->PlayerData->playerId + "\nFId: "),
              std::string::npos)
        << copied;
    // This label ends in a full-width colon while the others use the plain one, so the search text
    // must keep that character.
    EXPECT_NE(copied.find("\nOpenid："), std::string::npos);
    EXPECT_NE(copied.find("\nOriginalOpenId:"), std::string::npos);
    ASSERT_TRUE(testsupport::Settle());
}

TEST_F(UI_Info, TheUploadButtonWaitsOutItsCoolDownAndAnUploadStampsTheRecord) {
    StartAndLogin();
    account->OnFirstSeletctPullOver();
    LastUploadAgo(200);
    ::UI_Info* screen = OpenInfo();
    EXPECT_TRUE(screen->btnUpload->interactable());
    EXPECT_EQ(UploadLabel(*screen), LocalizationHelper::GetWord("上传存档"));

    // On a pinned record clock: 30 s after the last upload, 90 s remain, shown in whole seconds
    // and counted down once a second.
    const engine::DateTime now = UnbiasedTime::Now();
    // Pinned before the stamp is written, so the stamp and the later readings count from the same
    // moment.
    NetTime::SetNowForTests(now);
    LastUploadAgo(30);
    screen->RefreshUploadButton();
    EXPECT_FALSE(screen->btnUpload->interactable());
    EXPECT_EQ(UploadLabel(*screen), "1分30秒");
    NetTime::SetNowForTests(now.AddSeconds(1));
    // The label changes only with the once-a-second count, so the frames pumped here must contain
    // at least one such step; otherwise it would still read 1分30秒.
    PumpFrames(65);
    EXPECT_EQ(UploadLabel(*screen), "1分29秒");
    // Now 119.5 s have passed since the upload. The half second left is cut to 0秒, yet the button
    // stays locked: the lock follows the exact time and not the rounded label.
    NetTime::SetNowForTests(now.AddSeconds(89.5));
    PumpFrames(65);
    EXPECT_EQ(UploadLabel(*screen), "0秒");
    EXPECT_FALSE(screen->btnUpload->interactable());
    // Exactly 120 s after the upload; the limit itself already frees the button.
    NetTime::SetNowForTests(now.AddSeconds(90));
    PumpFrames(65);
    EXPECT_TRUE(screen->btnUpload->interactable());
    EXPECT_EQ(UploadLabel(*screen), LocalizationHelper::GetWord("上传存档"));
    // The clock runs again for the upload part.
    NetTime::SetNowForTests(std::nullopt);

    LastUploadAgo(200);
    const std::string oldStamp = root->PlayerData->lastUploadArchiveTime;
    screen->RefreshUploadButton();
    // Counted just before the press, so an upload made earlier in the session cannot pass for this
    // one.
    const int uploads = Hits(ApiService::UploadSaveData);
    screen->btnUpload->onClick().Invoke();
    UI_Message* box = AwaitBox("上传会覆盖之前存档，确定上传？");
    ASSERT_NE(box, nullptr) << "shown as written";
    box->btnConfirm->onClick().Invoke();
    ASSERT_TRUE(Pump([&] { return Hits(ApiService::UploadSaveData) > uploads; }));
    // A hit only says that the request reached the server. The stamp and the tip come with the
    // answer, so they need a wait of their own.
    ASSERT_TRUE(Pump([&] { return root->PlayerData->lastUploadArchiveTime != oldStamp; }));
    ASSERT_FALSE(TipManager::Shown().empty());
    EXPECT_EQ(TipManager::Shown().back().message, LocalizationHelper::GetWord("上传成功"));
    // Again enough frames for the next step of the count, which finds the new stamp and locks the
    // button.
    PumpFrames(70);
    EXPECT_FALSE(screen->btnUpload->interactable()) << "the cool-down starts again";
}

TEST_F(UI_Info, WithADamagedRecordTheUploadAsksAgainAndDecliningSendsNothing) {
    // Brings the save manager up before the broken record is planted in the store.
    SaveDataMgr::Instance();
    PlayerPrefsExtend::SetString(SaveDataMgr::FILEPATH("WarData.json"), "1broken");
    StartAndLogin();
    // Loading the record makes the manager meet the broken text and remember it. The second
    // question depends on that, so it is asserted before the screen is used.
    SaveDataMgr::Instance()->LoadPlayerData<WarData>();
    ASSERT_TRUE(SaveDataMgr::Instance()->HasDamagedRecord());
    account->OnFirstSeletctPullOver();
    LastUploadAgo(200);
    const std::string stamp = root->PlayerData->lastUploadArchiveTime;
    ::UI_Info* screen = OpenInfo();
    // Taken after the login, so the comparison at the end covers only what the button press
    // caused.
    const int uploads = Hits(ApiService::UploadSaveData);
    screen->btnUpload->onClick().Invoke();
    UI_Message* box = AwaitBox("上传会覆盖之前存档，确定上传？");
    ASSERT_NE(box, nullptr);
    // Agreeing to the first question is not enough to send anything while a damaged record is
    // known; it only leads to the second one.
    box->btnConfirm->onClick().Invoke();
    box = AwaitBox(LocalizationHelper::GetWord("存档损坏上传提示"));
    ASSERT_NE(box, nullptr) << "the damaged record's own question follows";
    box->btnClose->onClick().Invoke();
    PumpFrames(5);
    // Lets any request still under way finish, so an unchanged count means that none was sent and
    // not that one was late.
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Hits(ApiService::UploadSaveData), uploads);
    EXPECT_EQ(root->PlayerData->lastUploadArchiveTime, stamp);
    ASSERT_FALSE(TipManager::Shown().empty());
    // Declining is reported with the same tip as a failed upload.
    EXPECT_EQ(TipManager::Shown().back().message, LocalizationHelper::GetWord("上传失败"));
}

TEST_F(UI_Info, CancellationRemovesRecordsBackupsAndTheCloudSaveBeforeItsLastMessage) {
    StartAndLogin();
    account->OnFirstSeletctPullOver();
    bool pushed = false;
    // The callback stores the result itself, so a refused push leaves the flag false and the wait
    // below fails.
    account->PushSaveData(
        true, [&](bool ok) { pushed = ok; }, "test");
    ASSERT_TRUE(Pump([&] { return pushed; }));
    // Kept for the check after root has been dropped.
    ttUserId = root->PlayerData->ttUserId;
    ASSERT_TRUE(CloudSaveKept());
    GameManager::Save(true);
    PumpFrames(3);
    // The records, the backup and the cloud save are all put in place first; otherwise their
    // absence at the end would prove nothing.
    ASSERT_TRUE(StoreHoldsRecords());
    WriteBackup();

    ::UI_Info* screen = OpenInfo();
    ASSERT_TRUE(Shown(screen->btnCancellation));
    screen->btnCancellation->onClick().Invoke();
    // Locked as soon as the question is asked, so a second press cannot open another one.
    EXPECT_FALSE(screen->btnCancellation->interactable());
    UI_Message* box = AwaitBox(LocalizationHelper::GetWord("注销提示"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->btnConfirm->GetComponentInChildren<engine::Text>(true)->text(),
              LocalizationHelper::GetWord("确认注销"));
    box->btnClose->onClick().Invoke();
    PumpFrames(1);
    EXPECT_TRUE(screen->btnCancellation->interactable()) << "closing the question gives the button back";

    screen->btnCancellation->onClick().Invoke();
    box = AwaitBox(LocalizationHelper::GetWord("注销提示"));
    ASSERT_NE(box, nullptr);
    box->btnConfirm->onClick().Invoke();
    // By the time this message shows, the removal must be finished: the store, the backups and the
    // cloud save are checked before it is confirmed.
    box = AwaitBox(LocalizationHelper::GetWord("账号注销成功提示"));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(StoreHoldsRecords());
    EXPECT_TRUE(NoBackup());
    root = nullptr;  // the game root dropped its records
    EXPECT_FALSE(CloudSaveKept()) << "the devserver dropped the account's cloud save";
    EXPECT_FALSE(engine::Application::quitRequested());
    box->btnConfirm->onClick().Invoke();
    EXPECT_TRUE(engine::Application::quitRequested()) << "the app quits without a restart";
}

TEST_F(UI_Info, ClearingDataLeavesAnEmptyProfileWithoutBackupsThatSavesAgain) {
    StartAndLogin();
    GameManager::Save(true);
    PumpFrames(3);
    // A key that is no record file, to show that the clearing reaches beyond the saved records.
    PlayerPrefsExtend::SetString("onlinetindel_UserOpenid", "someone");
    ASSERT_TRUE(StoreHoldsRecords());
    WriteBackup();
    ::UI_Info* screen = OpenInfo();
    screen->btnClearData->onClick().Invoke();
    UI_Message* box = AwaitBox("确定清除数据");
    ASSERT_NE(box, nullptr) << "shown as written";
    box->btnConfirm->onClick().Invoke();
    // No frame is pumped between the press and these checks, so the wiping has to happen within
    // the confirm itself; only the restart is put off.
    EXPECT_TRUE(Shown(screen->mask));
    EXPECT_FALSE(StoreHoldsRecords());
    EXPECT_FALSE(PlayerPrefsExtend::HasKey("onlinetindel_UserOpenid"));
    EXPECT_TRUE(NoBackup());
    ASSERT_FALSE(TipManager::Shown().empty());
    EXPECT_EQ(TipManager::Shown().back().message, "当前正在清除准备重启! 需要等待几秒! 请勿操作!");
    GameManager::Save(true);  // a save while the clearing waits writes nothing
    PumpFrames(3);
    EXPECT_FALSE(StoreHoldsRecords());

    // The dropped player record is the sign of the restart. The limit of 20 leaves ample room
    // beyond the 5 s.
    ASSERT_TRUE(Pump([&] { return !root->PlayerData; }, 20)) << "the restart 5 s later";
    EXPECT_FALSE(PlayerPrefsExtend::isNotSetData()) << "the new run may write";
    EXPECT_FALSE(StoreHoldsRecords());
    EXPECT_TRUE(NoBackup());
    // With nothing in the store the load yields a fresh record, which is why its id is empty.
    root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
    EXPECT_TRUE(root->PlayerData->playerId.empty()) << "an empty profile";
    // Marking the record as changed is enough: the store is filled within the next frames without
    // a call to Save.
    root->PlayerData->SetDirty();
    PumpFrames(3);
    EXPECT_TRUE(StoreHoldsRecords()) << "and it saves again";
}

class UI_BindSuccess : public AccountScreenFixture {
protected:
    // Replaces the base fixture's list and does not add to it.
    std::vector<std::string> ExtraArgs() const override { return {"--test-routes", "--quiet"}; }
    // Asks the server for its own balance, so the tests compare against the ledger and not the
    // game's copy. A reply without the field gives -1, which no expected balance equals.
    int ServerDiamonds() {
        ordered_json reply = Direct("GET", "user/getUserInfoCountry");
        EXPECT_EQ(reply.value("code", 0), 1) << reply.dump();
        return reply["data"].value("diamond", -1);
    }
    ::UI_BindSuccess* OpenPopup() {
        auto* pop = UIMgr::Instance()->OpenUI<::UI_BindSuccess>();
        PumpFrames(2);
        return pop;
    }
};

TEST_F(UI_BindSuccess, TheRewardRaisesTheLedgerBy100AndARefusedGrantShowsClose) {
    StartAndLogin();
    const int before = ServerDiamonds();
    ::UI_BindSuccess* pop = OpenPopup();
    ASSERT_NE(pop, nullptr);
    EXPECT_FALSE(Shown(pop->btnClose));
    EXPECT_EQ(pop->txt_Diamond->text(), std::to_string(root->PlayerData->diamond));
    testsupport::Shot(*runtime, "UI_BindSuccess");
    pop->btn_Get->onClick().Invoke();
    EXPECT_FALSE(pop->btn_Get->interactable());
    // The pop-up removes itself after a paid reward, so the old pointer must not be used from here
    // on; it is set again by the next opening.
    ASSERT_TRUE(Pump([&] { return UIMgr::Instance()->FindUI<::UI_BindSuccess>() == nullptr; }, 20))
        << "disposed after the flight";
    // Server and game must both arrive at the same sum: with 50 before, both hold 150.
    EXPECT_EQ(ServerDiamonds(), before + 100);
    EXPECT_EQ(root->PlayerData->diamond, before + 100);

    // The day's cap for the label is 100: a second binding's grant is refused.
    pop = OpenPopup();
    pop->btn_Get->onClick().Invoke();
    // After a refusal the pop-up stays open, its reward button stays locked and the close button
    // is the only way out.
    ASSERT_TRUE(Pump([&] { return Shown(pop->btnClose); }, 20));
    EXPECT_FALSE(pop->btn_Get->interactable());
    EXPECT_EQ(ServerDiamonds(), before + 100);
    pop->btnClose->onClick().Invoke();
    PumpFrames(1);
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_BindSuccess>(), nullptr);
}

// The reward's grant goes through the journal: a reply stalled past the time-out, a second press
// and the pop-up closed before the answer, or a kill after the server's commit, pay it once.
TEST_F(UI_BindSuccess, AStalledRewardPressedAgainAndClosedIsPaidOnce) {
    StartAndLogin();
    const int before = ServerDiamonds();
    const int sent = Hits(ApiService::UpdateUserInfo);
    // The list has a single entry, so only the first call is held back for 16 s and the resend is
    // answered normally.
    Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 16000}}}));
    ::UI_BindSuccess* pop = OpenPopup();
    ASSERT_NE(pop, nullptr);
    pop->btn_Get->onClick().Invoke();
    // Waits until the first claim is really on its way, so the second press falls into the time
    // when its answer is open.
    ASSERT_TRUE(Pump([&] { return Hits(ApiService::UpdateUserInfo) == sent + 1; }));
    pop->btn_Get->onClick().Invoke();
    EXPECT_EQ(::ChangeJournal::All().size(), 1u) << "the second press made no claim";
    ASSERT_TRUE(Pump([&] { return Shown(pop->btnClose); }, 30)) << "the open claim leaves only the close";
    pop->btnClose->onClick().Invoke();
    PumpFrames(1);
    ASSERT_EQ(UIMgr::Instance()->FindUI<::UI_BindSuccess>(), nullptr);
    // The entry leaves the journal only when the resend has been answered. The pop-up is already
    // gone by then, so the settling cannot depend on it.
    ASSERT_TRUE(Pump([] { return ::ChangeJournal::All().empty(); }, 40));
    EXPECT_EQ(ServerDiamonds(), before + 100);
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), sent + 2) << "the stalled try and its resend";
}

TEST_F(UI_BindSuccess, ARewardKilledAfterTheServerPaidItIsSettledOnceAtTheNextStart) {
    StartAndLogin();
    const int before = ServerDiamonds();
    const int sent = Hits(ApiService::UpdateUserInfo);
    // The server books the grant and then holds its reply for 8 s. That gap is where the kill
    // falls: the ledger is already at before + 100 while the game has no answer yet.
    Script(ApiService::UpdateUserInfo, ordered_json::array({{{"stallMs", 8000}}}));
    ::UI_BindSuccess* pop = OpenPopup();
    ASSERT_NE(pop, nullptr);
    pop->btn_Get->onClick().Invoke();
    ASSERT_TRUE(Pump([&] { return ServerDiamonds() == before + 100; }));
    // The pop-up is taken down before the process state is dropped, so it does not outlive the run
    // it belongs to.
    UIMgr::Instance()->DisposeUI("UI_BindSuccess");
    PumpFrames(1);
    DropProcessMemory();
    StartGame();
    // The entry was written down before the request left, so the new start finds it although
    // everything in memory is gone.
    ASSERT_EQ(::ChangeJournal::Instance()->Open().size(), 1u) << "committed before the request left";
    ::ChangeJournal::Instance()->ResendOpen();
    ASSERT_TRUE(Pump([] { return ::ChangeJournal::All().empty(); }, 20));
    EXPECT_EQ(ServerDiamonds(), before + 100);
    // Two requests but one payment: the resend of a grant already booked must not raise the
    // balance again.
    EXPECT_EQ(Hits(ApiService::UpdateUserInfo), sent + 2) << "the killed try and its resend";
}

}  // namespace
}  // namespace infoaccounttest
