// The leaderboard screens and their popups against a devserver whose list replies the tests
// script: the entry screen's slots, the podium and pooled rows with the scroll to the own row,
// likes and their toasts, the prize and development popups, and another player's profile.
// Pictures of each screen when SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cards/CardData.h"
#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "social/CommonRankItem.h"
#include "social/RankListManager.h"
#include "social/RankRewardItem.h"
#include "social/TFMgr.h"
#include "social/TotalRankItem.h"
#include "social/UI_BattleRankList.h"
#include "social/UI_PlayerInfo.h"
#include "social/UI_RankReward.h"
#include "social/UI_RookieRankList.h"
#include "social/UI_RookieRankReward.h"
#include "social/UI_TindelRankList.h"
#include "social/UI_TotalRankList.h"
#include "support/GameServerFixture.h"
#include "support/Screenshot.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardPanel.h"

namespace rank_screens_test {

using nlohmann::ordered_json;

// The screens run for real against the devserver, and a test scripts just the replies it needs
// through Answer and Refuse. Most of the numbers the tests expect come from the rows that Row and
// Board build.
class RankScreens : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // Returning from the base's SetUp does not end this one, so a skipped or failed base has
        // to be checked before anything is built on it.
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareUi();
        // The config tables are loaded ahead of the player data and before a screen opens, since
        // the tests expect localized words and avatar frames to be there.
        auto* tables = engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>();
        tables->LoadData();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        root->CardData = SaveDataMgr::Instance()->LoadPlayerData<CardData>();
        me = SignIn("open-rank-screens");
        directToken = me.token;
        // The screens tell the player's own row from others by this id. Without it the own row in
        // Board would count as a stranger's, and the refusal to like oneself could not be tested.
        root->PlayerData->playerId = me.id;
        root->PlayerData->userName = "Ann";
    }
    void TearDown() override {
        ::RankListManager::ResetForTests();
        ::TFMgr::ResetForTests();
        GameServerFixture::TearDown();
    }
    // Follows directToken, so a test that signs in again has to store the new token there before
    // it calls Direct.
    std::string DirectAuthorization() const override { return "Game-" + directToken; }

    // Score and likes derive from the rank: rank 1 has a score of 999 and 1 like, rank 2 has 998
    // and 2. A row without a name gets P and its id, such as Pu1.
    static ordered_json Row(const std::string& id, int rank, const std::string& name = "") {
        return {{"userId", id},   {"name", name.empty() ? "P" + id : name},
                {"rank", rank},   {"score", 1000 - rank},
                {"avatar", ""},   {"avatarFrame", ""},
                {"likeNum", rank}};
    }
    // A list of `count` rows; the player holds rank `own` (0: not listed).
    ordered_json Board(int count, int own, int status = 0, int settledRank = 0) const {
        // The own row takes the place of rank `own` instead of being added, so the list keeps
        // `count` rows. An `own` above `count` would match no row and send an empty own entry.
        ordered_json rows = ordered_json::array();
        ordered_json mine;
        for (int r = 1; r <= count; ++r) {
            ordered_json row = Row(r == own ? me.id : "u" + std::to_string(r), r);
            if (r == own) mine = row;
            rows.push_back(row);
        }
        ordered_json body = {
            {"rankTindelVos", rows}, {"rank", settledRank}, {"status", status}, {"enterTimeStamp", 90}};
        // For a player who is not listed the key is left out altogether, which is how the screens
        // are shown the case without an own row.
        if (own) body["rankTindelVo"] = mine;
        return body;
    }
    // Wraps the payload in a success reply with code 1. A fatal failure in here only leaves this
    // helper, so the tests wrap the call in ASSERT_NO_FATAL_FAILURE once more to stop themselves.
    void Answer(const char* path, const ordered_json& data) {
        ASSERT_NO_FATAL_FAILURE(Script(path, ordered_json::array({{{"code", 1}, {"data", data}}})));
    }
    void Refuse(const char* path) {
        ASSERT_NO_FATAL_FAILURE(Script(path, ordered_json::array({{{"code", 500}, {"msg", "no"}}})));
    }
    // At the default step 60 frames make one second. Long waits pass a larger step instead of
    // running more frames.
    void Frames(int n, double dt = 1.0 / 60.0) { engine::Runtime::Current().RunFrames(n, dt); }
    // Pumps until the requests are answered and a few frames ran for the callbacks.
    void Settled() {
        ASSERT_TRUE(testsupport::Settle());
        Frames(3);
    }
    void Shot(const std::string& name) { testsupport::Shot(engine::Runtime::Current(), name); }
    static bool Shown(engine::GameObject* go) { return go && go->activeInHierarchy(); }
    // Gives an empty string when nothing was toasted yet, so a missing toast fails as a plain text
    // mismatch.
    static std::string LastToast() {
        const auto& shown = ::TipManager::Shown();
        return shown.empty() ? std::string() : shown.back().message;
    }
    // Reports a screen that did not open but still returns null, because an ASSERT cannot be used
    // in a function with a return value. A test that goes on to use the pointer has to check it.
    template <class T>
    T* Open() {
        T* ui = UIMgr::Instance()->OpenUI<T>();
        EXPECT_NE(ui, nullptr);
        return ui;
    }

    static ::RankListManager& ranks() { return *::RankListManager::Instance(); }

    GameManager* root = nullptr;
    testsupport::DevServerPlayer me;
    std::string directToken;
};

