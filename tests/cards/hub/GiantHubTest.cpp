// The giant hub: its tabs and red dots, the giant list's sorts and grid fill, the card groups
// with their activation, and the minister page with its slots, choose page and seating.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cards/CardData.h"
#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "cards/ItemCard.h"
#include "cards/SlotUtils.h"
#include "cards/UI_Card.h"
#include "cards/UI_CardSlot.h"
#include "cards/UI_ChooseAdditionGiantPage.h"
#include "cards/UI_Giant.h"
#include "cards/UI_GiantAddition.h"
#include "cards/UI_GiantGroup.h"
#include "cards/UI_GiantGroupItem.h"
#include "cards/UI_GiantGroupItem2.h"
#include "cards/UI_GiantItem_Addition.h"
#include "cards/UI_GiantList.h"
#include "cards/awake/CardScreensFixture.h"
#include "core/Utils.h"
#include "data/Language.h"
#include "data/LocalizationHelper.h"
#include "data/LocalizationManager.h"
#include "data/player/GameTest.h"
#include "engine/base/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "support/PlayerMouse.h"

namespace giant_hub_test {

using engine::Debug;
using engine::LogType;

// Opens the giant hub over the authored card tables and works its tabs, lists, groups and minister
// slots as a player would, comparing the widgets with the record behind them. Changes to the
// record do not reach the widgets by themselves: a test has to refresh, show a page again or let
// the timed refresh run before it looks. The list grids fill over several frames, so their tests
// call Settle first, while tabs, groups and slots are read directly after a press. The small
// helpers treat a null reference as not shown, and the suites share one fixture that holds the
// hub.
bool Shown(const engine::Ref<engine::GameObject>& go) {
    return go && go->activeSelf();
}
// Reads the component's own object flag and ignores its ancestors, so a widget on a hidden page
// can still count as shown.
template <class T>
bool Shown(const engine::Ref<T>& c) {
    return c && c->gameObject()->activeSelf();
}
// Finds the dot by its child name. A button without such a child reads as having no dot, so a
// negative check alone does not prove that the child exists.
bool Dot(const engine::Ref<engine::Button>& button) {
    engine::Transform* dot = button->transform()->Find("RedPoint_img");
    return dot && dot->gameObject()->activeSelf();
}
// Returns an empty string for an index past the end, a destroyed popup or one without text, so a
// failed comparison shows up as a plain mismatch. The text is looked up among inactive children
// too.
std::string PopupText(size_t index) {
    if (index >= Utils::popupsList.size() || !Utils::popupsList[index]) return "";
    auto* text = Utils::popupsList[index]->GetComponentInChildren<engine::Text>(true);
    return text ? text->text() : "";
}

// The authored tables: giant n has maxLevel 3 + (n − 1) % 4 and funcType 1 + (n − 1) % 4; group 1
// is {1, 2}, group 2 {6, 7, 8}.
class HubFixture : public gametest::GameTest {
protected:
    // Epoch 3 is the lowest at which the minister tab opens without its own unlock; tests of the
    // locked tab lower it before opening the hub.
    void SetUp() override {
        GameTest::SetUp();
        MakeRoot();
        cardscreens::PrepareCardScreens(root);
        record().epoch = 3;
    }
    // The card screens' statics are cleared before the base teardown, so nothing from one test's
    // hub is kept for the next.
    void TearDown() override {
        cardscreens::ResetCardScreenStatics();
        GameTest::TearDown();
    }
    ::UI_Giant* OpenHub() {
        hub = UIMgr::Instance()->OpenUI<::UI_Giant>();
        return hub;
    }
    ::CardData& cards() { return *root->CardData; }
    void Own(const std::string& id, int star) { cardscreens::Own(root, id, star); }
    // Runs frames until both grids of the list are filled.
    void Settle() { Frames(60); }
    // Skips hidden items because the grid pools them: an item that is no longer needed stays in
    // the list, switched off. The list's size can therefore be larger than the number of ids
    // returned.
    std::vector<std::string> Ids(const std::vector<engine::Ref<::ItemCard>>& items) {
        std::vector<std::string> ids;
        for (const auto& item : items)
            if (item && item->gameObject()->activeSelf()) ids.push_back(item->CurGiantId());
        return ids;
    }
    ::UI_Giant* hub = nullptr;
};

class UI_Giant : public HubFixture {};

TEST_F(UI_Giant, ShowingOpensTheDrawTabAndEachTabShowsItsOwnPage) {
    ASSERT_NE(OpenHub(), nullptr);
    ASSERT_TRUE(hub->card && hub->giantList && hub->giantGroup && hub->giantAddition);
    EXPECT_TRUE(Shown(hub->cardPage));
    // The open tab's own button is disabled, which is how the tests recognise the selected tab.
    EXPECT_FALSE(hub->card_btn->interactable());
    EXPECT_FALSE(Shown(hub->giantListPage));

    // Pairs a button with the page it must open; comparing addresses below tells which of the five
    // is expected.
    struct Tab {
        engine::Button* button;
        engine::GameObject* page;
    };
    // Starts with a tab other than the one already open and ends with the draw tab, so every press
    // is a real change of page.
    for (Tab tab : {Tab{hub->giantList_btn.get(), hub->giantListPage.get()},
                    Tab{hub->giantGroup_btn.get(), hub->giantGroupPage.get()},
                    Tab{hub->giantAddition_btn.get(), hub->giantAdditionPage.get()},
                    Tab{hub->btnSuperCard.get(), hub->superCardPage.get()},
                    Tab{hub->card_btn.get(), hub->cardPage.get()}}) {
        SCOPED_TRACE(tab.page->name());
        tab.button->onClick().Invoke();
        // All five pages are checked after each press: the chosen one must be active and the other
        // four must not.
        for (engine::GameObject* page :
             {hub->cardPage.get(), hub->giantListPage.get(), hub->giantGroupPage.get(),
              hub->giantAdditionPage.get(), hub->superCardPage.get()})
            EXPECT_EQ(page->activeSelf(), page == tab.page);
        for (engine::Button* button :
             {hub->card_btn.get(), hub->giantList_btn.get(), hub->giantGroup_btn.get(),
              hub->giantAddition_btn.get(), hub->btnSuperCard.get()})
            EXPECT_EQ(button->interactable(), button != tab.button);
    }
    // The tutorial finds the tab buttons by name.
    EXPECT_NE(hub->transform()->Find("Tabs/giantList_btn"), nullptr);
    // Renaming or moving this object would break a lookup by path even though the hub itself kept
    // working.
    EXPECT_NE(hub->transform()->Find("Tabs/giantGroup_btn"), nullptr);
}

// The hub opens over the main screen, whose bottom bar stays in front: every tab lies wholly
// above that bar, so all of it can be pressed.
TEST_F(UI_Giant, TheTabsLieAboveTheMainScreensBottomBar) {
    ASSERT_NE(OpenHub(), nullptr);
    // Created under the hub's own parent, so the corners of both are measured on the same canvas.
    engine::GameObject* main =
        engine::PrefabLoader::Instantiate("Prefabs/UI/UI_Main", hub->transform()->parent());
    ASSERT_NE(main, nullptr);
    auto* bar = main->transform()->Find("BottomBar");
    ASSERT_NE(bar, nullptr);
    Frames(1);
    // World corners start at the bottom left and go clockwise, so index 0 gives the bottom edge
    // and index 1 the top edge.
    const auto barCorners = bar->gameObject()->transformAs<engine::RectTransform>()->GetWorldCorners();
    for (engine::Button* tab : {hub->card_btn.get(), hub->giantList_btn.get(), hub->giantGroup_btn.get(),
                                hub->giantAddition_btn.get(), hub->btnSuperCard.get()}) {
        SCOPED_TRACE(tab->gameObject()->name());
        const auto corners = tab->gameObject()->transformAs<engine::RectTransform>()->GetWorldCorners();
        // Equal heights pass: a tab may touch the bar but not reach below its top.
        EXPECT_GE(corners[0].y, barCorners[1].y) << "the tab's bottom edge clears the bar's top";
    }
    // Removed at once so that the main screen does not stay behind for the teardown.
    engine::Object::DestroyImmediate(main);
}

TEST_F(UI_Giant, TheTabRedDotsFollowTheRecord) {
    Own("1", 1);
    // Three separate marks are prepared here: a new giant for the list, a locked group for the
    // groups, and a god card that is not new.
    cards().unlockNewGiant = true;
    cards().lockedGroup = {"4"};
    cards().SuperCardDict.insert_or_assign("1", SCard_New("1"));
    // Far above any daily allowance, so no free single draw can be left.
    cards().singleDrawCount = 99;
    ASSERT_NE(OpenHub(), nullptr);
    EXPECT_FALSE(Dot(hub->card_btn)) << "no free single draw left today";
    EXPECT_TRUE(Dot(hub->giantList_btn));
    EXPECT_TRUE(Dot(hub->giantGroup_btn));
    EXPECT_TRUE(Dot(hub->giantAddition_btn)) << "an unseated giant for an empty slot";
    // Holding a god card is not enough for the dot; it appears once isNew is set below.
    EXPECT_FALSE(Dot(hub->btnSuperCard));

    cards().SuperCardDict["1"].isNew = true;
    cards().lockedGroup.clear();
    cards().singleDrawCount = 0;
    // Called directly, since the record was changed behind the hub's back and the timed refresh
    // has not run.
    hub->RefreshRedPoint();
    EXPECT_TRUE(Dot(hub->btnSuperCard));
    EXPECT_TRUE(Dot(hub->card_btn)) << "a free single draw is open";
    EXPECT_FALSE(Dot(hub->giantGroup_btn));

    // Opening the list clears the new-giant mark for good.
    hub->OnGiantListButtonDown();
    // The flag in the record is cleared and not just the dot, so a later refresh does not bring it
    // back.
    EXPECT_FALSE(cards().unlockNewGiant);
    EXPECT_FALSE(Dot(hub->giantList_btn));

    // The giant is still unseated and the slots are still empty; the epoch alone takes the dot
    // away.
    record().epoch = 2;
    hub->RefreshRedPoint();
    EXPECT_FALSE(Dot(hub->giantAddition_btn)) << "hidden below epoch 3";
}

TEST_F(UI_Giant, TheMinisterTabOpensFromTheBronzeAgeOrItsUnlock) {
    Own("1", 1);
    record().epoch = 2;
    ASSERT_NE(OpenHub(), nullptr);
    // Moves off the draw tab first, so that "the tab stays" is tested on a page that was chosen
    // and not on the default one.
    hub->OnGiantListButtonDown();
    hub->giantAddition_btn->onClick().Invoke();
    EXPECT_TRUE(Shown(hub->giantListPage)) << "the tab stays";
    EXPECT_FALSE(Shown(hub->giantAdditionPage));
    // One popup, no more: the press is answered once.
    ASSERT_EQ(Utils::popupsList.size(), 1u);
    EXPECT_EQ(PopupText(0), "进入青铜时代解锁伟人官职");

    // The unlock flag is tried alone, with the epoch still at 2; further down the epoch is tried
    // alone, with the flag off.
    record().unlockGiantAddition = true;
    hub->giantAddition_btn->onClick().Invoke();
    EXPECT_TRUE(Shown(hub->giantAdditionPage));
    EXPECT_FALSE(Dot(hub->giantAddition_btn)) << "no dot in epoch 2";

    record().unlockGiantAddition = false;
    record().epoch = 3;
    // Leaves the minister tab first, because the button of an open tab cannot be used to show that
    // it opens.
    hub->OnGiantListButtonDown();
    hub->giantAddition_btn->onClick().Invoke();
    EXPECT_TRUE(Shown(hub->giantAdditionPage));
    EXPECT_TRUE(Dot(hub->giantAddition_btn));
    Frames(2);
    cardscreens::Shot("UI_Giant_Addition");
}

// Before the Bronze Age a player pressing the minister tab where it is drawn reads the answer in
// every language: a toast in front of every screen, its whole sentence inside its box.
TEST_F(UI_Giant, TheLockedMinisterTabAnswersAPlayersPressWithAWholeToastInFront) {
    // Set before the hub opens, and no unlock flag is given, so the tab is locked in every
    // language of the loop.
    record().epoch = 1;
    ASSERT_NE(OpenHub(), nullptr);
    for (Language language : {Language::ZH_CN, Language::EN, Language::KO, Language::JA}) {
        SCOPED_TRACE(static_cast<int>(language));
        LocalizationManager::Instance()->TransLanguage(language);
        // Without this the toast of the previous language would still be counted in the size check
        // below.
        Utils::ClearAllPopups();
        Frames(2);
        // Presses at the place where the tab is drawn instead of invoking its handler, so an
        // object lying over the tab would make the step fail.
        ASSERT_TRUE(testsupport::PressWhereDrawn(hub->giantAddition_btn->gameObject()))
            << "the tab is uncovered";
        Frames(1);
        ASSERT_EQ(Utils::popupsList.size(), 1u);
        engine::GameObject* toast = Utils::popupsList[0].get();
        ASSERT_NE(toast, nullptr);
        EXPECT_TRUE(toast->activeInHierarchy());
        engine::Transform* canvas = UIMgr::Instance()->UIRoot->transform();
        EXPECT_EQ(toast->transform()->parent(), canvas);
        // Later siblings are drawn over earlier ones, so the last index is the front. With six
        // children the toast has to be at index 5.
        EXPECT_EQ(toast->transform()->GetSiblingIndex(), canvas->childCount() - 1) << "drawn in front";
        auto* text = toast->GetComponentInChildren<engine::Text>(true);
        ASSERT_NE(text, nullptr);
        // Compared with the looked-up word for the current language; the check for empty text
        // below catches a language whose entry is blank.
        EXPECT_EQ(text->text(), LocalizationHelper::GetWord("进入青铜时代解锁伟人官职"));
        EXPECT_FALSE(text->text().empty());
        const engine::Rect box = text->gameObject()->transformAs<engine::RectTransform>()->rect();
        // The height that the wrapped text asks for must fit its box. A translation that needs one
        // more line than the box holds fails here.
        EXPECT_LE(text->preferredHeight(), box.height) << "no line of \"" << text->text() << "\" is cut";
        EXPECT_FALSE(Shown(hub->giantAdditionPage));
        if (language == Language::EN) cardscreens::Shot("UI_Giant_MinisterLocked");
    }
    // The language lives in a singleton, so it is put back for the tests that follow.
    LocalizationManager::Instance()->TransLanguage(Language::ZH_CN);
}

TEST_F(UI_Giant, TheTimedRefreshRunsOnceASecondOfRealTime) {
    ASSERT_NE(OpenHub(), nullptr);
    // Lets the hub run once before the mark is set, so the timing below starts from a refresh that
    // has already happened.
    Frames(1);
    EXPECT_FALSE(Dot(hub->giantList_btn));
    cards().unlockNewGiant = true;
    // 30 frames of 1/60 second make 0.5 seconds, which is short of the one-second interval.
    Frames(30, 1.0 / 60.0);
    EXPECT_FALSE(Dot(hub->giantList_btn)) << "half a second";
    // 40 more frames bring the total to 70, about 1.17 seconds, so exactly one interval has
    // passed.
    Frames(40, 1.0 / 60.0);
    EXPECT_TRUE(Dot(hub->giantList_btn));
}

TEST_F(UI_Giant, TheUserInfoSyncAndANewGiantRefreshTheOpenHub) {
    ASSERT_NE(OpenHub(), nullptr);
    // A last refresh far in the future keeps the timer from firing, so a dot can only come from
    // the gain of the giant.
    hub->lastRefreshTime = 1e9;  // no timed refresh in between
    cards().lockedGroup = {"1"};
    // The group dot is expected as well, although only a giant was gained: the whole set of dots
    // is refreshed, and the locked group set above shows up with it.
    CardManager::Instance()->GainNewCard("3", "test", false);
    EXPECT_TRUE(Dot(hub->giantList_btn));
    EXPECT_TRUE(Dot(hub->giantGroup_btn));
}

// OpenList goes through the tab button's handler, so the list is filled by the normal showing
// step, and it returns after Settle with both grids complete. It returns null when the hub cannot
// be opened.
class UI_GiantList : public HubFixture {
protected:
    ::UI_GiantList* OpenList() {
        if (!OpenHub()) return nullptr;
        hub->OnGiantListButtonDown();
        Settle();
        return hub->giantList.get();
    }
};

TEST_F(UI_GiantList, TheThreeSortsAreStable) {
    // Record order 5, 1, 2, 3: giants 5 and 1 are both R, star 1, function 1.
    Own("5", 1);
    // Owned after 5 although its id is smaller: a sort that falls back on ids instead of keeping
    // the order would put 1 first.
    Own("1", 1);
    Own("2", 3);
    Own("3", 1);
    const std::vector<std::string> owned = cards().giants();
    // Giant 3 is rarer than 2, and 2 is rarer than the two R giants; 5 stays before 1 as in the
    // record.
    EXPECT_EQ(::UI_GiantList::SortByRarity(owned), (std::vector<std::string>{"3", "2", "5", "1"}));
    // Giant 2 leads with star 3. The other three tie at star 1 and fall back on rarity, which puts
    // 3 before 5 and 1.
    EXPECT_EQ(::UI_GiantList::SortByLevel(owned), (std::vector<std::string>{"2", "3", "5", "1"}));
    // Functions are 1, 1, 2 and 3 for giants 5, 1, 2 and 3, so the lowest function comes first.
    EXPECT_EQ(::UI_GiantList::SortByFunc(owned), (std::vector<std::string>{"5", "1", "2", "3"}));
    // Not owned: stars are all 0, so equal functions keep ascending ids.
    EXPECT_EQ(::UI_GiantList::SortByFunc({"9", "10", "13", "14", "17"}),
              (std::vector<std::string>{"9", "13", "17", "10", "14"}));
    EXPECT_EQ(::UI_GiantList::GetTindelLevel("2"), 3);
    // A giant that is not owned reads as level 0 instead of failing.
    EXPECT_EQ(::UI_GiantList::GetTindelLevel("4"), 0);
}

TEST_F(UI_GiantList, ShowingFillsBothGridsInTheStoredSort) {
    Own("5", 1);
    Own("1", 1);
    Own("2", 3);
    cards().giantPoint = 123;
    // 2 selects the sort by star; the pressed star button in the next test stores the same number.
    cards().sortType = 2;
    ::UI_GiantList* list = OpenList();
    ASSERT_NE(list, nullptr);
    // Giant 2 has star 3; 5 and 1 tie in star and rarity and keep the order in which they were
    // gained.
    EXPECT_EQ(Ids(list->ownCardList), (std::vector<std::string>{"2", "5", "1"}));
    const std::vector<std::string> unOwned = Ids(list->unOwnCardList);
    // The two grids split the table: all giants less the three owned ones.
    ASSERT_EQ(unOwned.size(), ::CardUtils::Instance()->GetGiantCards().size() - 3);
    EXPECT_EQ(unOwned.front(), "4") << "all at star 0, so the rarest first: SSSR 4";
    EXPECT_EQ(list->giantPoint_txt->text(), "伟Tindel点：123");
    // The selected sort: its label and arrow white, the others black, the bar's picture its own.
    auto colour = [](engine::Button* button, const char* child) {
        auto* g = button->transform()->Find(child)->gameObject()->GetComponent<engine::Graphic>();
        return g->color();
    };
    EXPECT_EQ(colour(list->sortByStar_btn.get(), "txt"), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(colour(list->sortByStar_btn.get(), "Arrow_img"), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(colour(list->sortByRarity_btn.get(), "txt"), engine::Color(0, 0, 0, 1));
    EXPECT_EQ(colour(list->sortByFunc_btn.get(), "Arrow_img"), engine::Color(0, 0, 0, 1));
    // The bar is the parent shared by the sort buttons. Its picture is sprites[sortType - 1], so
    // sort 2 shows index 1.
    auto* bar = list->sortByStar_btn->transform()->parent()->gameObject()->GetComponent<engine::Image>();
    ASSERT_EQ(list->sprites.size(), 3u);
    EXPECT_EQ(bar->sprite(), list->sprites[1]);
    EXPECT_FALSE(Shown(list->propPackage_btn)) << "no props held";
    cardscreens::Shot("UI_Giant_List");
}

TEST_F(UI_GiantList, PressingTheSelectedSortDoesNothingAndShowingSortsAgain) {
    Own("1", 1);
    Own("2", 1);
    ::UI_GiantList* list = OpenList();
    ASSERT_NE(list, nullptr);
    // No sort was stored, so the rarity order applies: giant 2 has the higher rarity and stands
    // first.
    ASSERT_EQ(Ids(list->ownCardList), (std::vector<std::string>{"2", "1"}));
    cards().giantStar["1"] = 3;
    list->sortByRarity_btn->onClick().Invoke();
    Settle();
    EXPECT_EQ(Ids(list->ownCardList), (std::vector<std::string>{"2", "1"})) << "the selected sort";

    list->sortByStar_btn->onClick().Invoke();
    Settle();
    // Giant 1 now has star 3 against star 1 for giant 2, so the order turns round.
    EXPECT_EQ(Ids(list->ownCardList), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(cards().sortType, 2);

    // Raises giant 2 to star 4, above the 3 of giant 1. Nothing is sorted yet; leaving the tab and
    // coming back is what applies it.
    cards().giantStar["2"] = 4;
    hub->OnGiantGroupButtonDown();
    hub->OnGiantListButtonDown();
    Settle();
    EXPECT_EQ(Ids(list->ownCardList), (std::vector<std::string>{"2", "1"})) << "shown again, sorted again";
}

TEST_F(UI_GiantList, AGridOfFiveFillsOverFourFrames) {
    ::UI_GiantList* list = OpenList();
    ASSERT_NE(list, nullptr);
    // With no pooled items, the list grows by one for each item made, so its size shows the pace
    // of the filling.
    ASSERT_TRUE(list->ownCardList.empty()) << "no owned giant";
    bool finished = false;
    // Starts the fill by hand with five ids, which need not be owned, and with a callback that
    // marks the end.
    list->StartCoroutine(list->SpawnTindelList({"1", "2", "3", "4", "5"}, true, [&] { finished = true; }));
    // Sampled before any frame runs: the coroutine makes its first item at once, up to its first
    // wait.
    std::vector<size_t> made{list->ownCardList.size()};
    for (int frame = 0; frame < 3; ++frame) {
        Frames(1);
        made.push_back(list->ownCardList.size());
    }
    // {0}, {1, 2}, {3}, {4}, then one more wait before the finish.
    EXPECT_EQ(made, (std::vector<size_t>{1, 3, 4, 5}));
    // All five items exist after the third frame. The fourth passes without the callback, and the
    // fifth brings it.
    Frames(1);
    EXPECT_FALSE(finished);
    Frames(1);
    EXPECT_TRUE(finished);
    EXPECT_EQ(Ids(list->ownCardList), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

TEST_F(UI_GiantList, NoOwnedGiantHidesEveryOwnedItem) {
    Own("1", 1);
    Own("2", 1);
    ::UI_GiantList* list = OpenList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->ownCardList.size(), 2u);
    // Clears ownership behind the list's back; the Refresh below is what makes the grid notice.
    cards().giantStar.clear();
    list->Refresh();
    Settle();
    EXPECT_TRUE(Ids(list->ownCardList).empty());
    EXPECT_EQ(list->ownCardList.size(), 2u) << "pooled, never destroyed";
    // Giants that are no longer owned move to the other grid, which now holds the whole table.
    EXPECT_EQ(Ids(list->unOwnCardList).size(), ::CardUtils::Instance()->GetGiantCards().size());
}

// Mended: the second fill stops the first, so the grid ends in the order pressed last.
TEST_F(UI_GiantList, ASecondSortWhileFillingEndsInItsOwnOrder) {
    // Stars run 2, 3, 1 and repeat, so the sorts by star, function and rarity give different
    // orders for these twelve giants.
    for (int n = 1; n <= 12; ++n) Own(std::to_string(n), 1 + n % 3);
    ::UI_GiantList* list = OpenList();
    ASSERT_NE(list, nullptr);
    list->OnSortByStarButtonDown(false);
    // Two frames are too few for a grid of twelve, so the next sort starts while this fill is
    // under way. The single frame further down does the same to the second fill.
    Frames(2);
    list->OnSortByFuncButtonDown(false);
    Frames(1);
    list->OnSortByRarityButtonDown(false);
    Settle();
    // Compared with the sort function's own result, so items left over from a stopped fill would
    // show as a wrong or doubled id.
    EXPECT_EQ(Ids(list->ownCardList), ::UI_GiantList::SortByRarity(cards().giants()));
    std::vector<std::string> unOwned;
    std::vector<std::string> owned;
    // Splits the table into owned and unowned ids through its two output arguments; only the
    // second is needed, because the owned order was checked above.
    list->GetTindelList(owned, unOwned);
    EXPECT_EQ(Ids(list->unOwnCardList), ::UI_GiantList::SortByRarity(unOwned));
}

// Mended: a stored sort outside 1–3 shows the rarity order with a warning, not an empty list.
TEST_F(UI_GiantList, AForeignSortTypeReadsAsRarity) {
    Own("1", 1);
    Own("2", 1);
    cards().sortType = 7;
    // Empties the log first, so the warning found below must come from opening the list.
    Debug::ClearCapture();
    ::UI_GiantList* list = OpenList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Ids(list->ownCardList), (std::vector<std::string>{"2", "1"}));
    EXPECT_TRUE(Debug::CaptureContains("sortType 7 reads as 1", LogType::Warning));
    // The foreign value is replaced in the record too, so the next opening starts from a valid
    // sort.
    EXPECT_EQ(cards().sortType, 1);
}

class UI_GiantGroup : public HubFixture {};

TEST_F(UI_GiantGroup, ACompleteLockedGroupActivatesInBothRowKinds) {
    // Group 3 {11–14} has its own row kind, group 2 {6, 7, 8} the row of three.
    for (const char* id : {"11", "12", "13", "14", "6", "7", "8"}) Own(id, 1);
    // Listed in both collections: the groups are complete but still wait for the player to
    // activate them.
    cards().group = {"3", "2"};
    cards().lockedGroup = {"3", "2"};
    // Builds the addition lists from this record before the hub opens, so the counts taken below
    // start from a settled state.
    CardManager::Instance()->CalcAllAddition();
    ASSERT_NE(OpenHub(), nullptr);
    hub->giantGroup_btn->onClick().Invoke();
    engine::Transform* rows = hub->giantGroup->giantGroup_Content.get();
    ASSERT_EQ(rows->childCount(), static_cast<int>(::CardUtils::Instance()->GetCardGroups().size()));
    // Rows follow the table's order from index 0, so group 3 is child 2 and group 2 is child 1.
    auto* pair = rows->GetChild(2)->gameObject()->GetComponent<::UI_GiantGroupItem>();
    auto* three = rows->GetChild(1)->gameObject()->GetComponent<::UI_GiantGroupItem2>();
    ASSERT_NE(pair, nullptr);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(pair->content->childCount(), 4);
    Frames(2);
    cardscreens::Shot("UI_Giant_Group");

    // Both row kinds are handled through their common base, so the same steps and checks apply to
    // each.
    for (GiantGroupRow* row : std::vector<GiantGroupRow*>{pair, three}) {
        SCOPED_TRACE(row->CurGroupId());
        EXPECT_EQ(row->isActivate_txt->text(), "<color=#FFFFFF>未激活</color>");
        EXPECT_TRUE(Shown(row->btnUnlock));
        EXPECT_FALSE(Shown(row->objDes));
        EXPECT_EQ(row->name_img->sprite(), row->nameFrame_lock);
        const EffectType type =
            *::CardUtils::Instance()->GetCardGroupByID(row->CurGroupId())->Skills[0].GetSkillType();
        // Taken for the effect type of this group's first skill, just before the press.
        const size_t before = CardManager::Instance()->GetAdditionList(type).size();
        row->btnUnlock->onClick().Invoke();
        EXPECT_EQ(row->isActivate_txt->text(), "<color=#000000>已激活</color>");
        EXPECT_FALSE(Shown(row->btnUnlock));
        EXPECT_TRUE(Shown(row->objDes));
        EXPECT_EQ(row->name_img->sprite(), row->nameFrame_unlock);
        // Activation has to leave the record as well as the row, or the group would appear locked
        // again at the next showing.
        EXPECT_EQ(std::count(cards().lockedGroup.begin(), cards().lockedGroup.end(), row->CurGroupId()), 0);
        const auto after = CardManager::Instance()->GetAdditionList(type);
        // Exactly one addition more, and the check below makes sure that it carries this group's
        // id. Two more would mean that the effect was applied twice.
        EXPECT_EQ(after.size(), before + 1);
        EXPECT_TRUE(std::any_of(after.begin(), after.end(),
                                [&](const AdditionData& a) { return a.groupId == row->CurGroupId(); }));
    }
    // The two row kinds keep their frame differently, one as a texture and the other as a sprite,
    // so the check cannot sit in the shared loop.
    EXPECT_EQ(pair->frame_img->texture(), pair->frame_unlock);
    EXPECT_EQ(three->frame_img->sprite(), three->frame_unlock);
}

TEST_F(UI_GiantGroup, MembersShowTheirPlusMarksByRowKind) {
    Own("1", 2);
    // One member of group 2 is owned and the other two are not, so the marks in that row can be
    // seen not to depend on owning the giant.
    Own("7", 1);
    ASSERT_NE(OpenHub(), nullptr);
    hub->OnGiantGroupButtonDown();
    engine::Transform* rows = hub->giantGroup->giantGroup_Content.get();
    auto* pair = rows->GetChild(0)->gameObject()->GetComponent<::UI_GiantGroupItem>();
    auto* three = rows->GetChild(1)->gameObject()->GetComponent<::UI_GiantGroupItem2>();
    ASSERT_EQ(pair->content->childCount(), 2);
    auto member = [&](int k) { return pair->content->GetChild(k)->gameObject()->GetComponent<::ItemCard>(); };
    EXPECT_TRUE(Shown(member(0)->add_img));
    EXPECT_FALSE(Shown(member(1)->add_img)) << "the last member";
    EXPECT_FALSE(Shown(member(0)->cardStar)) << "owned members show no stars";
    // Members that are not owned are faded instead of hidden, so the player sees what the group
    // still lacks.
    EXPECT_FLOAT_EQ(member(1)->canvasGroup->alpha(), 0.3f) << "giant 2 is not owned";
    EXPECT_FALSE(Shown(pair->btnUnlock));
    EXPECT_EQ(pair->isActivate_txt->text(), "<color=#FFFFFF>未激活</color>");
    ASSERT_EQ(three->giantItem_go.size(), 3u);
    // In the row of three the mark stands on the first member alone: giant 6 has it without being
    // owned, and giant 7 lacks it although it is owned.
    EXPECT_TRUE(Shown(three->giantItem_go[0]->add_img));
    EXPECT_FALSE(Shown(three->giantItem_go[1]->add_img));
    EXPECT_FALSE(Shown(three->giantItem_go[2]->add_img));
    EXPECT_EQ(three->giantItem_go[1]->CurGiantId(), "7");
}

class UI_GiantAddition : public HubFixture {};

TEST_F(UI_GiantAddition, SlotsStandAtTheirTablePlacesAndSpreadOnTallCanvases) {
    ASSERT_NE(OpenHub(), nullptr);
    const auto& table = ::CardUtils::Instance()->Settings().slotConfig;
    for (float height : {1334.0f, 1500.0f}) {
        SCOPED_TRACE(height);
        // Set before the page is shown, because the slots are placed during that step.
        UIMgr::Instance()->canvasHeight = height;
        hub->OnGiantAdditionButtonDown();
        ::UI_GiantAddition* page = hub->giantAddition.get();
        ASSERT_EQ(page->tempList.size(), 10u);
        // The limit is 1334 x 1.05 = 1400.7. A height of 1334 gives no shift, and 1500 gives 60 x
        // 1500 / 1334, about 67.5.
        const float shift = height > 1334 * 1.05f ? 60 * height / 1334 : 0;
        for (int i = 1; i <= 10; ++i) {
            ::UI_CardSlot* slot = page->tempList[static_cast<size_t>(i - 1)].get();
            EXPECT_EQ(slot->gameObject()->name(), "CardSlot" + std::to_string(i));
            EXPECT_EQ(slot->IndustryIndex(), i);
            // Slots 1 to 3 move up and 8 to 10 move down by the same amount, while 4 to 7 stay at
            // their table places.
            const float dy = i <= 3 ? shift : (i >= 8 ? -shift : 0);
            EXPECT_FLOAT_EQ(slot->transform()->localPosition().x,
                            table[static_cast<size_t>(i - 1)].slotPos[0]);
            EXPECT_FLOAT_EQ(slot->transform()->localPosition().y,
                            table[static_cast<size_t>(i - 1)].slotPos[1] + dy);
        }
        if (height > 1400) {
            EXPECT_NEAR(shift, 67.5, 0.1);
        }
        // Leaves the page so that the next height is applied by a new showing.
        hub->OnCardButtonDown();
    }
}

// Slot numbers run from 1 to 10 as in the record, while tempList starts at 0. The helper needs the
// minister page to have been shown, since that fills the list.
class UI_CardSlot : public HubFixture {
protected:
    ::UI_CardSlot* Slot(int i) { return hub->giantAddition->tempList[static_cast<size_t>(i - 1)].get(); }
};

TEST_F(UI_CardSlot, AFreshRecordShowsTenEmptySlots) {
    ASSERT_NE(OpenHub(), nullptr);
    hub->OnGiantAdditionButtonDown();
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        ::UI_CardSlot* slot = Slot(i);
        EXPECT_EQ(slot->rate_txt->text(), "x");
        EXPECT_TRUE(Shown(slot->add_img));
        EXPECT_TRUE(Shown(slot->slotIcon_img));
        EXPECT_FALSE(Shown(slot->card_go));
        EXPECT_FALSE(Shown(slot->redPoint)) << "no giant owned";
    }
    // The record starts without seats, and showing the page leaves an entry for each of the ten
    // slots.
    EXPECT_EQ(cards().slotDict.size(), 10u);
    EXPECT_EQ(Slot(1)->title_txt->text(), "人口大臣");
    EXPECT_EQ(Slot(1)->type_txt->text(), "提升人口产出");

    Own("1", 1);
    hub->giantAddition->Refresh();
    // A single unseated giant lights all ten dots, because it could take any of the empty slots.
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(Shown(Slot(i)->redPoint)) << i;
}

TEST_F(UI_CardSlot, ASeatedSlotShowsItsGiantAndRateAndItsClickOpensTheChoosePage) {
    Own("1", 1);
    cards().GetSlotGiantId("1");
    // Seats the giant directly in the record, before the hub opens, so the slot is built with it
    // from the start.
    cards().slotDict["4"] = "1";
    ASSERT_NE(OpenHub(), nullptr);
    hub->OnGiantAdditionButtonDown();
    ::UI_CardSlot* slot = Slot(4);
    EXPECT_TRUE(Shown(slot->card_go));
    EXPECT_FALSE(Shown(slot->add_img));
    EXPECT_FALSE(Shown(slot->slotIcon_img));
    EXPECT_EQ(slot->name_txt->text(), ::CardUtils::Instance()->GetCardByID("1", false)->GetCardName());
    EXPECT_EQ(slot->rate_txt->text(),
              "x" + Utils::GetNumberString(BigNumber(::SlotUtils::GetSlotRate("1", 4)), 1));
    // The line above follows the rate function wherever it goes; this one pins the number that the
    // player reads.
    EXPECT_EQ(slot->rate_txt->text(), "x1.1");
    EXPECT_FALSE(Shown(slot->redPoint)) << "the only giant sits here";

    ::UI_ChooseAdditionGiantPage* page = hub->giantAddition->chooseAdditionGiantPage.get();
    EXPECT_FALSE(page->gameObject()->activeSelf());
    slot->cardSlot_btn->onClick().Invoke();
    EXPECT_TRUE(page->gameObject()->activeSelf());
    // The page takes over the number of the clicked slot, which decides both its title and where a
    // chosen giant is seated.
    EXPECT_EQ(page->IndustryIndex(), 4);
    EXPECT_EQ(page->title_txt->text(), "交通大臣");
    ASSERT_EQ(page->tempList.size(), 1u);
    // This mark means that the giant sits in the slot being filled; a giant seated elsewhere gets
    // checkmark0_img instead.
    EXPECT_TRUE(Shown(page->tempList[0]->checkmark1_img));
}

class UI_ChooseAdditionGiantPage : public HubFixture {
protected:
    ::UI_ChooseAdditionGiantPage* Choose(int slot) {
        // Opens the page through the slot's own click handler. The same page object is returned
        // each time with its rows brought up to date, so row pointers from an earlier call should
        // not be kept.
        hub->giantAddition->tempList[static_cast<size_t>(slot - 1)]->OnCardSlotButtonDown();
        return hub->giantAddition->chooseAdditionGiantPage.get();
    }
    // Gives the order of the page's own list, while ShownOrder below gives the order in the
    // hierarchy that the player sees. They are compared separately because sorting one does not
    // move the other.
    static std::vector<std::string> Rows(::UI_ChooseAdditionGiantPage* page) {
        std::vector<std::string> ids;
        for (const auto& row : page->tempList) ids.push_back(row->CurGiantId());
        return ids;
    }
    static std::vector<std::string> ShownOrder(::UI_ChooseAdditionGiantPage* page) {
        std::vector<std::string> ids;
        for (int i = 0; i < page->content->childCount(); ++i)
            ids.push_back(page->content->GetChild(i)
                              ->gameObject()
                              ->GetComponent<::UI_GiantItem_Addition>()
                              ->CurGiantId());
        return ids;
    }
    // Returns the first row with a dot, or -1 when no row has one.
    static int DotRow(::UI_ChooseAdditionGiantPage* page) {
        for (size_t i = 0; i < page->tempList.size(); ++i)
            if (page->tempList[i]->redPoint->activeSelf()) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(UI_ChooseAdditionGiantPage, RowsSortByRateKeepingTiesAndTheDotFallsOnTheFirstFreeRow) {
    // 1 and 5 are both R at star 1 with no minister skill: equal rates, kept in record order.
    Own("5", 1);
    // Gained after 5, so keeping ties means 5 before 1; a sort by id would turn them round.
    Own("1", 1);
    Own("2", 2);
    Own("30", 1);
    ASSERT_NE(OpenHub(), nullptr);
    hub->OnGiantAdditionButtonDown();
    ::UI_ChooseAdditionGiantPage* page = Choose(1);
    std::vector<std::string> expected = cards().giants();
    // Builds the expected order with the same rate function and a stable sort, highest rate first,
    // so equal rates keep the order of the record.
    std::stable_sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
        return ::SlotUtils::GetSlotRate(a, 1) > ::SlotUtils::GetSlotRate(b, 1);
    });
    EXPECT_EQ(Rows(page), expected);
    EXPECT_EQ(ShownOrder(page), expected) << "sibling order follows the list";
    auto five = std::find(expected.begin(), expected.end(), "5");
    // Confirms that the tie really stands side by side in the expected order, without which the
    // test would not show that ties are kept.
    ASSERT_TRUE(five + 1 != expected.end() && *(five + 1) == "1");
    EXPECT_EQ(DotRow(page), 0) << "an empty slot: the first row";
    EXPECT_EQ(page->tempList[0]->rate_txt->text(), ::UI_CardSlot::RateText(expected[0], 1));
    EXPECT_EQ(page->tempList[0]->name_txt->text(),
              ::CardUtils::Instance()->GetCardByID(expected[0], false)->GetCardName());
    Frames(2);
    cardscreens::Shot("UI_ChooseAdditionGiantPage");

    // Seat the last row: the dot goes to the first unseated row above it; seat the first: none.
    page->tempList.back()->SelectGiant();
    // Choosing a giant closes the page, so it is opened again to have the marks and the dot worked
    // out anew.
    page = Choose(1);
    EXPECT_EQ(DotRow(page), 0);
    EXPECT_TRUE(Shown(page->tempList.back()->checkmark1_img));
    page->tempList.front()->SelectGiant();
    page = Choose(1);
    // The first row has the highest rate, so once it is seated here no unseated row stands above
    // it and no dot is due.
    EXPECT_EQ(DotRow(page), -1);
    // A giant in another slot is marked and never gets the dot.
    page = Choose(2);
    // The first row's giant sits in slot 1, so on slot 2's page it has the other mark and the dot
    // moves on to index 1.
    EXPECT_TRUE(Shown(page->tempList[0]->checkmark0_img));
    EXPECT_EQ(DotRow(page), 1);
}

TEST_F(UI_ChooseAdditionGiantPage, SeatingMovesReplacesAndEmpties) {
    Own("1", 1);
    Own("5", 1);
    ASSERT_NE(OpenHub(), nullptr);
    hub->OnGiantAdditionButtonDown();
    // Opens the slot's page, taps the row of the given giant and checks that the tap closed the
    // page. An id that has no row would leave the page open and fail there.
    auto pick = [&](int slot, const std::string& id) {
        ::UI_ChooseAdditionGiantPage* page = Choose(slot);
        for (const auto& row : page->tempList)
            if (row->CurGiantId() == id) row->giant_btn->onClick().Invoke();
        EXPECT_FALSE(page->gameObject()->activeSelf());
    };
    pick(1, "1");
    EXPECT_EQ(cards().slotDict["1"], "1");
    EXPECT_EQ(hub->giantAddition->tempList[0]->rate_txt->text(), "x1.1") << "the slots were rebuilt";
    pick(2, "1");
    // A giant holds one seat at a time: taking slot 2 empties slot 1, whose entry stays as an
    // empty string.
    EXPECT_EQ(cards().slotDict["1"], "") << "moved";
    EXPECT_EQ(cards().slotDict["2"], "1");
    pick(2, "5");
    EXPECT_EQ(cards().slotDict["2"], "5") << "replaced";
    // -1 means that giant 1, pushed out by giant 5, has no seat left.
    EXPECT_EQ(::SlotUtils::GetSlotIndex("1"), -1);
    pick(2, "5");
    // Tapping the giant that already sits in the slot removes it, so the same press both seats and
    // unseats.
    EXPECT_EQ(cards().slotDict["2"], "") << "a second tap empties";
    EXPECT_EQ(hub->giantAddition->tempList[1]->rate_txt->text(), "x");
}

TEST_F(UI_ChooseAdditionGiantPage, ShowingMovesToTheFrontAndScrollsToTheTop) {
    // Twenty rows make the list long enough for the scroll position to matter.
    for (int n = 1; n <= 20; ++n) Own(std::to_string(n), 1);
    ASSERT_NE(OpenHub(), nullptr);
    hub->OnGiantAdditionButtonDown();
    ::UI_ChooseAdditionGiantPage* page = Choose(3);
    Frames(2);
    // The scroll view sits two levels above the content, with one object in between.
    auto* scroll = page->content->parent()->parent()->gameObject()->GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // 0 is the bottom and 1 the top, so the list is left at its far end before the page closes.
    scroll->verticalNormalizedPosition(0);
    page->close_btn->onClick().Invoke();
    EXPECT_FALSE(page->gameObject()->activeSelf());
    // Puts the page behind its siblings, so reaching the last index below must be the work of
    // showing it again.
    page->transform()->SetAsFirstSibling();
    Choose(3);
    EXPECT_EQ(page->transform()->GetSiblingIndex(), page->transform()->parent()->childCount() - 1);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
}

}  // namespace giant_hub_test
