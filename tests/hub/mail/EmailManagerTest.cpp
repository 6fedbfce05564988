/*
 * Drives the mail manager against the fixture's mail service: fetching into a cache, reading,
 * claiming one mail or all, deleting, and turning attachments into reward rows. A test signs a
 * player in, makes it the current one, gives it mails and then usually fetches; the order matters,
 * because the new-mail tip and claim-all work from the cached list. Reading or deleting a mail
 * leaves that cache behind the service until the next fetch, and some tests use this gap on
 * purpose. Where no request may go out, the log capture or the count of status calls is checked.
 */
#include <gtest/gtest.h>

#include "MailFixture.h"
#include "economy/RewardConfig.h"
#include "engine/base/Debug.h"

namespace {

using mailtest::Player;
using Received = std::vector<HttpBodyData::FastReceiveDataInfo>;

// Named like the manager it tests, so the tests reach the manager through Mail() or with a leading
// "::".
class EmailManager : public mailtest::MailFixture {
protected:
    ::EmailManager* Mail() { return ::EmailManager::Instance(); }

    // Turns the callback into a return value. -1 stands for "no answer yet", and it is also what
    // comes back, next to a failed expectation, if the wait runs out.
    int Receive(const std::string& id) {
        int code = -1;
        Mail()->ReceiveEmailReward(id, [&](int c) { code = c; });
        EXPECT_TRUE(testsupport::PumpUntil([&] { return code != -1; }));
        return code;
    }
    // The optional keeps "not answered" apart from "refused". Both end as false, but only the
    // missing answer also fails the expectation.
    bool Delete(const std::vector<std::string>& ids) {
        std::optional<bool> ok;
        Mail()->FastDeleteEmail(ids, [&](bool o) { ok = o; });
        EXPECT_TRUE(testsupport::PumpUntil([&] { return ok.has_value(); }));
        return ok.value_or(false);
    }
};

TEST_F(EmailManager, SwitchedOffAnswersFailureWithoutARequestAndNoTip) {
    Player a = SignIn("openA");
    Become(a);
    // A mail is waiting on the service, so the missing tip comes from the switch and not from an
    // empty mailbox.
    Give(a, {{{"title", "hello"}}});
    EnableMail(false);
    // Both flags start at the opposite of what is expected, so the callback itself has to set
    // them.
    bool called = false, success = true;
    Mail()->GetEmailInfo(
        [&](bool s, const ::EmailManager::MailList& list) {
            called = true;
            success = s;
            EXPECT_EQ(list, nullptr);
        },
        false);
    EXPECT_TRUE(called) << "answered at once, nothing sent";
    EXPECT_FALSE(success);
    EXPECT_FALSE(engine::Debug::CaptureContains("GetUrl 1111"));
    EXPECT_FALSE(Mail()->TipNewEmail());
}

TEST_F(EmailManager, FetchFillsTheCacheInReplyOrderAndAFailedFetchKeepsIt) {
    Player a = SignIn("openA");
    Become(a);
    // The two mails are opposites: the first is unread with an attachment, the second read without
    // one, so a field mapped to the wrong mail would show.
    auto ids = Give(a, {{{"title", "gift"}, {"content", "c1"}, {"reward", Reward("diamonds", 50)}},
                        {{"title", "news"}, {"content", "c2"}, {"readed", 1}}});
    ASSERT_EQ(ids.size(), 2u);
    ASSERT_TRUE(Fetch());
    // Holds on to the list itself, so the comparisons further down can tell whether it was
    // replaced.
    auto cache = Mail()->noticeInfo;
    ASSERT_TRUE(cache);
    ASSERT_EQ(cache->size(), 2u);
    EXPECT_EQ((*cache)[0].id, ids[0]);
    EXPECT_EQ((*cache)[0].title, "gift");
    EXPECT_TRUE((*cache)[0].pack.has_value());
    EXPECT_FALSE((*cache)[0].readed);
    EXPECT_EQ((*cache)[1].content, "c2");
    EXPECT_TRUE((*cache)[1].readed);
    EXPECT_FALSE((*cache)[1].pack.has_value());
    EXPECT_GT((*cache)[0].endTime, (*cache)[0].startTime);

    // The cached fetch answers without a request.
    engine::Debug::ClearCapture();
    bool cached = false;
    // With true the manager may answer from its cache. It hands over the very same list, and
    // within the call, as nothing is pumped before the check.
    Mail()->GetEmailInfo([&](bool s, const ::EmailManager::MailList& l) { cached = s && l == cache; }, true);
    EXPECT_TRUE(cached);
    EXPECT_FALSE(engine::Debug::CaptureContains("GetUrl 1111"));

    // A refused fetch (another account's token with this id) answers failure, the cache stays.
    Player b = Login("openB");
    ::Http::token = b.token;
    EXPECT_FALSE(Fetch());
    // Still the same list object: a failed fetch neither empties nor replaces it.
    EXPECT_EQ(Mail()->noticeInfo, cache);
}

TEST_F(EmailManager, ReadIsSentOnceAndTheTipStaysUntilARefetch) {
    Player a = SignIn("openA");
    Become(a);
    auto ids = Give(a, {{{"title", "news"}}});
    ASSERT_TRUE(Fetch());
    EXPECT_TRUE(Mail()->TipNewEmail());
    std::optional<bool> ok;
    Mail()->ReadEmailReward(ids[0], [&](bool o) { ok = o; });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return ok.has_value(); }));
    EXPECT_TRUE(*ok);
    EXPECT_EQ(StatusCalls("readed"), 1);
    EXPECT_TRUE(Mail()->TipNewEmail()) << "the cache changes only with the next fetch";
    // The second fetch brings the read mark back from the service, and only that clears the tip.
    ASSERT_TRUE(Fetch());
    EXPECT_FALSE(Mail()->TipNewEmail());

    // Without a callback the call still goes out.
    Mail()->ReadEmailReward(ids[0], nullptr);
    // Without a callback there is nothing to wait for, so the test waits until all requests are
    // done.
    ASSERT_TRUE(testsupport::Settle());
    // The cache already shows this mail as read, yet the manager sends the call again; it does not
    // filter repeats.
    EXPECT_EQ(StatusCalls("readed"), 2);
}

