// The portrait picker over the shipped tables: its lists, the one marked row, frames with their
// locks and new marks, the worn decoration, and confirm against close.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardData.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "data/player/GameTest.h"
#include "economy/GameManager.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/ScreenTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "hub/DecorateManager.h"
#include "hub/UI_Info.h"
#include "hub/UI_Main.h"
#include "hub/UI_SelectPortrait.h"
#include "military/MilitaryData.h"
#include "military/MilitaryManager.h"
#include "social/RankListManager.h"
#include "support/RequestLog.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"

namespace select_portrait_test {

// Opens the real picker over loaded tables and a prepared player record, clicks its rows and
// compares the screen with the record. Portrait and frame picks stay on the screen until confirm
// writes them to the record and posts the scores; close drops them. Decorations and the marks for
// new items differ: a click changes the record at once. The fixture must load the tables and
// attach the player, military and card data before it starts MilitaryManager and opens the hub
// screen. Tests that switch tabs run a frame before clicking.
class UI_SelectPortrait : public uitest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        gametest::ResetStatics();
        ::MilitaryManager::ResetForTests();
        TipManager::ResetForTests();
        // Pins the clock to a constant, so results do not depend on when the test runs.
        NetTime::SetNowForTests(gametest::kNow);
        tables = engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>();
        tables->LoadData();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = std::static_pointer_cast<PlayerData>(PlayerData().GetDefault());
        // Has to be in place, like the loaded tables, before the manager's Init below.
        root->MilitaryData = std::make_shared<::MilitaryData>();
        root->CardData = std::make_shared<::CardData>();
        ::MilitaryManager::Instance()->Init();
        // Limits the portrait list to the soldiers of epochs 1 and 2.
        player().epoch = 2;
        // Matches no soldier path, so the portrait list opens with no row marked and a test can
        // tell a stored pick from the old value.
        player().portraitPath = "no such portrait";
        // Given out of table order on purpose: the frame tab must list 2 before 5. Frame 2 is the
        // worn one and 5 carries the new mark, so the two states can be checked on separate rows.
        player().UnLockedAvatarFrame = {5, 2};
        player().newAvatarFrames = {5};
        player().CurAvatarFrameId = 2;
        // The decoration tab keeps this order, so row 0 is decoration 3, the worn one, and row 1
        // is decoration 1.
        player().decorateList = {3, 1};
        player().decorateId = 3;
        main = UIMgr::Instance()->OpenUI<::UI_Main>();
        Frames(2);
    }
    void TearDown() override {
        ::MilitaryManager::ResetForTests();
        TipManager::ResetForTests();
        gametest::ResetStatics();
        ScreenTest::TearDown();
    }
    ::PlayerData& player() { return *root->PlayerData; }
    ::UI_SelectPortrait* Open() {
        auto* screen = UIMgr::Instance()->OpenUI<::UI_SelectPortrait>();
        Frames(1);
        return screen;
    }
    // Walks the direct children in display order and skips those without the component, so an
    // index here is a row position, not a child index. The pointers are raw and must not be used
    // after the list or its screen is gone.
    template <class Item>
    static std::vector<Item*> Rows(engine::Transform* content) {
        std::vector<Item*> rows;
        for (int i = 0; i < content->childCount(); ++i)
            if (Item* item = content->GetChild(i)->gameObject()->GetComponent<Item>()) rows.push_back(item);
        return rows;
    }
    // Returns a count rather than a yes or no, so a second mark left behind by a click also fails
    // the check.
    template <class Item>
    static int Marked(engine::Transform* content) {
        int n = 0;
        for (Item* item : Rows<Item>(content)) n += item->checkMark->activeSelf() ? 1 : 0;
        return n;
    }

    ::ConfigManager* tables = nullptr;
    GameManager* root = nullptr;
    ::UI_Main* main = nullptr;
};

