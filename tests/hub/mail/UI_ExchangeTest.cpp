// The gift-code screen: the sign, the request as the platform's service reads it, and the reply
// against the devserver's service and against a recording server of fixed answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MailFixture.h"
#include "core/AppSecrets.h"
#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "data/PlayerData.h"
#include "engine/ui/InputField.h"
#include "hub/UI_Exchange.h"
#include "net/ChangeJournal.h"
#include "net/mail/RecordingServer.h"
#include "support/Screenshot.h"
#include "support/StoredRecord.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardShow.h"

namespace {

using nlohmann::ordered_json;

// Drives the gift-code screen through its input field, button and _load cover, and judges it by
// toasts, the reward display, the change journal and the stored record. SetUp signs a player in
// and points the host entry at the devserver; tests that need fixed answers call UseHost again
// with a RecordingServer's port before they open the screen. Redeem goes through the button and
// waits for the cover to drop, while PostExchange is called directly where a test wants the parsed
// reply. Become sets both the token that requests carry and the id in root->PlayerData, so it has
// to follow any replacement of that record.
class UI_Exchange : public mailtest::MailFixture {
protected:
    void SetUp() override {
        MailFixture::SetUp();
        // The base SetUp returns early on a skip or a fatal failure and leaves root null, which
        // the lines below dereference.
        if (IsSkipped() || HasFatalFailure()) return;
        PrepareUi();
        root->PlayerData = std::static_pointer_cast<PlayerData>(PlayerData().GetDefault());
        player = SignIn("openA");
        Become(player);
        UseHost(BaseUrl());
    }
    // The publish configuration's "GiftCodeUrl", as the served files name the devserver.
    static void UseHost(const std::string& host) {
        // Dereferences the configuration that EnableMail stored during MailFixture::SetUp. Calling
        // EnableMail again assigns a fresh one, and the host set here is lost with the old.
        auto& cfg = *Fennick::SdkMgr::Instance()->remotePublishCfg;
        // Starts an empty dictionary whether or not one was there, so the host entry is the sole
        // one afterwards.
        cfg.serverDict.emplace();
        cfg.serverDict->insert_or_assign(::UI_Exchange::kHostEntry, host);
    }
    void Frames(int n) {
        // The predicate counts its own calls: for n = 3 it answers false at 0, 1 and 2, and true
        // at 3.
        int frames = 0;
        testsupport::PumpUntil([&] { return frames++ >= n; });
    }
    ::UI_Exchange* Open() {
        UIMgr::TryAsyncOpen<UIBase>("UI_Exchange");
        Frames(3);
        return UIMgr::Instance()->FindUI<::UI_Exchange>();
    }
    // Types the code, presses receive and waits for the reply.
    void Redeem(::UI_Exchange& screen, const std::string& code) {
        screen.input->text(code);
        screen.enterBtn->onClick().Invoke();
        // Checked with no frame in between, so the press itself has to raise the cover. If it rose
        // later, the wait below would end at once, before any reply. An empty code fails here,
        // since it leaves the cover down.
        EXPECT_TRUE(screen._load->activeSelf());
        EXPECT_TRUE(testsupport::PumpUntil([&] { return !screen._load->activeSelf(); }));
        Frames(3);
    }
    static std::string LastToast() {
        // Reads the last toast of the whole history, so an unchanged text doesn't prove that a new
        // toast came up.
        return TipManager::Shown().empty() ? std::string() : TipManager::Shown().back().message;
    }
    ::UI_RewardShow* RewardShow() {
        auto* show = UIMgr::Instance()->FindUI<::UI_RewardShow>();
        // A display that still exists but is inactive counts as none.
        return show && show->gameObject()->activeInHierarchy() ? show : nullptr;
    }
    static std::string Body(const std::string& request) {
        size_t at = request.find("\r\n\r\n");
        // Skips the four characters of the blank line that ends the HTTP headers. A request
        // without one gives an empty string, which the JSON parser rejects by throwing.
        return at == std::string::npos ? std::string() : request.substr(at + 4);
    }

