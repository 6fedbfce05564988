// Subscription messages on the host stand-in: the prompt's candidates, the accepted templates
// scheduled and sent to the job service, the remembered acceptances and their cycles, and the
// failures that keep templates unsubscribed.
#include "platform/SubscribeCom.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>

#include "core/PlayerPrefsExtend.h"
#include "engine/base/JsonReflect.h"
#include "platform/AppCfg.h"
#include "platform/MiniGameHostFixture.h"

namespace subscribe_com_test {

constexpr const char* kJobPath = "side/addJob/";
// The remembered acceptances are stored as JSON under this key; tests read it to see what was
// saved and write it to plant a history.
constexpr const char* kKey = "onlinetindel_WX_SUBSCRIBE_RECORD_STORAGE_KEY_3";

class SubscribeCom : public minigametest::MiniGameHostTest {
protected:
    void SetUp() override {
        MiniGameHostTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Configure(true);
    }
    // Two daily templates starting at midnight; the facade computes their next send times.
    void Configure(bool open) {
        Fennick::RemotePublishCfg& cfg = *sdk->remotePublishCfg;
        cfg.openSubscribe = open;
        // Starts a fresh list, so a test that calls Configure again after SetUp does not end up
        // with doubled templates.
        cfg.subscribeList.emplace();
        for (const char* id : {"tmpl_a", "tmpl_b"}) {
            Fennick::SubEntity e;
            e.template_id = id;
            e.start_date = "2024-01-01 00:00:00";
            // One day in seconds. With a start at midnight, each cycle ends at the next midnight.
            e.cycle_time = 86400;
            e.data["thing1"].value = std::string("text of ") + id;
            cfg.subscribeList->push_back(e);
        }
        // Must come after the list is filled, since it works out each entry's invoke_time from the
        // start date and the cycle.
        sdk->HandleSubscribeList();
    }
    ::Fennick::SubscribeCom* Com() { return ::Fennick::SubscribeCom::Instance(); }
    // Prompts and, when that schedules messages, waits for the job service's answer.
    void Prompt() {
        // The log is not cleared here, so both counts are taken before the prompt and only growth
        // beyond them is looked for.
        const size_t answers = LinesWith("请求订阅接口").size();
        const size_t sends = LinesWith("发送订阅请求:").size();
        Com()->Subscribe();
        Frames(2);  // the send starts on a later frame
        // When nothing was accepted no send starts, and waiting for an answer would just time out.
        if (LinesWith("发送订阅请求:").size() == sends) return;
        EXPECT_TRUE(testsupport::PumpUntil([&] { return LinesWith("请求订阅接口").size() > answers; }));
    }
    // The arguments of the host's prompts, in order.
    std::vector<std::string> Prompts() const {
        std::vector<std::string> out;
        for (const auto& call : engine::MiniGameHost::Current().calls)
            if (call.op == "requestSubscribe") out.push_back(call.args);
        return out;
    }
    std::vector<std::string> Remembered() {
        std::vector<std::string> ids;
        // Reading the list through Com() also creates the instance after a reset, so this is often
        // the first use that loads the history.
        for (const auto& h : Com()->subscribeHistoryList) ids.push_back(h.template_id);
        return ids;
    }
    // A new run: the history is read again at first use.
    void NextRun(const engine::DateTime& now) {
        // The clock is set before the new instance loads its history, because loading drops the
        // acceptances whose cycle is over at that time.
        NetTime::SetNowForTests(now);
        ::Fennick::SubscribeCom::ResetForTests();
        host().calls.clear();
    }
};

TEST_F(SubscribeCom, NothingWhileSubscriptionsAreOff) {
    Configure(false);
    Com()->Subscribe();
    EXPECT_EQ(host().Count("requestSubscribe"), 0);
}

TEST_F(SubscribeCom, OnlyAcceptedTemplatesAreScheduledAndSentInOrder) {
    Fennick::AppCfg::isHttpLog = true;
    host().subscribeAnswers = {{"tmpl_a", "accept"}, {"tmpl_b", "reject"}};
    Prompt();
    EXPECT_EQ(Prompts(), std::vector<std::string>{R"(0 ["tmpl_a","tmpl_b"])"});
    EXPECT_EQ(Remembered(), std::vector<std::string>{"tmpl_a"});
    // The job: {"appid", "touser", "template_id", "date", "data": {name: {"value"}}}.
    const std::string date =
        sdk->remotePublishCfg->subscribeList->at(0).invoke_time.ToString("yyyy-MM-dd HH:mm:ss");
    // The job's body is visible only through the logged command line, which is why HTTP logging is
    // switched on at the top of the test.
    const std::vector<std::string> sent = LinesWith("addJob");
    ASSERT_FALSE(sent.empty());
    EXPECT_NE(sent.front().find(R"([{"appid":"tindelhostappqzrxw","touser":)"), std::string::npos)
        << sent.front();
    EXPECT_NE(sent.front().find(R"(,"template_id":"tmpl_a","date":")" + date +
                                R"(","data":{"thing1":{"value":"text of tmpl_a"}}}])"),
              std::string::npos)
        << sent.front();

    std::vector<Fennick::SubscribeHistory> stored;
    ASSERT_TRUE(engine::FromJson(PlayerPrefsExtend::GetString(kKey), stored));
    // The rejected template must be missing from the saved list too, not just from the one in
    // memory.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].save_time, "2024-03-05 07:08:09");
    EXPECT_EQ(stored[0].invoke_time, date);

    // A rejected template is asked again at the next touch; the accepted one is not.
    host().calls.clear();
    // Only tmpl_b gets an answer, as tmpl_a is remembered and should not be in the prompt any
    // more.
    host().subscribeAnswers = {{"tmpl_b", "reject"}};
    Prompt();
    EXPECT_EQ(Prompts(), std::vector<std::string>{R"(0 ["tmpl_b"])"});
}

