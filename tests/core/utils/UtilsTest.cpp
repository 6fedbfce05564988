/*
 * Checks the text, number, list, time, screen and toast helpers of ::Utils and UtilsEx, then the
 * shop and effect calls of Fennick::GameUtils. The Utils fixture runs on a small assets folder
 * that it writes itself, while GameUtils keeps the options of GameTest. Tests that depend on the
 * player call MakeRoot first and then edit the record. Toasts are followed through the shared list
 * popupsList, and tips through what TipManager has recorded. Calls start with :: because the bare
 * name Utils is the fixture here.
 */
#include "core/Utils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "core/GameUtils.h"
#include "data/player/GameTest.h"
#include "engine/core/Transform.h"
#include "engine/render/Clipboard.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "support/Screenshot.h"

using engine::Vector2;
using engine::Vector3;

namespace utils {

// Real assets, plus a toast template of our own in a second assets folder when asked.
class Utils : public gametest::GameTest {
protected:
    // The files are written here because the returned options already carry the folder as
    // assetsRoot.
    engine::RuntimeOptions Options() override {
        std::filesystem::create_directories(dir.path() / "Prefabs/UI");
        std::filesystem::create_directories(dir.path() / "Config");
        // Holds just the parts the toast tests look up: an Image on the root for the raycast flag
        // and a Text in a child for the message.
        std::ofstream(dir.path() / "Prefabs/UI/UI_Popups.json")
            << R"({"components":{"Image":{}},"children":[{"name":"Tip","components":{"Text":{"text":""}}}]})";
        // K serves exponent 3 and M exponent 6, so the exponent 9 used in NumbersBytesAndSoldiers
        // lies past the list.
        std::ofstream(dir.path() / "Config/Config.json") << R"({"moneyUnit":["K","M"]})";
        engine::RuntimeOptions o;
        o.assetsRoot = dir.str();
        return o;
    }
    testsupport::TempDir dir;
};

TEST_F(Utils, NickNamesCountUtf16Units) {
    EXPECT_EQ(::Utils::GetNickName(""), "");
    EXPECT_EQ(::Utils::GetNickName("abcdefghijklmno"), "abcdefghijklmno");   // 15
    // A name over 15 units keeps its first 12 and gains three dots, which makes 15 again.
    EXPECT_EQ(::Utils::GetNickName("abcdefghijklmnop"), "abcdefghijkl...");  // 16
    // Fifteen Chinese characters are 45 bytes in UTF-8 but 15 units, so the name stays whole; a
    // count of bytes would cut it.
    EXPECT_EQ(::Utils::GetNickName("一二三四五六七八九十一二三四五"), "一二三四五六七八九十一二三四五");
    // Eight smileys are 16 units: cut after the sixth.
    EXPECT_EQ(::Utils::GetNickName("😀😀😀😀😀😀😀😀"), "😀😀😀😀😀😀...");
}

TEST_F(Utils, UserNameAndBinding) {
    // Asked before MakeRoot, so the fallback name and the unbound answer must come without a
    // filled record.
    EXPECT_EQ(::Utils::GetUserName(), "无名氏");
    EXPECT_FALSE(::Utils::IsBind());
    MakeRoot();
    record().userName = "阿明";
    record().ttUserId = "tt1";
    EXPECT_EQ(::Utils::GetUserName(), "阿明");
    EXPECT_TRUE(::Utils::IsBind());
}

TEST_F(Utils, DebugUsersComeFromThePublishConfiguration) {
    EXPECT_FALSE(::Utils::IsDebugUser("p1"));
    // cfg refers to the configuration held by the SdkMgr singleton, so the edits below take effect
    // without being stored back.
    auto& cfg = Fennick::SdkMgr::Instance()->remotePublishCfg.emplace();
    cfg.debugUserIdList = std::vector<std::string>{};
    EXPECT_FALSE(::Utils::IsDebugUser("p1"));
    cfg.debugUserIdList = std::vector<std::string>{"p1", "p2"};
    cfg.userIdList = std::vector<std::string>{"t1"};
    EXPECT_TRUE(::Utils::IsDebugUser("p2"));
    // Ids match by exact case, and the two lists are separate: p1 counts as a debug user and t1 as
    // a test user, not the other way round.
    EXPECT_FALSE(::Utils::IsDebugUser("P2"));
    EXPECT_FALSE(::Utils::IsDebugUser("t1"));
    EXPECT_TRUE(::Utils::IsTestUser("t1"));
    EXPECT_FALSE(::Utils::IsTestUser("p1"));
}

TEST_F(Utils, TextsOfTimesAndLetters) {
    // 7199.9 seconds are 1.99 hours; the fraction is cut, not rounded, and the hour is padded to
    // two digits.
    EXPECT_EQ(::Utils::ConvertHour(7199.9), "01时");
    EXPECT_EQ(::Utils::ConvertHour(36000), "10时");
    EXPECT_EQ(::Utils::ConvertHour(0), "00时");
    EXPECT_EQ(::Utils::ConvertVerticalText(""), "");
    EXPECT_EQ(::Utils::ConvertVerticalText("周"), "周");
    // The break goes between characters and not after the last one. 周 is three bytes long, so the
    // text has to be split by character and not by byte.
    EXPECT_EQ(::Utils::ConvertVerticalText("周赛"), "周\n赛");
    EXPECT_EQ(::Utils::ConvertVerticalText("boss"), "b\no\ns\ns");
}

TEST_F(Utils, WeightedPick) {
    const int none[] = {0, 0};
    // An empty list and a total weight of 0 leave nothing to pick; the answer is then -1, which a
    // caller must test before using it as an index.
    EXPECT_EQ(::Utils::RandomByWeight({}), -1);
    EXPECT_EQ(::Utils::RandomByWeight(none), -1);
    const int one[] = {5};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(::Utils::RandomByWeight(one), 0);
    // Weights 1, 0, 3: index 1 never, index 2 about three times as often as 0.
    const int weights[] = {1, 0, 3};
    int counts[3] = {};
    for (int i = 0; i < 4000; ++i) ++counts[::Utils::RandomByWeight(weights)];
    EXPECT_EQ(counts[1], 0);
    // The weights add up to 4, so index 0 is due 4000 ÷ 4 = 1000 times. The standard deviation is
    // about 27, so a margin of 120 makes a chance failure very rare.
    EXPECT_NEAR(counts[0], 1000, 120);
    EXPECT_NEAR(counts[2], 3000, 120);
}

TEST_F(Utils, LineIntersection) {
    EXPECT_EQ(::Utils::GetPointOfIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0}), (Vector2{1, 1}));
    EXPECT_EQ(::Utils::GetPointOfIntersection({0, 0}, {1, 0}, {3, 1}, {3, 5}),
              (Vector2{3, 0}));  // beyond the segments
    EXPECT_EQ(::Utils::GetPointOfIntersection({0, 0}, {1, 1}, {0, 1}, {1, 2}), (Vector2{0, 0}));  // parallel
    EXPECT_FLOAT_EQ(::Utils::Frame2Second(15, 0.5f), 1.0f);
}