TEST_F(EmailManager, ClaimAnswersTheServiceCode) {
    Player a = SignIn("openA");
    Become(a);
    auto ids = Give(a, {{{"title", "gift"}, {"reward", Reward("coins", 100)}}});
    ASSERT_TRUE(Fetch());
    // One mail passes through its states: 0 for the first claim, 30000 for the repeat, and after
    // its deletion 50000, the same answer as for an id that never existed.
    EXPECT_EQ(Receive(ids[0]), 0);
    EXPECT_EQ(Receive(ids[0]), 30000) << "already claimed";
    EXPECT_TRUE(Delete(ids));
    EXPECT_EQ(Receive(ids[0]), 50000) << "gone";
    EXPECT_EQ(Receive("no-such-mail"), 50000);
}

TEST_F(EmailManager, ClaimAllWithNothingToClaimSendsNothing) {
    Player a = SignIn("openA");
    Become(a);
    // No cache yet, then a cache with only plain and claimed mails.
    for (int round = 0; round < 2; ++round) {
        // The first round meets no list at all, the second a list in which no mail qualifies; both
        // must answer failure with an empty result.
        if (round == 1) {
            Give(a, {{{"title", "plain"}},
                     {{"title", "claimed"}, {"reward", Reward("coins", 5)}, {"received", 1}}});
            ASSERT_TRUE(Fetch());
        }
        bool called = false, success = true;
        Mail()->FastReceiveEmail([&](bool s, const Received& list) {
            called = true;
            success = s;
            EXPECT_TRUE(list.empty());
        });
        // Nothing is pumped after the call, so the answer must come before it returns.
        EXPECT_TRUE(called) << "round " << round;
        EXPECT_FALSE(success) << "round " << round;
    }
    EXPECT_EQ(StatusCalls("received"), 0);
}

