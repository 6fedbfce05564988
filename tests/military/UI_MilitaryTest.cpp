// The military screen and its pop-ups over the shipped tables: opened from the main screen by a
// click, the tabs by epoch and navy choice, the unlocked panel's iron line and buttons, the soldier
// cards with their level, bonus and animated lines, the bonus list, the evolve page and the iron
// offer's close paths.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleHelper.h"
#include "cards/AdditionData.h"
#include "cards/CardManager.h"
#include "core/BigNumber.h"
#include "core/Utils.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/player/GameTest.h"
#include "economy/GameManager.h"
#include "engine/core/Transform.h"
#include "engine/render/ScreenTestSupport.h"
#include "engine/ui/Text.h"
#include "hub/UI_Main.h"
#include "military/MilitaryData.h"
#include "military/MilitaryManager.h"
#include "military/MilitaryTindelItem.h"
#include "military/UI_IronBlockPanel.h"
#include "military/UI_Military.h"
#include "military/UI_Military_PanelLock.h"
#include "military/UI_Military_PanelUnlock.h"
#include "military/UI_Military_SoldierItem.h"
#include "military/UI_Military_TindelList.h"
#include "military/UI_SoldierEvolve.h"
#include "platform/ADHelper.h"
#include "platform/PlatformManager.h"
#include "shop/AdFreeManager.h"
#include "shop/Purchaser.h"
#include "support/GameServerFixture.h"
#include "support/MainScreenTest.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardPanel.h"

namespace ui_military_test {

// These numbers are the keys of CardManager's addition table. Effect() turns them into strings, so
// 7 files its entry under "7", and they must match the keys the cards read or a bonus never
// reaches a card.
constexpr int kEffectArmyHp = 6;
constexpr int kEffectArmyAtk = 7;
constexpr int kEffectUpgradeReduce = 9;
constexpr int kEffectArmyInitCD = 33;
constexpr int kEffectExtraLevels = 35;

std::string TextAt(engine::Component* owner, const char* path) {
    engine::Transform* child = owner ? owner->transform()->Find(path) : nullptr;
    auto* text = child ? child->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
}

// Reads the child's own active flag, not whether its parents are shown. A missing child counts as
// hidden, so false stands for both cases.
bool ShownAt(engine::Component* owner, const char* path) {
    engine::Transform* child = owner ? owner->transform()->Find(path) : nullptr;
    return child && child->gameObject()->activeSelf();
}

// Compares only the end of each requested path, so "LvUp1" matches whatever folder comes before
// it, while a name with something after it in the path does not match.
bool Played(const std::string& sound) {
    for (const SoundMgr::Request& r : SoundMgr::Played())
        if (r.path.ends_with(sound)) return true;
    return false;
}

// Shared base of the screen tests. They write straight into the player and military records held
// by root, then open or refresh the screen so that it picks the values up; the write by itself
// redraws nothing.
class MilitaryScreenTest : public uitest::MainScreenTest {
protected:
    void SetUp() override {
        SetUpRoot();
        OpenMain();
        // A fatal assertion inside OpenMain only leaves that function, so SetUp has to stop here
        // itself or it would go on to run frames without a main screen.
        if (HasFatalFailure()) return;
        Frames(2);
    }
    ::UI_Military* Open() {
        // Goes in through the main screen's bar, as a player does, then gives the screen three
        // frames to come up before looking for it. The result may be null, so the tests assert it
        // before use.
        Click(main->Bar_Military->gameObject());
        Frames(3);
        return ::UI_Military::FindOpen();
    }