TEST_F(Utils, VectorTextsReadBackToTheSameFloats) {
    // These values need care to survive as text: 0.1 and 1/3 have no exact binary form, and
    // 16777217 is 2^24 + 1, which a float already rounds to 16777216 before the conversion.
    for (Vector3 v :
         {Vector3{0.1f, -2.5f, 1e-7f}, Vector3{1.0f / 3, 16777217.0f, 0}, Vector3{123.456f, 0, -0.0f}}) {
        std::string text = ::Utils::Vector3ToString(v);
        auto back = ::Utils::StringToVector3(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(back->x, v.x) << text;
        EXPECT_EQ(back->y, v.y) << text;
        // -0.0f equals 0.0f under ==, so this accepts either sign of zero.
        EXPECT_EQ(back->z, v.z) << text;
    }
    EXPECT_EQ(::Utils::Vector3ToString({1, 2.5f, -3}), "1,2.5,-3");
    EXPECT_EQ(UtilsEx::V2ToString({0.1f, 2}), "0.1,2");
    EXPECT_EQ(*UtilsEx::ToVector2("4,5,6"), (Vector2{4, 5}));  // further parts ignored
    // Too few parts give no value at all rather than a vector filled up with zeros.
    EXPECT_FALSE(::Utils::StringToVector3("1,2"));
    EXPECT_FALSE(::Utils::StringToVector3("1e39,0,0"));  // past the float range: overflow
    // 3.4e38 still fits below the float limit of about 3.403e38, and a written infinity is
    // accepted, unlike a number that overflows.
    EXPECT_EQ(::Utils::StringToVector3("-Infinity,3.4e38,0")->x, -std::numeric_limits<float>::infinity());
    EXPECT_FALSE(::Utils::StringToVector2("1,x"));
    EXPECT_FALSE(::Utils::StringToVector2(""));
}

TEST_F(Utils, SpaceSeparatedLists) {
    // Two spaces in a row add no empty entry, and the \r that a CRLF line ending leaves behind is
    // dropped.
    EXPECT_EQ(*::Utils::GetArrayFromCsv_Int("1  2 -3\r"), (std::vector<int>{1, 2, -3}));
    EXPECT_EQ(*::Utils::GetArrayFromCsv_Double("0.5 2"), (std::vector<double>{0.5, 2}));
    EXPECT_EQ(::Utils::GetArrayFromCsv_String(" a b\r "), (std::vector<std::string>{"a", "b"}));
    // Empty text is a valid list without entries; bad text, as in the next line, leaves the
    // optional itself empty.
    EXPECT_TRUE(::Utils::GetArrayFromCsv_Int("")->empty());
    EXPECT_FALSE(::Utils::GetArrayFromCsv_Int("1,2"));  // commas do not separate
    EXPECT_FALSE(::Utils::GetArrayFromCsv_Double("1 x"));
}

TEST_F(Utils, NumbersBytesAndSoldiers) {
    EXPECT_EQ(::Utils::GetNumberString2(BigNumber(1.5, 3)), "1.5K");
    // 2.5 goes up to 3 here; rounding half to even would print 2M.
    EXPECT_EQ(::Utils::GetNumberString0(BigNumber(2.5, 6)), "3M");
    EXPECT_EQ(::Utils::GetNumberString(BigNumber(1, 9), 1), "1$2");  // past the two units
    // Further digits are cut, so 1.2399 gives 1.23 and not 1.24. The cut goes towards zero:
    // -1.2399 gives -1.2, where rounding down would give -1.3.
    EXPECT_FLOAT_EQ(::Utils::KeepDigit(1.2399f, 2), 1.23f);
    EXPECT_FLOAT_EQ(::Utils::KeepDigit(-1.2399f, 1), -1.2f);
    // The length 2 has to be given, because the text starts with a zero byte and would otherwise
    // be read as empty.
    EXPECT_EQ(*::Utils::Base64String2Bytes(::Utils::Bytes2Base64String(std::string("\0\xff", 2))),
              std::string("\0\xff", 2));
    EXPECT_EQ(::Utils::Bytes2Base64String("ab"), "YWI=");
    EXPECT_EQ(::Utils::SoldierId2SoldierType("B1"), SoldierType::B1);
    // An id may also be the number of the enumerator, and "3" names the same type as "B1". Names
    // are matched by case, and an unknown one gives Invalid.
    EXPECT_EQ(::Utils::SoldierId2SoldierType("3"), SoldierType::B1);
    EXPECT_EQ(::Utils::SoldierId2SoldierType("b1"), SoldierType::Invalid);
    MakeRoot();
    record().epoch = 2;
    EXPECT_TRUE(::Utils::CheckSoldierInEcoph("B3"));
    EXPECT_FALSE(::Utils::CheckSoldierInEcoph("A1"));
}

TEST_F(Utils, TimeStamps) {
    using engine::DateTime;
    // TZ=Asia/Shanghai: 1970-01-01 08:00 local is the epoch.
    EXPECT_EQ(::Utils::ConvertDateTimeToLong(DateTime(1970, 1, 1, 8, 1, 0, 900)), 60);
    EXPECT_DOUBLE_EQ(::Utils::ConvertDateToMilSecond(DateTime(1970, 1, 1, 8, 0, 1, 250)), 1250);
    // The flag chooses the unit: true gives seconds, false milliseconds, so 2 s and 5 ms become
    // 2005. The UTC time below is counted from midnight, without the eight hours of the local
    // ones.
    EXPECT_EQ(::Utils::GetTimeStamp(DateTime(1970, 1, 1, 8, 0, 2), true), 2);
    EXPECT_EQ(::Utils::GetTimeStamp(DateTime(1970, 1, 1, 0, 0, 2, 5, engine::DateTimeKind::Utc), false),
              2005);
}

TEST_F(Utils, CanvasAndScreenPoints) {
    engine::UiRoot ui = engine::UiRoot::Create();
    engine::Screen::SetResolution(1080, 1920);
    UIMgr* mgr = UIMgr::Instance();
    mgr->canvasWidth = 750;
    mgr->canvasHeight = 1334;
    // Each axis scales by canvas size over screen size: 540 ÷ 1080 × 750 = 375 and 960 ÷ 1920 ×
    // 1334 = 667.
    EXPECT_EQ(::Utils::Screen2CanvasPosition({540, 960}), (Vector2{375, 667}));
    Vector3 screen = ::Utils::Canvas2ScreenPosition({375, 667});
    EXPECT_FLOAT_EQ(screen.x, 540);
    EXPECT_FLOAT_EQ(screen.y, 960);
    // The UI camera's viewport centre against a transform's x.
    float centre = ui.camera->ViewportToWorldPoint({0.5f, 0.5f, 0}).x;
    engine::GameObject* at = engine::GameObject::Create("At");
    at->transform()->position({centre, 0, 0});
    // A transform exactly on the centre counts with the right half, so the answer is 1 and not 0.
    EXPECT_EQ(::Utils::PointInScreen(at->transform()), 1);
    at->transform()->position({centre - 1, 0, 0});
    EXPECT_EQ(::Utils::PointInScreen(at->transform()), -1);
}

TEST_F(Utils, ToastsLiveOnTheUiRootUntilTheirTime) {
    engine::UiRoot::Create();
    ::Utils::ShowPopups("你好", 1.0f, false);
    ::Utils::ShowPopups("第二条", 20.0f, 5.0f, true);
    // The calls above use two overloads; the second takes a height of 20 before its duration of 5
    // seconds.
    ASSERT_EQ(::Utils::popupsList.size(), 2u);
    // A Ref turns false once its object is destroyed, which the last check needs; a raw pointer
    // could not be asked.
    engine::Ref<engine::GameObject> second = ::Utils::popupsList[1];
    ASSERT_TRUE(second);
    EXPECT_EQ(second->transform()->parent(), UIMgr::Instance()->UIRoot->transform());
    EXPECT_EQ(second->GetComponentInChildren<engine::Text>()->text(), "第二条");
    EXPECT_TRUE(second->GetComponent<engine::Image>()->raycastTarget());
    EXPECT_FALSE(::Utils::popupsList[0]->GetComponent<engine::Image>()->raycastTarget());
    EXPECT_FLOAT_EQ(second->transform()->localPosition().y, 20);
    // 1.5 seconds lie between the two durations, so the first toast has run out while the second
    // still has time left.
    Seconds(1.5);
    EXPECT_FALSE(::Utils::popupsList[0]);  // destroyed by its timer, still listed
    EXPECT_EQ(::Utils::popupsList.size(), 2u);
    ::Utils::ClearAllPopups();
    EXPECT_TRUE(::Utils::popupsList.empty());
    // The list is emptied at once, but the object is asked about after a frame, which leaves room
    // for a destroy that waits for the frame's end.
    Frames(1);
    EXPECT_FALSE(second);
}

TEST_F(Utils, CopyShowsAToastOnSuccess) {
    ::Utils::AddCopyInfo("ID: 42");
    EXPECT_EQ(engine::Clipboard::GetText(), "ID: 42");
    ASSERT_EQ(TipManager::Shown().size(), 1u);
    EXPECT_EQ(TipManager::Shown()[0].message, "已添加到剪切板");
    EXPECT_FLOAT_EQ(TipManager::Shown()[0].duration, 2.5f);
}

class GameUtils : public gametest::GameTest {};

// The toast template the game ships: the text lands in its label and the mask follows the flag.
TEST_F(GameUtils, TheShippedToastTemplateShowsItsText) {
    engine::UiRoot::Create();
    engine::Screen::SetResolution(750, 1334);
    ::Utils::ShowPopups("没有上次阵容数据", 2.0f, false);
    ::Utils::ShowPopups("已添加到剪切板", -120.0f, 2.0f, true);
    ASSERT_EQ(::Utils::popupsList.size(), 2u);
    // i also tells the toasts apart: the first was shown with the flag false, the second with
    // true.
    for (size_t i = 0; i < 2; ++i) {
        engine::GameObject* toast = ::Utils::popupsList[i].get();
        ASSERT_NE(toast, nullptr);
        auto* label = toast->GetComponentInChildren<engine::Text>(true);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), i == 0 ? "没有上次阵容数据" : "已添加到剪切板");
        ASSERT_NE(toast->GetComponent<engine::Image>(), nullptr);
        EXPECT_EQ(toast->GetComponent<engine::Image>()->raycastTarget(), i == 1);
    }
    // Taken before the popups are cleared, while both toasts are still up.
    testsupport::Shot(*runtime, "UI_Popups");
    ::Utils::ClearAllPopups();
}

