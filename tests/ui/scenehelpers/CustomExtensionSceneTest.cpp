/*
 * Runs the avatar, frame, resizing and child-removal helpers on real scene objects. Options writes
 * a small set of pictures and soldier tables to a temporary folder, and the fixture then builds
 * one 100 by 80 image that the tests dress up. Results are read back from texture names, child
 * objects and captured log text. Where a helper destroys objects at the end of the frame, a test
 * must run a frame before it counts children.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/CustomExtension.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UiSystem.h"
#include "military/MilitaryManager.h"
#include "support/EngineFixture.h"

namespace custom_extension_scene_test {

namespace {

namespace fs = std::filesystem;

// The smallest header the engine reads a picture's size from.
std::string PngHeader(int w, int h) {
    // The length is given because the text holds zero bytes; without it the string would end after
    // the 8-byte signature. The 16 bytes are the signature, a 4-byte chunk length and the chunk
    // type.
    std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores sizes with the highest byte first, so 4 is written as 0, 0, 0, 4.
    for (int v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>((v >> shift) & 0xFF);
    // Width, height and these five bytes make up the 13 that the chunk length announces.
    return b + std::string(5, '\0');
}

// Portraits, soldier icons and frames on an assets root of the test's own.
class CustomExtensionScene : public testsupport::EngineTest {
protected:
    // Writes the files before it returns their root, so an engine started with these options finds
    // them in place. Soldier B2 is listed in the tables but gets no picture, so a fallback that
    // chose it could not show B1.
    engine::RuntimeOptions Options() override {
        const fs::path root = assets.path();
        for (const char* sprite :
             {"Sprites/Head/p1", "Sprites/SuperCard/god1", "Sprites/Soldier/A1", "Sprites/Soldier/B1",
              "Sprites/AvatarFrame/f1", "Sprites/Card/Card/cardframe_sssr_new_trans"}) {
            fs::path file = root / (std::string(sprite) + ".png");
            fs::create_directories(file.parent_path());
            std::ofstream(file, std::ios::binary) << PngHeader(4, 4);
        }
        fs::create_directories(root / "Config/Soldier");
        std::ofstream(root / "Config/Soldier/SoldierConfig.json")
            << R"({"soldierConfig_AssetItem": [{"id": "A1"}, {"id": "B1"}, {"id": "B2"}]})";
        // The epoch's first soldier comes from the soldier table's order.
        std::ofstream(root / "Config/Soldier/soldier.csv")
            << "header\ncaption\n"
               "A1,1,a,0,50,1,1,1,1,1,1,1,1,1,1,1,Player,0,1\n"
               "B1,2,b,A1,100,1,1,1,1,1,1,1,1,1,1,1,Player,0,1\n"
               "B2,2,b,0,100,1,1,1,1,1,1,1,1,1,2,1,Player,0,1\n";
        engine::RuntimeOptions o;
        o.assetsRoot = assets.str();
        return o;
    }
    void SetUp() override {
        EngineTest::SetUp();
        MilitaryManager::ResetForTests();
        engine::RegisterUiComponents();
        engine::Debug::ClearCapture();
        gm = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        gm->PlayerData = std::make_shared<PlayerData>();
        // An epoch argument of -1 falls back to this one, which is why those cases expect B1,
        // while an explicit 1 expects A1.
        gm->PlayerData->epoch = 2;
        go = engine::GameObject::CreateWith<engine::RectTransform>("Avatar");
        // The frame and mask sizes expected below are this size plus a fixed margin.
        go->transformAs<engine::RectTransform>()->sizeDelta({100, 80});
        image = go->AddComponent<engine::Image>();
    }
    void TearDown() override {
        MilitaryManager::ResetForTests();
        EngineTest::TearDown();
    }
    // The texture is named after the last part of its path: "Sprites/Head/p1" shows as "p1". With
    // no sprite the result is empty.
    std::string shown() const { return image->sprite() ? image->sprite()->texture()->name() : ""; }
    // Counts direct children only; each comparison adds 0 or 1.
    int childrenNamed(const std::string& name) const {
        int n = 0;
        for (engine::Transform* c : go->transform()->children()) n += c->gameObject()->name() == name;
        return n;
    }

    // As a member it exists before SetUp runs and is destroyed only after TearDown, so the engine
    // has its assets for the whole test.
    testsupport::TempDir assets;
    GameManager* gm = nullptr;
    engine::GameObject* go = nullptr;
    engine::Image* image = nullptr;
};

TEST_F(CustomExtensionScene, PortraitWithFrameBuildsTheFrameChildInFront) {
    // Gives the order check something to catch: if Frame were the only child, it would be last
    // wherever it was inserted.
    engine::GameObject::Create("Earlier", go->transform());
    ::CustomExtension::SetAvatar(image, "Sprites/Head/p1", -1, "f1");
    EXPECT_EQ(shown(), "p1");
    engine::Transform* frame = go->transform()->Find("Frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetSiblingIndex(), go->transform()->childCount() - 1);
    // The frame is 30 larger than the avatar each way: 100 + 30 by 80 + 30.
    EXPECT_EQ(static_cast<engine::RectTransform*>(frame)->sizeDelta(), engine::Vector2(130, 110));
    auto* frameImage = frame->gameObject()->GetComponent<engine::Image>();
    EXPECT_TRUE(frame->gameObject()->activeSelf());
    EXPECT_EQ(frameImage->sprite()->texture()->name(), "f1");
    EXPECT_EQ(childrenNamed("avatarMask"), 0);

    // Again without a frame: the same child, hidden.
    ::CustomExtension::SetAvatar(image, "Sprites/Head/p1", -1, "");
    EXPECT_EQ(childrenNamed("Frame"), 1);
    EXPECT_FALSE(frame->gameObject()->activeSelf());
}

TEST_F(CustomExtensionScene, RejectedOrMissingPortraitFallsBackToTheEpochSoldierAndLogs) {
    // Paths with parent steps, a leading slash or backslashes are refused, while a well-formed
    // path with no file is logged by name. A null log means that the case makes no demand on the
    // log.
    const struct {
        const char* path;
        int epoch;
        const char* soldier;
        const char* log;
    } cases[] = {
        {"../../etc/passwd", -1, "B1", "refused"},
        {"/abs/portrait", 1, "A1", "refused"},
        {"Sprites\\Head\\p1", -1, "B1", "refused"},
        {"Sprites/Head/nobody", 1, "A1", "Sprites/Head/nobody"},
        {"", -1, "B1", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Cleared for each case, so a message from an earlier row cannot satisfy this one.
        engine::Debug::ClearCapture();
        // Removes the previous row's soldier, so the expected one must come from this call.
        image->sprite(nullptr);
        ::CustomExtension::SetAvatar(image, c.path, c.epoch, "f1");
        EXPECT_EQ(shown(), c.soldier);
        if (c.log) {
            EXPECT_TRUE(engine::Debug::CaptureContains(c.log));
        }
        EXPECT_EQ(childrenNamed("Frame"), 0);  // the fallback leaves the frame alone
    }
}

TEST_F(CustomExtensionScene, FallbackLeavesAnExistingFrameAsItIs) {
    ::CustomExtension::SetAvatar(image, "Sprites/Head/p1", -1, "f1");
    engine::GameObject* frame = go->transform()->Find("Frame")->gameObject();
    ::CustomExtension::SetAvatar(image, "", -1, "");
    EXPECT_EQ(shown(), "B1");
    // An empty frame name hides the frame when the portrait loads, as the first test shows. Here
    // the portrait falls back, so the frame stays visible with its old picture.
    EXPECT_TRUE(frame->activeSelf());
    EXPECT_EQ(frame->GetComponent<engine::Image>()->sprite()->texture()->name(), "f1");
}

TEST_F(CustomExtensionScene, SuperCardPortraitKeepsOneGoldenMaskBehindIt) {
    ::CustomExtension::SetAvatar(image, "Sprites/SuperCard/god1", -1, "");
    ::CustomExtension::SetAvatar(image, "Sprites/SuperCard/god1", -1, "");
    // Lets removals due at the end of the frame happen, so the count shows what is left after two
    // identical calls.
    Frames(1);
    ASSERT_EQ(childrenNamed("avatarMask"), 1);
    // The mask must be the first child, so that any other child comes after it and is drawn over
    // it.
    engine::Transform* mask = go->transform()->GetChild(0);
    EXPECT_EQ(mask->gameObject()->name(), "avatarMask");
    // The margins differ here: 100 + 10 by 80 + 3.
    EXPECT_EQ(static_cast<engine::RectTransform*>(mask)->sizeDelta(), engine::Vector2(110, 83));
    EXPECT_EQ(mask->gameObject()->GetComponent<engine::Image>()->sprite()->texture()->name(),
              "cardframe_sssr_new_trans");

    // An ordinary portrait drops the mask at the end of the frame.
    ::CustomExtension::SetAvatar(image, "Sprites/Head/p1", -1, "");
    Frames(1);
    EXPECT_EQ(childrenNamed("avatarMask"), 0);
}

TEST_F(CustomExtensionScene, AvatarFrameAddsItsFolderOnlyWhenMissingAndHidesWhenNotFound) {
    // A bare name gets the folder put in front, and a full path is used as it stands. The last
    // path, if joined to the folder, would lead back to the existing f1 picture, so it is hidden
    // for its parent step and not for a missing file.
    const struct {
        const char* path;
        bool shown;
    } cases[] = {
        {"f1", true},       {"Sprites/AvatarFrame/f1", true}, {"", false},
        {"missing", false}, {"../AvatarFrame/f1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Starts in the opposite state, so the call has to switch the object on or off itself and
        // cannot pass by doing nothing.
        go->SetActive(!c.shown);
        ::CustomExtension::SetAvatarFrame(image, c.path);
        EXPECT_EQ(go->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(shown(), "f1");
        }
    }
}

TEST_F(CustomExtensionScene, RectSizeGrowsAboutThePivot) {
    auto* rt = go->transformAs<engine::RectTransform>();
    // Puts the pivot at the top-left corner, so growing from 100 by 80 to 140 by 100 extends the
    // rectangle to the right and downwards.
    rt->pivot({0, 1});
    rt->anchoredPosition({0, 0});
    ::CustomExtension::SetRectTransformSize(rt, {140, 100});
    EXPECT_EQ(rt->rect().width, 140);
    EXPECT_EQ(rt->rect().height, 100);
    EXPECT_EQ(rt->anchoredPosition(), engine::Vector2(0, 0));  // the top-left corner stays put
}

TEST_F(CustomExtensionScene, DestroyAllChildrenIsImmediate) {
    ::CustomExtension::DestroyAllChildren(go->transform());  // none: nothing happens
    // Three children catch a loop that skips while it removes: going forward by index would delete
    // a, then c, and leave b.
    for (const char* name : {"a", "b", "c"}) engine::GameObject::Create(name, go->transform());
    ::CustomExtension::DestroyAllChildren(go->transform());
    // No frame runs in between, so the children must be gone when the call returns.
    EXPECT_EQ(go->transform()->childCount(), 0);
}

}  // namespace

}  // namespace custom_extension_scene_test