TEST_F(UI_SelectPortrait, PortraitsListSoldiersUpToThePlayersEpochAndOneRowStaysMarked) {
    // Built epoch by epoch, in the manager's own order, because the picker's paths are compared
    // position by position and later used as expected[1] for row 1.
    std::vector<std::string> expected;
    for (int e = 1; e <= 2; ++e)
        for (const std::string& id : ::MilitaryManager::Instance()->GetAllSoldierIdByEpoch(e))
            expected.push_back("Sprites/Soldier/" + id);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(::UI_SelectPortrait::PortraitPaths(), expected);

    ::UI_SelectPortrait* screen = Open();
    ASSERT_NE(screen, nullptr);
    std::vector<PortraitItem*> rows = Rows<PortraitItem>(screen->portraitContent.get());
    ASSERT_EQ(rows.size(), expected.size());
    EXPECT_EQ(Marked<PortraitItem>(screen->portraitContent.get()), 0)
        << "the record's portrait is not listed";
    Click(rows[0]->gameObject());
    EXPECT_EQ(Marked<PortraitItem>(screen->portraitContent.get()), 1);
    ASSERT_GE(rows.size(), 2u);
    // A count of one together with the mark on row 1 shows that row 0 lost its mark.
    Click(rows[1]->gameObject());
    EXPECT_EQ(Marked<PortraitItem>(screen->portraitContent.get()), 1) << "exactly one row is marked";
    EXPECT_TRUE(rows[1]->checkMark->activeSelf());
    // The pick is held by the screen at this point; nothing has been confirmed.
    EXPECT_EQ(screen->portraitResPath(), expected[1]);
    Shot("UI_SelectPortrait");
}

TEST_F(UI_SelectPortrait, FramesListOwnedFirstAndANewFrameKeepsItsDotUntilPressed) {
    ::UI_SelectPortrait* screen = Open();
    ASSERT_NE(screen, nullptr);
    screen->portraitFrame_toggle->isOn(true);
    Frames(1);  // the tab page is laid out once shown
    std::vector<PortraitFrameItem*> rows = Rows<PortraitFrameItem>(screen->portraitFrameContent.get());
    // Owned and locked frames are listed together: 2 owned and 13 locked.
    ASSERT_EQ(rows.size(), 15u);
    // Owned 2 (Arena) and 5 (Battle) in table order, then the locked ones from the top: 3, 1, 6.
    ASSERT_EQ(rows[0]->frame.id, 2);
    ASSERT_EQ(rows[1]->frame.id, 5);
    EXPECT_EQ(rows[2]->frame.id, 3);
    EXPECT_EQ(rows[3]->frame.id, 1);
    EXPECT_EQ(rows[4]->frame.id, 6);
    EXPECT_FALSE(rows[1]->imgLock->activeSelf());
    EXPECT_TRUE(rows[2]->imgLock->activeSelf());
    EXPECT_TRUE(rows[0]->checkMark->activeSelf()) << "the worn frame";
    EXPECT_EQ(Marked<PortraitFrameItem>(screen->portraitFrameContent.get()), 1);
    EXPECT_FALSE(rows[0]->imgRedPoint->activeSelf());
    EXPECT_TRUE(rows[1]->imgRedPoint->activeSelf());
    // Extra frames with the tab open show that the dot waits for a press instead of fading once
    // seen.
    Frames(3);
    EXPECT_TRUE(rows[1]->imgRedPoint->activeSelf()) << "viewing does not clear the dot";
    // The tab's own dot stands for any frame in the list that is still new.
    EXPECT_TRUE(screen->redPortraitFrame->activeSelf());

    // Row 2 is frame 3, which is locked: the click gives a tip with the words for "how to get it"
    // and leaves the pick empty.
    Click(rows[2]->gameObject());
    ASSERT_FALSE(TipManager::Shown().empty()) << "a locked frame tells how to get it";
    EXPECT_NE(TipManager::Shown().back().message.find("获取方式"), std::string::npos);
    EXPECT_FALSE(screen->CurAvatarFrame().has_value());

    // Frame 5 is owned, so the click picks it and removes it from newAvatarFrames straight away,
    // without confirm. The row's dot goes within the click; the tab's dot is checked a frame
    // later.
    Click(rows[1]->gameObject());
    EXPECT_FALSE(rows[1]->imgRedPoint->activeSelf());
    EXPECT_TRUE(player().newAvatarFrames.empty());
    Frames(1);
    EXPECT_FALSE(screen->redPortraitFrame->activeSelf());
    // The mark moved from the worn frame 2 to the picked frame 5, so the count is still one.
    EXPECT_EQ(Marked<PortraitFrameItem>(screen->portraitFrameContent.get()), 1);
    ASSERT_TRUE(screen->CurAvatarFrame().has_value());
    EXPECT_EQ(screen->CurAvatarFrame()->id, 5);
}