    // Returned by reference, so an assignment through it changes the live record the managers work
    // on.
    PlayerData& player() { return *root->PlayerData; }
    ::MilitaryData& record() { return *root->MilitaryData; }
    static ::MilitaryManager& military() { return *::MilitaryManager::Instance(); }
    // The player and every type in that epoch (types 3 and 4 start at 2).
    void ReachEpoch(int epoch) {
        // Usually called before Open(), since the first tab's panel is built from these values.
        // With epoch 2 the four types all stand at 2, which also opens the last two tabs.
        player().epoch = epoch;
        for (int type = 1; type <= 4; ++type)
            record().soldierTypeEpochDict[std::to_string(type)] =
                std::max(epoch, ::MilitaryManager::StartEpoch(type));
    }
    // Appends one bonus entry for a soldier type. With the defaults it comes from card "12"; an
    // empty giant and a non-zero miracle make it a miracle's entry instead. Repeated calls add up
    // as separate entries. Call it before the cards are built, because a plain card writes its
    // lines once.
    static void Effect(int effect, int type, double coe, const std::string& giant = "12", int miracle = 0) {
        AdditionData e;
        e.fixedCoe = {type};
        e.coe = {coe};
        e.giantId = giant;
        e.miracleId = miracle;
        CardManager::Instance()->addition[std::to_string(effect)].push_back(e);
    }
    void MaxOut(const std::string& id) {
        // Sets the level directly, without paying iron or checking the upgrade condition. An open
        // panel shows it only after Refresh, and the tab markers after RefreshRDS.
        record().soldierLevelDict[id] = military().GetSoldierCsvConfigById(id)->maxLevel;
    }
    // Ids in the order the panel holds its cards, so a comparison checks both which soldiers are
    // shown and how they are sorted.
    static std::vector<std::string> CardIds(::UI_Military_PanelUnlock* panel) {
        std::vector<std::string> ids;
        for (auto& card : panel->tempList) ids.push_back(card->CurId);
        return ids;
    }
    static std::string Label(::UI_Military* screen, int type) {
        // Types count from 1 and the button list from 0: type 4 is read from index 3.
        return TextAt(screen->selectType_btn[static_cast<size_t>(type - 1)].get(), "SoldierType_txt");
    }
    static bool RedPoint(engine::Component* owner) { return ShownAt(owner, "RedPoint_img"); }
    // Which tabs show their marker, in tab order.
    static std::vector<bool> Marked(::UI_Military* screen) {
        // Collecting the four flags lets one comparison prove both that the right tab is marked
        // and that the others are not.
        std::vector<bool> marked;
        for (auto& tab : screen->selectType_btn) marked.push_back(ShownAt(tab.get(), "Selected"));
        return marked;
    }
};

// The fixture classes carry the screens' own names because TEST_F uses the class name as the suite
// name. Inside this namespace they hide the real classes, which is why the screens are written
// with a leading "::" throughout.
class UI_Military : public MilitaryScreenTest {};
class UI_Military_PanelUnlock : public MilitaryScreenTest {};
class UI_Military_SoldierItem : public MilitaryScreenTest {};
class UI_Military_TindelList : public MilitaryScreenTest {};
class UI_SoldierEvolve : public MilitaryScreenTest {};

TEST_F(UI_Military, TheMainScreenBarOpensItOnTheFirstTabAndEpochOneRefusesTheLastTwo) {
    ::UI_Military* screen = Open();
    ASSERT_NE(screen, nullptr) << "the military bar opens the screen";
    EXPECT_EQ(screen->CurSelectSoldierType, 1);
    ASSERT_EQ(screen->selectType_btn.size(), 4u);
    // The chosen tab's button is switched off, so it cannot be pressed a second time; the choice
    // of another tab switches it back on.
    EXPECT_FALSE(screen->selectType_btn[0]->interactable());
    EXPECT_EQ(Marked(screen), (std::vector<bool>{true, false, false, false}));
    Shot("UI_Military_Tab1");

    // Types 3 and 4 start at epoch 2 and the player is still in epoch 1, so both clicks must be
    // refused and leave type 1 selected.
    for (int tab : {3, 4}) {
        // Cleared on each pass, so what is left after the loop comes from the click on tab 4
        // alone.
        Utils::popupsList.clear();
        screen->selectType_btn[static_cast<size_t>(tab - 1)]->onClick().Invoke();
        EXPECT_EQ(screen->CurSelectSoldierType, 1) << tab;
        EXPECT_FALSE(RedPoint(screen->selectType_btn[static_cast<size_t>(tab - 1)].get())) << tab;
    }
    ASSERT_FALSE(Utils::popupsList.empty());
    auto* text = Utils::popupsList.back()->GetComponentInChildren<engine::Text>(true);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "进入青铜时代解锁该兵种") << "the epoch that opens them, not the player's own";

    EXPECT_EQ(Marked(screen), (std::vector<bool>{true, false, false, false}))
        << "a refused tab takes no marker";

    // The counterpart to the refusals: type 2 is open from epoch 1, so the marker moves and the
    // first button can be pressed again.
    screen->selectType_btn[1]->onClick().Invoke();
    EXPECT_EQ(screen->CurSelectSoldierType, 2);
    EXPECT_TRUE(screen->selectType_btn[0]->interactable());
    EXPECT_EQ(Marked(screen), (std::vector<bool>{false, true, false, false}));
}

// The tutorial finds the panel and the next epoch's row by position, the iron icon and the card
// by name and child index.
TEST_F(UI_Military, TheColumnHoldsTheTitleRowsWithThePanelUnderItsEpoch) {
    ::UI_Military* screen = Open();
    ASSERT_NE(screen, nullptr);
    engine::RectTransform* content = screen->content.get();
    // Child order is template, row of epoch 1, panel, row of epoch 2, and so on. The panel
    // therefore sits at the selected type's epoch plus 1, here 1 + 1 = 2.
    EXPECT_FALSE(content->GetChild(0)->gameObject()->activeSelf()) << "child 0 is the hidden template";
    EXPECT_EQ(content->GetChild(2)->gameObject()->GetComponent<::UI_Military_PanelUnlock>(),
              screen->panelUnlock.get());
    auto* next = content->GetChild(3)->gameObject()->GetComponent<::UI_Military_PanelLock>();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->epoch, 2);
    const std::vector<::UI_Military_PanelLock*> rows = screen->TitleRows();
    // The column has a row for each epoch in the tables, including those not reached yet, so the
    // count comes from the manager and not from the player's epoch.
    ASSERT_EQ(static_cast<int>(rows.size()), military().GetTotalEpoch());
    EXPECT_FALSE(rows[0]->frame_img->activeSelf()) << "no frame over the selected type's epoch";
    EXPECT_TRUE(rows[1]->frame_img->activeSelf());
    // The config list counts from 0, so index 1 is the second epoch, the same one as rows[1].
    EXPECT_EQ(rows[1]->epochName_txt->text(), LocalizationHelper::GetWord(tables->epochConfig[1].name));

    ::UI_Military_PanelUnlock* panel = screen->panelUnlock.get();
    EXPECT_NE(panel->budget_txt->transform()->Find("Icon_img"), nullptr);
    // At least two children are needed: the hidden template at 0 and the first real card at 1,
    // both looked up by index below.
    ASSERT_GE(panel->soldierItemFrame->childCount(), 2);
    EXPECT_FALSE(panel->soldierItemFrame->GetChild(0)->gameObject()->activeSelf());
    EXPECT_NE(panel->soldierItemFrame->GetChild(1)->gameObject()->GetComponent<::UI_Military_SoldierItem>(),
              nullptr);
    EXPECT_EQ(CardIds(panel), (std::vector<std::string>{"A1"}));

    // The column scrolls so that the panel's top sits a little below the viewport's.
    const float panelTop = -static_cast<engine::RectTransform*>(panel->transform())->anchoredPosition().y;
    // Positions run downwards as negative y, so the sign is turned first. A panel at y -300 has
    // its top at 300; scrolling the column by 180 leaves it 120 units below the top of the
    // viewport.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, panelTop - 120);
}