TEST_F(RankScreens, ARowsShownNameFallsBackToPlayerAndTheIdsFirstFourCharacters) {
    // An id shorter than four characters is used whole, as with abc. The long name of 16 letters
    // is cut to its first 12 and three dots; where cutting begins is not pinned down here.
    struct Case {
        const char *name, *id, *shown;
    } cases[] = {{"", "abcdef", "Playerabcd"},
                 {"", "abc", "Playerabc"},
                 {"Ann", "abcdef", "Ann"},
                 {"ABCDEFGHIJKLMNOP", "x", "ABCDEFGHIJKL..."}};
    for (const Case& c : cases) EXPECT_EQ(::CommonRankItem::ShownName(c.name, c.id), c.shown) << c.id;
}

TEST_F(RankScreens, TheTotalListFillsTheSlotOfEachRowsRankAndSkipsOthers) {
    ordered_json rows = ordered_json::array();
    // The type chooses the column (1 Tindel, 2 battle, 3 development) and the rank the slot, at
    // index rank - 1. Joining both in the id keeps the rows distinct.
    auto add = [&](int type, int rank, const std::string& name) {
        ordered_json r = Row("t" + std::to_string(type) + std::to_string(rank), rank, name);
        r["type"] = type;
        rows.push_back(r);
    };
    add(1, 1, "Tin1");
    add(1, 0, "Zero");
    add(2, 3, "Bat3");
    add(2, 4, "Over");
    add(3, 2, "Dev2");
    ASSERT_NO_FATAL_FAILURE(Answer(ApiService::GetTotalRankList, rows));
    // The state behind the tips is set before the screen opens. Using up the battle and
    // development likes leaves a prize as the one thing that could light those two tips, and
    // neither has one.
    ranks().TindelRankReward = true;
    root->PlayerData->likeBattleRank = true;
    root->PlayerData->likeDevelopRank = true;
    auto* total = Open<::UI_TotalRankList>();
    ASSERT_NE(total, nullptr);
    ASSERT_NO_FATAL_FAILURE(Settled());

    auto name = [](const engine::Ref<::TotalRankItem>& slot) { return slot->Name->text(); };
    EXPECT_EQ(name(total->TindelRankItems[0]), "Tin1");
    EXPECT_EQ(name(total->TindelRankItems[1]), "") << "rank 0 fills nothing";
    EXPECT_EQ(name(total->BattleRankItems[2]), "Bat3");
    // The slot is checked for having no body at all, so a rank of 4 that landed in the wrong slot
    // would show up here.
    EXPECT_FALSE(total->BattleRankItems[0]->totalRankBody) << "rank 4 lies above the three slots";
    EXPECT_EQ(name(total->RookieRankItems[1]), "Dev2");
    EXPECT_EQ(total->TindelRankItems[0]->Score->text(), "999");

    EXPECT_TRUE(total->tindelRewardTip->activeSelf()) << "a prize waits";
    EXPECT_FALSE(total->battleRewardTip->activeSelf()) << "liked today, no prize";
    EXPECT_FALSE(total->developRewardTip->activeSelf());
    Shot("UI_TotalRankList");

    total->BtnRookieEnter->onClick().Invoke();
    ASSERT_NO_FATAL_FAILURE(Settled());
    EXPECT_NE(UIMgr::Instance()->FindUI<::UI_RookieRankList>(), nullptr) << "the entry opens the list";
}