TEST_F(GameUtils, ShopIsOpenByPublishConfigurationAndPlatform) {
    struct Case {
        const char* system;
        bool enable, iosShow, open;
    } cases[] = {
        {"Linux", true, false, true}, {"Linux", false, true, false}, {"iOS", true, false, false},
        {"iOS", true, true, true},    {"", true, false, false},      {"iPadOS-ios", true, true, true},
    };
    // isEnableShopping is needed on each system, and iosShow cannot stand in for it: Linux with
    // false and true stays shut. On iOS both are needed, so true and false is shut there but open
    // on Linux.
    for (const Case& c : cases) {
        Fennick::SdkMgr* sdk = Fennick::SdkMgr::Instance();
        Fennick::PlatformInfo info;
        info.sysName = c.system;
        sdk->platfromInfo = info;
        // emplace puts a new configuration in place of the last row's, so no other setting carries
        // over.
        sdk->remotePublishCfg.emplace().isEnableShopping = c.enable;
        sdk->remotePublishCfg->payCfg.iosShow = c.iosShow;
        EXPECT_EQ(Fennick::GameUtils::Instance()->CheckOpenShopping(false), c.open)
            << c.system << c.enable << c.iosShow;
    }
    EXPECT_TRUE(TipManager::Shown().empty());  // asked without tips
    Fennick::SdkMgr::Instance()->remotePublishCfg->isEnableShopping = false;
    EXPECT_FALSE(Fennick::GameUtils::Instance()->CheckOpenShopping(true));
    ASSERT_EQ(TipManager::Shown().size(), 1u);
    EXPECT_EQ(TipManager::Shown()[0].message, "敬请期待!");
    // The desktop host names its system, so it is not taken for iOS.
    Fennick::SdkMgr::ResetForTests();
    // The loop left iPadOS-ios as the system name; after the reset above, isIos has to answer from
    // what initPlatform stores.
    Fennick::PlatformManager::Instance()->initPlatform(nullptr);
    EXPECT_FALSE(Fennick::SdkMgr::Instance()->isIos());
}

TEST_F(GameUtils, DiamondEffectPlaysTheCoinSound) {
    SoundMgr::ResetForTests();  // records the plays that reach a track
    Fennick::GameUtils::Instance()->ShowDiamondEffect({1, 2, 0});
    Frames(2);  // the clip loads on a later frame
    ASSERT_EQ(SoundMgr::Played().size(), 1u);
    EXPECT_EQ(SoundMgr::Played()[0].path, std::string(SoundMgr::SOUND_PATH) + "Coin");
    // Switches off the recording that the reset at the top turned on, so it does not go on into
    // later tests.
    SoundMgr::RecordPlays(false);
}

}  // namespace utils
