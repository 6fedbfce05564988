// The giant detail and the super card screens: browsing, the cost rows and labels, the steps
// paid through a devserver of their own, the super-card page's order, the god card's chips and
// hero skills, the featured-card banner and the convert result.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cards/CardData.h"
#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "cards/ItemCard.h"
#include "cards/LinkageDrawActivityItem.h"
#include "cards/SuperCardConfig.h"
#include "cards/SuperCardConvertItem.h"
#include "cards/SuperCardPage.h"
#include "cards/UI_CardPreview.h"
#include "cards/UI_Giant.h"
#include "cards/UI_GiantDetail.h"
#include "cards/UI_GiantList.h"
#include "cards/UI_SuperCardConvertSuccess.h"
#include "cards/UI_SuperCardDetail.h"
#include "cards/awake/CardScreensFixture.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "data/player/GameTest.h"
#include "engine/base/Debug.h"
#include "engine/ui/RectTransform.h"
#include "hub/ClueManager.h"
#include "shop/PurchaseData.h"
#include "support/EngineFixture.h"
#include "support/GameServerFixture.h"
#include "ui/AlignCenterTextImage.h"
#include "ui/TipManager.h"

namespace giant_detail_test {

// False for an empty reference as well as a hidden object. It reads the object's own flag, so a
// hidden parent does not count.
template <class T>
bool Shown(const engine::Ref<T>& c) {
    // A GameObject has the flag itself, while a component reaches it through its object. With if
    // constexpr the branch that does not fit T is never instantiated, so both kinds compile.
    if constexpr (std::is_same_v<T, engine::GameObject>)
        return c && c->activeSelf();
    else
        return c && c->gameObject()->activeSelf();
}
// The dot is found by its child name. A button without such a child reads as having no dot, so a
// renamed child would make the false checks pass.
bool Dot(const engine::Ref<engine::Button>& button) {
    engine::Transform* dot = button->transform()->Find("RedPoint_img");
    return dot && dot->gameObject()->activeSelf();
}
// Text of one requirement row, counted from 0. The row must exist, as GetChild's result is used
// unchecked; a row without the widget gives an empty string. The true argument includes inactive
// children in the search.
std::string RowText(::UI_GiantDetail* screen, int row) {
    auto* widget =
        screen->conditionRoot->GetChild(row)->gameObject()->GetComponentInChildren<AlignCenterTextImage>(
            true);
    return widget ? widget->text->text() : "";
}
// Uses the screen's own formatter, so a row can be compared by its numbers without repeating the
// colour markup.
std::string Need(int have, int need) {
    return ::UI_GiantDetail::GetNeedStr(have, need);
}

// The screens against a devserver that pays and refuses giant points.
class DetailServer : public testsupport::GameServerFixture {
protected:
    // Given both to the server's --cheat-allow and to SignIn; the two must name the same account.
    static constexpr const char* kOpenId = "open-giant-detail";
    std::vector<std::string> ExtraArgs() const override {
        return {"--test-routes", "--quiet", "--cheat-allow", kOpenId};
    }
    void SetUp() override {
        GameServerFixture::SetUp();
        // An ASSERT or skip inside the base SetUp ends that function and not this one, so it has
        // to be checked before going on without a server.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_FALSE(SignIn(kOpenId).token.empty());
        // This fixture is no GameTest, so the root is made by hand. The player and purchase
        // records are added here because the level-up tests read unlocks from them;
        // PrepareCardScreens adds the card records.
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = std::static_pointer_cast<PlayerData>(PlayerData().GetDefault());
        root->PurchaseData = std::make_shared<::PurchaseData>();
        cardscreens::PrepareCardScreens(root);
    }
    // gtest calls this even when SetUp failed or skipped, when root may still be null, so it does
    // not use root.
    void TearDown() override {
        cardscreens::ResetCardScreenStatics();
        GameServerFixture::TearDown();
    }
    std::string DirectAuthorization() const override {
        return Http::token.empty() ? std::string() : "Game-" + Http::token;
    }
    // The server's and the local balance.
    void Points(int server, int local) {
        // With server at 0 nothing is sent and the server's balance stays as it is. Points(0, n)
        // thus gives the client points that the server does not know of.
        if (server > 0) {
            nlohmann::ordered_json map =
                nlohmann::ordered_json::array({{{"type", 4}, {"num", server}, {"mode", 1}}});
            // A missing code reads as 0 and fails. The ASSERT leaves Points but not the calling
            // test, which goes on with the local balance unset.
            ASSERT_EQ(Direct("POST", "user/updateUserInfoCountry", {{"modifyMap", map}}).value("code", 0), 1);
        }
        // Set apart from the server's amount because the screens read this copy, while the server
        // decides from its own.
        root->CardData->giantPoint = local;
    }
    // A reply without the field gives -1, which cannot be mistaken for an empty balance of 0.
    int ServerPoints() { return Direct("GET", "user/getUserInfoCountry")["data"].value("greatPoint", -1); }
    // Presses and waits for the answer: the button usable again, hidden, or `answered` (a paid
    // step may leave the button disabled when the next one is short).
    bool Press(engine::Button* button, const std::function<bool()>& answered = {}) {
        // A true result says that an answer came, not that the step was paid, so the tests check
        // the records afterwards. An empty answered is skipped.
        button->onClick().Invoke();
        return testsupport::PumpUntil([&] {
            return button->interactable() || !button->gameObject()->activeSelf() || (answered && answered());
        });
    }
    ::UI_GiantDetail* OpenGiant(const std::string& id) {
        // The stars must be owned before this call, since Refresh gets the id alone. A screen that
        // did not open comes back as null.
        auto* screen = UIMgr::Instance()->OpenUI<::UI_GiantDetail>();
        if (screen) screen->Refresh(id);
        return screen;
    }
    ::UI_SuperCardDetail* OpenGod(const SCard_New& card) {
        // The record goes into the dictionary and to Refresh. A level-up changes the dictionary's
        // copy, so the tests read results from there and not from the card they passed in.
        root->CardData->SuperCardDict.insert_or_assign(card.Id, card);
        auto* screen = UIMgr::Instance()->OpenUI<::UI_SuperCardDetail>();
        if (screen) screen->Refresh(card);
        return screen;
    }
    // Price of the step from this star to the next, so Cost(1) pays for star 2. at() throws for a
    // star without a price.
    int Cost(int star) { return ::CardUtils::Instance()->Settings().upgradeGiantPoint.at(star); }
    GameManager* root = nullptr;
};

// Hides the screen's name within this namespace, so the tests write ::UI_GiantDetail for the
// screen itself.
class UI_GiantDetail : public DetailServer {};

TEST_F(UI_GiantDetail, AStarUpWithPointsExactlyEnoughIsPaidInTheLedger) {
    cardscreens::Own(root, "2", 1);  // an SR
    // Read from the settings so the test still holds when the tables change. Having exactly this
    // many shows that an equal balance is enough.
    const int need = Cost(1);
    Points(need, need);
    ::UI_GiantDetail* screen = OpenGiant("2");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->upgrade_btnTex->text(), "升级");
    EXPECT_EQ(RowText(screen, 0), Need(need, need));
    // Spells the markup out once, because Need asks the screen's own formatter and would agree
    // with any format.
    EXPECT_EQ(RowText(screen, 0),
              "<color=black>" + std::to_string(need) + "</color>/" + std::to_string(need));
    EXPECT_TRUE(Dot(screen->upgrade_btn));
    // The screen opens at the current star, which is the lowest it shows, so there is nothing to
    // the left.
    EXPECT_FALSE(Shown(screen->leftBtn));
    EXPECT_TRUE(Shown(screen->rightBtn));
    EXPECT_TRUE(Shown(screen->rightEffectInfoFrame));
    cardscreens::Shot("UI_GiantDetail_StarUp");

