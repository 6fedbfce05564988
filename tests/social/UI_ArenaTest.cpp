// The arena screen: the arena code, the registration and the later logins, the level sent, the
// ranking rows with the own row and the podium, the ticket state of the fight buttons, and a
// failed login's close. A picture of the screen with its ranking when SCREENSHOT_DIR is set.
#include "social/UI_Arena.h"

#include <gtest/gtest.h>

#include "ArenaScreenFixture.h"
#include "battle/LastFormationSave.h"
#include "data/LocalizationHelper.h"
#include "engine/base/Debug.h"
#include "engine/ui/SpawnPool.h"
#include "events/passes/UI_ActivityTips.h"
#include "shop/PurchaseData.h"
#include "shop/Purchaser.h"
#include "social/ArenaRankItem.h"
#include "tutorial/GuideManager.h"

namespace arenascreentest {

// Tests of the arena screen itself; the name is shared with it, so :: again picks the screen's
// class.
class UI_Arena : public ArenaScreenFixture {
protected:
    void SetUp() override {
        ArenaScreenFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ::Purchaser::ResetForTests();
        // A new record for each test, so that no purchase state reaches the ticket and gift checks
        // from outside.
        root->PurchaseData = std::make_shared<::PurchaseData>();
    }
    // The purchaser's state is static and outlives a test, so it is reset on both sides of each
    // one, here before the base fixture is taken down.
    void TearDown() override {
        ::Purchaser::ResetForTests();
        ArenaScreenFixture::TearDown();
    }
    // Asks that reached the shop's gift pop-up: without a ready store each logs its notice.
    static int GiftPopAsks() {
        int n = 0;
        // Counts by the text of the logged notice, so this string has to match the shop's wording
        // exactly. The count covers all that was captured since the last ClearCapture.
        for (const engine::LogEntry& e : engine::Debug::Captured())
            if (e.message.find("内购功能未初始化") != std::string::npos) ++n;
        return n;
    }
};

TEST_F(UI_Arena, ArenaCodeTakesTheSeasonNumberOnlyFromFourPiecesWithAnUnderscoredSecond) {
    // "x:s_12:y:7" has four pieces and an underscore in the second, so its 12 goes before the last
    // piece, 7, and gives "127". Without the underscore, or with two pieces, just the last piece
    // remains; a single piece is returned as it is, and an empty id stays empty.
    for (auto [id, code] : std::vector<std::pair<std::string, std::string>>{
             {"x:s_12:y:7", "127"}, {"x:y:7", "7"}, {"x:s12:y:7", "7"}, {"7", "7"}, {"", ""}})
        EXPECT_EQ(::UI_Arena::ArenaCode(id), code) << id;
}

TEST_F(UI_Arena, FirstVisitRegistersWithTheUserNameAndShowsTheRankingWithoutOwnFightButton) {
    ::UI_Arena* screen = OpenArena();
    ASSERT_NE(screen, nullptr);
    const std::vector<ordered_json> names = testsupport::PostedField("arena/user/register", "name");
    // One registration and no more; the [0] lookups that follow rely on this size.
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0], "阿明");
    EXPECT_EQ(testsupport::PostedField("arena/user/register", "level")[0], 150)
        << "epoch 3 without a formation";
    // An empty id is what marks a first visit: the server then hands one out, and the screen
    // stores it. LaterVisitLogsInWithoutTakingTheAnswersIdOrName shows the other case.
    EXPECT_EQ(testsupport::PostedField("arena/user/register", "id")[0], "");
    ASSERT_TRUE(screen->userBody.has_value());
    EXPECT_EQ(root->ArenaData->arenaUserId, screen->userBody->id);
    EXPECT_FALSE(root->ArenaData->arenaUserId.empty());
    EXPECT_EQ(root->ArenaData->arenaId, screen->userBody->arenaId);
    // The cached arena id is what a later visit is compared with; a different one starts the
    // battle count and the claimed mark anew.
    EXPECT_EQ(root->ArenaData->cacheArenaID, screen->userBody->arenaId);
    EXPECT_EQ(root->ArenaData->cacheRewardArena, screen->userBody->arenaId);
    EXPECT_EQ(screen->tvArenaCode->text(), ::UI_Arena::ArenaCode(screen->userBody->arenaId));
    EXPECT_EQ(screen->ticketCount, 5);
    EXPECT_EQ(screen->tvTicket->text(), "5");
    // canClick turns true once the ranking has arrived; it stays false when the ranking is
    // refused, as the help test shows.
    ASSERT_TRUE(screen->canClick);
    ASSERT_TRUE(screen->RankBody.has_value());
    const size_t n = screen->RankBody->rankList.size();
    EXPECT_EQ(screen->arenaRankItems.size(), n);
    // arenaRankItems holds the podium's rows too, but RankGroup does not parent them. With 20
    // entries and a podium of three, for example, the group would have 17 children.
    EXPECT_EQ(screen->RankGroup->childCount(), static_cast<int>(n - screen->PodiumRankItems.size()));
    EXPECT_EQ(screen->PodiumRankItems[0]->m_Rank.arenaRank, 1);
    EXPECT_FALSE(screen->PodiumRankItems[0]->Rank->activeSelf()) << "the podium shows its badge";
    EXPECT_TRUE(screen->PodiumRankItems[0]->RankTop->activeSelf());
    EXPECT_FALSE(screen->RankItem->btnBattle->gameObject()->activeSelf()) << "the own row";
    int own = 0;
    for (const auto& row : screen->arenaRankItems) {
        // Adding the bool counts the player's own rows. The check for exactly 1 after the loop
        // makes sure that the list holds the own entry once and that every other row kept its
        // fight button.
        const bool mine = row->m_Rank.id == screen->userBody->id;
        own += mine;
        EXPECT_EQ(row->btnBattle->gameObject()->activeSelf(), !mine) << row->m_Rank.arenaRank;
        EXPECT_EQ(row->btnBattleTex->text(), "挑战");
        EXPECT_TRUE(row->btnBattle->interactable());
    }
    EXPECT_EQ(own, 1);
    // Sixty frames of a sixtieth of a second make one second, so the remaining time has to be
    // below the value the server sent.
    Frames(60, 1.0 / 60.0);
    EXPECT_FALSE(screen->tvArenaRemainTime->text().empty());
    EXPECT_LT(screen->expireTime, static_cast<float>(screen->userBody->arenaRemainTime));
    Shot("UI_Arena_ranking");
}