    mailtest::Player player;
};

// Fixed digests pin the order and joining of the three parts. The body test below recomputes its
// sign with GetSign itself, so it would still pass if that order changed.
TEST_F(UI_Exchange, SignIsTheSha1HexOfTimestampNonceAndClientId) {
    // Worked out with another SHA-1 tool.
    EXPECT_EQ(::UI_Exchange::GetSign(1700000000, "T7KQ2", "kqzwrtplxnvbjhdsmf"),
              "235bf299e9d99ceafd0ec701516dd0de29bcf9c6");
    EXPECT_EQ(::UI_Exchange::GetSign(0, "AB12", "mvtnzoeqhrdjsyklui"),
              "c4fb4cc67a1ad286316b91ddabee67150c0394e4");
}

TEST_F(UI_Exchange, ReadsItsLinesByKindNameOrNumber) {
    struct Case {
        const char* name;
        int number;
        // No value means the line is dropped. For "Giant_12" the part after the underscore becomes
        // the reward's third field, "12", and the number stays the quantity, 1.
        std::optional<RewardConfig> want;
    } cases[] = {
        {"Diamond", 100, RewardConfig(GameRewardType::Diamond, 100)},
        {"Giant_12", 1, RewardConfig(GameRewardType::Giant, 1, "12")},
        {"AvatarFrame_5", 1, RewardConfig(GameRewardType::AvatarFrame, 1, "5")},
        {"1", 7, RewardConfig(GameRewardType::Diamond, 7)},  // the kind's number
        {"Giant_12_3", 1, std::nullopt},                     // three parts: the whole name is no kind
        {"diamond", 100, std::nullopt},                      // case counts
        {"", 5, std::nullopt},
        {"Diamond", 0, std::nullopt},    // nothing to grant
        {"Diamond", -50, std::nullopt},  // a negative amount would take
    };
    for (const Case& c : cases) {
        // One line goes in per call, so an empty result can only mean that this line was dropped.
        auto rows = ::UI_Exchange::GetRewardByInfo({ExchangePackInfo{c.name, c.number}});
        if (c.want) {
            ASSERT_EQ(rows.size(), 1u) << c.name;
            EXPECT_EQ(rows[0], *c.want) << c.name;
        } else {
            EXPECT_TRUE(rows.empty()) << c.name;
        }
    }
}

TEST_F(UI_Exchange, AKnownCodeGrantsOnceThenShowsTheServiceMessage) {
    ::UI_Exchange* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->input);

    // An empty input sends nothing.
    screen->enterBtn->onClick().Invoke();
    EXPECT_FALSE(screen->_load->activeSelf());
    EXPECT_EQ(engine::WebRequest::InFlight(), 0);
    testsupport::Shot(*runtime, "UI_Exchange");

    Redeem(*screen, "TINDELS2026");
    ::UI_RewardShow* show = RewardShow();
    ASSERT_NE(show, nullptr) << LastToast();
    EXPECT_EQ(show->curRewardList, (std::vector<RewardConfig>{RewardConfig(GameRewardType::Diamond, 100),
                                                              RewardConfig(GameRewardType::Coin, 60)}));
    // Closed so that the null check after the second press speaks of that reply and not of a
    // display left over from this one.
    show->Close();
    Frames(2);

    Redeem(*screen, "TINDELS2026");
    EXPECT_EQ(LastToast(), "兑换码已使用");
    EXPECT_EQ(TipManager::Shown().back().duration, 2.5f);
    EXPECT_EQ(RewardShow(), nullptr);
    EXPECT_EQ(screen->input->text(), "TINDELS2026") << "kept for another press";
}