    ASSERT_TRUE(Press(screen->upgrade_btn.get()));
    EXPECT_EQ(root->CardData->giantStar["2"], 2);
    // The step must reach the record, the open screen, the local balance and the server's balance;
    // each is checked on its own.
    EXPECT_EQ(screen->curStar, 2);
    EXPECT_EQ(root->CardData->giantPoint, 0);
    EXPECT_EQ(ServerPoints(), 0) << "the ledger paid the step";
    // With 0 points left the next step is short, yet the button stays usable and its label alone
    // tells of the shortage.
    EXPECT_TRUE(screen->upgrade_btn->interactable());
    EXPECT_EQ(screen->upgrade_btnTex->text(), LocalizationHelper::GetWord("伟Tindel点不足升级"));
    EXPECT_FALSE(ClueManager::Instance()->IsReached(ClueType::GiantUpgrade20)) << "one star of twenty";
}

TEST_F(UI_GiantDetail, ARefusalChangesNothingAndLeavesTheButtonUsable) {
    cardscreens::Own(root, "2", 1);
    Points(0, Cost(1));  // the local copy says enough, the server holds nothing
    ::UI_GiantDetail* screen = OpenGiant("2");
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Press(screen->upgrade_btn.get()));
    // The star and the points change after the server has agreed, so a refusal has nothing to take
    // back.
    EXPECT_EQ(root->CardData->giantStar["2"], 1);
    EXPECT_EQ(root->CardData->giantPoint, Cost(1));
    EXPECT_TRUE(screen->upgrade_btn->interactable());
    EXPECT_TRUE(Shown(screen->upgrade_btn));

    // Short on the spot: the popup and no request.
    root->CardData->giantPoint = Cost(1) - 1;
    screen->upgrade_btn->onClick().Invoke();
    // Read straight after the click with no frame run, so a button waiting for an answer would
    // still be disabled here.
    EXPECT_TRUE(screen->upgrade_btn->interactable());
    EXPECT_FALSE(Utils::popupsList.empty());
}