TEST_F(UI_Military, OpeningAgainLandsOnTheFirstTabAfterClosingOnTheThird) {
    // Without this the third tab would refuse the click and there would be no other choice to
    // close on.
    ReachEpoch(2);
    ::UI_Military* screen = Open();
    ASSERT_NE(screen, nullptr);
    screen->selectType_btn[2]->onClick().Invoke();
    ASSERT_EQ(screen->CurSelectSoldierType, 3);
    EXPECT_EQ(CardIds(screen->panelUnlock.get()), (std::vector<std::string>{"B3"}));
    screen->CloseSelf();
    Frames(2);
    // Closing sets the selection to -1, a value no tab has, so the next opening selects the first
    // tab afresh.
    EXPECT_EQ(screen->CurSelectSoldierType, -1);

    // The same object comes back, so anything left over from the last visit, such as the marker or
    // a switched-off button, would show up in the checks below.
    ASSERT_EQ(Open(), screen);
    EXPECT_EQ(screen->CurSelectSoldierType, 1);
    EXPECT_FALSE(screen->selectType_btn[0]->interactable());
    EXPECT_TRUE(screen->selectType_btn[2]->interactable());
    EXPECT_EQ(Marked(screen), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(CardIds(screen->panelUnlock.get()), (std::vector<std::string>{"B1"}));
}

TEST_F(UI_Military, EpochSevenWithNavyNamesTheNavyAndTheSwitchBringsTheArmyBack) {
    ReachEpoch(7);
    // The navy choice is stored per type, under the type as a string. Type 2 gets no entry here,
    // so its label must stay the army's.
    record().selectNavyStateMap["1"] = true;
    record().selectNavyStateMap["4"] = true;
    ::UI_Military* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Label(screen, 1), LocalizationHelper::GetWord("潜艇"));
    EXPECT_EQ(Label(screen, 2), LocalizationHelper::GetWord("装甲"));
    EXPECT_EQ(Label(screen, 4), LocalizationHelper::GetWord("大型舰"));
    ::UI_Military_PanelUnlock* panel = screen->panelUnlock.get();
    // The letter follows the epoch, G for 7. For the navy kinds of types 1 and 4 the digit is the
    // type plus 4: type 1 has G11 and G12 as army and G51 and G52 as navy.
    EXPECT_EQ(CardIds(panel), (std::vector<std::string>{"G51", "G52"}));
    EXPECT_TRUE(panel->conv_btn->gameObject()->activeSelf());

    Click(panel->conv_btn->gameObject());
    // The switch changes the stored choice and rebuilds both the cards and the tab label. It
    // touches type 1 alone, so type 4 still shows its navy pair further down.
    EXPECT_FALSE(record().selectNavyStateMap["1"]);
    EXPECT_EQ(CardIds(panel), (std::vector<std::string>{"G11", "G12"}));
    EXPECT_EQ(Label(screen, 1), LocalizationHelper::GetWord("步兵"));

    screen->selectType_btn[3]->onClick().Invoke();
    EXPECT_EQ(CardIds(panel), (std::vector<std::string>{"G81", "G82"}));
    // Template at 0, rows of epochs 1 to 7 at 1 to 7, so the panel lands at 8.
    EXPECT_EQ(panel->transform()->GetSiblingIndex(), 8) << "under the seventh epoch's row";
    Frames(2);
    Shot("UI_Military_Tab4");

    // Outside epochs 1 to 7 the label stays as it was.
    record().soldierTypeEpochDict["2"] = 9;
    // RefreshTab is called directly after the out-of-range epoch is written, so the label alone is
    // tested. It must keep its earlier text and not become empty.
    screen->RefreshTab(2);
    EXPECT_EQ(Label(screen, 2), LocalizationHelper::GetWord("装甲"));
}

TEST_F(UI_Military, TabRedPointsFollowIronAndTheEvolveChance) {
    ReachEpoch(2);
    ::UI_Military* screen = Open();
    ASSERT_NE(screen, nullptr);
    for (int type = 1; type <= 4; ++type)
        EXPECT_FALSE(RedPoint(screen->selectType_btn[static_cast<size_t>(type - 1)].get()))
            << "no iron, " << type;

    // Exactly the price and no more, which shows that having just enough already counts. The price
    // is the paid one, after any reduction.
    player().budget = military().GetPaidBudget(2, false);
    screen->RefreshRDS();
    EXPECT_TRUE(RedPoint(screen->selectType_btn[1].get())) << "enough iron for type 2";

    // At the type's maximum only the evolve chance counts: the player's epoch must be ahead.
    MaxOut("B1");
    // Type 1 stands at epoch 2 and so does the player, so there is nothing to evolve into and the
    // marker stays off although the type is at its maximum.
    screen->RefreshRDS();
    EXPECT_FALSE(RedPoint(screen->selectType_btn[0].get()));
    // Now the player's 3 is ahead of the type's 2. The type's own epoch must stay behind, which is
    // why ReachEpoch is not used here.
    player().epoch = 3;
    screen->RefreshRDS();
    EXPECT_TRUE(RedPoint(screen->selectType_btn[0].get()));
}