// A code of 10 giant points and 7 iron whose reply stalls past the time-out: a second press of
// the same code, or the next start, sends the redemption again under its id. Paid exactly once on
// both sides: the service's ledger, and the iron in the record the next start reads.
TEST_F(UI_Exchange, ARedemptionWhoseReplyStallsIsPaidOnceByASecondPressOrTheNextStart) {
    // Replaces the default record from SetUp with one the save manager loaded, because the checks
    // below compare what reaches the store.
    root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
    const int iron = root->PlayerData->budget;
    auto stored = [] { return testsupport::StoredRecord<PlayerData>(); };
    // Stands for a new start of the game. The record is loaded before ResendOpen, so that a resent
    // redemption pays into the record just read and not into the one dropped. With no open change
    // the wait ends at once.
    auto restart = [&] {
        ::ChangeJournal::ResetForTests();
        if (SaveDataMgr* live = SaveDataMgr::HeldInstance())
            engine::Object::DestroyImmediate(live->gameObject());
        ::SaveDataMgr::ResetForTests();
        root->PlayerData = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
        ::ChangeJournal::Instance()->ResendOpen();
        EXPECT_TRUE(testsupport::PumpUntil([] { return ::ChangeJournal::All().empty(); }, 20));
    };
    constexpr const char* kRoute = "v1.0/cdk/game/submit-simple";
    // Used in place of Redeem because the first reply stalls, so the wait gets a longer limit of
    // its own.
    auto press = [&](::UI_Exchange& screen) {
        screen.input->text("IRONGIFT");
        screen.enterBtn->onClick().Invoke();
        EXPECT_TRUE(testsupport::PumpUntil([&] { return !screen._load->activeSelf(); }, 30));
        Frames(3);
    };

    struct Case {
        const char* name;
        const char* openId;  // each account redeems the code once
        bool pressAgain;
        // The running total since the test began, not this case's share: the record carries over,
        // so the second case ends at 7 + 7 = 14.
        int iron;
    } cases[] = {{"a second press", "openA", true, 7}, {"the next start", "openB", false, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Become(SignIn(c.openId));
        root->PlayerData->SetDirty();  // the record the next start reads names the account
        // Written at once because restart drops the live manager and reloads from the store.
        // Otherwise the second case would load a record still naming the first account.
        SaveDataMgr::Instance()->WriteDirtyNow();
        ::UI_Exchange* screen = Open();
        ASSERT_NE(screen, nullptr);
        // Hits of the first case stay counted, so each case measures from its own start.
        const int hits = Hits(kRoute);
        HoldReadBack();
        // One scripted answer, so just the first request stalls and the resend gets the service's
        // ordinary reply.
        Script(kRoute, ordered_json::array({{{"stallMs", 16000}}}));
        press(*screen);  // past the time-out
        EXPECT_EQ(LastToast(), "兑换礼包信息错误2");
        ASSERT_EQ(::ChangeJournal::All().size(), 1u) << "open after the time-out";
        // The total before this case's payout: iron + 0 in the first case, iron + 7 in the second.
        EXPECT_EQ(stored()->budget, iron + c.iron - 7) << "nothing of the device's part yet";

        if (c.pressAgain) {
            press(*screen);
            EXPECT_TRUE(::ChangeJournal::All().empty());
            EXPECT_EQ(stored()->budget, iron + c.iron) << "committed with the entry's removal";
            ::UI_RewardShow* show = RewardShow();
            ASSERT_NE(show, nullptr) << LastToast();
            EXPECT_EQ(show->curRewardList,
                      (std::vector<RewardConfig>{RewardConfig(GameRewardType::GiantPoint, 10),
                                                 RewardConfig(GameRewardType::Iron, 7)}));
            show->Close();
        } else {
            screen->OnClose();
        }
        // After a second press the journal is already empty and this merely reads the store back;
        // in the other case the resend happens here.
        restart();
        EXPECT_EQ(stored()->budget, iron + c.iron) << "committed with the entry's removal";
        // The held read-back ends; a start after that sends nothing.
        ASSERT_TRUE(testsupport::PumpUntil([] { return engine::WebRequest::InFlight() == 0; }, 40));
        restart();
        Frames(2);
        EXPECT_EQ(Hits(kRoute), hits + 2) << "the stalled try and one resend";
        // Stays 10 in both cases, unlike the iron, because the ledger belongs to the account and
        // each case signs in its own.
        EXPECT_EQ(Ledger()["greatPoint"], 10);
        EXPECT_EQ(stored()->budget, iron + c.iron);
        EXPECT_EQ(root->PlayerData->budget, iron + c.iron);
    }
}

TEST_F(UI_Exchange, SendsTheBodyInItsKeyOrderWithOneSignPerSecond) {
    mailtest::RecordingServer rec(R"({"content":"[]","error":0,"message":""})");
    ASSERT_NE(rec.port(), 0);
    UseHost("http://127.0.0.1:" + std::to_string(rec.port()));
    ::UI_Exchange* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Start just after a second begins so that both presses fall in it.
    testsupport::PumpUntil(
        [] { return engine::DateTime::UtcNow().Ticks() % engine::TimeSpan::TicksPerSecond < 2'000'000; });
    std::vector<ExchangeInfo> replies;
    // Both posts leave back to back without pumping a frame, to share one timestamp. Across a
    // second's boundary the timestamp and the sign would differ, and the body comparison below
    // would fail.
    for (int i = 0; i < 2; ++i)
        screen->PostExchange("A\"B", [&](const ExchangeInfo& info) { replies.push_back(info); });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return replies.size() == 2; }));
    auto requests = rec.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_NE(requests[0].find("POST /api/v1.0/cdk/game/submit-simple "), std::string::npos);
    EXPECT_NE(requests[0].find("Content-Type: application/json\r\n"), std::string::npos);
    EXPECT_NE(requests[0].find("Authorization: Bearer " + player.token + "\r\n"), std::string::npos)
        << "the service redeems for the token's player only";
    // ordered_json keeps the keys as they arrived; plain json would sort them and hide the order
    // under test.
    ordered_json body = ordered_json::parse(Body(requests[0]));
    std::vector<std::string> keys;
    for (auto it = body.begin(); it != body.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"client_id", "gift_code", "character_id", "nonce_str",
                                              "timestamp", "sign"}));
    EXPECT_EQ(body["client_id"], AppSecrets::Get("GiftCodeClientId"));
    EXPECT_EQ(body["gift_code"], "A\"B") << "a typed quote stays inside the one value";
    EXPECT_EQ(body["character_id"], player.id);
    EXPECT_TRUE(body["timestamp"].is_number_integer());
    // Recomputed from the timestamp in the body, since the test can't know which second the
    // request was built in.
    EXPECT_EQ(body["sign"], ::UI_Exchange::GetSign(body["timestamp"], AppSecrets::Get("GiftCodeNonce"),
                                                   AppSecrets::Get("GiftCodeClientId")));
    EXPECT_EQ(Body(requests[1]), Body(requests[0])) << "same second, same sign";
    // MailFixture::SetUp switched the request log on, so a body logged with its client_id in plain
    // text would be captured and fail this.
    EXPECT_FALSE(engine::Debug::CaptureContains(AppSecrets::Get("GiftCodeClientId")));
}

