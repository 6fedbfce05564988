// The milestone lists: the next all-industries milestones from the table and beyond it, one
// industry's next milestones with their targets and badges, the tabs, and the industry page.
#include <gtest/gtest.h>

#include "ResearchFixture.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "economy/EffectItem.h"
#include "economy/EquipmentItem.h"
#include "economy/IndustryPage.h"
#include "economy/ObjectCap.h"
#include "economy/UI_History.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PrefabLoader.h"

namespace history_test {

// Opens the milestone lists through the research screen and compares the visible rows with the
// player's unlock records. A case sets the level already taken, opens or switches a tab so that
// the list is built from that level, and reads the rows back in display order. Expected texts go
// through the same localization lookup as the screen, so the checks pin the levels, names and
// multipliers put into a text, not its wording. The last case loads the industry page from its
// prefab, without the research screen around it.
class UI_History : public researchtest::ResearchFixture {
protected:
    ::UI_History* OpenTab() {
        ::UI_Intensify* screen = OpenResearch();
        if (!screen) return nullptr;
        screen->OnIndustryButtonDown();
        return screen->history.get();
    }
    static std::vector<EquipmentItem*> Lines(::UI_History* h) {
        std::vector<EquipmentItem*> lines;
        for (int i = 0; i < h->Content->childCount(); ++i) {
            engine::GameObject* go = h->Content->GetChild(i)->gameObject();
            // Inactive children are left out, so sizes and indices in the tests count shown rows
            // only, in child order.
            if (go->activeSelf()) lines.push_back(go->GetComponent<EquipmentItem>());
        }
        return lines;
    }
    // Id 0 gives the name used for all industries together; the single industries start at 1.
    static std::string Name(int id) { return ObjectCap::GetIndustryName(id); }
};

TEST_F(UI_History, PastTheTableTheAllIndustriesListStepsBy200WithItsRepeatingMultipliers) {
    // Set before the tab opens, because the list is built from the level already taken: the first
    // row is then 50000 + 200 = 50200.
    player().allLevelUnlock = 50000;
    ::UI_History* history = OpenTab();
    ASSERT_NE(history, nullptr);
    std::vector<EquipmentItem*> lines = Lines(history);
    ASSERT_EQ(lines.size(), 50u);
    const char* multipliers[] = {"2", "2", "2", "4", "2", "2", "2", "4"};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i]->tvLevelDesc->text(),
                  LocalizationHelper::GetWord("全体产业达到x级", 50200 + 200 * i));
        EXPECT_EQ(lines[i]->tvLevelEffect->text(),
                  LocalizationHelper::GetWord("x产业收益xy", Name(0), multipliers[i]));
        EXPECT_FALSE(lines[i]->GoThrough->activeSelf());
        EXPECT_FALSE(lines[i]->RedPoint->activeSelf());
    }
    // Row 49 closes the run of fifty: 50200 + 200 * 49 = 60000.
    EXPECT_EQ(lines[49]->tvLevelDesc->text(), LocalizationHelper::GetWord("全体产业达到x级", 60000));

    // A level that no row holds shows no line.
    player().allLevelUnlock = 50100;
    // Changing the record does not rebuild the list, so it is reloaded here. 50100 lies halfway
    // between two steps of 200.
    history->LoadAll();
    EXPECT_EQ(history->LineCount(), 0);
}

TEST_F(UI_History, AnIndustryTabListsItsNextMilestonesWithTheirTargetsAndBadges) {
    ::UI_History* history = OpenTab();
    ASSERT_NE(history, nullptr);
    // Children count from 0 and industry ids from 1, hence the shift; the all-industries button is
    // a separate object outside this lookup.
    auto tab = [&](int id) { return history->TabGroup->GetChild(id - 1)->gameObject(); };
    EXPECT_EQ(tab(3)->GetComponentInChildren<engine::Text>()->text(), Name(3));
    Click(tab(1));
    // The selected tab is the one that cannot be pressed, with white text; the others stay
    // pressable with black text.
    EXPECT_FALSE(tab(1)->GetComponent<engine::Button>()->interactable()) << "selected";
    EXPECT_TRUE(history->btnAll->interactable());
    EXPECT_EQ(tab(1)->GetComponentInChildren<engine::Text>()->color(), (engine::Color{1, 1, 1, 1}));
    std::vector<EquipmentItem*> lines = Lines(history);
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_EQ(lines[0]->tvLevelDesc->text(), LocalizationHelper::GetWord("x产业达到y级", Name(1), 10));
    // Table row 50 is an advance (a badge), row 150 multiplies agriculture.
    EXPECT_TRUE(lines[2]->GoThrough->activeSelf());
    EXPECT_EQ(lines[2]->GoThrough->GetComponentInChildren<engine::Text>()->text(),
              LocalizationHelper::GetWord("进阶"));
    EXPECT_FALSE(lines[2]->GoThrough->GetComponent<engine::Button>()->interactable());
    EXPECT_FALSE(lines[0]->GoThrough->activeSelf());
    EXPECT_EQ(lines[5]->tvLevelDesc->text(), LocalizationHelper::GetWord("x产业达到y级", Name(1), 150));
    // A milestone can multiply another industry than the one that reaches it: industry 1 at level
    // 150 raises industry 2, so the two texts of this row carry different names.
    EXPECT_EQ(lines[5]->tvLevelEffect->text(), LocalizationHelper::GetWord("x产业收益xy", Name(2), "2"));
    Shot("UI_History_industry1");

    Click(history->btnAll->gameObject());
    EXPECT_FALSE(history->btnAll->interactable());
    EXPECT_TRUE(tab(1)->GetComponent<engine::Button>()->interactable());
    EXPECT_EQ(tab(1)->GetComponentInChildren<engine::Text>()->color(), (engine::Color{0, 0, 0, 1}));
}