// Browsing moves curShowStar and leaves the owned star alone. The button belongs to the current
// star and is hidden away from it.
TEST_F(UI_GiantDetail, BrowsingUpHidesTheButtonAndBackShowsIt) {
    cardscreens::Own(root, "35", 3);  // an SSR awakening to 7
    Points(0, 0);
    ::UI_GiantDetail* screen = OpenGiant("35");
    ASSERT_NE(screen, nullptr);
    screen->rightBtn->onClick().Invoke();
    EXPECT_EQ(screen->curShowStar, 4);
    EXPECT_FALSE(Shown(screen->upgrade_btn));
    EXPECT_TRUE(Shown(screen->leftBtn));
    // The row follows the browsed star: at star 4 it shows the price of the step to star 5.
    EXPECT_EQ(RowText(screen, 0), Need(0, Cost(4))) << "the browsed star's cost";
    screen->leftBtn->onClick().Invoke();
    EXPECT_EQ(screen->curShowStar, 3);
    EXPECT_TRUE(Shown(screen->upgrade_btn));
    EXPECT_FALSE(Shown(screen->leftBtn));
    // The left button is hidden by now, but Invoke still runs its handler, so this checks the
    // lower bound in the handler itself.
    screen->leftBtn->onClick().Invoke();
    EXPECT_EQ(screen->curShowStar, 3) << "never below the current star";
}

TEST_F(UI_GiantDetail, AnAwakeningLaysOutItsPropsThenThePointsAndReachesTheTop) {
    cardscreens::Own(root, "35", 6);
    // The server has enough and the client none, so the label can go through its stages before the
    // step is really paid.
    Points(2000, 0);
    ::UI_GiantDetail* screen = OpenGiant("35");
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->conditionRoot->childCount(), 3) << "two props, then the giant points";
    // Points and props are both short here, and the points' label wins; the props are named once
    // the points suffice.
    EXPECT_EQ(screen->upgrade_btnTex->text(), LocalizationHelper::GetWord("伟Tindel点不足升级"));
    root->CardData->giantPoint = 2000;
    // Changing the records does not redraw an open screen, so the requirements are laid out again
    // by hand after each change.
    screen->ShowUpgradeCondition();
    EXPECT_EQ(screen->upgrade_btnTex->text(), "道具不足") << "no props held";
    cardscreens::Hold("1", 20);
    screen->ShowUpgradeCondition();
    // Prop 1 alone is not enough; the label changes when prop 2 is held as well.
    EXPECT_EQ(screen->upgrade_btnTex->text(), "道具不足");
    cardscreens::Hold("2", 20);
    screen->ShowUpgradeCondition();
    EXPECT_EQ(screen->upgrade_btnTex->text(), "觉醒");
    // Still three after several calls: the rows are replaced and not added to the old ones.
    ASSERT_EQ(screen->conditionRoot->childCount(), 3);
    auto* second =
        screen->conditionRoot->GetChild(1)->gameObject()->GetComponentInChildren<AlignCenterTextImage>(true);
    auto* rect = dynamic_cast<engine::RectTransform*>(second->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->anchoredPosition3D().x, 5);
    EXPECT_FALSE(Dot(screen->upgrade_btn)) << "no dot during the awakening steps";
    Frames(2);
    cardscreens::Shot("UI_GiantDetail_Awake");

    // At the top star the button is hidden instead of enabled again, which is the hidden case that
    // Press waits for.
    ASSERT_TRUE(Press(screen->upgrade_btn.get()));
    EXPECT_EQ(root->CardData->giantStar["35"], 7);
    for (engine::GameObject* part :
         {screen->leftBtn->gameObject(), screen->rightBtn->gameObject(), screen->rightEffectInfoFrame.get(),
          screen->arrow.get(), screen->upgrade_btn->gameObject()})
        EXPECT_FALSE(part->activeSelf()) << part->name();
    EXPECT_EQ(RowText(screen, 0), "已达到最高星级");
    // The text for the highest star takes the place of the three requirement rows.
    EXPECT_EQ(screen->conditionRoot->childCount(), 1);
}

