// The showcase editor over the shipped card tables (god card 1 made a 3-star rarity for the
// rarity case): its rows, the full showcase, confirm's compaction, the highest god copy, the two
// sorts and the report on every close.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/SuperCardConfig.h"
#include "engine/core/Resources.h"
#include "hub/InfoScreenFixture.h"
#include "hub/UI_ShowGiantItem.h"
#include "support/RequestLog.h"

namespace infotest {
namespace {

// Runs the showcase editor against a private copy of the card tables and the player's owned cards.
// Clicking an owned row puts the card in the first free of three slots, and a slot's cancel button
// frees it again. Confirm closes the gaps, stores the showcase and posts a rank report; close
// posts the report but stores no picks. The sort buttons reorder the owned rows and save the
// chosen sort, which the next opening applies.
class UI_SelectShowGiant : public InfoScreenFixture {
protected:
    void SetUp() override {
        InfoScreenFixture::SetUp();
        auto shipped = engine::Resources::Load<SuperCardConfig>(SuperCardConfig::AssetPath);
        ASSERT_TRUE(shipped);
        // Resources may hand the same asset to other users, so the change to god card 1 is made on
        // a copy and the loaded tables stay as shipped.
        auto tables = std::make_shared<SuperCardConfig>(*shipped);
        for (GodCard& god : tables->GodCards)
            if (god.id == "1") god.maxLevel = 3;
        // Must come before a test opens the editor, so that the rows are built from the changed
        // tables.
        CardUtils::Instance()->UseConfigForTests(tables);
        // Sort 0 leaves the list in its built order, giants first and then gods, which the tests
        // take as their starting point.
        cards().sortType = 0;
    }
    // Giants 1 (3 stars top), 2 (4) and 4 (6), at stars 2, 2 and 5.
    void OwnThreeGiants() {
        cards().giantStar.insert_or_assign("1", 2);
        cards().giantStar.insert_or_assign("2", 2);
        cards().giantStar.insert_or_assign("4", 5);
    }
    // Reads the editor's own row list. Shown reads the scene's children instead, so comparing the
    // two reveals a sort that reordered the data but not the display.
    static std::vector<std::string> Ids(const ::UI_SelectShowGiant& editor) {
        std::vector<std::string> ids;
        for (const auto& row : editor.tempOwnList) ids.push_back(row->CurCardId);
        return ids;
    }
    // The rows as the list shows them, top first.
    static std::vector<std::string> Shown(const ::UI_SelectShowGiant& editor) {
        std::vector<std::string> ids;
        engine::Transform* content = editor.ownGiantList_Content.get();
        for (int i = 0; i < content->childCount(); ++i)
            if (auto* row = content->GetChild(i)->gameObject()->GetComponent<UI_ShowGiantItem>())
                ids.push_back(row->CurCardId);
        return ids;
    }
    // Returns the first row with the id. A giant and a god can share an id, so use it where the id
    // is unique; callers dereference the result, so the card must be listed.
    UI_ShowGiantItem* Row(const ::UI_SelectShowGiant& editor, const std::string& id) {
        for (const auto& row : editor.tempOwnList)
            if (row->CurCardId == id) return row.get();
        return nullptr;
    }
};

TEST_F(UI_SelectShowGiant, AFourthRowWithThreeSlotsFullDoesNothing) {
    OwnThreeGiants();
    cards().giantStar.insert_or_assign("3", 1);
    ::UI_SelectShowGiant* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->showCards.size(), 3u);
    // Giant 3 was added last but is listed by id, between 2 and 4.
    ASSERT_EQ(Ids(*editor), (std::vector<std::string>{"1", "2", "3", "4"}));
    // Fills slots 0, 1 and 2 in click order, so slot 2 holds giant 4.
    for (const char* id : {"1", "2", "4"}) Click(Row(*editor, id)->gameObject());
    ASSERT_TRUE(editor->IsShowGiantFull());
    // With no slot free the click is ignored: the row stays unselected and no earlier pick is
    // pushed out.
    Click(Row(*editor, "3")->gameObject());
    EXPECT_FALSE(Row(*editor, "3")->isSelected);
    EXPECT_EQ(editor->showGiantCardData.size(), 3u);
    EXPECT_EQ(editor->showGiantCardData.at(2).cardId, "4");
    // -1 is the answer for a full showcase, not a slot index.
    EXPECT_EQ(editor->FindEmptySlot(), -1);
    EXPECT_EQ(TemplateErrors(), std::vector<std::string>{});
    Shot("UI_SelectShowGiant");
}

TEST_F(UI_SelectShowGiant, SlotsZeroAndTwoConfirmAsZeroAndOneAndTheReportMatches) {
    OwnThreeGiants();
    // A god card at level 4, so the report has to carry both card types.
    cards().SuperCardDict.insert_or_assign("3", SCard_New("3", 4));
    testsupport::RequestLogOn log;
    ::UI_SelectShowGiant* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    Click(Row(*editor, "1")->gameObject());
    Click(Row(*editor, "2")->gameObject());
    Click(Row(*editor, "3")->gameObject());
    // Slot 1 freed by its cancel button.
    UI_ShowGiantItem* slot1 = editor->showCards[1].get();
    ASSERT_EQ(slot1->CurCardId, "2");
    // Cancelling hides the slot and also unselects the matching row in the owned list. The entries
    // left sit at slots 0 and 2, a gap that confirm has to close.
    Click(slot1->cancelSelect_btn->gameObject());
    EXPECT_FALSE(slot1->gameObject()->activeSelf());
    EXPECT_FALSE(Row(*editor, "2")->isSelected);
    ASSERT_EQ(editor->showGiantCardData.size(), 2u);
    Click(editor->confirm_btn->gameObject());
    Frames(1);

    EXPECT_FALSE(editor->gameObject()->activeSelf());
    EXPECT_EQ(player().showGiantCount, 2);
    // Slot 2 moved down to 1: card 1 stays under "0" and god card 3 is stored under "1". The keys
    // are slot numbers written as text.
    EXPECT_EQ(player().showGiantCardId, (std::map<std::string, std::string>{{"0", "1"}, {"1", "3"}}));
    auto reloaded = Reloaded();
    EXPECT_EQ(reloaded->showGiantCount, 2) << "the showcase was saved";
    EXPECT_EQ(reloaded->showGiantCardId["1"], "3");

    // The showcase travels as one JSON string, compared whole, so key order and spacing count. Its
    // entries use the same closed-up slots as the record, with cardType 1 for the giant and 2 for
    // the god.
    auto reports = testsupport::PostedField("rank/uploadRankInfo", "typeValue");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(testsupport::PostedField("rank/uploadRankInfo", "type")[0], 7);
    EXPECT_EQ(
        reports[0],
        R"({"0":{"cardType":1,"cardId":"1","starLevel":2},"1":{"cardType":2,"cardId":"3","starLevel":4}})");

    // Reopened, the stored entries are selected in their slots; close stores nothing but reports.
    editor = OpenEditor();
    EXPECT_TRUE(Row(*editor, "1")->isSelected);
    EXPECT_TRUE(Row(*editor, "3")->isSelected);
    EXPECT_EQ(editor->showCards[1]->CurCardId, "3");
    // A third pick that is never confirmed; the stored count must stay at 2.
    Click(Row(*editor, "2")->gameObject());
    Click(editor->close_btn->gameObject());
    EXPECT_EQ(player().showGiantCount, 2);
    // The log covers the whole test: one report from confirm and one from close.
    EXPECT_EQ(testsupport::PostedBodies("rank/uploadRankInfo").size(), 2u);
}

TEST_F(UI_SelectShowGiant, TwoCopiesOfAGodCardGiveOneRowAtTheHigherLevel) {
    // The dictionary key names the copy and the first argument names the card, so "a" and "b" are
    // two copies of god card 6.
    cards().SuperCardDict.insert_or_assign("a", SCard_New("6", 2));
    cards().SuperCardDict.insert_or_assign("b", SCard_New("6", 4));
    ::UI_SelectShowGiant* editor = OpenEditor();
    ASSERT_EQ(Ids(*editor), std::vector<std::string>{"6"});
    EXPECT_EQ(editor->tempOwnList[0]->starLevel, 4);
    // ownGodCards is keyed by card id, not by copy, and keeps the level 4 copy over the level 2
    // one.
    EXPECT_EQ(editor->ownGodCards.find("6")->second.level, 4);
}

TEST_F(UI_SelectShowGiant, TheSortsOrderTheListAndAreStored) {
    // Giants 1 (top 3, star 2), 2 (top 4, star 2), 4 (top 6, star 5); god 1 (top 3, level 1).
    OwnThreeGiants();
    cards().SuperCardDict.insert_or_assign("1", SCard_New("1", 1));
    ::UI_SelectShowGiant* editor = OpenEditor();
    // Built order: three giants, then the god, which shares id "1" with the first giant.
    ASSERT_EQ(Ids(*editor), (std::vector<std::string>{"1", "2", "4", "1"}));

    Click(editor->sortByRarity_btn->gameObject());
    EXPECT_EQ(editor->tempOwnList[0]->cardType, CardType::God) << "a 3-star god before a 6-star giant";
    // After the god, the giants follow by falling top star: 4 with 6, 2 with 4, 1 with 3.
    EXPECT_EQ(Ids(*editor), (std::vector<std::string>{"1", "4", "2", "1"}));
    EXPECT_EQ(Shown(*editor), Ids(*editor)) << "the list shows the sorted order";
    EXPECT_EQ(cards().sortType, 1);

    // Stars 1, 5, 2, 2: giants 2 and 1 tie on star 2 and differ in top star; then equal rows.
    Click(editor->sortByStar_btn->gameObject());
    // By falling star: giant 4 at 5, giants 2 and 1 at 2, the god at 1. The tie goes to giant 2,
    // whose top star is 4 against 3.
    EXPECT_EQ(Ids(*editor), (std::vector<std::string>{"4", "2", "1", "1"}));
    EXPECT_EQ(editor->tempOwnList[3]->cardType, CardType::God);
    EXPECT_EQ(cards().sortType, 2);
    EXPECT_EQ(Shown(*editor), Ids(*editor));
}

TEST_F(UI_SelectShowGiant, TheStarSortKeepsTheOrderOfEqualRows) {
    // Giants 1, 5, 9: all top star 3, all at star 2.
    for (const char* id : {"1", "5", "9"}) cards().giantStar.insert_or_assign(id, 2);
    ::UI_SelectShowGiant* editor = OpenEditor();
    ASSERT_EQ(Ids(*editor), (std::vector<std::string>{"1", "5", "9"}));
    // Star and top star are equal on all three rows, so nothing but a stable sort keeps 1, 5, 9.
    Click(editor->sortByStar_btn->gameObject());
    EXPECT_EQ(Ids(*editor), (std::vector<std::string>{"1", "5", "9"}));
    // The stored order opens the next time.
    cards().giantStar.insert_or_assign("5", 3);
    Click(editor->close_btn->gameObject());
    editor = OpenEditor();
    // The star sort was saved, so this opening applies it without a click: giant 5, now at star 3,
    // leads, and 1 and 9 keep their order.
    EXPECT_EQ(Ids(*editor), (std::vector<std::string>{"5", "1", "9"}));
}

}  // namespace
}  // namespace infotest