TEST_F(UI_Military_PanelUnlock, ShortIronReadsNotEnoughShowsTipsAndEnoughIronUpgrades) {
    record().soldierLevelDict["A1"] = 20;  // where a level costs tens of iron
    ::UI_Military* screen = Open();
    ASSERT_NE(screen, nullptr);
    ::UI_Military_PanelUnlock* panel = screen->panelUnlock.get();
    const int full = military().GetNeedBudget(1, false);
    ASSERT_GT(full, 0);
    // One iron short, the nearest value that must still be refused. With a cost of 40 the line
    // reads 39/40 with the 39 in red.
    player().budget = full - 1;
    panel->Refresh(1, nullptr, false);
    engine::Button* upgrade = panel->upgrade_btn.get();
    EXPECT_TRUE(upgrade->gameObject()->activeSelf());
    EXPECT_FALSE(upgrade->interactable());
    EXPECT_TRUE(ShownAt(upgrade, "Tips"));
    EXPECT_FALSE(RedPoint(upgrade));
    EXPECT_EQ(TextAt(upgrade, "Text"), LocalizationHelper::GetWord("铁块不足"));
    EXPECT_EQ(panel->budget_txt->text(),
              "<color=#FF0000>" + std::to_string(full - 1) + "</color>/" + std::to_string(full));

    // The spare 5 serves the check after the click: full + 5 less the full cost must leave exactly
    // 5.
    player().budget = full + 5;
    panel->Refresh(1, nullptr, false);
    EXPECT_TRUE(upgrade->interactable());
    EXPECT_FALSE(ShownAt(upgrade, "Tips"));
    EXPECT_TRUE(RedPoint(upgrade));
    EXPECT_EQ(TextAt(upgrade, "Text"), LocalizationHelper::GetWord("升级"));
    EXPECT_EQ(panel->budget_txt->text(),
              "<color=#259C52>" + std::to_string(full + 5) + "</color>/" + std::to_string(full));

    // Read before the click, because the upgrade changes the same entry.
    const int before = record().soldierLevelDict["A1"];
    Click(upgrade->gameObject());
    EXPECT_EQ(record().soldierLevelDict["A1"], before + 1);
    EXPECT_EQ(player().budget, 5);
    Frames(2);  // the clip loads on a later frame
    // An upgrade may play one of three clips, so the test accepts whichever was asked for.
    EXPECT_TRUE(Played("LvUp1") || Played("LvUp2") || Played("LvUp3"));
    // The upgrade rebuilt the cards, so the new one is read from tempList again.
    ASSERT_EQ(panel->tempList.size(), 1u);
    EXPECT_TRUE(panel->tempList[0]->canAni) << "the rebuilt card animates";
    EXPECT_EQ(panel->tempList[0]->curLv_txt->text(), "Lv." + std::to_string(before + 1));
    EXPECT_FALSE(upgrade->interactable()) << "the next level costs more than is left";
}

TEST_F(UI_Military_PanelUnlock, AnUnmetConditionStopsTheUpgradeWithItsMessage) {
    // Type 1 needs type 2 at level 20 from level 25 on.
    record().soldierLevelDict["A1"] = 25;
    // Far more iron than one level costs, so only the unmet condition can stop the upgrade.
    player().budget = 1000000;
    ::UI_Military* screen = Open();
    ASSERT_NE(screen, nullptr);
    ::UI_Military_PanelUnlock* panel = screen->panelUnlock.get();
    // Checks the starting point against the tables. If their conditions change, the test stops
    // here instead of failing later for an unclear reason.
    ASSERT_FALSE(military().IsReachUpgradeCondition(1, false));
    EXPECT_FALSE(RedPoint(panel->upgrade_btn.get()));
    Utils::popupsList.clear();
    // Calls the handler itself, so the condition check inside it is what gets tested, whatever
    // state the button is in.
    panel->OnUpgradeButtonDown();
    EXPECT_EQ(record().soldierLevelDict["A1"], 25);
    EXPECT_EQ(player().budget, 1000000);
    EXPECT_FALSE(Utils::popupsList.empty());
    EXPECT_FALSE(panel->tempList[0]->canAni) << "the panel was not rebuilt";
}

TEST_F(UI_Military_PanelUnlock, ACostReductionShowsTheFullCostAndTheSavingInRed) {
    record().soldierLevelDict["A1"] = 20;  // where a level costs tens of iron
    Effect(kEffectUpgradeReduce, 1, 0.2);
    ::UI_Military* screen = Open();
    ASSERT_NE(screen, nullptr);
    const int full = military().GetNeedBudget(1, false);
    const int paid = military().GetPaidBudget(1, false);
    ASSERT_LT(paid, full);
    // Enough for the reduced cost but below the full one, so the button can be on only if it
    // compares with the reduced cost. For a full cost of 50 and a paid one of 40 the line reads
    // 40/50(-10).
    player().budget = paid;
    screen->panelUnlock->Refresh(1, nullptr, false);
    EXPECT_EQ(screen->panelUnlock->budget_txt->text(),
              "<color=#259C52>" + std::to_string(paid) + "</color>/" + std::to_string(full) +
                  "<color=#FF0000>(-" + std::to_string(full - paid) + ")</color>");
    EXPECT_TRUE(screen->panelUnlock->upgrade_btn->interactable()) << "the reduced cost is enough";
}

// The evolve button shows at the kind's maximum; in epoch 7 it waits for the navy too.
TEST_F(UI_Military_PanelUnlock, AtTheMaximumTheUpgradeHidesAndEvolveWaitsForTheWholeType) {
    ReachEpoch(7);
    // An arbitrary amount that is easy to recognise in the iron line, where the cost falls to 0
    // once there is no level left to buy.
    player().budget = 77;
    ::UI_Military* screen = Open();
    ASSERT_NE(screen, nullptr);
    ::UI_Military_PanelUnlock* panel = screen->panelUnlock.get();
    EXPECT_FALSE(panel->evolve_btn->gameObject()->activeSelf());
    // The army pair is raised first on its own. That is enough to swap the upgrade button for the
    // evolve button, but not to make the evolve button usable.
    MaxOut("G11");
    MaxOut("G12");
    panel->Refresh(1, nullptr, false);
    EXPECT_FALSE(panel->upgrade_btn->gameObject()->activeSelf());
    EXPECT_FALSE(ShownAt(panel->upgrade_btn.get(), "Tips"));
    EXPECT_EQ(panel->budget_txt->text(), "<color=#259C52>77</color>/0");
    EXPECT_TRUE(panel->evolve_btn->gameObject()->activeSelf());
    EXPECT_FALSE(panel->evolve_btn->interactable()) << "the navy pair is not at its maximum";

    // The second half of the condition. Raising G51 turns the button on; the entry of G52 is not
    // written here.
    MaxOut("G51");
    panel->Refresh(1, nullptr, false);
    EXPECT_TRUE(panel->evolve_btn->interactable());
    EXPECT_FALSE(RedPoint(panel->evolve_btn.get())) << "no later epoch to evolve into";
}