TEST_F(EmailManager, ClaimAllGrantsOnlyTheMailsTheServiceClaimed) {
    Player a = SignIn("openA");
    Become(a);
    auto ids = Give(a, {{{"title", "one"}, {"reward", Reward("coins", 100)}},
                        {{"title", "two"}, {"reward", Reward("diamonds", 20)}},
                        {{"title", "three"}, {"reward", Reward("giant", 2, "1001")}}});
    ASSERT_EQ(ids.size(), 3u);
    ASSERT_TRUE(Fetch());
    // The second goes away behind the cache's back: the service refuses it.
    ASSERT_TRUE(Delete({ids[1]}));

    std::optional<bool> success;
    Received got;
    Mail()->FastReceiveEmail([&](bool s, const Received& list) {
        success = s;
        // Copied, because the list is handed in by reference and is read here after the callback
        // has ended.
        got = list;
    });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return success.has_value(); }));
    EXPECT_TRUE(*success);
    // Three mails were in the list and two were claimed. The refused one leaves no gap: the first
    // and third follow each other in their old order.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].id, ids[0]);
    EXPECT_EQ(got[1].id, ids[2]);
    auto rows = got[1].pack.GetRewardConfig();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].type, GameRewardType::Giant);
    EXPECT_EQ(rows[0].amount, 2);
    EXPECT_EQ(rows[0].param, "1001");
    EXPECT_EQ(StatusCalls("received"), 1) << "one call for all";
}

TEST_F(EmailManager, DeleteRemovesOnlyTheNamedMailsOfTheCaller) {
    Player a = SignIn("openA");
    Player b = Login("openB");
    Become(a);
    auto ids = Give(a, {{{"title", "one"}}, {{"title", "two"}}});
    ASSERT_TRUE(Delete({ids[0]}));
    ASSERT_TRUE(Fetch());
    ASSERT_EQ(Mail()->noticeInfo->size(), 1u);
    EXPECT_EQ((*Mail()->noticeInfo)[0].id, ids[1]);

    // Another account sees none of a's mail and cannot delete it.
    Become(b);
    ASSERT_TRUE(Fetch());
    EXPECT_TRUE(Mail()->noticeInfo->empty());
    EXPECT_FALSE(Mail()->TipNewEmail());
    // Naming someone else's mail is answered with failure, and the fetch as the owner afterwards
    // shows that it is still there.
    EXPECT_FALSE(Delete({ids[1]}));
    Become(a);
    ASSERT_TRUE(Fetch());
    EXPECT_EQ(Mail()->noticeInfo->size(), 1u);
}

// The attachment's lines as reward rows: known codes in order, unknown ones skipped with a log.
TEST_F(EmailManager, PackRowsSkipUnknownCodes) {
    Pack pack;
    auto line = [](const std::string& code, int quantity, const std::string& extra) {
        GameRewards g;
        g.item.code = code;
        g.item.extra = extra;
        g.quantity = quantity;
        return g;
    };
    // Three lines go in and two rows come out. "Diamonds" with a capital letter is no known code,
    // as codes are compared with their case, so the ticket line moves up to index 1.
    pack.items = {line("coins", 10, "x"), line("Diamonds", 5, ""), line("GroundDrawTicket", 3, "7")};
    auto rows = pack.GetRewardConfig();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].type, GameRewardType::Coin);
    EXPECT_EQ(rows[0].amount, 10);
    EXPECT_EQ(rows[1].type, GameRewardType::GroundDrawTicket);
    EXPECT_EQ(rows[1].param, "7");
    EXPECT_TRUE(engine::Debug::CaptureContains("Diamonds"));
    // A pack without lines gives an empty result and not an error.
    EXPECT_TRUE(Pack{}.GetRewardConfig().empty());
}

}  // namespace