TEST_F(UI_GiantDetail, Giant46AddsADiamondCarrotAtEveryStepAndTheHubListFollows) {
    cardscreens::Own(root, "46", 1);
    // Exactly two steps, from star 1 to 2 and from 2 to 3, so the second press finds its price
    // still there.
    Points(Cost(1) + Cost(2), Cost(1) + Cost(2));
    // The hub's list is opened before the steps, so it has to follow changes made on the detail
    // screen above it.
    auto* hub = UIMgr::Instance()->OpenUI<::UI_Giant>();
    ASSERT_NE(hub, nullptr);
    hub->OnGiantListButtonDown();
    ::UI_GiantDetail* screen = OpenGiant("46");
    ASSERT_NE(screen, nullptr);
    // Taken before the first step, because the 4 expected below holds when the list starts empty.
    const size_t before = root->WarData->diamondCarrot_state.size();
    ASSERT_TRUE(Press(screen->upgrade_btn.get()));
    ASSERT_TRUE(Press(screen->upgrade_btn.get()));
    EXPECT_EQ(root->CardData->giantStar["46"], 3);
    // From no slot, the first step seeds slots 0 to 2 and the second adds slot 3.
    ASSERT_EQ(before, 0u);
    EXPECT_EQ(root->WarData->diamondCarrot_state.size(), 4u);
    Frames(30);
    ASSERT_FALSE(hub->giantList->ownCardList.empty());
    // Four entries for a card now at star 3; as elsewhere, the size of the list is not the number
    // of stars owned.
    EXPECT_EQ(hub->giantList->ownCardList[0]->cardStar->starList.size(), 4u);
}

class UI_SuperCardDetail : public DetailServer {};

TEST_F(UI_SuperCardDetail, ALevelUpIsPaidInTheLedgerAndARefusalChangesNothing) {
    SCard_New card("2");
    // Two chips and 100 points are exactly the first step's price, so both fall to 0 below.
    card.chipCount = 2;
    Points(100, 100);
    ::UI_SuperCardDetail* screen = OpenGod(card);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->upgrade_btn->interactable());
    EXPECT_TRUE(Dot(screen->upgrade_btn));
    // After the payment nothing is left for the next step, so the button stays disabled and
    // visible. Without the level condition Press would wait in vain.
    ASSERT_TRUE(
        Press(screen->upgrade_btn.get(), [&] { return root->CardData->SuperCardDict["2"].level == 2; }));
    const SCard_New& held = root->CardData->SuperCardDict["2"];
    EXPECT_EQ(held.level, 2);
    EXPECT_EQ(held.chipCount, 0);
    EXPECT_EQ(root->CardData->giantPoint, 0);
    EXPECT_EQ(ServerPoints(), 0);

    // The local copy says enough, the server holds nothing (set once the first level-up's
    // requests have all been answered, so no late reply overwrites it).
    ASSERT_TRUE(testsupport::Settle());
    root->CardData->SuperCardDict["2"].chipCount = 4;
    root->CardData->giantPoint = 200;
    // Refresh reads the raised numbers and enables the button again; without it the click would
    // start from the state after the first step.
    screen->Refresh(root->CardData->SuperCardDict["2"]);
    // No extra condition this time: a refusal does not raise the level, but it does make the
    // button usable again.
    ASSERT_TRUE(Press(screen->upgrade_btn.get()));
    EXPECT_EQ(root->CardData->SuperCardDict["2"].level, 2);
    // Chips and points stay whole on a refusal, as both are taken together with the level.
    EXPECT_EQ(root->CardData->SuperCardDict["2"].chipCount, 4);
    EXPECT_EQ(root->CardData->giantPoint, 200);
    EXPECT_TRUE(screen->upgrade_btn->interactable());
}

