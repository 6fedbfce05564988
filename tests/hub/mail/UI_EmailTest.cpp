// The mailbox screen against a devserver of its own: rows from the cache, opening a mail, the
// claim's answer codes, claim-all and delete-all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MailFixture.h"
#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/CardUtils.h"
#include "cards/GodCard.h"
#include "cards/SuperCardConfig.h"
#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "data/PlayerData.h"
#include "economy/RewardH.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hub/UI_Email.h"
#include "net/ChangeJournal.h"
#include "shop/UI_ChoiceCard.h"
#include "support/Screenshot.h"
#include "support/StoredRecord.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardShow.h"

namespace {

using mailtest::Player;
using nlohmann::ordered_json;

class UI_Email : public mailtest::MailFixture {
protected:
    void SetUp() override {
        MailFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareUi();
        root->PlayerData = std::static_pointer_cast<PlayerData>(PlayerData().GetDefault());
        player = SignIn("openA");
        Become(player);
    }

    void Frames(int n) {
        int frames = 0;
        testsupport::PumpUntil([&] { return frames++ >= n; });
    }
    // Opens the screen the way the info screen does, by name, once the main screen fetched.
    ::UI_Email* Open() {
        EXPECT_TRUE(Fetch());
        UIMgr::TryAsyncOpen<UIBase>("UI_Email");
        Frames(3);
        return UIMgr::Instance()->FindUI<::UI_Email>();
    }
    // Waits until the screen's loading cover is gone and nothing is in flight.
    void Settle(::UI_Email& screen) {
        EXPECT_TRUE(testsupport::PumpUntil(
            [&] { return !screen.load->activeSelf() && engine::WebRequest::InFlight() == 0; }));
        Frames(2);
    }
    static std::vector<engine::Transform*> Rows(::UI_Email& screen) {
        std::vector<engine::Transform*> rows;
        for (int i = 0; i < screen.root->childCount(); ++i)
            if (screen.root->GetChild(i)->gameObject()->activeSelf())
                rows.push_back(screen.root->GetChild(i));
        return rows;
    }
    static std::string Text(engine::Transform* parent, const char* path) {
        engine::Transform* t = parent->Find(path);
        auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    static bool Active(engine::Transform* parent, const char* path) {
        engine::Transform* t = parent->Find(path);
        return t && t->gameObject()->activeSelf();
    }
    static std::string LastToast() {
        return TipManager::Shown().empty() ? std::string() : TipManager::Shown().back().message;
    }
    ::UI_RewardShow* RewardShow() {
        auto* show = UIMgr::Instance()->FindUI<::UI_RewardShow>();
        return show && show->gameObject()->activeInHierarchy() ? show : nullptr;
    }

    Player player;
};

TEST_F(UI_Email, GetDayStrCountsDaysHoursOrMinutesLeft) {
    struct Case {
        std::int64_t seconds;
        const char* want;
    } cases[] = {
        {90, "1分后过期"},
        {30, "0分后过期"},
        {1, "0分后过期"},
        {0, ""},
        {-5, ""},
        {3 * 86400, "3天后过期"},
        {86400 - 1, "23时后过期"},
        {3600, "1时后过期"},
        // Past 2038 in 64-bit seconds: no wrap to a negative.
        {std::int64_t{3000000000}, "34722天后过期"},
    };
    for (const Case& c : cases) EXPECT_EQ(::UI_Email::GetDayStr(c.seconds), c.want) << c.seconds;
}

TEST_F(UI_Email, ShowsRowsAndOpeningSendsReadOnce) {
    auto ids = Give(player, {{{"title", "礼物"}, {"content", "附件"}, {"reward", Reward("diamonds", 50)}},
                             {{"title", "公告"}, {"content", "你好"}, {"expiration_date", 0}},
                             {{"title", "旧闻"}, {"content", "已读"}, {"readed", 1}}});
    ASSERT_EQ(ids.size(), 3u);
    ::UI_Email* screen = Open();
    ASSERT_NE(screen, nullptr);
    Settle(*screen);
    auto rows = Rows(*screen);
    ASSERT_EQ(rows.size(), 2u) << "the expired one is not listed";
    EXPECT_EQ(Text(rows[0], "Title"), "礼物");
    EXPECT_EQ(Text(rows[0], "EndTime"), "29天后过期");
    EXPECT_FALSE(Active(rows[0], "Message"));
    EXPECT_TRUE(Active(rows[0], "Reward"));
    EXPECT_TRUE(Active(rows[0], "Tip"));
    EXPECT_FALSE(Active(rows[0], "CantReceived"));
    EXPECT_TRUE(rows[0]->Find("Icon")->gameObject()->GetComponent<engine::Button>()->interactable());
    EXPECT_EQ(Text(rows[1], "Message"), "已读");
    EXPECT_FALSE(Active(rows[1], "Reward"));
    EXPECT_FALSE(Active(rows[1], "Tip"));
    EXPECT_FALSE(rows[1]->Find("Icon")->gameObject()->GetComponent<engine::Button>()->interactable());
    testsupport::Shot(*runtime, "UI_Email");

    rows[0]->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_TRUE(screen->details->activeSelf());
    EXPECT_EQ(Text(screen->details->transform(), "Title"), "礼物");
    auto* message =
        screen->details->transform()->Find("Message")->gameObject()->GetComponent<engine::RectTransform>();
    EXPECT_EQ(message->offsetMin().x, 66);
    EXPECT_EQ(message->offsetMin().y, 274);
    ASSERT_EQ(screen->rewardConfigs.size(), 1u);
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(StatusCalls("readed"), 1);
    EXPECT_TRUE(Active(rows[0], "Tip")) << "until the next refresh";

    // The plain mail: the message takes the room, and again one "readed".
    screen->OnOpenEmail(1);
    EXPECT_EQ(message->offsetMin().y, 160);
    EXPECT_FALSE(Active(screen->details->transform(), "Reward"));
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(StatusCalls("readed"), 2);
}

TEST_F(UI_Email, ClaimGrantsAndRefetchesOrAnswersEachCode) {
    auto ids = Give(player, {{{"title", "one"}, {"reward", Reward("diamonds", 50)}},
                             {{"title", "two"}, {"reward", Reward("diamonds", 20)}}});
    ::UI_Email* screen = Open();
    ASSERT_NE(screen, nullptr);
    Settle(*screen);

    // Already claimed elsewhere: 30000 keeps the details open.
    {
        int code = -1;
        ::EmailManager::Instance()->ReceiveEmailReward(ids[1], [&](int c) { code = c; });
        ASSERT_TRUE(testsupport::PumpUntil([&] { return code == 0; }));
    }
    screen->OnOpenEmail(1);
    screen->OnEnterBtn();
    Settle(*screen);
    EXPECT_EQ(LastToast(), "已领取过");
    EXPECT_TRUE(screen->details->activeSelf());
    EXPECT_EQ(RewardShow(), nullptr);

    // 50001 from the service: closes and refetches.
    Script("mail/game/email/status/update",
           ordered_json::array({{{"raw", R"({"code":50001,"msg":"","res":null})"}}}));
    screen->OnEnterBtn();
    EXPECT_TRUE(testsupport::PumpUntil([&] { return LastToast() == "邮件已失效"; }));
    Settle(*screen);
    EXPECT_EQ(LastToast(), "邮件已失效");
    EXPECT_FALSE(screen->details->activeSelf());
    auto rows = Rows(*screen);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(Active(rows[1], "CantReceived")) << "the refetched list";

    // 10004 and an unknown code toast and keep the details. Mail 0's one "readed" goes out first, so
    // it never meets a scripted claim answer on the same path.
    screen->OnOpenEmail(0);
    Frames(5);  // the read mark's request starts on a later frame
    Settle(*screen);
    for (auto [code, toast] : {std::pair{10004, "发送过于频繁"}, std::pair{777, "领取失败"}}) {
        Script("mail/game/email/status/update",
               ordered_json::array(
                   {{{"raw", "{\"code\":" + std::to_string(code) + ",\"msg\":\"\",\"res\":null}"}}}));
        screen->OnEnterBtn();
        // The claim goes out on a later frame, so waiting for no request in flight is not enough.
        EXPECT_TRUE(testsupport::PumpUntil([&] { return LastToast() == toast; }));
        Settle(*screen);
        EXPECT_EQ(LastToast(), toast);
        EXPECT_TRUE(screen->details->activeSelf());
    }

    // 0: granted, shown in the pass icon set, details closed, list refetched.
    screen->OnOpenEmail(0);
    screen->OnEnterBtn();
    Settle(*screen);
    ::UI_RewardShow* show = RewardShow();
    ASSERT_NE(show, nullptr);
    ASSERT_EQ(show->curRewardList.size(), 1u);
    EXPECT_EQ(show->curRewardList[0], RewardConfig(GameRewardType::Diamond, 50));
    EXPECT_FALSE(screen->details->activeSelf());
    rows = Rows(*screen);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(Active(rows[0], "CantReceived"));
    EXPECT_EQ(TipManager::Shown().back().duration, 2.5f);
}

TEST_F(UI_Email, ClaimAllGrantsOnlyWhatTheServiceClaimed) {
    auto ids = Give(player, {{{"title", "one"}, {"reward", Reward("diamonds", 10)}},
                             {{"title", "two"}, {"reward", Reward("diamonds", 20)}},
                             {{"title", "three"}, {"reward", Reward("diamonds", 5)}}});
    ::UI_Email* screen = Open();
    ASSERT_NE(screen, nullptr);
    Settle(*screen);
    // The second mail goes away behind the screen's back: the service refuses it.
    std::optional<bool> ok;
    ::EmailManager::Instance()->FastDeleteEmail({ids[1]}, [&](bool o) { ok = o; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return ok.has_value(); }));