TEST_F(SubscribeCom, AnAcceptanceLastsUntilTheEndOfItsCycle) {
    // Accepted at 10:00 on the 5th, the cycle runs to 00:00 on the 6th. One second before that the
    // acceptance still holds; one second after it, it is gone and the prompt returns.
    NextRun({2024, 3, 5, 10, 0, 0});
    Prompt();
    EXPECT_EQ(Remembered(), (std::vector<std::string>{"tmpl_a", "tmpl_b"}));

    NextRun({2024, 3, 5, 23, 59, 59});
    Com()->Subscribe();
    EXPECT_EQ(host().Count("requestSubscribe"), 0);
    EXPECT_TRUE(engine::Debug::CaptureContains("没有配置订阅id或已经订阅过了, 不弹出订阅弹窗。"));

    NextRun({2024, 3, 6, 0, 0, 1});
    EXPECT_TRUE(Remembered().empty()) << "past midnight the cycle is over";
    Com()->Subscribe();
    EXPECT_EQ(host().Count("requestSubscribe"), 1);
}

TEST_F(SubscribeCom, AFailedSendKeepsThemUnsubscribed) {
    // Two kinds of failure: the job service answers with code 1, or the HTTP request itself ends
    // in status 500. They are logged differently but have the same result.
    for (const nlohmann::ordered_json& answer :
         {nlohmann::ordered_json{{"code", 1}}, nlohmann::ordered_json{{"status", 500}}}) {
        SCOPED_TRACE(answer.dump());
        Script(kJobPath, nlohmann::ordered_json::array({answer}));
        Prompt();
        EXPECT_TRUE(Remembered().empty());
        // Nothing is saved either, so the templates would also be asked for again in a later run.
        EXPECT_EQ(PlayerPrefsExtend::GetString(kKey), "");
    }
    EXPECT_TRUE(engine::Debug::CaptureContains("请求订阅接口返回出错"));
    EXPECT_TRUE(engine::Debug::CaptureContains("请求订阅接口出错"));
    host().calls.clear();
    // Now the prompt itself is refused, so the flow ends before any send.
    host().subscribePromptCode = 0;
    Com()->Subscribe();
    EXPECT_EQ(host().Count("requestSubscribe"), 1) << "asked again, and refused quietly";
    Frames(2);
    EXPECT_TRUE(Remembered().empty());
}

TEST_F(SubscribeCom, AnUnconfiguredTemplateIsSentTomorrowAboutNoonLocalTime) {
    // The date is written in local time, so the zone is fixed first; tzset makes the C library
    // take up the changed variable.
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    std::vector<Fennick::SubEntity> list;
    const int64_t midnight = 1709568000;  // 2024-03-05 00:00 at UTC+8
    // The first call passes an unknown id with an acceptance, the second a configured id with an
    // empty answer. Only the first is added, so the answer decides and not the configuration.
    Com()->CheckAndAddSubEntity("tmpl_gone", midnight, "accept", list);
    Com()->CheckAndAddSubEntity("tmpl_a", midnight, "", list);
    ASSERT_EQ(list.size(), 1u);
    // Midnight of the 5th plus 36 hours is noon on the 6th, and the extra 24 to 25 minutes vary,
    // so the pattern leaves them open.
    EXPECT_TRUE(std::regex_match(list[0].date, std::regex(R"(2024-03-06 12:2[45]:\d\d)"))) << list[0].date;
    // The message texts come from the configured entry, and this id has none.
    EXPECT_TRUE(list[0].data.empty());
    EXPECT_TRUE(engine::Debug::CaptureContains(
        "CheckAndAddSubEntity configSub == null tmplId:tmpl_gone configlen: 2"));
}

TEST_F(SubscribeCom, ABrokenHistoryKeepsWhatReadBeforeIt) {
    // The first entry has no invoke_time and is still accepted; the second has one that is not a
    // date, and that is what breaks the reading.
    PlayerPrefsExtend::SetString(kKey, R"([{"template_id": "tmpl_a", "save_time": "2024-03-05 06:00:00"},
                                           {"template_id": "tmpl_x", "invoke_time": "someday"}])");
    // The same time as before, used here only to drop the instance so that the planted text is
    // read.
    NextRun(minigametest::kHostNow);
    EXPECT_EQ(Remembered(), std::vector<std::string>{"tmpl_a"});
    EXPECT_TRUE(engine::Debug::CaptureContains("WeChatSubscribeCom Init invoke_time does not read: someday"));
}

}  // namespace subscribe_com_test
