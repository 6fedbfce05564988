/*
 * Calls the static text, random, list, sprite and rectangle helpers through the alias Util and
 * compares what they return with literal values. Where a helper also reports through the log, the
 * test reads the captured log as well, so a wrong message fails just like a wrong result. Tests
 * with many inputs keep them in a local table and print the input on failure. The tests that
 * resize sprites or convert rectangles create the UiRoot themselves before the first UI call.
 */
#include "core/CustomFennickUtil.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/player/GameTest.h"
#include "engine/base/Utf16.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"

using engine::Debug;
using engine::LogType;
using Util = Fennick::CustomFennickUtil;

namespace customutil {

// Inside this namespace the bare name means this fixture, so the tests reach the class under test
// through Util, which is declared outside it.
class CustomFennickUtil : public gametest::GameTest {};

TEST_F(CustomFennickUtil, QueryTextsPercentEncodeKeysAndValues) {
    using J = nlohmann::ordered_json;
    // ordered_json keeps keys in the order they were added, which lets the expected query be one
    // fixed text; a sorting object would turn the last row into f, n, t, v.
    struct Case {
        J params;
        const char* query;
    } cases[] = {
        {J::object(), ""},
        {J{{"a", 1}, {"b", "x"}}, "?a=1&b=x"},  // plain values stay as they are
        {J{{"q", "a&b=c"}, {"名", "值 1"}}, "?q=a%26b%3Dc&%E5%90%8D=%E5%80%BC%201"},
        {J{{"v", "-._~"}, {"n", nullptr}, {"t", true}, {"f", 1.5}}, "?v=-._~&n=&t=True&f=1.5"},
    };
    // Reserved & and = become %26 and %3D, a space becomes %20 rather than +, and 名 becomes its
    // three UTF-8 bytes. Null leaves nothing after the =, and true is written True.
    for (const Case& c : cases) EXPECT_EQ(Util::GetGetParamStr(c.params), c.query) << c.params.dump();
}

TEST_F(CustomFennickUtil, CurlLogIsScrubbedAndOnlyWrittenWhenAskedFor) {
    Util::Headers headers = {{"deviceId", "d1"}, {"language", "ZH_CN"}, {"Authorization", "Game-secret"}};
    EXPECT_FALSE(Util::GenerateCurlCommand("get", "https://h/api/x", "", headers));
    EXPECT_FALSE(Debug::CaptureContains("GenerateCurlCommand"));

    Fennick::AppCfg::isHttpLog = true;
    // For GET the body argument is dropped, the method is put in upper case and the Authorization
    // header leaves no trace. The space after the last header belongs to the expected text.
    EXPECT_EQ(*Util::GenerateCurlCommand("get", "https://h/api/x?a=1", "ignored", headers),
              R"(curl -X GET "https://h/api/x?a=1" -H "deviceId: d1" -H "language: ZH_CN" )");
    EXPECT_EQ(*Util::GenerateCurlCommand("post", "https://h/api/y", "", {}),
              R"(curl -X POST "https://h/api/y" )");
    // The header name is in lower case here, so the scrubbing has to ignore case; the body adds
    // two token fields to hide.
    std::string post = *Util::GenerateCurlCommand(
        "POST", "https://h/api/user/login", R"({"fbUserId":"u1","token":"t-123","refreshToken":"r-456"})",
        {{"authorization", "Game-secret"}});
    EXPECT_EQ(post.find("secret"), std::string::npos);
    EXPECT_EQ(post.find("t-123"), std::string::npos);
    EXPECT_EQ(post.find("r-456"), std::string::npos);
    // An ordinary field must survive, which shows that the body is scrubbed field by field and not
    // dropped as a whole.
    EXPECT_NE(post.find(R"("fbUserId":"u1")"), std::string::npos);
    EXPECT_NE(post.find("-d '{"), std::string::npos);
    // Passing a JSON pointer takes another overload, and the key is now spelled with an
    // underscore; both must be scrubbed too.
    nlohmann::ordered_json body = {{"refresh_token", "r-789"}, {"n", 1}};
    std::string fromMap = *Util::GenerateCurlCommand("POST", "https://h/api/z", &body, {});
    EXPECT_EQ(fromMap.find("r-789"), std::string::npos);
    // The log is checked apart from the return values, since a text hidden in one could still
    // appear in the other.
    for (const auto& e : Debug::Captured()) {
        EXPECT_EQ(e.message.find("secret"), std::string::npos);
        EXPECT_EQ(e.message.find("t-123"), std::string::npos);
    }
    EXPECT_TRUE(Debug::CaptureContains("GenerateCurlCommand: curl -X GET"));
}

TEST_F(CustomFennickUtil, NameCheckWorksOnUtf16) {
    struct Case {
        const char* name;
        bool valid;
        // Names the check that refused the name, as it stands in the log line; null for valid
        // names, whose log is not looked at.
        const char* log;
    } cases[] = {
        {"   ", false, "isNullOrWhiteSpace"},
        {"", false, "isNullOrWhiteSpace"},
        {"\u3000\t", false, "isNullOrWhiteSpace"},
        {"玩家😀", false, "isContainsEmoji"},
        {"星\u2605星", false, "isContainsEmoji"},
        {"\u27BF", false, "isContainsEmoji"},
        {"a_b", false, "isContainsSpecialSymbols"},
        {"a-b", false, "isContainsSpecialSymbols"},
        {"a\\b", false, "isContainsSpecialSymbols"},
        {"文明之光2024", true, nullptr},
        {"\u27C0ok", true, nullptr},
        {"Tindel 王", true, nullptr},
    };
    // U+3000 is the ideographic space, so blank means more than ASCII. U+27BF is refused and
    // U+27C0 accepted, which pins the upper end of a symbol range.
    for (const Case& c : cases) {
        // Without this, a line logged for an earlier row could satisfy the check of the current
        // one.
        Debug::ClearCapture();
        EXPECT_EQ(Util::CheckStr(c.name), c.valid) << c.name;
        if (c.log) {
            EXPECT_TRUE(Debug::CaptureContains(std::string("CheckStr ") + c.log + " str: ")) << c.name;
        }
    }
}

TEST_F(CustomFennickUtil, SmallHelpers) {
    // Sizes go up to the next power of two, so 33 gives 64 while 32 stays; 5000 is held at 2048.
    EXPECT_EQ(Util::GetMaxTextureSize(33), 64);
    EXPECT_EQ(Util::GetMaxTextureSize(32), 32);
    EXPECT_EQ(Util::GetMaxTextureSize(2048), 2048);
    EXPECT_EQ(Util::GetMaxTextureSize(5000), 2048);
    EXPECT_EQ(Util::GetUUID(33), "");
    EXPECT_EQ(Debug::CaptureCount(LogType::Error), 1u);
    std::string id = Util::GetUUID(32);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(Util::GetUUID(8).size(), 8u);
    std::string random = Util::GenerateRandomString("甲乙", 6);
    // The length is in UTF-16 units: 甲 and 乙 take one each but three bytes in UTF-8, so size()
    // would be 18.
    EXPECT_EQ(engine::utf16::Length(random), 6u);
    EXPECT_EQ(random.find_first_not_of("甲乙"), std::string::npos);
    EXPECT_EQ(Util::GenerateRandomString("", 3), "");
    EXPECT_EQ(Util::GenerateRandomString("ab", 0), "");
    // The upper bound is exclusive, so 5 must not turn up in fifty draws.
    for (int i = 0; i < 50; ++i) {
        int n = Util::RandomNumber(3, 5);
        EXPECT_TRUE(n == 3 || n == 4) << n;
    }
    EXPECT_EQ(Util::GetWord("敬请期待!"), "敬请期待!");
    // The pairs come out in the order given, b before a.
    EXPECT_EQ(Util::ToJson(Util::GetJsonDataByDict({{"b", "1"}, {"a", "2"}})), R"({"b":"1","a":"2"})");
    EXPECT_EQ((*Util::ToObject(R"({"x":[1,2]})"))["x"][1], 2);
    std::string error;
    EXPECT_FALSE(Util::ToObject("{nope", &error));
    EXPECT_FALSE(error.empty());
    std::string root = engine::Runtime::Current().AssetsRoot();
    EXPECT_EQ(Util::GetAssetPathByFileName(root + "/Config\\Config.json"), "Assets/Config/Config.json");
}

TEST_F(CustomFennickUtil, ListRowsAreReusedOrMade) {
    engine::GameObject* list = engine::GameObject::Create("List");
    for (int i = 0; i < 3; ++i) engine::GameObject::Create("Row" + std::to_string(i), list->transform());
    EXPECT_EQ(Util::GetChildByIndex(list->transform(), 1, nullptr)->name(), "Row1");
    // Index 3 is one past the last row, and without a template there is nothing to copy.
    EXPECT_EQ(Util::GetChildByIndex(list->transform(), 3, nullptr), nullptr);
    engine::GameObject* itemTemplate = engine::GameObject::Create("Item");
    engine::GameObject* made = Util::GetChildByIndex(list->transform(), 3, itemTemplate);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->transform()->parent(), list->transform());
    EXPECT_EQ(list->transform()->childCount(), 4);
    // Taking the rows again in order keeps their order.
    for (int i = 0; i < 4; ++i) Util::GetChildByIndex(list->transform(), i, itemTemplate);
    EXPECT_EQ(list->transform()->GetChild(0)->name(), "Row0");
    EXPECT_EQ(list->transform()->GetChild(1)->name(), "Row1");
    EXPECT_EQ(list->transform()->GetChild(3), made->transform());
}

TEST_F(CustomFennickUtil, SpritesFitTheirBox) {
    engine::UiRoot::Create();
    EXPECT_EQ(Util::ResizeSpriteToTargetSize(nullptr, {10, 10}), (engine::Vector2{0, 0}));
    EXPECT_TRUE(Debug::CaptureContains("Image or Sprite is not assigned.", LogType::Error));
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Icon");
    auto* image = go->AddComponent<engine::Image>();
    image->sprite(engine::Sprite::Placeholder("p", {200, 100}));
    // One factor serves both sides, the smaller of 100 ÷ 200 and 100 ÷ 100, so 200 × 100 becomes
    // 100 × 50.
    EXPECT_EQ(Util::ResizeSpriteToTargetSize(image, {100, 100}), (engine::Vector2{100, 50}));
    EXPECT_EQ(go->transformAs<engine::RectTransform>()->sizeDelta(), (engine::Vector2{100, 50}));
    EXPECT_EQ(Util::ResizeSpriteToTargetSize(image, {400, 400}), (engine::Vector2{400, 200}));  // enlarged
    auto sprites = Util::CollectAllSprite(go);
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0]->name(), "p");
}