// The "Tips" child opens the offer for the missing iron; closing it unwatched still rebuilds the
// panel with its animation and reports no grant.
TEST_F(UI_Military_PanelUnlock, TipsOpensTheIronOfferAndAnUnwatchedCloseRebuildsAnimated) {
    record().soldierLevelDict["A1"] = 20;  // where a level costs tens of iron
    ::UI_Military* screen = Open();
    ASSERT_NE(screen, nullptr);
    ::UI_Military_PanelUnlock* panel = screen->panelUnlock.get();
    const int full = military().GetNeedBudget(1, false);
    // The gap of 37 has to travel from the panel into the offer, where it appears both as
    // NeedCount and as "+37".
    player().budget = full - 37;
    panel->Refresh(1, nullptr, false);
    // The card must start out plain, or the check after the close could not tell a rebuilt card
    // from the old one.
    ASSERT_FALSE(panel->tempList[0]->canAni);
    engine::Transform* tips = panel->upgrade_btn->transform()->Find("Tips");
    ASSERT_NE(tips, nullptr);
    // "Tips" is a child of the upgrade button, which is itself off while iron is short, so the
    // click is aimed at the child.
    Click(tips->gameObject());
    Frames(3);
    auto* offer = UIMgr::Instance()->FindUI<::UI_IronBlockPanel>();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->gameObject()->activeInHierarchy());
    EXPECT_EQ(offer->NeedCount, 37);
    EXPECT_EQ(offer->txtCount->text(), "+37");
    EXPECT_EQ(offer->txtResetCount->text(), LocalizationHelper::GetWord("今日剩余次数") + "0");
    // The confirm button stays usable here even though the line above it counts 0 offers left.
    EXPECT_TRUE(offer->btnConfirm->interactable());
    Shot("UI_IronBlockPanel");

    Click(offer->btnClose->gameObject());
    Frames(2);
    EXPECT_FALSE(offer->gameObject()->activeInHierarchy());
    EXPECT_EQ(player().budget, full - 37);
    ASSERT_EQ(panel->tempList.size(), 1u);
    EXPECT_TRUE(panel->tempList[0]->canAni);
    // The callback is dropped once it has run, so the next close of the same offer cannot call it
    // again.
    EXPECT_EQ(offer->OnClose, nullptr);
}

TEST_F(UI_Military_SoldierItem, ExtraLevelsShowInRedAndTheHealthGainIsTakenAtTheEffectiveLevel) {
    // The card keeps the soldier's own level in the text and adds the three extra ones in red, so
    // the stored level is not changed by the bonus.
    Effect(kEffectExtraLevels, 1, 3);
    ::UI_Military* screen = Open();
    ASSERT_NE(screen, nullptr);
    ::UI_Military_SoldierItem* card = screen->panelUnlock->tempList.at(0).get();
    const int level = military().GetLevel(1, false);
    EXPECT_EQ(card->curLv_txt->text(), "Lv." + std::to_string(level) + "<color=#FF0000>(+3)</color>");
    // The gain is counted from the level that takes the extra ones in. With an own level of 1 and
    // +3 the effective level is 4, so the card must show health at 5 less health at 4, not health
    // at 2 less health at 1.
    const float gain = military().GetSoldierHpByLevel("A1", military().GetSoliderRealLevelById("A1") + 1) -
                       military().GetSoliderCurHp("A1");
    EXPECT_GT(gain, 0);
    EXPECT_EQ(card->curHp_txt->text(),
              Utils::GetNumberString0(BigNumber(static_cast<double>(military().GetSoliderCurHp("A1")))) +
                  "<color=green>(+" + Utils::GetNumberString0(BigNumber(static_cast<double>(gain))) +
                  ")</color>");
    // Subtracted as BigNumber and formatted once at the end, so the expected text is not the
    // difference of two already shortened numbers.
    const BigNumber dpsGain = military().GetNextDPS("A1", false) - military().GetCurDPS("A1", false);
    EXPECT_EQ(card->curDPS_txt->text(), Utils::GetNumberString0(military().GetCurDPS("A1", false)) +
                                            "<color=green>(+" + Utils::GetNumberString0(dpsGain) +
                                            ")</color>/" + LocalizationHelper::GetWord("秒"));
}