TEST_F(UI_Arena, LaterVisitLogsInWithoutTakingTheAnswersIdOrName) {
    // A stored id makes this visit a login: it is the id sent, and it stays even though the answer
    // names "other".
    root->ArenaData->arenaUserId = "kept";
    // Differs from the arena id in the scripted answer, which is what sets the counters of the
    // next two lines back to 0.
    root->ArenaData->cacheArenaID = "old";
    root->ArenaData->cacheArenaBattleCount = 4;
    root->ArenaData->rewardClaimed = 1;
    ScriptArena(Registration("other", 2, "别名"), Ranking(10, 4, "other"));
    ::UI_Arena* screen = OpenArena();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(testsupport::PostedField("arena/user/register", "id"), std::vector<ordered_json>{"kept"});
    EXPECT_EQ(root->ArenaData->arenaUserId, "kept");
    EXPECT_NE(root->PlayerData->userName, "别名") << "the answer's name is not taken";
    EXPECT_EQ(root->ArenaData->arenaId, "x:s_12:y:7");
    EXPECT_EQ(root->ArenaData->cacheArenaBattleCount, 0) << "a new arena counts anew";
    EXPECT_EQ(root->ArenaData->rewardClaimed, 0);
    EXPECT_EQ(screen->tvArenaCode->text(), "127");
    EXPECT_EQ(root->ArenaData->oldScore, 996);
}

TEST_F(UI_Arena, NoTicketLeftMakesEveryFightButtonInertWithItsText) {
    root->ArenaData->arenaUserId = "me";
    // The second argument of Registration is the number of tickets the server reports.
    ScriptArena(Registration("me", 0), Ranking(6, 2, "me"));
    ::UI_Arena* screen = OpenArena();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->ticketCount, 0);
    ASSERT_EQ(screen->arenaRankItems.size(), 6u);
    for (const auto& row : screen->arenaRankItems) {
        EXPECT_EQ(row->btnBattleTex->text(), "门票不足");
        EXPECT_FALSE(row->btnBattle->interactable());
    }
    // A ticket from the shop counts together with the server's 0. RefreshTicket has to recount
    // first, because RefreshBattleState draws the buttons from that count.
    root->ArenaData->shopArenaTicket = 1;
    screen->RefreshTicket();
    screen->RefreshBattleState();
    EXPECT_EQ(screen->arenaRankItems[0]->btnBattleTex->text(), "挑战");
}

TEST_F(UI_Arena, OnlyAnEmptyTicketCountAsksTheConquerorPackPopUp) {
    root->ArenaData->arenaUserId = "me";
    ScriptArena(Registration("me", 1), Ranking(4, 2, "me"));
    // Cleared before the opening, so that notices logged earlier are not counted as asks of this
    // screen.
    engine::Debug::ClearCapture();
    ::UI_Arena* screen = OpenArena();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->ticketCount, 1);
    EXPECT_EQ(GiftPopAsks(), 0) << "a ticket left asks nothing";
    // Changes the server's figure on the device; RefreshTicket then arrives at 0 and asks once.
    screen->userBody->arenaTicket = 0;
    screen->RefreshTicket();
    EXPECT_EQ(GiftPopAsks(), 1);
}