TEST_F(UI_Exchange, AnEmptyPackPushesAndShowsAnEmptyDisplay) {
    // The content field is a string that itself holds JSON, here an empty array, and error 0 marks
    // success.
    mailtest::RecordingServer rec(R"({"content":"[]","error":0,"message":""})");
    UseHost("http://127.0.0.1:" + std::to_string(rec.port()));
    ::UI_Exchange* screen = Open();
    ASSERT_NE(screen, nullptr);
    Redeem(*screen, "ANY");
    ::UI_RewardShow* show = RewardShow();
    // Tells a display shown with no rows from no display at all.
    ASSERT_NE(show, nullptr);
    EXPECT_TRUE(show->curRewardList.empty());
}

TEST_F(UI_Exchange, AnUnreadableReplyShowsWhichSideFailed) {
    {
        // Lives just as long as this block. Its end closes the port while the host entry still
        // names it, which sets up the failed transport below.
        mailtest::RecordingServer rec("<html>busy</html>");
        UseHost("http://127.0.0.1:" + std::to_string(rec.port()));
        ::UI_Exchange* screen = Open();
        ASSERT_NE(screen, nullptr);
        Redeem(*screen, "ANY");
        EXPECT_EQ(LastToast(), "兑换礼包信息错误1");
        EXPECT_EQ(RewardShow(), nullptr);
    }
    // Nothing listens there any more: a failed transport.
    std::optional<ExchangeInfo> got;
    // Uses the screen opened in the block above and skips the button, because the error number can
    // be read from the reply but not from a toast.
    UIMgr::Instance()->FindUI<::UI_Exchange>()->PostExchange("ANY",
                                                             [&](const ExchangeInfo& info) { got = info; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return got.has_value(); }));
    // No server answered, so this 404 is the client's own mark for a failed transport. The message
    // ends in 2, where the unparsable reply above gave 1.
    EXPECT_EQ(got->error, 404);
    EXPECT_EQ(got->message, "兑换礼包信息错误2");
}

}  // namespace