TEST_F(UI_Military_SoldierItem, BonusFactorsCooldownsPopulationAndIcons) {
    // An attack bonus is shown as a factor on top of the whole: 1 + 0.25 gives x125%, and no bonus
    // gives x100%.
    Effect(kEffectArmyAtk, 1, 0.25);
    Effect(kEffectArmyInitCD, 1, 0.5);
    ::UI_Military* screen = Open();
    ASSERT_NE(screen, nullptr);
    ::UI_Military_SoldierItem* card = screen->panelUnlock->tempList.at(0).get();
    EXPECT_EQ(card->addDPS_txt->text(), "<color=#FF0000>x125%</color>") << "0.25 rounds to a whole 25%";
    EXPECT_EQ(card->addHp_txt->text(), "<color=#FF0000>x100%</color>") << "no health entries";
    const std::string second = LocalizationHelper::GetWord("秒");
    // The first number is the full cooldown and the bracket holds what is taken off it, here half
    // a second. The skill cooldown has no entry and so has no bracket.
    EXPECT_EQ(card->initCD_txt->text(), "3" + second + "<color=#FF0000>(-0.5" + second + ")</color>");
    EXPECT_EQ(card->skillCD_txt->text(), "20" + second);
    EXPECT_EQ(card->populationLimit_txt->text(), "1");
    EXPECT_EQ(card->name_txt->text(),
              LocalizationHelper::GetWord(military().GetSoldierCsvConfigById("A1")->name));
    EXPECT_EQ(card->passivitySkill_txt->text(), LocalizationHelper::GetWord("A1被动"));
    ASSERT_NE(card->dpsIcon_img->sprite(), nullptr);
    EXPECT_EQ(card->dpsIcon_img->sprite()->name(), "dps_near");

    screen->selectType_btn[1]->onClick().Invoke();
    // The tab change refills the panel, so the first card is fetched from tempList again and the
    // earlier pointer is left alone.
    EXPECT_EQ(screen->panelUnlock->tempList.at(0)->dpsIcon_img->sprite()->name(), "dps_far");
}

// After an upgrade both lines run from the last level's values to the current ones in 0.5 s and
// are rewritten every frame; a plain card writes them once.
TEST_F(UI_Military_SoldierItem, AnUpgradedCardTweensItsLinesAndRewritesThemEveryFrame) {
    ::UI_Military* screen = Open();
    ASSERT_NE(screen, nullptr);
    ::UI_Military_SoldierItem* card = screen->panelUnlock->tempList.at(0).get();
    // A marker text that any rewrite would replace. If it survives a frame, the card did not touch
    // the line.
    card->curHp_txt->text("stale");
    Frames(1);
    EXPECT_EQ(card->curHp_txt->text(), "stale") << "a plain card is written once";

    card->SetSoliderItem("A1", 1, true, false);
    const float last = military().GetSoliderLastHp("A1");
    const float cur = military().GetSoliderCurHp("A1");
    // The checks halfway need room between the two values; if they were equal, nothing could lie
    // strictly between them.
    ASSERT_LT(last, cur);
    EXPECT_FLOAT_EQ(card->showHp, last);
    // Half of the 0.5 s run, so the value must have left the start without reaching the end.
    Seconds(0.25);
    EXPECT_GT(card->showHp, last);
    EXPECT_LT(card->showHp, cur);
    // Together 0.25 + 0.35 = 0.6 s, past the end of the run, so the value must rest exactly on the
    // current one.
    Seconds(0.35);
    EXPECT_FLOAT_EQ(card->showHp, cur);
    EXPECT_DOUBLE_EQ(card->showAttack, military().GetCurDPS("A1", false).ToDouble());
    // The same marker as before, now after the run has ended: an animated card goes on rewriting
    // its line even when the number no longer moves.
    card->curHp_txt->text("stale");
    Frames(1);
    // Only the beginning is compared, because the green gain follows the current value in the same
    // text.
    EXPECT_TRUE(
        card->curHp_txt->text().starts_with(Utils::GetNumberString0(BigNumber(static_cast<double>(cur)))));
}

TEST_F(UI_Military_SoldierItem, TheBonusButtonsOpenTheListOfTheirEntries) {
    // One attack entry from a card and one health entry from a miracle. Each button must list its
    // own entry only, so a mix-up would show as two rows or the wrong name.
    Effect(kEffectArmyAtk, 1, 0.2, "12");
    Effect(kEffectArmyHp, 1, 0.1, "", 3);
    ::UI_Military* screen = Open();
    ASSERT_NE(screen, nullptr);
    ::UI_Military_SoldierItem* card = screen->panelUnlock->tempList.at(0).get();
    Click(card->dpsAddBtn->gameObject());
    Frames(3);
    auto* list = UIMgr::Instance()->FindUI<::UI_Military_TindelList>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Rows().size(), 1u);
    EXPECT_EQ(list->Rows()[0]->addTex->text(), "+20%");
    list->closeBtn->onClick().Invoke();
    Frames(2);
    // The list is removed on close, not just hidden, so the old pointer must not be used again and
    // the second list is looked up anew.
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_Military_TindelList>(), nullptr) << "destroyed on close";

    card->hpAddBtn->onClick().Invoke();
    Frames(3);
    list = UIMgr::Instance()->FindUI<::UI_Military_TindelList>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Rows().size(), 1u) << "a new list starts empty";
    EXPECT_EQ(list->Rows()[0]->nameTex->text(), LocalizationHelper::GetWord("奇迹"));
}

TEST_F(UI_Military_TindelList, TheMiracleSumComesFirstThenOneRowPerCard) {
    // Builds entries without a soldier type, since the list is handed them directly and shows what
    // it is given.
    auto entry = [](double coe, const std::string& giant, int miracle) {
        AdditionData e;
        e.coe = {coe};
        e.giantId = giant;
        e.miracleId = miracle;
        return e;
    };
    UIMgr::TryAsyncOpen<::UI_Military_TindelList>("", [&](::UI_Military_TindelList* list) {
        // Five entries become three rows: miracles 1 and 2 merge into 0.1 + 0.05 = 15%, cards "12"
        // and "8" get a row each in the order given, and the 0.3 entry has no source and is
        // dropped.
        list->ShowTindelList({entry(0.1, "", 1), entry(0.2, "12", 0), entry(0.05, "", 2), entry(0.3, "", 0),
                              entry(0.125, "8", 0)});
    });
    // The callback fills the list during these frames. It captures the local entry builder by
    // reference, so it has to run before the test ends.
    Frames(3);
    auto* list = UIMgr::Instance()->FindUI<::UI_Military_TindelList>();
    ASSERT_NE(list, nullptr);
    const std::vector<MilitaryTindelItem*> rows = list->Rows();
    ASSERT_EQ(rows.size(), 3u) << "the entry with neither source is left out";
    EXPECT_EQ(rows[0]->nameTex->text(), LocalizationHelper::GetWord("奇迹"));
    EXPECT_EQ(rows[0]->addTex->text(), "+15%");
    EXPECT_EQ(rows[1]->addTex->text(), "+20%");
    EXPECT_EQ(rows[1]->rh->giantId, "12");
    EXPECT_NE(rows[1]->nameTex->text(), "12") << "the card's name, not its id";
    EXPECT_EQ(rows[2]->addTex->text(), "+13%") << "12.5% rounds away from zero";
    EXPECT_EQ(rows[1]->nameTex->text(), LocalizationHelper::GetWord("米斯斯大帝"));
    EXPECT_EQ(rows[2]->nameTex->text(), LocalizationHelper::GetWord("莫米塔大帝"))
        << "each card once, by its own name";
    Shot("UI_Military_TindelList");
}