TEST_F(RankScreens, TheListScrollsToTheOwnRowHalfASecondAfterTheRowsAreIn) {
    // rowsScrolled is own - 4 for a row below the podium, as the scrolled rows start at rank 4.
    // Rank 10 has ranks 4 to 9 above it, which makes 6. Rank 4 is already on top, rank 2 stands on
    // the podium and 0 is not listed, so these stay at 0.
    struct Case {
        int count, own;
        float rowsScrolled;
    } cases[] = {{50, 10, 6}, {50, 2, 0}, {50, 4, 0}, {50, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.own);
        ASSERT_NO_FATAL_FAILURE(Answer(ApiService::GetTindelRankList, Board(c.count, c.own)));
        auto* list = Open<::UI_TindelRankList>();
        ASSERT_NE(list, nullptr);
        ASSERT_NO_FATAL_FAILURE(Settled());
        ASSERT_EQ(list->PodiumRankItems.size(), 3u);
        // Three of the 50 rows go to the podium and the other 47 come from the pool, while
        // rankItems holds both kinds together.
        EXPECT_EQ(list->PooledRows().size(), 47u);
        EXPECT_EQ(list->rankItems.size(), 50u);
        EXPECT_EQ(list->PodiumRankItems[0]->Name->text(), c.own == 1 ? "Ann" : "Pu1");
        EXPECT_EQ(list->PooledRows()[0]->Ranking->text(), "4");
        EXPECT_EQ(Shown(list->objectMine.get()), c.own != 0);
        EXPECT_EQ(list->RankGroup->anchoredPosition().y, 0) << "not before half a second";
        // 40 frames are about 0.67 s, enough to pass the half second. The check just before ran
        // when the rows were in but the delay was not over.
        Frames(40);
        const float row = dynamic_cast<engine::RectTransform*>(list->PlayerItem->transform())->rect().height;
        EXPECT_FLOAT_EQ(row, 110);
        // For rank 10 this is 6 rows of 110, so 660. The position equals a whole number of rows,
        // with no spacing added between them.
        EXPECT_FLOAT_EQ(list->RankGroup->anchoredPosition().y, row * c.rowsScrolled);
        if (c.own == 10) Shot("UI_TindelRankList");
        list->Close_btn->onClick().Invoke();
        // The screen is gone from UIMgr a couple of frames after the click. The next case then
        // opens a new one, whose scroll position starts at 0 again.
        Frames(2);
        EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_TindelRankList>(), nullptr) << "closing destroys it";
    }
}

TEST_F(RankScreens, AListReplyAfterTheScreenClosedIsDropped) {
    ASSERT_NO_FATAL_FAILURE(Answer(ApiService::GetFightRankList, Board(10, 5)));
    auto* list = Open<::UI_BattleRankList>();
    ASSERT_NE(list, nullptr);
    // The click comes before anything is pumped, so the reply finds its screen already closed.
    list->Close_btn->onClick().Invoke();
    ASSERT_NO_FATAL_FAILURE(Settled());
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_BattleRankList>(), nullptr);
    // A row taken from the pool for a closed screen would have no owner left to give it back, so
    // the count has to be 0.
    EXPECT_EQ(engine::SpawnPool::CountSpawned(::UI_CommonRankList::kRowPool), 0)
        << "no rows for a gone screen";
    // Shows that the request did go out. Without this the test would also pass if the list had
    // never been asked for.
    EXPECT_EQ(Hits(ApiService::GetFightRankList), 1);
}