TEST_F(UI_SuperCardDetail, Card8ReachingLevel1UnlocksItsGiftAndLevel5TheAvatar) {
    // Card 8 held below its first level, with a step to level 1 of its own.
    auto tables = std::make_shared<SuperCardConfig>(*SuperCardConfig::Current());
    // Puts a step for level 0, costing 1 chip and 10 points, in front of the list for card 8's
    // cost type. The list belongs to the cost type, so other cards of that type would get the step
    // too.
    for (GodCard& god : tables->GodCards)
        if (god.id == "8")
            tables->CardUpgrades[static_cast<size_t>(god.costType)].itemList.insert(
                tables->CardUpgrades[static_cast<size_t>(god.costType)].itemList.begin(), {0, 1, 10});
    ::CardUtils::Instance()->UseConfigForTests(tables);
    // Level 0 with the one chip that the added step asks for; the 10 points follow below.
    SCard_New card("8", 0);
    card.chipCount = 1;
    Points(10, 10);
    ::UI_SuperCardDetail* screen = OpenGod(card);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(
        Press(screen->upgrade_btn.get(), [&] { return root->CardData->SuperCardDict["8"].level == 1; }));
    EXPECT_EQ(root->CardData->SuperCardDict["8"].level, 1);
    EXPECT_EQ(root->PurchaseData->unlockNewGift, std::vector<std::string>{"捣蛋鬼礼包"});
    // Level 1 brings the gift and no avatar.
    EXPECT_TRUE(root->PlayerData->unlockedSuperAvatar.empty());

    // The second argument is the level the step starts from, so this is the step from 4 to 5. Null
    // would mean that there is no such step.
    const SuperCardUpgradeItem* last = ::CardUtils::Instance()->GETSuperCardUpgrade("1", 4);
    ASSERT_NE(last, nullptr);
    SCard_New four("1", 4);
    // Chips and points are set to exactly one step. As with the first level-up, this can leave the
    // button disabled, hence the level condition in Press.
    four.chipCount = last->cardNum;
    Points(last->pointNum, last->pointNum);
    screen = OpenGod(four);
    // Started after card 8's step, so the uploads compared below are those of card 1.
    testsupport::RequestLogOn log;
    ASSERT_TRUE(
        Press(screen->upgrade_btn.get(), [&] { return root->CardData->SuperCardDict["1"].level == 5; }));
    EXPECT_EQ(root->CardData->SuperCardDict["1"].level, 5);
    // The avatar is stored under the card's own id.
    EXPECT_EQ(root->PlayerData->unlockedSuperAvatar, std::vector<std::string>{"1"});
    EXPECT_EQ(root->PurchaseData->unlockNewGift.size(), 1u) << "added once";
    // The upgraded card is the highest owned god card: its new level is the profile's.
    EXPECT_EQ(testsupport::PostedField("rank/uploadRankInfo", "type"),
              std::vector<nlohmann::ordered_json>{4});
    EXPECT_EQ(testsupport::PostedField("rank/uploadRankInfo", "typeValue"),
              std::vector<nlohmann::ordered_json>{"5"});
}

// The screens alone, with no server.
class SuperScreens : public gametest::GameTest {
protected:
    // GameTest supplies the root through MakeRoot, so these tests check what the screens do
    // without any answer from a server.
    void SetUp() override {
        GameTest::SetUp();
        MakeRoot();
        cardscreens::PrepareCardScreens(root);
    }
    void TearDown() override {
        cardscreens::ResetCardScreenStatics();
        GameTest::TearDown();
    }
    ::UI_SuperCardDetail* OpenGod(const SCard_New& card) {
        // The dictionary entry is needed besides the argument: opening the screen clears the new
        // mark in the record held there.
        root->CardData->SuperCardDict.insert_or_assign(card.Id, card);
        auto* screen = UIMgr::Instance()->OpenUI<::UI_SuperCardDetail>();
        if (screen) screen->Refresh(card);
        return screen;
    }
};

// Carries the extra word because the fixture with the server already uses the screen's name.
class UI_SuperCardDetailScreen : public SuperScreens {};

