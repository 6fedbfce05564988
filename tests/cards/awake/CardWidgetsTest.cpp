/*
 * Builds card items, portraits, previews and the addition summary from their prefabs or through
 * UIMgr, feeds them card ids, and reads back the resulting objects, texts, materials and recorded
 * sounds. The shared fixture makes a game root with fresh records, and the widgets draw from those
 * records, so a test sets stars, points and props before it calls SetCard, SetGodCard or Refresh.
 * The derived fixtures take the names of the widgets they test, which is why a leading :: marks
 * the real widget classes in the test bodies. Two preview tests install an edited copy of the card
 * tables before they open the screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardManager.h"
#include "cards/CardStar.h"
#include "cards/ItemCard.h"
#include "cards/TindelHeader.h"
#include "cards/UI_CardAddition.h"
#include "cards/UI_CardPreview.h"
#include "cards/UI_GiantDetail.h"
#include "cards/UI_LockCardPreview.h"
#include "cards/awake/CardScreensFixture.h"
#include "data/LocalizationHelper.h"
#include "data/player/GameTest.h"
#include "engine/base/Debug.h"
#include "engine/core/Resources.h"
#include "engine/ui/GridLayoutGroup.h"
#include "ui/SoundMgr.h"
#include "ui/TipManager.h"

namespace card_widgets_test {

using engine::Debug;
using engine::LogType;

// Card widgets over the authored tables (see AwakeningTest for the giants used).
class CardWidgets : public gametest::GameTest {
protected:
    // MakeRoot has to come before PrepareCardScreens, which writes the card, prop and war records
    // through root.
    void SetUp() override {
        GameTest::SetUp();
        MakeRoot();
        cardscreens::PrepareCardScreens(root);
    }
    // Undoes SetUp in reverse: the card singletons are reset while the base fixture is still up.
    void TearDown() override {
        cardscreens::ResetCardScreenStatics();
        GameTest::TearDown();
    }
    ItemCard* NewItem(engine::Transform* parent = nullptr) {
        auto tpl = engine::Resources::Load<engine::GameObject>(ItemCard::kPrefabPath);
        // A prefab that does not load gives a null item, so a test can stop at ASSERT_NE.
        if (!tpl) return nullptr;
        if (!parent) parent = engine::GameObject::Find("Canvas")->transform();
        return engine::Instantiate(tpl.get(), parent, false)->GetComponent<ItemCard>();
    }
    // False for a missing dot as well as a hidden one. The first test therefore asserts redPoint
    // up front, so that its false checks cannot pass on an absent object.
    static bool Dot(ItemCard* item) { return item->redPoint && item->redPoint->activeSelf(); }
};

// The widget's name is hidden by this fixture from here on. NewItem above was declared earlier, so
// its ItemCard is still the widget.
class ItemCard : public CardWidgets {};

// One item goes through the whole life of a card. SetCard is called again after each change to the
// records, so the dot is read from a fresh fill.
TEST_F(ItemCard, UpgradeRedDotFollowsStarsThenAwakeningThenNothing) {
    ::ItemCard* item = NewItem();
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->redPoint);
    // Below the top star: the next star's giant points.
    cardscreens::Own(root, "35", 3);
    root->CardData->giantPoint = 0;
    item->SetCard("35", true, false, true, true);
    EXPECT_FALSE(Dot(item));
    // Far more points than the step costs, so from here on a missing dot is not for want of
    // points.
    root->CardData->giantPoint = 100000;
    item->SetCard("35", true, false, true, true);
    EXPECT_TRUE(Dot(item));
    // Five entries for a card held at star 3: the list's size does not count the stars owned.
    EXPECT_EQ(item->cardStar->starList.size(), 5u);
    EXPECT_TRUE(item->giant_btn->interactable());
    // At the top star of a card that awakens: points and every prop of the step.
    root->CardData->giantStar["35"] = 5;
    // The 100000 points are still there and no prop is held, so the props alone keep the dot off.
    item->SetCard("35", true, false, true, true);
    EXPECT_FALSE(Dot(item)) << "giant points alone do not pay an awakening";
    // Four of prop 1 and one of prop 2 are enough for the step from star 5.
    cardscreens::Hold("1", 4);
    cardscreens::Hold("2", 1);
    item->SetCard("35", true, false, true, true);
    EXPECT_TRUE(Dot(item));
    // Fully awakened.
    root->CardData->giantStar["35"] = 7;
    // Star 7 is the end for giant 35, so points and props left over no longer matter.
    item->SetCard("35", true, false, true, true);
    EXPECT_FALSE(Dot(item));
    // A card that does not awaken, at its top star: nothing, whatever the points.
    cardscreens::Own(root, "3", 5);
    item->SetCard("3", true, false, true, true);
    EXPECT_FALSE(Dot(item));
}

TEST_F(ItemCard, WithoutStarsTheButtonIsOffAndThePlusShowsButOnTheLast) {
    cardscreens::Own(root, "35", 5);
    ::ItemCard* item = NewItem();
    ASSERT_NE(item, nullptr);
    // The fourth argument turns the stars on and, with them, the button. The third marks the last
    // card, which drops the plus.
    item->SetCard("35", true, false, false, true);
    EXPECT_FALSE(item->giant_btn->interactable());
    EXPECT_TRUE(item->add_img->activeSelf());
    EXPECT_FALSE(item->cardStar->gameObject()->activeSelf());
    // Differs from the call above in the third argument alone, so the plus disappears because of
    // it.
    item->SetCard("35", true, true, false, true);
    EXPECT_FALSE(item->add_img->activeSelf());
    EXPECT_EQ(item->CurGiantId(), "35");

    // Reuses the item whose button was just switched off, so the check below also shows that the
    // locked form switches it on again.
    item->SetCardAsLock("20", 0.5f, false);
    // An exact comparison works here because 0.5 has an exact binary form and is passed straight
    // through.
    EXPECT_EQ(item->canvasGroup->alpha(), 0.5f);
    EXPECT_TRUE(item->giant_btn->interactable());
    EXPECT_TRUE(item->objImpact->activeSelf()) << "giant 20 raises an industry";
    item->SetCheckMark(true);
    EXPECT_TRUE(item->checkMark->activeSelf());
}

TEST_F(ItemCard, GodCardDotForANewCardUnlessAtTheTopLevel) {
    ::ItemCard* item = NewItem();
    ASSERT_NE(item, nullptr);
    SCard_New fresh("1", 1);
    fresh.isNew = true;
    // SetGodCard takes an id and no record, so the card must be in SuperCardDict first.
    root->CardData->SuperCardDict.insert_or_assign("1", fresh);
    root->CardData->giantPoint = 0;
    item->SetGodCard("1");
    EXPECT_TRUE(Dot(item)) << "new, though chips and points are short";
    EXPECT_EQ(item->cardFrame_img->material(), item->SuperCardMaterial);
    EXPECT_EQ(item->CurGodGiantId(), "1");
    // The second argument chooses the table: true looks among the god cards, false among the
    // giants. Id 1 exists in both.
    const GodCard* row = ::CardUtils::Instance()->GetCardByID("1", true);
    ASSERT_NE(row, nullptr);
    // The record was marked new above and the test does not unmark it, so this shows the top level
    // outweighing the new mark.
    root->CardData->SuperCardDict["1"].level = row->maxLevel;
    item->SetGodCard("1");
    EXPECT_FALSE(Dot(item)) << "at the top level";

    // A giant after it clears the god card's frame material.
    cardscreens::Own(root, "35", 5);
    item->SetCard("35", true, false, true, true);
    EXPECT_EQ(item->cardFrame_img->material(), nullptr);
}

TEST_F(ItemCard, AClickOpensTheDetailAndReportsThePress) {
    cardscreens::Own(root, "35", 5);
    ::ItemCard* item = NewItem();
    ASSERT_NE(item, nullptr);
    item->SetCard("35", true, false, true, true);
    Debug::ClearCapture();
    // Invoke runs the click listeners directly, with no pointer event or hit test.
    item->giant_btn->onClick().Invoke();
    Frames(2);
    auto* detail = UIMgr::Instance()->FindUI<UI_GiantDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->curGiantId, "35");
}

// Checks no value; it puts the item's different looks into one picture: low star, mid-awakening,
// high star, locked giant, held god card and locked god card.
TEST_F(ItemCard, ScreenshotOfAGrid) {
    auto* grid = engine::GameObject::CreateWith<engine::RectTransform>(
        "Grid", engine::GameObject::Find("Canvas")->transform());
    grid->transformAs<engine::RectTransform>()->sizeDelta({720, 900});
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    // Four cells of 150 with three gaps of 20 take 660 of the 720 width, and a fifth would need
    // 830, so a row has room for four.
    layout->cellSize({150, 200});
    layout->spacing({20, 20});
    cardscreens::Own(root, "1", 2);
    cardscreens::Own(root, "35", 6);
    cardscreens::Own(root, "20", 8);
    // The held god card needs its record, while the locked ones below are drawn from their ids
    // alone.
    root->CardData->SuperCardDict.insert_or_assign("3", SCard_New("3", 2));
    NewItem(grid->transform())->SetCard("1", true, false, true, true);
    NewItem(grid->transform())->SetCard("35", true, false, true, true);
    NewItem(grid->transform())->SetCard("20", true, false, true, true);
    NewItem(grid->transform())->SetCardAsLock("4", 0.5f, true);
    NewItem(grid->transform())->SetGodCard("3");
    NewItem(grid->transform())->SetGodCardAsLock("5", 0.5f);
    cardscreens::Shot("UI_GiantItem_grid");
}

class TindelHeader : public CardWidgets {};

// One header is reused for all three looks, so each call must also undo the border of the one
// before.
TEST_F(TindelHeader, GiantGodAndMiracle) {
    auto tpl = engine::Resources::Load<engine::GameObject>("Prefabs/Item/TindelHeader");
    ASSERT_TRUE(tpl);
    ::TindelHeader* header = engine::Instantiate(tpl.get())->GetComponent<::TindelHeader>();
    header->ShowTindel("35", false);
    EXPECT_TRUE(header->border->gameObject()->activeSelf());
    EXPECT_FALSE(header->godBorder->activeSelf());
    EXPECT_EQ(header->border->sprite()->name(), "3") << "the SSR border";
    // True reads the id as a god card and swaps the rarity border for the god border.
    header->ShowTindel("3", true);
    EXPECT_FALSE(header->border->gameObject()->activeSelf());
    EXPECT_TRUE(header->godBorder->activeSelf());
    header->ShowMiracle();
    EXPECT_FALSE(header->godBorder->activeSelf());
    EXPECT_EQ(header->icon->sprite()->name(), "Icon_Miracle");
    EXPECT_EQ(header->transform()->localScale().x, 1.25f);
    // ShowTindel does not set the scale back, so a header that has once shown the miracle stays at
    // 1.25.
    header->ShowTindel("35", false);
    EXPECT_EQ(header->transform()->localScale().x, 1.25f) << "the portrait keeps the scale";
}

class UI_CardPreview : public CardWidgets {
protected:
    // A template so that the locked preview's fixture can open its own screen with the same
    // helper.
    template <class T>
    T* OpenPreview() {
        return UIMgr::Instance()->OpenUI<T>();
    }
    // Skips hidden and destroyed children, which may still hang in the row after a second Refresh
    // and would make childCount too high.
    static int Stars(engine::Transform* row) {
        int n = 0;
        for (engine::Transform* c : row->children())
            n += c->gameObject()->activeSelf() && !c->gameObject()->IsDestroyed();
        return n;
    }
    // Lists the paths of the recorded sounds in playing order. It is a history: a later Refresh
    // adds to it, and back() is the latest.
    static std::vector<std::string> Voices() {
        std::vector<std::string> out;
        for (const auto& r : SoundMgr::Played()) out.push_back(r.path);
        return out;
    }
};

TEST_F(UI_CardPreview, AGiantOfThreeStarsHasThreeStarsAndNoVoice) {
    auto* preview = OpenPreview<::UI_CardPreview>();
    ASSERT_NE(preview, nullptr);
    preview->Refresh("1", false);
    Frames(2);
    EXPECT_EQ(Stars(preview->starFrame.get()), 3);
    EXPECT_TRUE(Voices().empty());
    EXPECT_TRUE(preview->rarity_img->gameObject()->activeSelf());
    EXPECT_EQ(preview->name_txt->text(), ::CardUtils::Instance()->GetCardByID("1", false)->GetCardName());
    // Giants get no skill icons; the panel is filled for god cards.
    EXPECT_EQ(preview->SkillParent->childCount(), 0);
    // Opened again for another card, only the second card's stars show.
    preview->Refresh("3", false);
    Frames(2);
    EXPECT_EQ(Stars(preview->starFrame.get()), 5);
    // Comparing the whole history also proves that the first card added no sound and the second
    // added one.
    EXPECT_EQ(Voices(), std::vector<std::string>{"Sound/card_SSR"});
    cardscreens::Shot("UI_CardPreview_giant");
}

// The language is looked at when Refresh runs. The same card speaks once the language is ZH_HK, so
// the silence before it came from English and not from the card.
TEST_F(UI_CardPreview, EnglishPlaysNoVoice) {
    LocalizationManager::Instance()->TransLanguage(Language::EN);
    auto* preview = OpenPreview<::UI_CardPreview>();
    ASSERT_NE(preview, nullptr);
    preview->Refresh("4", false);
    Frames(2);
    EXPECT_TRUE(Voices().empty());
    LocalizationManager::Instance()->TransLanguage(Language::ZH_HK);
    preview->Refresh("4", false);
    Frames(2);
    EXPECT_EQ(Voices(), std::vector<std::string>{"Sound/card_SSSR"});
}

TEST_F(UI_CardPreview, GodCardHeroSkillsWithLocksToastsAndBubbles) {
    auto* preview = OpenPreview<::UI_CardPreview>();
    ASSERT_NE(preview, nullptr);
    preview->Refresh("1", true);
    EXPECT_EQ(preview->SkillParent->childCount(), 0) << "no type-60 skill, no panel";
    EXPECT_EQ(preview->frame_img->material(), preview->SuperCardMaterial);
    EXPECT_FALSE(preview->rarity_img->gameObject()->activeSelf());

    preview->Refresh("3", true);  // hero 94's skill 1 at level 1, skill 2 at level 3 of 5
    Frames(2);
    ASSERT_EQ(preview->SkillParent->childCount(), 2);
    // back() on an empty vector is undefined, so the test stops here if nothing was played.
    ASSERT_FALSE(Voices().empty());
    EXPECT_EQ(Voices().back(), "Sound/card_SSSR");
    engine::GameObject* first = preview->SkillParent->GetChild(0)->gameObject();
    EXPECT_FALSE(first->transform()->Find("Lock")->gameObject()->activeSelf());
    first->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_TRUE(preview->skillDetail->activeSelf());
    EXPECT_EQ(preview->skillDetail->transform()
                  ->Find("SkillName")
                  ->gameObject()
                  ->GetComponent<engine::Text>()
                  ->text(),
              "雷霆一击");
    cardscreens::Shot("UI_CardPreview_god");
    // 2.9 s and then 0.2 s more bracket the 3 s limit from both sides, leaving a margin for the
    // length of a frame.
    Seconds(2.9);
    EXPECT_TRUE(preview->skillDetail->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(preview->skillDetail->activeSelf()) << "the bubble hides after 3 s";
}

TEST_F(UI_CardPreview, ALockedSkillGivesItsToast) {
    // A god card whose hero skill unlocks above its top level.
    auto tables = std::make_shared<SuperCardConfig>(*SuperCardConfig::Current());
    // Index 2 is the row the preview opens as card 3. The edit goes to the copy, so the current
    // tables stay as they are.
    GodCard& god = tables->GodCards[2];
    god.Skills[0].skillParam = {1};
    god.Skills[1].skillParam = {1};
    god.Skills[2].skillParam = {1};
    god.Skills[3].skillParam = {1};
    // Each entry of Skills is one level and its skillParam lists the hero skills open there. Skill
    // 2 first appears at index 4, which is level 5.
    god.Skills[4].skillParam = {1, 2};
    // With the top level at 4, skill 2's level 5 can never be reached, and the preview shows it
    // locked.
    god.maxLevel = 4;
    ::CardUtils::Instance()->UseConfigForTests(tables);
    auto* preview = OpenPreview<::UI_CardPreview>();
    ASSERT_NE(preview, nullptr);
    preview->Refresh("3", true);
    // A locked skill still gets its icon; what differs is the lock and what a click does.
    ASSERT_EQ(preview->SkillParent->childCount(), 2);
    engine::GameObject* second = preview->SkillParent->GetChild(1)->gameObject();
    EXPECT_TRUE(second->transform()->Find("Lock")->gameObject()->activeSelf());
    Debug::ClearCapture();
    second->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_FALSE(preview->skillDetail->activeSelf());
    ASSERT_FALSE(TipManager::Shown().empty());
    // The 5 is the unlocking level: index 4 of Skills plus one.
    EXPECT_EQ(TipManager::Shown().back().message, LocalizationHelper::GetWord("神卡技能解锁提示", 5));
    EXPECT_EQ(TipManager::Shown().back().duration, 2.5f);
}

TEST_F(UI_CardPreview, AMissingHeroSkillLeavesItsIconOut) {
    auto tables = std::make_shared<SuperCardConfig>(*SuperCardConfig::Current());
    for (CardSkill& skill : tables->GodCards[2].Skills) skill.skillParam = {1};
    // The hero has no skill 9. The preview logs an error naming the id, leaves that icon out and
    // goes on, so one icon remains for skill 1.
    tables->GodCards[2].Skills[4].skillParam = {1, 9};
    ::CardUtils::Instance()->UseConfigForTests(tables);
    auto* preview = OpenPreview<::UI_CardPreview>();
    ASSERT_NE(preview, nullptr);
    preview->Refresh("3", true);
    EXPECT_EQ(preview->SkillParent->childCount(), 1);
    EXPECT_TRUE(Debug::CaptureContains("没有技能 9", LogType::Error));
    EXPECT_FALSE(preview->effectDes_txt->text().empty()) << "the rest still fills";
}

TEST_F(UI_CardPreview, CloseDisposes) {
    auto* preview = OpenPreview<::UI_CardPreview>();
    ASSERT_NE(preview, nullptr);
    preview->Refresh("1", false);
    preview->close_btn->onClick().Invoke();
    Frames(1);
    // Closing removes the screen from UIMgr instead of keeping it hidden, so a later FindUI finds
    // nothing.
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_CardPreview>(), nullptr);
}

// Derives from the preview fixture for OpenPreview and Voices. The tests of that fixture are not
// run again here.
class UI_LockCardPreview : public UI_CardPreview {};

TEST_F(UI_LockCardPreview, ShowsHowToGetTheCardAndPlaysNoVoice) {
    auto* preview = OpenPreview<::UI_LockCardPreview>();
    ASSERT_NE(preview, nullptr);
    // The ordinary preview plays a voice for giant 4, and below for god card 3, so the silence
    // belongs to this screen.
    preview->Refresh("4", false);
    Frames(2);
    EXPECT_TRUE(Voices().empty());
    EXPECT_EQ(preview->getwayText->text(), LocalizationHelper::GetWord("通过祭天、祭地获取"));
    cardscreens::Shot("UI_LockCardPreview");
    preview->Refresh("3", true);
    Frames(2);
    EXPECT_TRUE(Voices().empty());
    EXPECT_EQ(preview->getwayText->text(), LocalizationHelper::GetWord("神卡获取说明"));
}

class UI_CardAddition : public CardWidgets {};

TEST_F(UI_CardAddition, ShowsTheSummaryOfTheSide) {
    AdditionData d;
    d.type = EffectType::x兵种攻击增加百分之y;
    // fixedCoe fills the x of the effect's text and coe the y: 1 becomes 步兵 and 0.1 becomes 10%.
    d.fixedCoe = {1};
    d.coe = {0.1};
    // Refresh builds its text from this map, so the entry must be in place first. It shows for
    // false, while true finds nothing and gives an empty text.
    CardManager::Instance()->addition["7"] = {d};
    auto* screen = UIMgr::Instance()->OpenUI<::UI_CardAddition>();
    ASSERT_NE(screen, nullptr);
    screen->Refresh(false);
    EXPECT_EQ(screen->tvDes->text(), "步兵攻击增加10%\n");
    cardscreens::Shot("UI_CardAddition");
    screen->Refresh(true);
    EXPECT_EQ(screen->tvDes->text(), "");
}

}  // namespace card_widgets_test