TEST_F(UI_SelectPortrait, CloseKeepsTheRecordAndConfirmStoresThePicks) {
    // Records the posted requests while it lives, so it is created before the first click and kept
    // to the end of the test.
    testsupport::RequestLogOn log;
    ::UI_SelectPortrait* screen = Open();
    std::vector<PortraitItem*> portraits = Rows<PortraitItem>(screen->portraitContent.get());
    ASSERT_FALSE(portraits.empty());
    Click(portraits[0]->gameObject());
    screen->portraitFrame_toggle->isOn(true);
    Frames(1);  // the tab page is laid out once shown
    Click(Rows<PortraitFrameItem>(screen->portraitFrameContent.get())[0]->gameObject());
    // Both tabs have a pick by now, yet close must leave the record alone and post no score.
    Click(screen->close_btn->gameObject());
    Frames(1);
    EXPECT_EQ(player().portraitPath, "no such portrait");
    EXPECT_EQ(player().CurAvatarFrameId, 2);
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_SelectPortrait>(), nullptr) << "close disposes the picker";
    EXPECT_TRUE(testsupport::PostedBodies("rank/uploadTindelScore").empty());

    screen = Open();
    // The first picker was disposed with its rows, so the rows are collected again from the new
    // one.
    portraits = Rows<PortraitItem>(screen->portraitContent.get());
    EXPECT_FALSE(screen->CurAvatarFrame().has_value()) << "each opening starts without picks";
    // Copied before confirm, because the picker and its rows are gone by the time the record is
    // compared.
    const std::string picked = portraits[0]->resPath;
    Click(portraits[0]->gameObject());
    screen->portraitFrame_toggle->isOn(true);
    Frames(1);  // the tab page is laid out once shown
    // Row 1 is frame 5, which differs from the worn 2, so a stored pick shows up in the record.
    Click(Rows<PortraitFrameItem>(screen->portraitFrameContent.get())[1]->gameObject());
    Click(screen->confirm_btn->gameObject());
    Frames(1);
    EXPECT_EQ(player().portraitPath, picked);
    EXPECT_EQ(player().CurAvatarFrameId, 5);
    // The new portrait reaches every list: the kept Tindel score, the campaign and the development score.
    EXPECT_EQ(testsupport::PostedField("rank/uploadTindelScore", "avatar"),
              std::vector<nlohmann::ordered_json>{picked});
    // One confirm posts each of these scores exactly once, even though portrait and frame both
    // changed.
    EXPECT_EQ(testsupport::PostedBodies("rank/uploadFightScore").size(), 1u);
    EXPECT_EQ(testsupport::PostedBodies("rank/uploadDevelopmentScore").size(), 1u);
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_SelectPortrait>(), nullptr);
}