// Level 5 is the last for card 1. With no step ahead there is nothing to count towards, so the bar
// is full and the chips show as a plain 7 instead of a have/need pair.
TEST_F(UI_SuperCardDetailScreen, ATopLevelCardHidesItsStepAndBrowsing) {
    SCard_New card("1", 5);
    card.chipCount = 7;
    ::UI_SuperCardDetail* screen = OpenGod(card);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(Shown(screen->leftBtn));
    EXPECT_FALSE(Shown(screen->rightBtn));
    EXPECT_FALSE(Shown(screen->nextEffectInfoFrame));
    EXPECT_FALSE(Shown(screen->arrow));
    EXPECT_FALSE(Shown(screen->needChipCount_txt));
    EXPECT_FALSE(Shown(screen->needGiantPoint_txt));
    EXPECT_FLOAT_EQ(screen->chipProgress->fillAmount(), 1);
    EXPECT_EQ(screen->chipCountTex->text(), "7");
    EXPECT_EQ(screen->upgrade_btnTex->text(), "已达到最高星级");
    EXPECT_FALSE(screen->upgrade_btn->interactable());
    EXPECT_FALSE(Dot(screen->upgrade_btn));
}

TEST_F(UI_SuperCardDetailScreen, ChipsAndPointsShowTheStepAndBrowsingUpDisablesIt) {
    auto tables = std::make_shared<SuperCardConfig>(*SuperCardConfig::Current());
    // This row belongs to the tables in use now, so it is read before the edited copy replaces
    // them.
    const GodCard* god = ::CardUtils::Instance()->GetCardByID("2", true);
    // Entry 0 is the step from level 1 to 2. Raising it to 20 chips gives the bar a fraction to
    // show: 12 / 20 = 0.6.
    tables->CardUpgrades[static_cast<size_t>(god->costType)].itemList[0].cardNum = 20;
    ::CardUtils::Instance()->UseConfigForTests(tables);
    SCard_New card("2", 1);
    card.chipCount = 12;
    card.isNew = true;
    root->CardData->giantPoint = 1000;
    ::UI_SuperCardDetail* screen = OpenGod(card);
    ASSERT_NE(screen, nullptr);
    // The mark is cleared in the stored record and not just in the copy passed to the screen.
    EXPECT_FALSE(root->CardData->SuperCardDict["2"].isNew) << "opening clears the new mark";
    EXPECT_FLOAT_EQ(screen->chipProgress->fillAmount(), 0.6f);
    EXPECT_EQ(screen->chipCountTex->text(), "12/20");
    // Red marks a requirement that is short and black one that is met: 12 of 20 chips, but 1000 of
    // 100 points.
    EXPECT_EQ(screen->needChipCount_txt->text(), "<color=red>12</color>/20");
    EXPECT_EQ(screen->needGiantPoint_txt->text(), "<color=black>1000</color>/100");
    EXPECT_FALSE(screen->upgrade_btn->interactable()) << "chips short";
    EXPECT_FALSE(Dot(screen->upgrade_btn));

    root->CardData->SuperCardDict["2"].chipCount = 20;
    // The screen reads the new chip count on Refresh; with 20 of 20 the step is open.
    screen->Refresh(root->CardData->SuperCardDict["2"]);
    EXPECT_TRUE(screen->upgrade_btn->interactable());
    EXPECT_TRUE(Dot(screen->upgrade_btn));
    screen->rightBtn->onClick().Invoke();
    EXPECT_EQ(screen->showLevel, 2);
    // While browsing, this screen disables its button and keeps it in view, where the giant's
    // screen hides it.
    EXPECT_FALSE(screen->upgrade_btn->interactable());
    EXPECT_EQ(screen->upgrade_btnTex->text(), "升级");
    EXPECT_FALSE(Dot(screen->upgrade_btn));
    EXPECT_TRUE(Shown(screen->leftBtn));
    screen->leftBtn->onClick().Invoke();
    EXPECT_EQ(screen->showLevel, 1);
    EXPECT_TRUE(screen->upgrade_btn->interactable());
}

// Mended: at the browsed top level no step lies beyond, so neither requirement shows.
TEST_F(UI_SuperCardDetailScreen, BrowsingToTheTopHidesBothRequirements) {
    // One below the top level of 5, so a single press to the right gets there.
    SCard_New card("1", 4);
    ::UI_SuperCardDetail* screen = OpenGod(card);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Shown(screen->needGiantPoint_txt));
    screen->rightBtn->onClick().Invoke();
    EXPECT_EQ(screen->showLevel, 5);
    EXPECT_FALSE(Shown(screen->needChipCount_txt));
    EXPECT_FALSE(Shown(screen->needGiantPoint_txt));
    EXPECT_FALSE(Shown(screen->rightBtn));
}