TEST_F(UI_History, PastItsTableAnIndustryListsGeneratedMilestones) {
    ::UI_History* history = OpenTab();
    ASSERT_NE(history, nullptr);
    struct Case {
        // Levels past the table are the taken one plus whole steps: industry 1 reads 800, 950 and,
        // in its last row, 650 + 150 * 50 = 8150.
        int id, taken, step;
    } cases[] = {{1, 650, 150}, {2, 800, 300}, {10, 1100, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        player().setIndustryUnlock(c.id, c.taken);
        history->SwitchTab(c.id);
        std::vector<EquipmentItem*> lines = Lines(history);
        ASSERT_EQ(lines.size(), 50u);
        // The first two rows fix the start and the step, the last one shows that the step holds to
        // the end.
        for (int i : {0, 1, 49})
            EXPECT_EQ(lines[i]->tvLevelDesc->text(),
                      LocalizationHelper::GetWord("x产业达到y级", Name(c.id), c.taken + c.step * (i + 1)));
    }
    // Industry 1's generated rows name the industry they multiply.
    player().setIndustryUnlock(1, 650);
    history->SwitchTab(1);
    std::vector<EquipmentItem*> lines = Lines(history);
    const std::shared_ptr<ObjectLevelAdd> row = ConfigManager::Instance()->GETNextObjectLevelUp(1, 650);
    ASSERT_NE(row, nullptr);
    // Were the multiplied industry 1 itself, the text check below could not tell it from the
    // industry that owns the milestone.
    EXPECT_NE(row->proAddType, 1);
    EXPECT_EQ(lines[0]->tvLevelEffect->text(),
              LocalizationHelper::GetWord("x产业收益xy", Name(row->proAddType),
                                          Utils::GetNumberString(row->GetProAddNum(), 2)));
}

TEST_F(UI_History, TheIndustryPageFillsUpToTenLinesAheadOfTheLastMilestone) {
    engine::GameObject* go =
        engine::PrefabLoader::Instantiate("Prefabs/UI/IndustryPage", ui.canvas->transform());
    ASSERT_NE(go, nullptr);
    auto* page = go->GetComponent<IndustryPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->IndustryGroup->childCount(), 10);
    EXPECT_EQ(page->selected, 1);
    std::vector<EffectItem*> lines = page->Lines();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0]->TextLevel->text(), LocalizationHelper::GetWord("x达到y级", Name(1), 10));
    // The page follows the same table rows as industry 1's tab: index 5 multiplies industry 2 and
    // index 2 is the advance, marked here by an icon.
    EXPECT_EQ(lines[5]->TextEffectItem->text(), LocalizationHelper::GetWord("x收益xy", Name(2), "2"));
    EXPECT_TRUE(lines[2]->EffectIcon->activeSelf());
    Shot("IndustryPage");

    player().setIndustryUnlock(2, 450);
    Frames(1);  // the grid lays the buttons out
    Click(page->IndustryGroup->GetChild(1)->gameObject());
    EXPECT_EQ(page->selected, 2);
    lines = page->Lines();
    // Unlike the history tab, the page adds no generated rows after the table, so the list may be
    // shorter than ten.
    ASSERT_EQ(lines.size(), 1u) << "only the table's 500 lies ahead";
    EXPECT_EQ(lines[0]->TextLevel->text(), LocalizationHelper::GetWord("x达到y级", Name(2), 500));
}

}  // namespace history_test