TEST_F(UI_Arena, OwnEntryWithoutAnArmyTakesAndUploadsTheSavedFormation) {
    // The order matters: the saved formation has to be in place before the screen opens and finds
    // the own entry without an army.
    root->ArenaData->arenaUserId = "me";
    auto saved = std::make_shared<LastFormationSave>();
    saved->formationData.groupSerializeData = Army();
    root->LastFormationData = saved;
    ordered_json ranking = Ranking(4, 3, "me");
    // The own entry comes twice in the answer, as player and as rank 3 in the list, which is index
    // 2. Both are emptied, so no copy of the army is left to take.
    ranking["player"]["detail"] = "";
    ranking["rankList"][2]["detail"] = "";
    ScriptArena(Registration("me", 2), ranking);
    ::UI_Arena* screen = OpenArena();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->RankBody.has_value());
    EXPECT_EQ(screen->RankBody->player.detail, Army());
    EXPECT_TRUE(testsupport::Settle());
    EXPECT_EQ(testsupport::PostedField("arena/user/battleUpload", "detail"),
              std::vector<ordered_json>{Army()});

    // An entry that has its army uploads nothing.
    screen->CloseSelf(true);
    // Gives the closed screen a frame to go away before the next one is opened.
    Frames(1);
    ScriptArena(Registration("me", 2), Ranking(4, 3, "me"));
    ASSERT_NE(OpenArena(), nullptr);
    EXPECT_TRUE(testsupport::Settle());
    // The total over both visits: it is still the upload of the first one.
    EXPECT_EQ(testsupport::PostedBodies("arena/user/battleUpload").size(), 1u);
}

TEST_F(UI_Arena, HelpShowsTheArenaRulesEvenBeforeTheRankingArrives) {
    root->ArenaData->arenaUserId = "me";
    Script("arena/user/register", ordered_json::array({{{"code", 1}, {"data", Registration("me", 2)}}}));
    // The login succeeds and the ranking alone is refused, which leaves the screen open with
    // canClick false.
    Script("arena/user/rankingList", ordered_json::array({{{"code", 0}, {"message", "no"}}}));
    ::UI_Arena* screen = OpenArena();
    ASSERT_NE(screen, nullptr);
    ASSERT_FALSE(screen->canClick);
    screen->BtnHelp->onClick().Invoke();
    // The help pop-up opens asynchronously, so the test waits for it to exist before reading its
    // text.
    ASSERT_TRUE(
        testsupport::PumpUntil([] { return UIMgr::Instance()->FindUI<UI_ActivityTips>() != nullptr; }, 5));
    EXPECT_EQ(UIMgr::Instance()->FindUI<UI_ActivityTips>()->tvContent->text(),
              LocalizationHelper::GetWord("竞技场玩法介绍"));
}

TEST_F(UI_Arena, LeavingCountsTheFunnelStepUnlessTheArenaGuideShows) {
    root->ArenaData->arenaUserId = "me";
    for (bool guide : {false, true}) {
        SCOPED_TRACE(guide ? "guide shown" : "no guide");
        engine::GameObject* guideGo = nullptr;
        if (guide) {
            guideGo = engine::GameObject::Create("UI_Guide10");
            // A bare UIBase cached under the guide's key is enough to make the guide count as
            // shown. The cache key includes the folder, while CloseGuideUI below takes the bare
            // name.
            UIMgr::Instance()->UICaches["Guide/UI_Guide10"] =
                engine::Ref<UIBase>(guideGo->AddComponent<UIBase>());
        }
        // Scripted again on each pass, because each opening asks for the login and the ranking
        // anew.
        ScriptArena(Registration("me", 2), Ranking(4, 2, "me"));
        ::UI_Arena* screen = OpenArena();
        ASSERT_NE(screen, nullptr);
        // Read after the opening, so that the difference measures the leaving alone.
        const int before = root->PlayerData->counterCount;
        screen->CloseSelf(false);
        Frames(1);
        EXPECT_EQ(root->PlayerData->counterCount, before + (guide ? 0 : 1));
        if (guideGo) UIMgr::Instance()->CloseGuideUI("UI_Guide10", true);
    }
}

TEST_F(UI_Arena, FailedLoginClosesTheScreenAndLeavesAnotherGuideWhereItIs) {
    root->ArenaData->arenaUserId = "me";
    GuideManager* guides = GuideManager::Instance();
    // A guide that is not the arena's; the failed login has to leave it current.
    guides->CurGuideType = GuideType::Guide3;
    Script("arena/user/register", ordered_json::array({{{"code", 0}, {"message", "no"}}}));
    UIMgr::TryAsyncOpen<::UI_Arena>();
    EXPECT_TRUE(testsupport::Settle());
    Frames(2);
    EXPECT_EQ(GuideManager::CurrentGuide(), GuideType::Guide3);
    ::UI_Arena* screen = UIMgr::Instance()->FindUI<::UI_Arena>();
    ASSERT_NE(screen, nullptr) << "closed, not destroyed";
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    // The ranking is asked for after a successful login, so a refused one must not lead to a
    // request.
    EXPECT_TRUE(testsupport::PostedBodies("arena/user/rankingList").empty());
}

}  // namespace arenascreentest
