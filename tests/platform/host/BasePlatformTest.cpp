/*
 * Pins down how BasePlatform behaves when a host overrides nothing, how SdkButton passes calls on
 * to its hooks, and how the platform records look as JSON. The first test drives a table of slots
 * on a stub platform and compares what each callback heard with a fixed expectation, silence
 * included. The other two use plain objects and compare one ordered log or exact JSON text, so a
 * change in call order or field order shows up as a failure.
 */
#include "platform/BasePlatform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/JsonReflect.h"
#include "platform/SdkButton.h"
#include "platform/host/PlatformFixture.h"

namespace Fennick {
namespace {

// Turns an answer into text so that unlike callbacks can share one log; a missing text reads
// "none" and so stays distinct from an empty one.
std::string DefaultSlotText(int code, const std::optional<std::string>& text) {
    return "cb(" + std::to_string(code) + ", " + (text ? *text : "none") + ")";
}

TEST(BasePlatform, DefaultSlotsAnswerAsTheHostWithoutThemWould) {
    using Heard = std::vector<std::string>;
    struct Case {
        const char* slot;
        std::function<void(BasePlatform&, Heard&)> call;
        // Silence is an expectation in its own right: a slot that starts to answer by default
        // would fail here, and a caller that waits on it has to cope with no callback.
        Heard expected;  ///< empty: never calls back
    };
    // Builds a callback that writes to the given log by reference. The log lives in the loop body
    // below, so it outlasts the call, which is all these defaults need.
    auto code = [](Heard& heard) {
        return
            [&heard](int c, const std::optional<std::string>& t) { heard.push_back(DefaultSlotText(c, t)); };
    };
    // The same for slots whose callback takes no arguments.
    auto action = [](Heard& heard) { return [&heard] { heard.push_back("cb()"); }; };
    const Case cases[] = {
        {"CheckSession", [&](BasePlatform& p, Heard& h) { p.CheckSession(code(h)); }, {"cb(1, none)"}},
        {"createShortcut", [&](BasePlatform& p, Heard& h) { p.createShortcut(code(h)); }, {"cb(1, none)"}},
        {"isShortcutExist", [&](BasePlatform& p, Heard& h) { p.isShortcutExist(code(h)); }, {"cb(0, none)"}},
        {"getGameClubData",
         [](BasePlatform& p, Heard& h) {
             p.getGameClubData({{1, "a"}}, [&h](const GameClubData& d) {
                 // All three fields must be empty for the answer to count as empty; the request
                 // for type 1 is not echoed back.
                 h.push_back(d.encryptedData.empty() && d.iv.empty() && d.typeResultDict.empty() ? "empty"
                                                                                                 : "full");
             });
         },
         {"empty"}},
        {"canShare",
         [](BasePlatform& p, Heard& h) { h.push_back(p.canShare() ? "true" : "false"); },
         {"false"}},
        {"getIsFromSidebar",
         [](BasePlatform& p, Heard& h) { h.push_back(p.getIsFromSidebar() ? "true" : "false"); },
         {"false"}},
        {"createGameClubButton",
         [](BasePlatform& p, Heard& h) {
             // The default returns a real button object without hooks, so callers get something
             // they can use and not null.
             auto b = p.createGameClubButton();
             h.push_back(b && b->createButtonFunc.empty() && b->onTapFunc.empty() ? "bare button" : "?");
         },
         {"bare button"}},
        {"onTouchEnd",
         [](BasePlatform& p, Heard& h) { p.onTouchEnd([&h](const TouchInfo&) { h.push_back("x"); }); },
         {}},
        {"requestSubscribe",
         [&](BasePlatform& p, Heard& h) {
             p.requestSubscribe({{"t"}, 0}, code(h));
         },
         {}},
        {"checkStr",
         [](BasePlatform& p, Heard& h) {
             p.checkStr("t", [&h](bool, const std::string&) { h.push_back("x"); });
         },
         {}},
        {"setClipboardData",
         [](BasePlatform& p, Heard& h) { p.setClipboardData("t", [&h](int) { h.push_back("x"); }); },
         {}},
        {"getClipboardData", [&](BasePlatform& p, Heard& h) { p.getClipboardData(code(h)); }, {}},
        {"recordVideo", [&](BasePlatform& p, Heard& h) { p.recordVideo({}, code(h)); }, {}},
        {"stopRecorderManager", [&](BasePlatform& p, Heard& h) { p.stopRecorderManager(code(h)); }, {}},
        {"shareVideo", [&](BasePlatform& p, Heard& h) { p.shareVideo(std::string("clip"), code(h)); }, {}},
        {"setLanguage", [&](BasePlatform& p, Heard& h) { p.setLanguage({}, action(h)); }, {}},
        {"getCode", [&](BasePlatform& p, Heard& h) { p.getCode(action(h)); }, {}},
        {"toAppStore", [&](BasePlatform& p, Heard& h) { p.toAppStore(action(h)); }, {}},
        {"shareImg", [&](BasePlatform& p, Heard& h) { p.shareImg(std::string("q"), action(h)); }, {}},
        {"checkCanNavigateScene",
         [&](BasePlatform& p, Heard& h) { p.checkCanNavigateScene("s", code(h)); },
         {}},
        {"navigateToScene", [&](BasePlatform& p, Heard& h) { p.navigateToScene("s", code(h)); }, {}},
        {"onShow",
         [](BasePlatform& p, Heard& h) { p.onShow([&h](const std::string&) { h.push_back("x"); }); },
         {}},
        {"onHide",
         [](BasePlatform& p, Heard& h) { p.onHide([&h](const std::string&) { h.push_back("x"); }); },
         {}},
        {"checkGroupInfo", [&](BasePlatform& p, Heard& h) { p.checkGroupInfo("o", code(h)); }, {}},
        {"joinGroup", [&](BasePlatform& p, Heard& h) { p.joinGroup("g", code(h)); }, {}},
        {"bindGameUserId",
         [](BasePlatform& p, Heard& h) {
             p.bindGameUserId("u", [&h](bool, const std::string&) { h.push_back("x"); });
         },
         {}},
        {"openCustomerServicePage",
         [](BasePlatform& p, Heard& h) { p.openCustomerServicePage([&h](int) { h.push_back("x"); }); },
         {}},
        {"reportScene", [&](BasePlatform& p, Heard& h) { p.reportScene("s", code(h)); }, {}},
        {"requestFeedSubscribe", [&](BasePlatform& p, Heard& h) { p.requestFeedSubscribe({}, code(h)); }, {}},
        {"checkFeedSubscribe", [&](BasePlatform& p, Heard& h) { p.checkFeedSubscribe({}, code(h)); }, {}},
        {"killApplication", [&](BasePlatform& p, Heard& h) { p.killApplication(true, code(h)); }, {}},
        {"clearCache", [&](BasePlatform& p, Heard& h) { p.clearCache(code(h)); }, {}},
        {"keyboard",
         [&](BasePlatform& p, Heard& h) {
             KeyboardData data;
             // This slot takes its callback inside the data record and not as a second argument.
             data.callback = code(h);
             p.keyboard(data);
         },
         {}},
    };
    for (const Case& c : cases) {
        // A new platform and a new log for each slot keep one slot's callback from showing up
        // under another.
        platformtest::StubPlatform platform;
        Heard heard;
        c.call(platform, heard);
        // Nothing is pumped between the call and this check, so a default that answers must do so
        // before it returns.
        EXPECT_EQ(heard, c.expected) << c.slot;
    }
    // The slots without a callback just return.
    platformtest::StubPlatform platform;
    // There is nothing to compare here; the calls pass if they return without throwing or
    // crashing.
    platform.onShareAppMessage();
    platform.pauseRecord();
    platform.resumeRecord();
    platform.verifyKey("k");
    platform.openNotify();
}

TEST(SdkButton, RunsEachHookListOnlyWhenItHasHooks) {
    SdkButton button;
    std::vector<std::string> heard;
    // With empty hook lists both calls must return quietly. The log starts empty, so the full
    // comparison at the end would also reveal a stray entry.
    button.SetActive(true);  // no hooks: nothing happens
    button.OnTap([](const std::string&) {});
    // The hook writes down the rectangle's width and the text, which shows that both arguments
    // arrive: {1, 2, 30, 40} with "club" gives "create 30 club".
    button.createButtonFunc.push_back([&](const engine::Rect& r, const std::string& data) {
        heard.push_back("create " + std::to_string(static_cast<int>(r.width)) + " " + data);
    });
    button.showButtonFunc.push_back([&] { heard.push_back("show"); });
    // Two hooks in one list show that all of them run, in the order in which they were added.
    button.showButtonFunc.push_back([&] { heard.push_back("show2"); });
    button.hideButtonFunc.push_back([&] { heard.push_back("hide"); });
    button.destroyButtonFunc.push_back([&] { heard.push_back("destroy"); });
    // This hook calls the callback it was given at once, so "tapped" lands in the log at the
    // moment of OnTap.
    button.onTapFunc.push_back([&](const SdkButton::TextCallback& cb) { cb("tapped"); });
    button.OffTapFunc.push_back([&] { heard.push_back("offtap"); });

    button.CreateButton({1, 2, 30, 40}, "club");
    // SetActive picks the list by its argument: true runs the show hooks, false the hide hooks.
    button.SetActive(true);
    button.SetActive(false);
    button.OnTap([&](const std::string& text) { heard.push_back(text); });
    button.OffTap();
    button.DestroyButton();
    // One comparison of the whole log covers the number of calls as well as their order.
    EXPECT_EQ(heard, (std::vector<std::string>{"create 30 club", "show", "show2", "hide", "tapped", "offtap",
                                               "destroy"}));
}

TEST(PlatformRecords, TravelAsJsonInTheirFieldOrder) {
    LoginInfo login;
    login.openId = "o";
    login.isAdult = true;
    login.age = 20;
    // Fields that were not set are written with their defaults and not left out, so the text fixes
    // the defaults along with the order.
    EXPECT_EQ(engine::ToJson(login),
              R"({"openId":"o","sessionKey":"skkey","code":"","anonymous_code":"","originalOpenId":"",)"
              R"("unionid":"","isAdult":true,"age":20})");
    PlatformInfo info;
    info.name = "editor";
    // Fixed-size arrays are written as JSON lists, here [375,812], and the ratios keep their
    // decimal point as 1.0.
    info.size = {375, 812};
    EXPECT_EQ(engine::ToJson(info),
              R"({"appid":"","name":"editor","envVersionType":2,"myAppVersion":"","size":[375,812],)"
              R"("sysName":"","posRatio":[1.0,1.0],"sizeRatio":[1.0,1.0]})");
    LaunchOptions launch;
    // Inserted as b and then a on purpose: a map sorted by key would write a first, so the
    // expected text proves that insertion order is kept.
    launch.query["b"] = "1";
    launch.query["a"] = "2";
    EXPECT_EQ(engine::ToJson(launch), R"({"scene":"","query":{"b":"1","a":"2"}})");
    LaunchOptions read;
    ASSERT_TRUE(engine::FromJson(R"({"scene":"s","query":{"z":"1","y":"2"}})", read));
    ASSERT_EQ(read.query.size(), 2u);
    // The same holds for reading: z comes first in the text and stays first, although y sorts
    // before it.
    EXPECT_EQ(read.query.begin()->first, "z");
    EXPECT_EQ(engine::ToJson(ShowVideoAdRes{3, true, "d"}), R"({"adStep":3,"isSuc":true,"data":"d"})");
    // A fixed-size array of the wrong length keeps its value.
    PlatformInfo sized;
    // Three numbers do not fit an array of two. The read still succeeds as a whole and the field
    // stays at {0, 0}; it is not filled with the first two numbers.
    ASSERT_TRUE(engine::FromJson(R"({"size":[1,2,3]})", sized));
    EXPECT_EQ(sized.size, (std::array<int, 2>{0, 0}));
}

}  // namespace
}  // namespace Fennick