// An open info screen shows the new portrait and frame once the picker confirms them.
TEST_F(UI_SelectPortrait, ConfirmRedrawsAnOpenInfoScreensPortraitAndFrame) {
    // The info screen is put together by hand with just the two parts this test looks at: the
    // portrait button with its image, and the frame image.
    engine::GameObject* infoGo = engine::GameObject::Create("UI_Info");
    auto* info = infoGo->AddComponent<::UI_Info>();
    engine::GameObject* portrait = engine::GameObject::Create("portrait_btn", infoGo->transform());
    auto* portraitImage = portrait->AddComponent<engine::Image>();
    info->portrait_btn.reset(portrait->AddComponent<engine::Button>());
    info->portraitFrame_img.reset(
        engine::GameObject::Create("portraitFrame_img", infoGo->transform())->AddComponent<engine::Image>());
    // A recognisable sprite that is compared by pointer; if the portrait is redrawn, the image no
    // longer holds it.
    const std::shared_ptr<engine::Sprite> before = engine::Sprite::Placeholder("before");
    portraitImage->sprite(before);
    // Entered under the class name so that UIMgr treats the hand-made screen as open and the
    // picker can reach it.
    UIMgr::Instance()->UICaches["UI_Info"] = engine::Ref<UIBase>(info);

    ::UI_SelectPortrait* screen = Open();
    Click(Rows<PortraitItem>(screen->portraitContent.get())[0]->gameObject());
    screen->portraitFrame_toggle->isOn(true);
    Frames(1);  // the tab page is laid out once shown
    Click(Rows<PortraitFrameItem>(screen->portraitFrameContent.get())[1]->gameObject());
    ASSERT_TRUE(info->portraitFrame_img->gameObject()->activeSelf());
    Click(screen->confirm_btn->gameObject());
    Frames(1);
    ASSERT_EQ(player().CurAvatarFrameId, 5);
    EXPECT_NE(portraitImage->sprite(), before) << "the portrait was drawn again";
    EXPECT_TRUE(info->portraitFrame_img->gameObject()->activeSelf());
    // Compares sprite pointers, so it relies on Resources::Load giving the same sprite for the
    // same path.
    EXPECT_EQ(info->portraitFrame_img->sprite(),
              engine::Resources::Load<engine::Sprite>("Sprites/AvatarFrame/frame_5"))
        << "the frame was drawn again";
    // The entry was added by hand, so the test also takes it out before the teardown.
    UIMgr::Instance()->UICaches.erase("UI_Info");
}

TEST_F(UI_SelectPortrait, PressingTheWornDecorationTakesItOffAndAgainPutsItOn) {
    player().newDecorate = {1};
    ::UI_SelectPortrait* screen = Open();
    screen->decorate_toggle->isOn(true);
    Frames(1);  // the tab page is laid out once shown
    // Collects the rows anew at each use, so no pointer is carried across a click and the frame
    // after it, where the list may have been rebuilt.
    auto rows = [&] { return Rows<PortraitItem>(screen->decorateContent.get()); };
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_EQ(rows()[0]->decorateId, 3);
    EXPECT_TRUE(rows()[0]->checkMark->activeSelf());
    EXPECT_FALSE(rows()[1]->checkMark->activeSelf());
    EXPECT_TRUE(rows()[1]->objRed->activeSelf());
    // The worn id goes 3, 0, 3 over two clicks on the same row, with 0 meaning that nothing is
    // worn. Neither click needs confirm.
    Click(rows()[0]->gameObject());
    Frames(1);
    EXPECT_EQ(player().decorateId, 0);
    EXPECT_EQ(Marked<PortraitItem>(screen->decorateContent.get()), 0);
    Click(rows()[0]->gameObject());
    Frames(1);
    EXPECT_EQ(player().decorateId, 3);
    // Choosing another row replaces the worn decoration directly, 3 to 1, with no need to take the
    // old one off first. The same click clears the new mark in the record and on the row.
    Click(rows()[1]->gameObject());
    Frames(1);
    EXPECT_EQ(player().decorateId, 1);
    EXPECT_TRUE(player().newDecorate.empty());
    EXPECT_FALSE(rows()[1]->objRed->activeSelf());
}

TEST_F(UI_SelectPortrait, DecorateManagerCachesKnownIdsOnly) {
    DecorateManager* decorations = DecorateManager::Instance();
    std::optional<DecorateInfo> info = decorations->GetDecorateInfo(3);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->name, "万圣节活动");
    EXPECT_EQ(info->iconPath, "Sprites/Decorate/Icon/halloween");
    EXPECT_EQ(decorations->infoDict.count(3), 1u);
    // A miss returns an empty optional and must not leave a blank entry in infoDict, which would
    // make the id look known later.
    EXPECT_FALSE(decorations->GetDecorateInfo(42).has_value());
    EXPECT_EQ(decorations->infoDict.count(42), 0u) << "an unknown id caches nothing";
    const std::vector<DecorateInfo>& all = decorations->GetAllDecorate();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].id, 1);
    // Equal addresses show that the second call returns the same stored vector rather than a newly
    // built one.
    EXPECT_EQ(&decorations->GetAllDecorate(), &all);
}

}  // namespace select_portrait_test
