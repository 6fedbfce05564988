// Feed subscription on the Douyin host stand-in: the launch's feed data, the host request and
// the registration with the feed service (only its code 0 counts), and the button.
#include "platform/FeedSubscribeCtrl.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "platform/AppCfg.h"
#include "platform/FeedSubscribeBtn.h"
#include "platform/MiniGameHostFixture.h"

namespace feed_subscribe_ctrl_test {

constexpr const char* kSendPath = "side/game/user/readyScenario/send";

class FeedSubscribeCtrl : public minigametest::MiniGameHostTest {
protected:
    void SetUp() override {
        MiniGameHostTest::SetUp();
        // A skip or fatal failure in the base set-up ends the test, so the controller is left
        // alone then.
        if (IsSkipped() || HasFatalFailure()) return;
        ctrl = ::FeedSubscribeCtrl::Instance();
    }
    // Registers a scenario and answers the callback's code once it came.
    std::optional<int> Register(int scene = 5) {
        FeedSubscribeParam param;
        param.FeedSubscribeList = {"tmpl_a", "tmpl_b"};
        param.Scene = scene;
        param.Extra = R"(["12"])";
        param.TimeStampS = 1709600000;
        // The callback shares ownership of the result, so an answer that comes after the wait has
        // given up still writes to live memory.
        auto code = std::make_shared<std::optional<int>>();
        param.Cb = [code](int c, const std::optional<std::string>&) { *code = c; };
        ctrl->RefreshFeedSubscribe(std::move(param));
        // If no answer comes in time, the result stays empty, and a comparison with 0 or 1 fails.
        testsupport::PumpUntil([code] { return code->has_value(); });
        return *code;
    }

    ::FeedSubscribeCtrl* ctrl = nullptr;
};

TEST_F(FeedSubscribeCtrl, AFeedLaunchFillsTheLaunchDataAndAnotherLaunchKeepsIt) {
    EXPECT_FALSE(ctrl->LaunchData.HasData());
    host().launch = {"013041", {{"feed_game_scene", "5"}, {"feed_game_extra", R"(["12"])"}}};
    ctrl->OnEnterMain();
    EXPECT_EQ(ctrl->LaunchData.FeedGameScene, "5");
    EXPECT_EQ(ctrl->LaunchData.CfgIdList, std::vector<std::string>{"12"});
    EXPECT_TRUE(ctrl->LaunchData.HasData());

    // This launch carries a feed scene too, but its host scene 1001 is not one of a feed card, so
    // the query is ignored and the earlier data stays.
    host().launch = {"1001", {{"feed_game_scene", "9"}}};
    ctrl->OnRefreshLaunchOptions();
    EXPECT_EQ(ctrl->LaunchData.FeedGameScene, "5") << "not a feed card's launch";

    // A feed launch replaces both fields even when its values are unusable, so the 5 and the 12
    // from before do not linger.
    host().launch = {"993041", {{"feed_game_scene", " "}, {"feed_game_extra", "{}"}}};
    ctrl->OnRefreshLaunchOptions();
    EXPECT_FALSE(ctrl->LaunchData.HasData()) << "white space is no scene";
    EXPECT_TRUE(ctrl->LaunchData.CfgIdList.empty()) << "an extra that is no list";
}

TEST_F(FeedSubscribeCtrl, OnlyTheServicesCodeZeroRegisters) {
    // Must be on before Register, because the body is checked through the logged line.
    Fennick::AppCfg::isHttpLog = true;  // the request's command line carries its body
    EXPECT_EQ(Register(), 1);
    EXPECT_EQ(host().Count("requestFeedSubscribe"), 1);
    const std::vector<std::string> sent = LinesWith("readyScenario/send");
    ASSERT_FALSE(sent.empty());
    const std::string& line = sent.front();
    size_t at = 0;
    for (const char* member :
         {R"("appid":"tindelhostappqzrxw")", R"("openid":)", R"("scene":5,)",
          R"("content_ids":["tmpl_a","tmpl_b"])", R"("extra":"[\"12\"]")", R"("timestamp":1709600000})"}) {
        // Each search starts where the last member was found, so a member that is present but out
        // of order fails as well.
        const size_t found = line.find(member, at);
        ASSERT_NE(found, std::string::npos) << member << " in order in " << line;
        at = found;
    }

    Script(kSendPath, nlohmann::ordered_json::array({{{"code", 1}}}));
    // The two codes run in opposite directions: the service answers 0 for success, while the
    // callback gets 1 for success and 0 for failure.
    EXPECT_EQ(Register(), 0) << "code 1 is a failure on the side services";
    EXPECT_TRUE(engine::Debug::CaptureContains("UpdateServerSubscribe返回失败! user_id: "));

    // The address is a loopback port without a server, so the connection itself fails. That is
    // logged with a different text from an answer with a bad code.
    AppSecrets::Set(Fennick::SideService::kFeedServiceSetting, "http://127.0.0.1:9/");
    EXPECT_EQ(Register(), 0) << "no service";
    EXPECT_TRUE(engine::Debug::CaptureContains("UpdateServerSubscribe失败! user_id: "));
}

TEST_F(FeedSubscribeCtrl, AHostRefusalStillRegisters) {
    host().feedSubscribeCode = 0;
    // The callback reports the registration with the service and not the host's answer, hence 1 in
    // spite of the refusal.
    EXPECT_EQ(Register(), 1);
    EXPECT_EQ(Hits(kSendPath), 1);

    std::optional<int> checked;
    host().feedCheckCode = 0;
    ctrl->CheckIsFeedSubscribe([&](int code, const std::optional<std::string>&) { checked = code; });
    // No pumping is needed, as the check answers within the call.
    EXPECT_EQ(checked, 0);
    EXPECT_EQ(host().calls.back().args, "play 1");
}

TEST_F(FeedSubscribeCtrl, TheButtonOnlyLogsWhileEnabled) {
    auto* go = engine::GameObject::Create("BtnFeed");
    auto* button = go->AddComponent<engine::Button>();
    int original = 0;
    button->onClick().AddListener([&] { ++original; });
    go->AddComponent<FeedSubscribeBtn>()->btnFeedSubscribe = button;
    // The component takes over the button during this frame; the listener added earlier is gone by
    // the time of the click.
    Frames(1);
    button->onClick().Invoke();
    EXPECT_EQ(original, 0);
    EXPECT_TRUE(engine::Debug::CaptureContains("RequestFeedSubscribe"));
    EXPECT_EQ(ctrl->onEnabledChangeEvent.GetListenerCount(), 1u);
    // Immediate destruction runs the component's clean-up now, so the listener count can be
    // checked without another frame. A listener left behind would point at a destroyed object.
    engine::Object::DestroyImmediate(go);
    EXPECT_EQ(ctrl->onEnabledChangeEvent.GetListenerCount(), 0u);
}

}  // namespace feed_subscribe_ctrl_test