TEST_F(CustomFennickUtil, HostRectangleFlipsTheYAxis) {
    engine::UiRoot ui = engine::UiRoot::Create();
    UIMgr::Instance();
    engine::Screen::SetResolution(1080, 1920);
    Fennick::PlatformInfo info;
    info.sysName = "Linux";
    info.posRatio = {0.5f, 0.5f};
    info.sizeRatio = {2, 2};
    Fennick::SdkMgr::Instance()->platfromInfo = info;
    engine::GameObject* go =
        engine::GameObject::CreateWith<engine::RectTransform>("Button", ui.canvas->transform());
    auto* rect = go->transformAs<engine::RectTransform>();
    rect->sizeDelta({100, 40});
    engine::Vector2 p = Util::ConvertToWorldSpaceAR(rect);
    engine::Rect r = Util::GetSDKRectByRectTf(rect);
    EXPECT_FLOAT_EQ(r.width, 200);
    EXPECT_FLOAT_EQ(r.height, 80);
    // sizeRatio turns 100 × 40 into 200 × 80. The result holds a corner, so half of the scaled
    // size is taken off the scaled centre; y is first measured from the top of the 1920 high
    // screen.
    EXPECT_FLOAT_EQ(r.x, 0.5f * p.x - 100);
    EXPECT_FLOAT_EQ(r.y, 0.5f * (1920 - p.y) - 40);
    engine::Vector2 local;
    // Round trip: the point computed above must map back to the node's own origin. It is an ASSERT
    // because local has no meaning if the conversion fails.
    ASSERT_TRUE(Util::ConvertToNodeSpaceAR(rect, p, local));
    EXPECT_NEAR(local.x, 0, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);
}

}  // namespace customutil