// Every kind of the type's epoch on the left and every kind of the next one, army and navy, on
// the right.
TEST_F(UI_SoldierEvolve, EpochSixShowsItsKindsThenTheFourOfEpochSevenAndTheConfirmMovesThePanel) {
    ReachEpoch(6);
    ::UI_Military* screen = Open();
    ASSERT_NE(screen, nullptr);
    ::UI_Military_PanelUnlock* panel = screen->panelUnlock.get();
    MaxOut("F11");
    panel->Refresh(1, nullptr, false);
    // Being at the maximum is enough to make the button usable. The epoch comparison happens in
    // the handler, so a press can still be refused with a message, as the next step shows.
    ASSERT_TRUE(panel->evolve_btn->interactable());
    EXPECT_FALSE(RedPoint(panel->evolve_btn.get()));

    Utils::popupsList.clear();
    panel->OnEvolveButtonDown();
    EXPECT_FALSE(panel->soldierEvolvePage->gameObject()->activeSelf()) << "the player's epoch is not ahead";
    EXPECT_FALSE(Utils::popupsList.empty());
    Seconds(2.5);  // the message goes

    // Raises the player alone. The type must stay at 6, because the page shows the step from the
    // type's epoch to the next one.
    player().epoch = 7;
    panel->Refresh(1, nullptr, false);
    EXPECT_TRUE(RedPoint(panel->evolve_btn.get()));
    Click(panel->evolve_btn->gameObject());
    ::UI_SoldierEvolve* page = panel->soldierEvolvePage.get();
    ASSERT_TRUE(page->gameObject()->activeSelf());
    Frames(2);
    EXPECT_TRUE(Played("slot_cheer"));
    auto names = [](engine::RectTransform* parent) {
        std::vector<std::string> out;
        // Counts from child 0, unlike the card frame in the panel: these lists are expected to
        // hold nothing but real items, with no hidden template in front.
        for (int i = 0; i < parent->childCount(); ++i)
            out.push_back(parent->GetChild(i)->gameObject()->GetComponentInChildren<engine::Text>()->text());
        return out;
    };
    // Takes the ids by value and overwrites its own copy with the display names, so the order is
    // kept for the comparison.
    auto words = [](std::vector<std::string> ids) {
        for (std::string& id : ids)
            id = LocalizationHelper::GetWord(military().GetSoldierCsvConfigById(id)->name);
        return ids;
    };
    EXPECT_EQ(names(page->curEpoch_content.get()), words(military().GetIdList(1, 6)));
    EXPECT_EQ(names(page->nextEpoch_content.get()), words({"G11", "G12", "G51", "G52"}));
    // Checked before the confirm click, so the levels are already copied when the page opens. F11
    // was set to its maximum, so this is not two empty entries being equal.
    EXPECT_EQ(record().soldierLevelDict["G11"], record().soldierLevelDict["F11"]) << "levels carried over";
    Frames(2);
    Shot("UI_SoldierEvolve");

    Click(page->confirm_btn->gameObject());
    // The type's epoch has moved to 7 after the confirm, and the page closes and the panel moves
    // under the new row along with it.
    EXPECT_EQ(record().soldierTypeEpochDict["1"], 7);
    EXPECT_FALSE(page->gameObject()->activeSelf());
    EXPECT_EQ(panel->transform()->GetSiblingIndex(), 8) << "under the new epoch's row";
    EXPECT_EQ(CardIds(panel), (std::vector<std::string>{"G11", "G12"}));

    // A new fill replaces the items.
    page->Refresh(1);
    // Type 1 now stands in epoch 7, so its four kinds move to the left side and the right side is
    // empty. Items kept from the first fill would make both counts too high.
    EXPECT_EQ(page->curEpoch_content->childCount(), 4);
    EXPECT_EQ(page->nextEpoch_content->childCount(), 0);
}

