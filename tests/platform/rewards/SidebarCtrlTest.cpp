// The sidebar and shortcut rewards on the host stand-in: the per-day and the lifelong sidebar
// award, the switch-off at each main-scene entry, the guide screen's power award with its coin
// flight, the shortcut's creation, existence and one grant, and the buttons of the row.
#include "platform/SidebarCtrl.h"

#include <gtest/gtest.h>

#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "core/Utils.h"
#include "data/NetExtraData.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/Text.h"
#include "hub/UI_Main.h"
#include "military/MilitaryManager.h"
#include "net/ChangeJournal.h"
#include "platform/MiniGameHostFixture.h"
#include "platform/OpenAbility.h"
#include "platform/ShortcutCtrl.h"
#include "platform/UI_SidebarGuide.h"
#include "support/AnalyticsLines.h"
#include "support/MapPrefs.h"
#include "support/StoredRecord.h"
#include "ui/RedDot/GameModel.h"
#include "ui/RewardHelper.h"
#include "ui/UI_RewardShow.h"

namespace sidebar_ctrl_test {

using Status = Fennick::SidebarStatus;
// Hits on this path count the grants sent to the server, which is how the tests tell a paid award
// from a refused or empty one.
constexpr const char* kLedger = "user/updateUserInfoCountry";

class HostRewards : public minigametest::MiniGameHostTest {
protected:
    void SetUp() override {
        MiniGameHostTest::SetUp();
        // The base SetUp may have skipped or failed; the screens and records below need what it
        // builds.
        if (IsSkipped() || HasFatalFailure()) return;
        RedDotSystem::GameModel::ResetForTests();
        RewardHelper::ResetForTests();
        PrepareScreens();
        PullExtraRecord();
        sidebar = Fennick::SidebarCtrl::Instance();
        shortcut = ShortcutCtrl::Instance();
    }
    // Main-scene entry as a host that keeps the sidebar on would run it.
    void EnterWithSidebarOn() {
        bool loaded = false;
        sidebar->OnEnterMain([&](bool) { loaded = true; });
        // The entry answers later, so frames are run until it does. A failed ASSERT leaves just
        // this helper, and the calling test goes on.
        ASSERT_TRUE(testsupport::PumpUntil([&] { return loaded; }));
        // Set after the entry has answered, because the entry itself switches the feature off and
        // would undo an earlier setting.
        sidebar->enabled = true;
    }
    // The player comes back from the host's sidebar.
    void BackFromSidebar() {
        // The flag goes first, since Show is the moment at which the controller looks at where the
        // player came from.
        host().fromSidebar = true;
        host().Show();
    }
    // Dereferences the record without a check, so it can be used once the extra record is loaded.
    NetExtraData& Extra() { return *NetExtraDataMgr::Instance()->GetNetExtraData(); }
    static std::vector<std::string> Tracked(const std::string& id) {
        std::vector<std::string> out;
        for (const auto& e : testsupport::AnalyticsLines())
            if (e.eventId == id) out.push_back(e.data);
        return out;
    }
    static std::string LastToast() {
        return TipManager::Shown().empty() ? "" : TipManager::Shown().back().message;
    }
    // Grants with callback, and waits for the ledger's answer.
    std::optional<bool> Grant(const std::function<void(std::function<void(bool)>)>& grant) {
        // Stays empty if the grant does not call back, which differs from a refusal (false).
        // Settle runs before the local goes out of scope, because the answer can arrive after the
        // grant call has returned.
        std::optional<bool> result;
        grant([&](bool ok) { result = ok; });
        EXPECT_TRUE(Settle());
        return result;
    }