// The lock follows the level held: the card is at 1 and skill 2 opens at 3, so it is locked and
// the toast names 3.
TEST_F(UI_SuperCardDetailScreen, HeroSkillsLockToastAndThePopUpHidesAfterThreeSeconds) {
    SCard_New card("3", 1);  // hero 94's skill 1 at level 1, skill 2 at level 3
    ::UI_SuperCardDetail* screen = OpenGod(card);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->SkillParent->childCount(), 2);
    engine::GameObject* open = screen->SkillParent->GetChild(0)->gameObject();
    engine::GameObject* locked = screen->SkillParent->GetChild(1)->gameObject();
    EXPECT_FALSE(open->transform()->Find("Lock")->gameObject()->activeSelf());
    EXPECT_TRUE(locked->transform()->Find("Lock")->gameObject()->activeSelf());
    locked->GetComponent<engine::Button>()->onClick().Invoke();
    ASSERT_FALSE(TipManager::Shown().empty());
    EXPECT_EQ(TipManager::Shown().back().message, LocalizationHelper::GetWord("神卡技能解锁提示", 3));
    open->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_TRUE(screen->skillDetail->activeSelf());
    Frames(2);
    cardscreens::Shot("UI_SuperCardDetail");
    // 2.8 s falls short of the 3 s limit and the next 0.3 s passes it, so the pop-up is seen on
    // both sides.
    Seconds(2.8);
    EXPECT_TRUE(screen->skillDetail->activeSelf());
    Seconds(0.3);
    EXPECT_FALSE(screen->skillDetail->activeSelf());

    // Opened anew and closed before its time is up, so the pop-up must go with the screen and not
    // wait for its timer.
    open->GetComponent<engine::Button>()->onClick().Invoke();
    UIMgr::Instance()->CloseUI<::UI_SuperCardDetail>();
    EXPECT_FALSE(screen->skillDetail->activeSelf()) << "at once when the screen hides";
}

TEST_F(UI_SuperCardDetailScreen, ShortChipsAtTheStepGiveTheToast) {
    SCard_New card("2", 1);
    // One chip where the step takes two, with points to spare, so the chips are the one thing
    // missing.
    card.chipCount = 1;
    root->CardData->giantPoint = 1000;
    ::UI_SuperCardDetail* screen = OpenGod(card);
    ASSERT_NE(screen, nullptr);
    // Called directly to get past the button's check: Upgrade tests the chips again itself and
    // answers with a toast instead of a popup.
    screen->Upgrade();
    ASSERT_FALSE(TipManager::Shown().empty());
    EXPECT_EQ(TipManager::Shown().back().message, LocalizationHelper::GetWord("升级所需神Tindel不足"));
    // Opening with short chips leaves the button disabled, so it is Upgrade that makes it usable
    // again on giving up.
    EXPECT_TRUE(screen->upgrade_btn->interactable());
    screen->OnUpgradeButtonDown();
    EXPECT_FALSE(Utils::popupsList.empty()) << "the button's own check";
}

class SuperCardPage : public SuperScreens {};

TEST_F(SuperCardPage, HeldCardsByLevelTiesKeptThenTheRestLocked) {
    // Levels 2, 3 and 2 put card 2 first; cards 1 and 3 tie and keep their order, which gives 2,
    // 1, 3.
    root->CardData->SuperCardDict.insert_or_assign("1", SCard_New("1", 2));
    root->CardData->SuperCardDict.insert_or_assign("2", SCard_New("2", 3));
    root->CardData->SuperCardDict.insert_or_assign("3", SCard_New("3", 2));
    root->CardData->giantPoint = 42;
    auto* hub = UIMgr::Instance()->OpenUI<::UI_Giant>();
    ASSERT_NE(hub, nullptr);
    // The page is reached through its hub tab, and Instance is read after that has shown it.
    hub->OnSuperCardBtnDown();
    ::SuperCardPage* page = ::SuperCardPage::Instance();
    ASSERT_NE(page, nullptr);
    std::vector<std::string> held;
    for (int i = 0; i < page->unlockCardContainer->childCount(); ++i)
        held.push_back(
            page->unlockCardContainer->GetChild(i)->gameObject()->GetComponent<ItemCard>()->CurGodGiantId());
    EXPECT_EQ(held, (std::vector<std::string>{"2", "1", "3"}));
    // Three held and seven locked make up the ten god cards; with 1 to 3 held, the first locked
    // one is 4.
    ASSERT_EQ(page->lockCardContainer->childCount(), 7);
    auto* first = page->lockCardContainer->GetChild(0)->gameObject()->GetComponent<ItemCard>();
    EXPECT_EQ(first->CurGodGiantId(), "4");
    EXPECT_FLOAT_EQ(first->canvasGroup->alpha(), 0.5f);
    EXPECT_EQ(page->giantPoint_txt->text(), "伟Tindel点：42");
    Frames(2);
    cardscreens::Shot("SuperCardPage");
    hub->OnCardButtonDown();
    // Read with no frame run after the tab change, so the items must leave the containers at once.
    EXPECT_EQ(page->unlockCardContainer->childCount(), 0) << "cleared when hidden";
    EXPECT_EQ(page->lockCardContainer->childCount(), 0);
}