TEST_F(RankScreens, TheDevelopmentListHidesTheOwnRowAndTheButtonOnceReceived) {
    // Status 0 is a running list, 1 a settled one whose reward waits, and 2 one whose reward was
    // received. Only status 1 brings up the popup without a press.
    struct Case {
        int status;
        bool mine, button, popupAtOnce;
    } cases[] = {{0, true, true, false}, {1, true, true, true}, {2, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // The own row stands at rank 6 while the settled rank is 3. Keeping them apart shows which
        // of the two the popup was given in each status.
        ASSERT_NO_FATAL_FAILURE(Answer(ApiService::GetDevelopRankList, Board(8, 6, c.status, 3)));
        auto* list = Open<::UI_RookieRankList>();
        ASSERT_NE(list, nullptr);
        ASSERT_NO_FATAL_FAILURE(Settled());
        EXPECT_EQ(Shown(list->objectMine.get()), c.mine);
        EXPECT_EQ(Shown(list->Reward_btn->gameObject()), c.button);
        // The popup may not exist at all, so the check below tests the pointer before asking
        // whether it is visible.
        auto* popup = UIMgr::Instance()->FindUI<::UI_RookieRankReward>();
        EXPECT_EQ(popup && Shown(popup->gameObject()), c.popupAtOnce);
        if (c.status == 2) {
            EXPECT_FLOAT_EQ(list->ScrollTransForm->offsetMin().x, 10);
            EXPECT_FLOAT_EQ(list->ScrollTransForm->offsetMin().y, 60) << "the rows take the own-row area";
        }
        if (c.status == 1) {
            Shot("UI_RookieRankList");
            EXPECT_EQ(popup->rank, 3) << "the settled rank, not the row's";
        }
        if (c.status == 0) {
            list->Reward_btn->onClick().Invoke();
            ASSERT_NO_FATAL_FAILURE(Settled());
            popup = UIMgr::Instance()->FindUI<::UI_RookieRankReward>();
            ASSERT_TRUE(popup && Shown(popup->gameObject()));
            EXPECT_EQ(popup->rank, 6) << "running: the own row's rank";
        }
        // Removes the popup by name so that the next case cannot find the one left by this case
        // and take it for its own.
        UIMgr::Instance()->DisposeUI("UI_RookieRankReward");
        list->Close_btn->onClick().Invoke();
        Frames(2);
    }
}

TEST_F(RankScreens, ADisabledLikeToastsWhyAndALikeDisablesThePodium) {
    ASSERT_NO_FATAL_FAILURE(Answer(ApiService::GetTindelRankList, Board(6, 2)));
    auto* list = Open<::UI_TindelRankList>();
    ASSERT_NE(list, nullptr);
    ASSERT_NO_FATAL_FAILURE(Settled());
    ::CommonRankItem* other = list->PodiumRankItems[0].get();
    ::CommonRankItem* own = list->PodiumRankItems[1].get();
    EXPECT_TRUE(other->Like->interactable());
    EXPECT_TRUE(own->Like->interactable()) << "the own row offers the like to toast the refusal";
    // The button stays pressable on the own row, but the press ends in a toast. The count of 0
    // requests shows that the client decides this without asking the server.
    own->Like->onClick().Invoke();
    EXPECT_EQ(LastToast(), LocalizationHelper::GetWord("不能给自己点赞"));
    EXPECT_EQ(Hits(ApiService::Like), 0);

    // The reply is scripted before the press, yet the count and the buttons are checked before any
    // frame runs, so both must change without waiting for it. The first row starts at 1 like,
    // hence the 2.
    ASSERT_NO_FATAL_FAILURE(Answer(ApiService::Like, "ok"));
    other->Like->onClick().Invoke();
    EXPECT_EQ(other->LikeNum->text(), "2") << "the count rises at once";
    // A list grants one like a day, so liking one row has to lock the other podium rows as well.
    for (const auto& row : list->PodiumRankItems) EXPECT_FALSE(row->Like->interactable());
    ASSERT_NO_FATAL_FAILURE(Settled());
    // Half a second into the flight the effect must still be visible. The 120 frames further down
    // add two seconds, after which it has to be hidden.
    Frames(30);
    EXPECT_FALSE(ranks().CheckCanLikeActionByType(RankListType::TindelRank));
    EXPECT_TRUE(Shown(list->LikeReardEffect->gameObject())) << "the +1 / +10 flight plays";

    // The handlers are called directly because the buttons no longer take clicks. The own row
    // still answers that one cannot like oneself although the day's like is gone, so that check
    // comes before the one for a used like.
    own->OnLikeBtnDown();
    EXPECT_EQ(LastToast(), LocalizationHelper::GetWord("不能给自己点赞"));
    other->OnLikeBtnDown();
    EXPECT_EQ(LastToast(), LocalizationHelper::GetWord("今日点赞次数已用完"));
    Frames(120);
    EXPECT_FALSE(Shown(list->LikeReardEffect->gameObject())) << "the flight ends hidden";
}

TEST_F(RankScreens, ThePrizesShowTheirStatesOrTheCountdown) {
    // One prize in each state: 2 can be received, 1 is not reached and 3 was received. A countdown
    // of 0 is scripted next to it, since a running one would hide these states.
    ranks().TindelRewardBody = RankRewardBody{2, 1, 3};
    ASSERT_NO_FATAL_FAILURE(Answer(ApiService::GetRankCountDown, 0));
    auto* reward = Open<::UI_RankReward>();
    ASSERT_NE(reward, nullptr);
    reward->InitRankReward(RankListType::TindelRank);
    ASSERT_NO_FATAL_FAILURE(Settled());
    ASSERT_EQ(reward->RankRewardItems.size(), 3u);
    ::RankRewardItem* first = reward->RankRewardItems[0].get();
    ::RankRewardItem* second = reward->RankRewardItems[1].get();
    ::RankRewardItem* third = reward->RankRewardItems[2].get();
    EXPECT_TRUE(Shown(first->GetReward_btn->gameObject()));
    EXPECT_TRUE(first->GetReward_btn->interactable());
    EXPECT_EQ(first->GetReward_txt->text(), LocalizationHelper::GetWord("可领取"));
    EXPECT_FALSE(second->GetReward_btn->interactable());
    EXPECT_EQ(second->GetReward_txt->text(), LocalizationHelper::GetWord("未到达"));
    EXPECT_FALSE(Shown(third->GetReward_btn->gameObject()));
    EXPECT_TRUE(Shown(third->Already_img.get()));
    EXPECT_FALSE(Shown(reward->CountDowns[0]->gameObject()));
    ASSERT_TRUE(first->_frame) << "the first frame of the group \"Tindel\"";
    EXPECT_EQ(first->_frame->group, "Tindel");
    Shot("UI_RankReward");

    // A claim grants the frame once; a second click is ignored.
    ASSERT_NO_FATAL_FAILURE(Answer(ApiService::ReceiveTindelReward, "ok"));
    // Both clicks happen before the reply is pumped, so the second one meets a claim that is still
    // out and must not send another.
    first->GetReward_btn->onClick().Invoke();
    first->GetReward_btn->onClick().Invoke();
    ASSERT_NO_FATAL_FAILURE(Settled());
    EXPECT_EQ(Hits(ApiService::ReceiveTindelReward), 1);
    EXPECT_EQ(first->rewardState, RankRewardState::AlreadyReceived);
    // Comparing the whole list, not just looking for the id, also catches a frame that was added
    // twice.
    EXPECT_EQ(root->PlayerData->UnLockedAvatarFrame, std::vector<int>{first->_frame->id});

    // A running countdown hides every prize and reloads when it ends.
    ASSERT_NO_FATAL_FAILURE(Answer(ApiService::GetRankCountDown, 90));
    // The same popup is filled again, so the buttons and the received mark left from the first
    // pass have to be hidden actively.
    reward->InitRankReward(RankListType::TindelRank);
    ASSERT_NO_FATAL_FAILURE(Settled());
    for (const auto& item : reward->RankRewardItems) {
        EXPECT_EQ(item->rewardState, RankRewardState::CountDown);
        EXPECT_FALSE(Shown(item->GetReward_btn->gameObject()));
        EXPECT_FALSE(Shown(item->Already_img.get()));
    }
    EXPECT_TRUE(Shown(reward->CountDowns[0]->gameObject()));
    // 200 frames of 0.25 s are 50 s, which leaves about 40 of the 90. The second batch brings the
    // total to 100 s and so passes the end.
    Frames(200, 0.25);  // 50 s
    EXPECT_GT(reward->CountDown(), 0);
    EXPECT_FALSE(reward->CountDowns[0]->text().empty());
    // Counted while the time still runs, so the extra request found below belongs to the end of
    // the countdown.
    const int asked = Hits(ApiService::GetRankCountDown);
    Frames(200, 0.25);
    ASSERT_NO_FATAL_FAILURE(Settled());
    EXPECT_GT(Hits(ApiService::GetRankCountDown), asked) << "the end asks again";
}

// A list prize whose reply stalls past the time-out, pressed again on the popup opened anew and
// closed before the answer: the server marks it received once, and the frame is granted once,
// committed with the settling, so a restart reads it back.
TEST_F(RankScreens, AStalledPrizePressedAgainWithThePopupClosedGrantsItsFrameOnceAcrossARestart) {
    // Alone on the list at the week's settlement: every prize of the list waits.
    ranks().ReportTindelScoreToServer();
    ASSERT_NO_FATAL_FAILURE(Settled());
    // A week in seconds, 604800, moves the server past the settlement that turns the standing into
    // prizes.
    AdvanceClock(7 * 24 * 3600);
    me = SignIn("open-rank-screens");  // a week outlives the token
    directToken = me.token;
    bool loaded = false;
    ranks().GetTindelReward([&] { loaded = true; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return loaded; }));
    ASSERT_EQ(ranks().TindelRewardBody->first, static_cast<int>(RankRewardState::CanReceive));
    // Clears the first item's frame and waits for it to be set again, which marks the moment the
    // popup has been redrawn. Waiting on the reply alone could read what an earlier pass had
    // drawn.
    auto openPrizes = [&] {
        EXPECT_NO_FATAL_FAILURE(Answer(ApiService::GetRankCountDown, 0));
        auto* popup = Open<::UI_RankReward>();
        popup->RankRewardItems[0]->_frame.reset();
        popup->InitRankReward(RankListType::TindelRank);
        // Drawn anew once the countdown's answer came (a request may stay out meanwhile).
        EXPECT_TRUE(testsupport::PumpUntil([&] { return popup->RankRewardItems[0]->_frame.has_value(); }));
        return popup;
    };
    ::UI_RankReward* popup = openPrizes();
    ::RankRewardItem* first = popup->RankRewardItems[0].get();
    ASSERT_TRUE(first->_frame);
    // The id is copied because the popup is closed before the frame is compared.
    const int frame = first->_frame->id;
    const int sent = Hits(ApiService::ReceiveTindelReward);
    ASSERT_NO_FATAL_FAILURE(
        Script(ApiService::ReceiveTindelReward, ordered_json::array({{{"stallMs", 16000}}})));
    first->GetReward_btn->onClick().Invoke();
    // The popup closes once the server has received the first try. Closing earlier would test a
    // claim that had not been sent yet.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Hits(ApiService::ReceiveTindelReward) == sent + 1; }));
    popup->CloseSelf();
    Frames(2);
    popup = openPrizes();
    ASSERT_EQ(popup->RankRewardItems[0]->rewardState, RankRewardState::CanReceive) << "the list read before";
    // The claim still out has not changed the loaded prize states, so the button is live again and
    // this press sends a claim of its own. What keeps the frame single is the settling, not the
    // button.
    popup->RankRewardItems[0]->GetReward_btn->onClick().Invoke();
    popup->CloseSelf();
    Frames(2);
    HoldReadBack();  // what the store holds next is the settle's own commit
    ASSERT_TRUE(testsupport::PumpUntil([] { return ::ChangeJournal::All().empty(); }, 40));
    EXPECT_EQ(Hits(ApiService::ReceiveTindelReward), sent + 3)
        << "the stalled try, its resend, and the second press that the server refuses";

    // Dropping the memory and loading again stands for the restart: the frame has to come from the
    // store, not from the object that was changed before.
    DropProcessMemory();
    root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
    EXPECT_EQ(root->PlayerData->UnLockedAvatarFrame, std::vector<int>{frame});
    // The claimed first prize is now 3 on the server, while the other two remain at 2 and can
    // still be received. The repeated tries did not touch them.
    EXPECT_EQ(Direct("GET", ApiService::GetTindelReward)["data"],
              (ordered_json{{"first", 3}, {"second", 2}, {"third", 2}}));
}