// The offer against the devserver's daily count: video, then server, then the flight, and the
// callback once.
class UI_IronBlockPanel : public testsupport::GameServerFixture {
protected:
    // This account is named on the server's command line and signs in during SetUp. The two must
    // be the same, or the test could not set its own count.
    static constexpr const char* kOpenId = "open-iron";
    // The account may set its own counts directly.
    std::vector<std::string> ExtraArgs() const override {
        return {"--test-routes", "--quiet", "--cheat-allow", kOpenId};
    }
    void SetUp() override {
        GameServerFixture::SetUp();
        // The base fixture may skip or fail, and neither ends this function, so it returns before
        // using a server that might not be there.
        if (IsSkipped() || HasFatalFailure()) return;
        // Singletons outlive a single test in the same process, so they are cleared before
        // anything is built on them and again in TearDown.
        ResetOfferStatics();
        PrepareUi();
        ASSERT_FALSE(SignIn(kOpenId).token.empty());
        Fennick::PlatformManager::Instance()->initPlatform(nullptr);  // videos end watched
        // The tables are loaded before the records and the military manager are set up, since the
        // manager's Init comes last and works with both in place.
        engine::GameObject::Create("ConfigManager")->AddComponent<::ConfigManager>()->LoadData();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        // GetDefault hands back a more general pointer, so it is cast back to PlayerData.
        root->PlayerData = std::static_pointer_cast<PlayerData>(PlayerData().GetDefault());
        root->MilitaryData = std::make_shared<::MilitaryData>();
        ::MilitaryManager::Instance()->Init();
        // A small known start, so a grant of 37 must end at 5 + 37 = 42 and a refusal must leave
        // 5.
        root->PlayerData->budget = 5;
    }
    void TearDown() override {
        // Runs before the base class takes down its own part, in the reverse order of SetUp.
        ResetOfferStatics();
        GameServerFixture::TearDown();
    }
    static void ResetOfferStatics() {
        ::MilitaryManager::ResetForTests();
        CardManager::ResetForTests();
        ADHelper::ResetForTests();
        AdFreeManager::ResetForTests();
        Purchaser::ResetForTests();
        SoundMgr::ResetForTests();
        Fennick::PlatformManager::ResetForTests();
        Utils::popupsList.clear();
    }
    // Lets the direct requests act as the signed-in account, so they read and change the same
    // count the offer uses. Before sign-in it is empty.
    std::string DirectAuthorization() const override {
        return ::Http::token.empty() ? std::string() : "Game-" + ::Http::token;
    }
    // Reads the count from the server, not from the client. A missing field gives -1, which no
    // real count has. The key starts with a lower-case l and must stay that way to match the
    // reply.
    int LedgerCount() { return Direct("GET", "user/getUserInfoCountry")["data"].value("lronBlockCount", -1); }
    ::UI_IronBlockPanel* Offer(int needCount) {
        ::UI_IronBlockPanel::Show(needCount, GameRewardType::Iron, [this](bool ok) { heard.push_back(ok); });
        Frames(3);
        auto* offer = UIMgr::Instance()->FindUI<::UI_IronBlockPanel>();
        // A closed offer may still exist as an object, so one that is not visible is reported as
        // null too.
        return offer && offer->gameObject()->activeInHierarchy() ? offer : nullptr;
    }
    static bool Open(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

    GameManager* root = nullptr;
    // One entry for each callback, true for a grant. Its size shows how often the offer reported,
    // which a single flag could not.
    std::vector<bool> heard;
};

TEST_F(UI_IronBlockPanel, WithoutTheMainScreenTheGrantEndsTheOfferAtOnce) {
    const int before = LedgerCount();
    // The grant uses up one of the day's offers, so at least one must be left or the test would
    // turn into the refusal case.
    ASSERT_GT(before, 0);
    ::UI_IronBlockPanel* offer = Offer(37);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->txtCount->text(), "+37");
    offer->btnConfirm->onClick().Invoke();
    EXPECT_FALSE(offer->btnConfirm->interactable()) << "off while the video and the server run";
    // The answer comes from a running server after the video, so the test waits for the callback
    // instead of a fixed number of frames.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(root->PlayerData->budget, 42);
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_FALSE(Open(offer));
    EXPECT_EQ(LedgerCount(), before - 1);
    // Gives a second report time to arrive. The offer closes itself after the grant, and that
    // close must not add a false to the list.
    Frames(5);
    EXPECT_EQ(heard.size(), 1u) << "the close after the grant reports nothing more";
}

TEST_F(UI_IronBlockPanel, WithTheMainScreenTheIconsFlyFirstThenTheOfferCloses) {
    UI_Main* main = UIMgr::Instance()->OpenUI<UI_Main>();
    ASSERT_NE(main, nullptr);
    ::UI_IronBlockPanel* offer = Offer(37);
    ASSERT_NE(offer, nullptr);
    offer->btnConfirm->onClick().Invoke();
    // Waits for the iron and not for the callback, because the two come apart here: the amount is
    // already 42 while the icons are still to fly.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return root->PlayerData->budget == 42; }));
    EXPECT_TRUE(heard.empty()) << "the callback waits for the flight";
    EXPECT_TRUE(Open(offer));
    // Long enough for the flight to finish, after which the callback and the close are both due.
    Seconds(3);
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_FALSE(Open(offer));
}

TEST_F(UI_IronBlockPanel, ARefusalLeavesTheIronAndTheButtonAndTheCloseReportsNoGrant) {
    // Today's offers used up.
    nlohmann::ordered_json spend =
        nlohmann::ordered_json::array({{{"type", 18}, {"num", LedgerCount()}, {"mode", 2}}});
    // Takes away as many offers as the server says are left, so the next request has to be
    // refused. The reply must say 1; a missing code reads as 0 and stops the test.
    ASSERT_EQ(Direct("POST", "user/updateUserInfoCountry", {{"modifyMap", spend}}).value("code", 0), 1);
    ::UI_IronBlockPanel* offer = Offer(37);
    ASSERT_NE(offer, nullptr);
    offer->btnConfirm->onClick().Invoke();
    // There is no callback to wait for on a refusal, so the test lets the pending work run out
    // before it looks.
    ASSERT_TRUE(testsupport::Settle());
    Frames(2);
    EXPECT_EQ(root->PlayerData->budget, 5);
    EXPECT_TRUE(offer->btnConfirm->interactable());
    EXPECT_TRUE(Open(offer));
    // The refusal itself reports nothing: the offer stays open and usable, and the one report,
    // false, comes from the close below.
    EXPECT_TRUE(heard.empty());
    offer->btnClose->onClick().Invoke();
    Frames(2);
    EXPECT_EQ(heard, std::vector<bool>{false});
    // The refused try must not push the count below zero.
    EXPECT_EQ(LedgerCount(), 0);
}

}  // namespace ui_military_test