    Fennick::SidebarCtrl* sidebar = nullptr;
    ShortcutCtrl* shortcut = nullptr;
};

class SidebarCtrl : public HostRewards {};
class ShortcutCtrlTest : public HostRewards {};
class UI_SidebarGuide : public HostRewards {
protected:
    std::string HostTag() const override { return "ks"; }  // no per-day mode
};
class SidebarCtrlOffTheDayMode : public HostRewards {
protected:
    std::string HostTag() const override { return "ks"; }
};

TEST_F(SidebarCtrl, ThePerDayAwardIsTakenOnceADay) {
    ASSERT_TRUE(sidebar->isNewAward());
    EnterWithSidebarOn();
    EXPECT_EQ(sidebar->awardType, "OneDay");
    EXPECT_EQ(sidebar->state, Status::Show);
    EXPECT_EQ(sidebar->getCurStateText(), "去侧边栏");

    BackFromSidebar();
    // The return from the sidebar is what turns the offer into an award that can be taken, and it
    // also lights the red dot.
    EXPECT_EQ(sidebar->state, Status::CanGetAward);
    EXPECT_TRUE(RedDotSystem::GameModel::Singleton().SidebarRewardFunc());

    // The coins are worth ten minutes of income, so a rate of 2 per second makes the expected gain
    // exactly 2 * 600 = 1200.
    root->powerPerSec = BigNumber(2);
    const BigNumber before = root->curPower;
    EXPECT_EQ(Grant([&](auto cb) { sidebar->getAward(cb); }), true);
    EXPECT_EQ(sidebar->state, Status::Over);
    // Only the daily flag is set. The lifelong one stays clear, so that the award can come back
    // the next day.
    EXPECT_TRUE(Extra().isOneDayGetSidebarGuideAward);
    EXPECT_FALSE(Extra().isGetSidebarGuideAward);
    EXPECT_EQ(sidebar->awardType, "None");
    EXPECT_TRUE(sidebar->getIsGetOver());
    EXPECT_EQ(sidebar->getCurStateText(), "已领取");
    ASSERT_TRUE(sidebar->getAwardList());
    // The type is already "None" here, but the list still returns the two rewards, so a screen can
    // go on showing what was taken.
    EXPECT_EQ(sidebar->getAwardList()->size(), 2u) << "the OneDay list, taken";
    EXPECT_FALSE(RedDotSystem::GameModel::Singleton().SidebarRewardFunc());
    EXPECT_EQ(Hits(kLedger), 1) << "the diamonds";
    EXPECT_EQ(root->curPower, before + BigNumber(2 * 10 * 60)) << "the coins: ten minutes of income";
    EXPECT_TRUE(UIMgr::Instance()->ContainUI("UI_RewardShow"));
    EXPECT_EQ(Tracked("addsidebar"), std::vector<std::string>{R"({"SidebarRewardCount":1})"});

    // The second try is refused with a toast and false, and no further request goes to the ledger.
    EXPECT_EQ(Grant([&](auto cb) { sidebar->getAward(cb); }), false);
    EXPECT_EQ(LastToast(), "已经获取过奖励了!");
    EXPECT_EQ(Hits(kLedger), 1);

    // The next day's entry offers it again.
    NetExtraDataMgr::Instance()->ResetDaily();
    // The daily reset clears the taken flag, and the new entry then works out the type and the
    // state again.
    EnterWithSidebarOn();
    EXPECT_EQ(sidebar->awardType, "OneDay");
    EXPECT_EQ(sidebar->state, Status::Show);
    EXPECT_FALSE(sidebar->getIsGetOver());
}

// Every commit of the award, read as a kill right after it would leave the store: the taken
// flag is there exactly when the grant is (its ledger change in the journal, or its coins paid).
TEST_F(SidebarCtrl, TheTakenFlagAndTheGrantAreCommittedTogether) {
    EnterWithSidebarOn();
    BackFromSidebar();
    // The player record the store keeps, so that the coins' commit shows in it.
    const std::string ttUserId = root->PlayerData->ttUserId;
    root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
    root->PlayerData->ttUserId = ttUserId;
    // The balance in memory still belongs to the old record and has to be read again from the new
    // one before it is saved.
    root->ReadPowerFromRecord();
    root->powerPerSec = BigNumber(2);
    ::GameManager::Save(true);
    // Writes out what the set-up left pending, so that the commits seen later come from the award
    // alone.
    SaveDataMgr::Instance()->WriteDirtyNow();

    // What a restart would find after one commit: whether the award is marked as taken, and
    // whether its grant is on record.
    struct Commit {
        bool flag, grant;
    };
    std::vector<Commit> commits;
    // An in-memory store that calls a hook at each Save, which lets the test look at the stored
    // values exactly as that commit leaves them.
    class CommitLog : public testsupport::MapPrefs {
    public:
        std::function<void(CommitLog&)> saved;
        void Save() override {
            if (saved) saved(*this);
        }
    };
    auto owned = std::make_unique<CommitLog>();
    // The ownership moves to PlayerPrefsExtend below; this pointer stays usable while that backend
    // is installed.
    CommitLog* store = owned.get();
    // The store as it stands, then every commit of the award.
    for (const std::string& key :
         {SaveDataMgr::FILEPATH("NetExtraData.json"), SaveDataMgr::FILEPATH("PlayerData.json")})
        store->values[key] = PlayerPrefsExtend::GetString(key);
    // Both records were copied through the old backend just above. Swapping first would have read
    // them from the new, still empty store.
    PlayerPrefsExtend::SetBackend(std::move(owned));
    // The stored power before the award; a commit whose power differs from it has the coins in it.
    const std::string power = testsupport::StoredRecord<PlayerData>()->_power;
    store->saved = [&](CommitLog& s) {
        std::string error;
        // The records are decoded from the stored text and not taken from memory, since memory may
        // already be ahead of the commit.
        auto extra = SaveDataMgr::Instance()->DecodePlayerData<NetExtraData>(
            s.values[SaveDataMgr::FILEPATH("NetExtraData.json")], error);
        auto player = SaveDataMgr::Instance()->DecodePlayerData<PlayerData>(
            s.values[SaveDataMgr::FILEPATH("PlayerData.json")], error);
        // A journal entry counts as a grant because it is the stored record of the ledger change.
        // Without one, a changed power also counts.
        const bool entry =
            s.values.count(::ChangeJournal::kStoreKey) > 0 &&
            s.values[::ChangeJournal::kStoreKey].find(GetRewardType::Sidebar) != std::string::npos;
        // A record that fails to decode gives null and counts as "not taken" or "not paid" instead
        // of crashing the hook.
        commits.push_back(
            {extra && extra->isOneDayGetSidebarGuideAward, entry || (player && player->_power != power)});
    };
    EXPECT_EQ(Grant([&](auto cb) { sidebar->getAward(cb); }), true);
    // The hook refers to locals of this test and the store may be saved again after they are gone,
    // so it is removed first.
    store->saved = nullptr;
    // With no commits the loop below would pass without having checked anything.
    ASSERT_FALSE(commits.empty());
    for (size_t i = 0; i < commits.size(); ++i)
        EXPECT_EQ(commits[i].flag, commits[i].grant) << "commit " << i;
    // Commits that all lack both flag and grant would match each other too, so the last one has to
    // show the award as taken.
    EXPECT_TRUE(commits.back().flag);
    EXPECT_EQ(Hits(kLedger), 1);
}

TEST_F(SidebarCtrl, EveryMainSceneEntrySwitchesItOff) {
    // Switched on by hand first, so that finding it off afterwards proves the entry did it.
    sidebar->enabled = true;
    sdk->onEnterMain();
    // This entry runs through the SDK manager and offers no callback, so the loaded configuration
    // serves as the sign that it is done.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return sidebar->Cfg.has_value(); }));
    Frames(1);
    EXPECT_FALSE(sidebar->enabled);
    EXPECT_EQ(sidebar->state, Status::None);
    BackFromSidebar();
    EXPECT_EQ(sidebar->state, Status::None) << "an off feature ignores the return";
    EXPECT_FALSE(sidebar->getIsShowEnter());
}

TEST_F(SidebarCtrl, TheRowsButtonShowsWhileTheAwardIsOnOfferAndOpensTheGuide) {
    engine::GameObject* row = engine::PrefabLoader::Instantiate("Prefabs/UI/Main/OpenAbility",
                                                                UIMgr::Instance()->UIRoot->transform());
    engine::Ref<engine::Button> button = row->GetComponent<OpenAbility>()->btnSidebar;
    Frames(1);
    EXPECT_FALSE(button->gameObject()->activeSelf()) << "off, as every entry leaves it";
    EnterWithSidebarOn();
    // The button follows the switch at once, with no frame in between.
    EXPECT_TRUE(button->gameObject()->activeSelf());
    button->onClick().Invoke();
    Frames(2);
    EXPECT_TRUE(UIMgr::Instance()->ContainUI("UI_SidebarGuide"));
    // Asking again whether the feature may run turns it off and hides the button in the same call.
    // The null callback is accepted.
    sidebar->checkCanEnabled(nullptr);
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

TEST_F(SidebarCtrl, AMissingKeyGivesNoListAndAnEmptyRewardScreen) {
    EnterWithSidebarOn();
    // The entry loads the configuration, so the key has to be removed after it.
    sidebar->Cfg->RewardDict.erase("OneDay");
    EXPECT_FALSE(sidebar->getAwardList());
    BackFromSidebar();
    EXPECT_EQ(Grant([&](auto cb) { sidebar->getAward(cb); }), true);
    // The award still answers true and counts as taken, but with no rewards listed there is
    // nothing to send.
    EXPECT_EQ(Hits(kLedger), 0);
}

TEST_F(SidebarCtrlOffTheDayMode, OneGuideAwardEndsItForGood) {
    EXPECT_FALSE(sidebar->isNewAward());
    EnterWithSidebarOn();
    EXPECT_FALSE(sidebar->getIsGetOver());
    // On this host the guide's counter decides alone: one payment marks the award as finished, and
    // the day plays no part.
    root->PlayerData->siderbarAwardGetCount = 1;
    EXPECT_TRUE(sidebar->getIsGetOver());
    EXPECT_EQ(sidebar->getAwardList()->front().amount, 20) << "shown: the OneDay list";
    NetExtraDataMgr::Instance()->ResetDaily();
    EnterWithSidebarOn();
    EXPECT_TRUE(sidebar->getIsGetOver()) << "the daily reset changes nothing";
}

TEST_F(UI_SidebarGuide, TheConfirmPaysThePowerOnceTheCoinsLand) {
    EnterWithSidebarOn();
    BackFromSidebar();
    ::UI_SidebarGuide* guide = UIMgr::Instance()->OpenUI<::UI_SidebarGuide>();
    ASSERT_NE(guide, nullptr);
    // The labels are read after the screen's first frame, when they have been filled in.
    Frames(1);
    EXPECT_EQ(guide->teAwardNum->text(), Utils::GetNumberString(BigNumber::Parse("10000"), 1));
    EXPECT_EQ(guide->teAwardState->text(), "领取");
    EXPECT_TRUE(guide->btnConfirm->interactable());
    Shot("UI_SidebarGuide");

    const BigNumber power = root->curPower;
    // The click marks the award as taken straight away, but the payment waits for the coins.
    // Between the two the state is Over while the counter is still 0.
    guide->btnConfirm->onClick().Invoke();
    EXPECT_EQ(sidebar->state, Status::Over);
    EXPECT_FALSE(guide->gameObject()->activeSelf()) << "hidden while the coins fly";
    ASSERT_EQ(root->AwardEffects().size(), 1u);
    EXPECT_EQ(root->AwardEffects()[0].num, 10);
    EXPECT_EQ(root->AwardEffects()[0].templatePath, "Prefabs/UI/UI_Coin");
    EXPECT_FLOAT_EQ(root->AwardEffects()[0].duration, 0.7f);
    EXPECT_EQ(root->PlayerData->siderbarAwardGetCount, 0) << "not before they land";

    // The flight lasts 0.7 s, so three seconds leave ample time for the landing, the payment and
    // the closing of the guide.
    Seconds(3);
    EXPECT_EQ(root->PlayerData->siderbarAwardGetCount, 1);
    EXPECT_EQ(root->curPower, power + BigNumber::Parse("10000")) << "the balance of the game root";
    EXPECT_FALSE(UIMgr::Instance()->ContainUI("UI_SidebarGuide"));
    EXPECT_TRUE(sidebar->getIsGetOver());
}

// Over the main screen the coins fly from the confirm button to its power counter.
TEST_F(UI_SidebarGuide, TheCoinsFlyToTheMainScreensPowerCounter) {
    ::MilitaryManager::Instance()->Init();
    ::UI_Main* main = UIMgr::Instance()->OpenUI<::UI_Main>();
    // The counter has to exist before the confirm, because its position becomes the target of the
    // flight.
    ASSERT_TRUE(main && main->powerNum);
    EnterWithSidebarOn();
    BackFromSidebar();
    ::UI_SidebarGuide* guide = UIMgr::Instance()->OpenUI<::UI_SidebarGuide>();
    ASSERT_NE(guide, nullptr);
    Frames(1);
    // Read before the click, which hides the guide.
    const engine::Vector3 from = guide->btnConfirm->transform()->position();
    guide->btnConfirm->onClick().Invoke();
    ASSERT_EQ(root->AwardEffects().size(), 1u);
    const auto& flight = root->AwardEffects()[0];
    EXPECT_EQ(flight.startPos, from);
    EXPECT_EQ(flight.targetPos, main->powerNum->transform()->position());
    EXPECT_NE(flight.targetPos, main->transform()->position()) << "not the screen's centre";
    Seconds(3);
    EXPECT_EQ(root->PlayerData->siderbarAwardGetCount, 1);
}

TEST_F(UI_SidebarGuide, TheConfirmLeadsToTheSidebarUntilTheReturn) {
    EnterWithSidebarOn();
    ::UI_SidebarGuide* guide = UIMgr::Instance()->OpenUI<::UI_SidebarGuide>();
    Frames(1);
    EXPECT_EQ(guide->teAwardState->text(), "去侧边栏");
    // Makes the host refuse the navigation. The guide then stays open and asks the player to go
    // there by hand.
    host().navigateCode = 0;
    guide->btnConfirm->onClick().Invoke();
    EXPECT_EQ(host().calls.back().args, "0");
    EXPECT_EQ(LastToast(), "跳转侧边栏失败！请手动前往!");
    EXPECT_TRUE(UIMgr::Instance()->ContainUI("UI_SidebarGuide"));
}

TEST_F(ShortcutCtrlTest, AShortcutThatNeverShowsKeepsTheButtonAskingToCreateIt) {
    engine::GameObject* row = engine::PrefabLoader::Instantiate("Prefabs/UI/Main/OpenAbility",
                                                                UIMgr::Instance()->UIRoot->transform());
    engine::Ref<engine::Button> button = row->GetComponent<OpenAbility>()->btnAddShortcut;
    // The host keeps answering that no shortcut exists, even after a creation, so the button
    // cannot move on to the reward.
    host().shortcutQueryAnswer = 0;
    bool loaded = false;
    shortcut->OnEnterMain([&](bool ok) { loaded = ok; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return loaded; }));
    Frames(1);  // the button's first frame
    auto label = [&] { return button->GetComponentInChildren<engine::Text>(true)->text(); };
    ASSERT_TRUE(button->gameObject()->activeSelf());
    EXPECT_EQ(label(), "快捷方式");
    // Each click asks the host once more, so the call count equals the click number.
    for (int click = 1; click <= 2; ++click) {
        button->onClick().Invoke();
        EXPECT_EQ(host().Count("createShortcut"), click);
        EXPECT_EQ(label(), "快捷方式");
    }
    EXPECT_EQ(Hits(kLedger), 0);

    // A resume asks again; each answer raises the event, changed or not.
    int events = 0;
    shortcut->onIsExistShortcutChangeEvent.AddListener([&](bool) { ++events; });
    // The value false means the game is no longer paused. This event and the Show after it each
    // lead to a query, which gives the two events counted below.
    Fennick::EventManager::Instance()->DispatchEvent("Custom_OnApplicationPauseEvent", false);
    host().Show();
    EXPECT_EQ(events, 2);
}

TEST_F(ShortcutCtrlTest, TheRewardIsPaidOnceUnderTheSidebarSource) {
    // Turned on before the grant, since the check for its getType searches the logged lines for
    // the request.
    Fennick::AppCfg::isHttpLog = true;
    bool loaded = false;
    shortcut->OnEnterMain([&](bool ok) { loaded = ok; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return loaded; }));
    shortcut->CreateShortcut();
    // The existence is known right after the creation, so the award can be asked for without
    // waiting.
    EXPECT_TRUE(shortcut->isExistShortcut());
    EXPECT_EQ(Grant([&](auto cb) { shortcut->GetAward(cb); }), true);
    EXPECT_TRUE(Extra().isGetShortcutAward);
    EXPECT_TRUE(shortcut->getIsGetOver());
    EXPECT_FALSE(LinesWith(R"("getType":"Sidebar")").empty());
    EXPECT_EQ(Tracked("adddesktop"), std::vector<std::string>{R"({"desktopRewardCount":1})"});

    // The taken flag refuses the second grant before anything is sent, so the ledger stays at one
    // hit.
    EXPECT_EQ(Grant([&](auto cb) { shortcut->GetAward(cb); }), false);
    EXPECT_EQ(LastToast(), "领取次数上限!");
    EXPECT_EQ(Hits(kLedger), 1);
}

TEST_F(ShortcutCtrlTest, OnlyTheShortcutHostsOfferIt) {
    struct Case {
        const char* tag;
        bool offered;
    } cases[] = {{"dy", true}, {"ks", true}, {"bilibili", true}, {"wexin", false}, {"taptap", false}};
    for (const Case& c : cases) {
        // Changing the id is enough, because the entry works out again on each call whether the
        // shortcut is offered.
        Fennick::PlatformManager::currentPlatformId = c.tag;
        std::optional<bool> answer;
        shortcut->OnEnterMain([&](bool ok) { answer = ok; });
        EXPECT_EQ(shortcut->enabled(), c.offered) << c.tag;
        // A host without the offer answers false inside the call. Where it is offered the answer
        // may come later, so it is not checked here.
        if (!c.offered) {
            EXPECT_EQ(answer, false) << c.tag;
        }
    }
}

}  // namespace sidebar_ctrl_test