TEST_F(RankScreens, TheDevelopmentPopupByStatusAndAFailedReceiveLeavesItUsable) {
    auto* popup = Open<::UI_RookieRankReward>();
    ASSERT_NE(popup, nullptr);
    // The three statuses differ in more than the button. While the list runs there is a countdown
    // and no button, a waiting reward has a live button, and a received one keeps the button
    // visible but dead with another label.
    struct Case {
        int status;
        bool button, live, countdown;
        const char *label, *rankWord;
    } cases[] = {{0, false, false, true, "领取", "排行榜结算提示2"},
                 {1, true, true, false, "领取", "排行榜结算提示3"},
                 {2, true, false, false, "已领取", "排行榜结算提示3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        popup->SetReward(3, c.status, c.status == 0 ? 90.f : 0.f);
        // Rank 3 earns 400 development points in each status, so the amount is shown before it can
        // be received.
        EXPECT_EQ(popup->rewardNum, 400);
        EXPECT_EQ(popup->tvReward->text(), "+400");
        EXPECT_EQ(popup->tvRank->text(), LocalizationHelper::GetWord(c.rankWord, 3));
        EXPECT_EQ(Shown(popup->btnPullDown->gameObject()), c.button);
        EXPECT_EQ(popup->btnPullDown->interactable(), c.live);
        if (c.button) {
            EXPECT_EQ(popup->btnPullDown->GetComponentInChildren<engine::Text>()->text(),
                      LocalizationHelper::GetWord(c.label));
        }
        EXPECT_EQ(Shown(popup->tvCountDown->gameObject()), c.countdown);
        if (c.status == 0) {
            // The frames let the countdown text be written. Filling the word's placeholder with an
            // empty string leaves its fixed part, and finding that at position 0 checks the
            // beginning of the text without depending on the time left.
            Frames(2);
            EXPECT_EQ(popup->tvCountDown->text().find(LocalizationHelper::GetWord("排行榜结算提示1", "")),
                      0u);
        }
    }
    // The loop ended on the received status, whose button is dead, so the popup is put back to the
    // waiting one before the button is pressed.
    popup->SetReward(3, 1, 0);
    Shot("UI_RookieRankReward");

    ASSERT_NO_FATAL_FAILURE(Refuse(ApiService::ReceiveDevelopReward));
    popup->btnPullDown->onClick().Invoke();
    // Checked before the reply is pumped: the overlay and the button have to block while the
    // request is out. The refusal must then undo both, or the player would be stuck on a screen
    // that takes no touch.
    EXPECT_TRUE(::UI_RewardPanel::IsBlockingClicks());
    EXPECT_FALSE(popup->btnPullDown->interactable());
    ASSERT_NO_FATAL_FAILURE(Settled());
    EXPECT_FALSE(::UI_RewardPanel::IsBlockingClicks()) << "the overlay lets touches through again";
    EXPECT_TRUE(popup->btnPullDown->interactable()) << "the receive can be tried again";
    EXPECT_TRUE(Shown(popup->gameObject()));

    ASSERT_NO_FATAL_FAILURE(Answer(ApiService::ReceiveDevelopReward, "ok"));
    popup->btnPullDown->onClick().Invoke();
    ASSERT_NO_FATAL_FAILURE(Settled());
    // Three seconds for the points to land, then another one and a half, which covers the second
    // the popup waits before it closes.
    Frames(180);
    ASSERT_NO_FATAL_FAILURE(Settled());
    Frames(90);
    EXPECT_FALSE(::UI_RewardPanel::IsBlockingClicks());
    EXPECT_FALSE(Shown(popup->gameObject())) << "closed a second after the points landed";
}

TEST_F(RankScreens, TheProfileOffersAFriendRequestOnlyToStrangers) {
    // The friend list is filled in directly, so friend1 counts as a friend without a request to
    // the server.
    ranks().FriendItemDatas.resize(1);
    ranks().FriendItemDatas[0].friendId = "friend1";
    struct Case {
        std::string id;
        bool friendButton;
    } cases[] = {{me.id, false}, {"friend1", false}, {"stranger", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // showCards is a string that itself holds JSON, so the screen has to parse it a second
        // time. Its key is the slot: "1" fills GiantShowList[1] and leaves slot 0 hidden.
        ASSERT_NO_FATAL_FAILURE(
            Answer(ApiService::GetRankPlayerInfo,
                   {{"levelProgress", 35},
                    {"arenaWinNum", 4},
                    {"tindelNum", 7},
                    {"tindelHighStar", 3},
                    {"expeditionNum", 2},
                    {"difficultExpeditionNum", 1},
                    {"likeNum", 9},
                    {"showCards", R"({"1":{"cardType":1,"cardId":"G1","starLevel":2}})"}}));
        auto* info = Open<::UI_PlayerInfo>();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->LevelProgress_txt->text(), "") << "emptied until the profile arrives";
        EXPECT_FALSE(info->CopyID_btn->interactable());
        // The name and the list type come from the caller and are not part of the scripted
        // profile. The type also decides which list's daily like a press on this screen uses.
        info->GetPlayerInfo(c.id, "Bob", RankListType::BattleRank, "", "");
        ASSERT_NO_FATAL_FAILURE(Settled());
        EXPECT_EQ(info->Name_txt->text(), "Bob");
        EXPECT_EQ(info->LevelProgress_txt->text(), "35%");
        EXPECT_EQ(info->DifficultExpeditionNum_txt->text(), "1");
        EXPECT_TRUE(info->CopyID_btn->interactable());
        EXPECT_EQ(Shown(info->btnFriend->gameObject()), c.friendButton);
        EXPECT_FALSE(Shown(info->GiantShowList[0].get()));
        EXPECT_TRUE(Shown(info->GiantShowList[1].get())) << "slot 1 holds the giant";
        if (c.id == me.id) {
            info->Like_btn->onClick().Invoke();
            EXPECT_EQ(LastToast(), LocalizationHelper::GetWord("不能给自己点赞"));
        }
        if (c.friendButton) {
            Shot("UI_PlayerInfo");
            ASSERT_NO_FATAL_FAILURE(Answer(ApiService::ApplyToAddFriend, "ok"));
            info->btnFriend->onClick().Invoke();
            // The button is locked while the request is out and freed by the answer, so a quick
            // second press cannot send the request twice.
            EXPECT_FALSE(info->btnFriend->interactable());
            ASSERT_NO_FATAL_FAILURE(Settled());
            EXPECT_TRUE(info->btnFriend->interactable());

            ASSERT_NO_FATAL_FAILURE(Answer(ApiService::Like, "ok"));
            info->Like_btn->onClick().Invoke();
            // The 9 likes of the profile become 10 at once, before the server has answered.
            EXPECT_EQ(info->likeNum_txt->text(), "10");
            ASSERT_NO_FATAL_FAILURE(Settled());
            // The like is booked on the battle list, the type handed to GetPlayerInfo above.
            EXPECT_FALSE(ranks().CheckCanLikeActionByType(RankListType::BattleRank));
            info->OnLikeBtnDown();
            EXPECT_EQ(LastToast(), LocalizationHelper::GetWord("今日点赞次数已用完"));
        }
        // Closing in each case makes the next one start from a new screen, which the check for an
        // emptied profile at the top of the loop needs.
        info->Close_btn->onClick().Invoke();
        Frames(2);
    }
}

}  // namespace rank_screens_test