    screen->FastRecived();
    Settle(*screen);
    ::UI_RewardShow* show = RewardShow();
    ASSERT_NE(show, nullptr);
    ASSERT_EQ(show->curRewardList.size(), 1u);
    EXPECT_EQ(show->curRewardList[0], RewardConfig(GameRewardType::Diamond, 15)) << "10 + 5, not the 20";
    EXPECT_EQ(Rows(*screen).size(), 2u);

    // Nothing left to claim: no call, the cover goes.
    const int calls = StatusCalls("received");
    screen->FastRecived();
    EXPECT_FALSE(screen->load->activeSelf());
    EXPECT_EQ(StatusCalls("received"), calls);
}

// The operator's mail of 300 diamonds, 10 giant points and 7 iron: the claim's reply stalls past
// the time-out and the screen closes; the mail then shows as taken, and either a second press or
// the next start sends the claim again under its id. Paid exactly once on both sides: the
// service's ledger, and the iron in the record the next start reads.
TEST_F(UI_Email, AClaimWhoseReplyStallsIsPaidOnceByASecondPressOrTheNextStart) {
    // The record the save manager keeps, so that the store holds what the claim committed.
    root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
    root->PlayerData->playerId = player.id;
    const int iron = root->PlayerData->budget;
    auto line = [](const char* code, int quantity) {
        return ordered_json{{"extra", ""}, {"item", {{"code", code}, {"extra", ""}}}, {"quantity", quantity}};
    };
    const ordered_json pack = {{"description", ""},
                               {"items", {line("diamonds", 300), line("giantPoints", 10), line("Iron", 7)}},
                               {"name", "operator"}};
    auto stored = [] { return testsupport::StoredRecord<PlayerData>(); };
    // The next start: a fresh journal and save manager on what the store holds, the open
    // changes sent after the login.
    auto restart = [&] {
        ::ChangeJournal::ResetForTests();
        if (SaveDataMgr* live = SaveDataMgr::HeldInstance())
            engine::Object::DestroyImmediate(live->gameObject());
        ::SaveDataMgr::ResetForTests();
        ::EmailManager::ResetForTests();
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        ::ChangeJournal::Instance()->ResendOpen();
        EXPECT_TRUE(testsupport::PumpUntil([] { return ::ChangeJournal::All().empty(); }, 20));
    };

    struct Case {
        const char* name;
        bool pressAgain;
        int diamonds, giantPoints, iron;
    } cases[] = {{"a second press", true, 300, 10, 7}, {"the next start", false, 600, 20, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto ids = Give(player, {{{"title", c.name}, {"reward", pack}}});
        ASSERT_EQ(ids.size(), 1u);
        ::UI_Email* screen = Open();
        ASSERT_NE(screen, nullptr);
        Settle(*screen);
        const int last = static_cast<int>(screen->noticeInfo.size()) - 1;
        ASSERT_EQ(screen->noticeInfo[static_cast<size_t>(last)].id, ids[0]);
        screen->OnOpenEmail(last);
        Frames(5);  // the read mark goes out first, so it never meets the stalled answer
        Settle(*screen);
        const int sent = StatusCalls("received");
        HoldReadBack();
        Script("mail/game/email/status/update", ordered_json::array({{{"stallMs", 16000}}}));
        screen->OnEnterBtn();
        ASSERT_TRUE(testsupport::PumpUntil([&] { return StatusCalls("received") == sent + 1; }));
        screen->CloseSelf();
        ASSERT_TRUE(testsupport::PumpUntil([] { return engine::WebRequest::InFlight() == 0; }, 30));
        ASSERT_EQ(::ChangeJournal::All().size(), 1u) << "open after the time-out";
        EXPECT_EQ(stored()->budget, iron + c.iron - 7) << "nothing of the device's part yet";

        if (c.pressAgain) {
            screen = Open();
            ASSERT_NE(screen, nullptr);
            Settle(*screen);
            ASSERT_TRUE(screen->noticeInfo[static_cast<size_t>(last)].hasReceivedPack)
                << "the server took it";
            screen->OnOpenEmail(last);
            Frames(5);
            Settle(*screen);
            screen->OnEnterBtn();
            ASSERT_TRUE(testsupport::PumpUntil([] { return ::ChangeJournal::All().empty(); }, 20));
            EXPECT_EQ(stored()->budget, iron + c.iron) << "committed with the entry's removal";
            Frames(5);
            ::UI_RewardShow* show = RewardShow();
            ASSERT_NE(show, nullptr);
            EXPECT_EQ(show->curRewardList.size(), 3u);
            EXPECT_FALSE(screen->details->activeSelf());
            show->Close();
        }
        restart();
        EXPECT_EQ(stored()->budget, iron + c.iron) << "committed with the entry's removal";
        // The held read-back ends; a start after that sends nothing.
        ASSERT_TRUE(testsupport::PumpUntil([] { return engine::WebRequest::InFlight() == 0; }, 40));
        restart();
        Frames(2);
        EXPECT_EQ(StatusCalls("received"), sent + 2) << "the stalled try and one resend";
        EXPECT_TRUE(::ChangeJournal::All().empty());
        EXPECT_EQ(Ledger()["diamond"], c.diamonds);
        EXPECT_EQ(Ledger()["greatPoint"], c.giantPoints);
        EXPECT_EQ(stored()->budget, iron + c.iron);
        EXPECT_EQ(root->PlayerData->budget, iron + c.iron);
    }
}

// A mail's card choice, claimed: a kill before the pick leaves the mail claimed on the service
// and the choice pending in the store; the next start offers it again, and the pick pays one
// card, once, whatever starts follow.
TEST_F(UI_Email, AKillBeforeTheCardPickOffersTheChoiceAgainAtTheNextStart) {
    auto tables = std::make_shared<SuperCardConfig>();
    for (const char* id : {"1001", "1003"}) {
        GodCard giant;
        giant.id = id;
        giant.maxLevel = std::string(id) == "1003" ? 5 : 4;  // the choice offers 1003 alone
        tables->GiantCards.push_back(giant);
    }
    auto settings = std::make_shared<CardConfig>();
    settings->transPoint = {5, 30, 20, 40};
    CardUtils::Instance()->UseConfigForTests(tables, settings);
    auto load = [&] {
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        root->PlayerData->playerId = player.id;
        root->CardData = SaveDataMgr::Instance()->LoadPlayerData<CardData>();
    };
    load();
    // The kill: the screens and every unsaved change go; the next start reads the store and pays
    // what never landed.
    auto killAndStart = [&] {
        UIMgr::Instance()->ClearAllUI();
        Frames(2);
        ::ChangeJournal::ResetForTests();
        if (SaveDataMgr* live = SaveDataMgr::HeldInstance())
            engine::Object::DestroyImmediate(live->gameObject());
        ::SaveDataMgr::ResetForTests();
        ::EmailManager::ResetForTests();
        load();
        ::ChangeJournal::Instance()->ResendOpen();
        ::RewardH::PayUnlanded();
        Frames(5);
    };
    auto choice = [] {
        auto* screen = UIMgr::Instance()->FindUI<UI_ChoiceCard>();
        return screen && screen->gameObject()->activeInHierarchy() && !screen->CardIds().empty() ? screen
                                                                                                 : nullptr;
    };
    const ordered_json pack = {
        {"description", ""},
        {"items", {{{"extra", ""}, {"item", {{"code", "SSRChoice"}, {"extra", ""}}}, {"quantity", 1}}}},
        {"name", "operator"}};
    auto ids = Give(player, {{{"title", "a card"}, {"reward", pack}}});
    ASSERT_EQ(ids.size(), 1u);
    ::UI_Email* screen = Open();
    ASSERT_NE(screen, nullptr);
    Settle(*screen);
    screen->OnOpenEmail(static_cast<int>(screen->noticeInfo.size()) - 1);
    Frames(5);
    Settle(*screen);
    screen->OnEnterBtn();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return choice() != nullptr; }));
    EXPECT_TRUE(::ChangeJournal::All().empty()) << "the service took the mail";

    killAndStart();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return choice() != nullptr; })) << "offered again";
    EXPECT_EQ(testsupport::StoredRecord<CardData>()->giantStar.count("1003"), 0u);
    choice()->Pick("1003");
    Frames(2);
    EXPECT_EQ(testsupport::StoredRecord<CardData>()->giantStar.count("1003"), 1u) << "paid and committed";

    killAndStart();
    EXPECT_EQ(choice(), nullptr) << "nothing is offered twice";
    EXPECT_EQ(root->CardData->giantStar.count("1003"), 1u);
    EXPECT_TRUE(::ChangeJournal::All().empty()) << "no duplicate's points were asked for";
    CardUtils::ResetForTests();
}

TEST_F(UI_Email, DeleteAllSkipsUnreadAndUnclaimedMails) {
    Give(player, {{{"title", "unread"}},
                  {{"title", "read"}, {"readed", 1}},
                  {{"title", "unclaimed"}, {"readed", 1}, {"reward", Reward("coins", 5)}},
                  {{"title", "claimed"}, {"readed", 1}, {"received", 1}, {"reward", Reward("coins", 5)}}});
    Player other = Login("openB");
    Give(other, {{{"title", "theirs"}, {"readed", 1}}});
    ::UI_Email* screen = Open();
    ASSERT_NE(screen, nullptr);
    Settle(*screen);
    ASSERT_EQ(Rows(*screen).size(), 4u) << "only the caller's mail";
    screen->FastDelete();
    Settle(*screen);
    auto rows = Rows(*screen);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Text(rows[0], "Title"), "unread");
    EXPECT_EQ(Text(rows[1], "Title"), "unclaimed");

    screen->FastDelete();
    EXPECT_EQ(LastToast(), "没有可删除的邮件");
    EXPECT_FALSE(screen->load->activeSelf());
}

}  // namespace