class LinkageDrawActivityItem : public SuperScreens {};

TEST_F(LinkageDrawActivityItem, TheFeaturedCardFillsTheBannerAndAnAnswerWithoutOneLeavesIt) {
    auto tpl = engine::Resources::Load<engine::GameObject>("Prefabs/UI/Giant/LinkageDrawActivityItem");
    ASSERT_TRUE(tpl);
    auto* banner = engine::Instantiate(tpl.get(), engine::GameObject::Find("Canvas")->transform(), false)
                       ->GetComponent<::LinkageDrawActivityItem>();
    ASSERT_NE(banner, nullptr);
    // Neither a null answer nor one without a featured card may bring the card up, though the
    // empty one is still kept as the current info.
    banner->Refresh(nullptr);
    auto empty = std::make_shared<DrawActivity>();
    banner->Refresh(empty);
    EXPECT_FALSE(banner->SuperCard->activeSelf());
    EXPECT_EQ(banner->drawActivityInfo, empty);

    auto info = std::make_shared<DrawActivity>();
    info->superGiant.cutdown = 3600;
    // The first entry is the featured card: its number goes into the tip and its id to the
    // preview. Such a small number must appear as 0.00001 and not in the exponent form 1e-05.
    info->superGiant.list = {{"3", 0.00001}, {"4", 2}};
    banner->Refresh(info);
    EXPECT_TRUE(banner->SuperCard->activeSelf());
    // The countdown is kept in a static of CardManager, so it can be read without the banner.
    EXPECT_EQ(CardManager::activityCutdown, 3600);
    EXPECT_NE(banner->tips_txt->text().find("<color=red><size=40>0.00001</size></color>"), std::string::npos)
        << banner->tips_txt->text();
    banner->SuperCard->GetComponent<engine::Button>()->onClick().Invoke();
    Frames(2);
    auto* preview = UIMgr::Instance()->FindUI<UI_CardPreview>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->name_txt->text(), ::CardUtils::Instance()->GetCardByID("3", true)->GetCardName());
}

class UI_SuperCardConvertSuccess : public SuperScreens {};

TEST_F(UI_SuperCardConvertSuccess, OneRowPerCardInOrderAndOkCloses) {
    auto* screen = UIMgr::Instance()->OpenUI<::UI_SuperCardConvertSuccess>();
    ASSERT_NE(screen, nullptr);
    screen->ShowConvertResult(60, {{"2", 8}, {"1", 4}});
    EXPECT_EQ(screen->giantPoint->text(), "x60");
    // One template and two rows make three. Child 0 is the template, so the row for entry i is
    // child i + 1.
    ASSERT_EQ(screen->cardItemRoot->childCount(), 3) << "the hidden template, then the rows";
    EXPECT_FALSE(screen->cardItemRoot->GetChild(0)->gameObject()->activeSelf());
    auto* row = screen->cardItemRoot->GetChild(1)->gameObject()->GetComponent<SuperCardConvertItem>();
    EXPECT_EQ(row->cardName->text(), ::CardUtils::Instance()->GetCardByID("2", true)->GetCardName());
    EXPECT_EQ(row->chipCount->text(), "8");
    EXPECT_EQ(screen->cardItemRoot->GetChild(2)
                  ->gameObject()
                  ->GetComponent<SuperCardConvertItem>()
                  ->chipCount->text(),
              "4");
    Frames(2);
    cardscreens::Shot("UI_SuperCardConvertSuccess");
    screen->okBtn->onClick().Invoke();
    Frames(1);
    // OK takes the screen out of UIMgr, so one frame later it can no longer be found.
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_SuperCardConvertSuccess>(), nullptr);
}

}  // namespace giant_detail_test
