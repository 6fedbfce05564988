// The mailbox screen against a devserver of its own: rows from the cache, opening a mail, the
// claim's answer codes, claim-all and delete-all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MailFixture.h"
#include "data/PlayerData.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hub/UI_Email.h"
#include "support/Screenshot.h"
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
