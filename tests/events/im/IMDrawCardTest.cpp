// The IM card draw over a devserver: paid draws and their store offer, video redraws, keeping one
// of up to three results, the new marks, results that come back after a restart, the five-card
// effect during a guide; the owned card's detail with its level-up, and the bonus summary.
// Pictures of the screens when SCREENSHOT_DIR is set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IMMainScreenFixture.h"
#include "core/SaveDataMgr.h"
#include "data/LocalizationHelper.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "events/im/IMTestSupport.h"
#include "events/im/IMTindelCardItem.h"
#include "events/im/IMTindelConfig.h"
#include "events/im/IMTindelPoolConfig.h"
#include "events/im/UI_IMCardDetail.h"
#include "events/im/UI_IMDrawCardPanel.h"
#include "events/im/UI_IMTindelPanel.h"
#include "hub/UI_Main.h"
#include "platform/ADHelper.h"
#include "platform/EditorManager.h"
#include "tutorial/GuideData.h"
#include "tutorial/GuideManager.h"
#include "ui/SoundMgr.h"
#include "ui/TipManager.h"
#include "ui/UI_2DEffect.h"

namespace im_draw_test {

using Ids = std::vector<std::string>;

// A desktop host whose videos close before they pay.
class DeclinedVideoHost : public Fennick::EditorManager {
public:
    // Both callbacks run before this call returns, so the outcome of the video is already known
    // when the button press that started it comes back.
    void showVideoAd(const Fennick::PlatformArgs&, VideoCallback callback) override {
        callback({2, true, "{}"});
        callback({3, false, ""});
    }
};

// The helpers drive the panel through its own buttons and move time on with Pass(), so animations
// and delayed opens run as they would on screen. Ad state is reset before and after each test,
// which keeps a waiting close callback from reaching the next one.
class DrawFixture : public imtest::IMScreenFixture {
protected:
    void SetUp() override {
        IMScreenFixture::SetUp();
        // A skip or fatal failure in the base only leaves the base's own SetUp(), so it has to be
        // checked here before going on.
        if (IsSkipped() || HasFatalFailure()) return;
        ADHelper::ResetForTests();
        // A fixed seed makes the drawn cards the same from run to run.
        engine::Random::InitState(424242);
    }
    void TearDown() override {
        ADHelper::ResetForTests();
        IMScreenFixture::TearDown();
    }
    // Replaces the whole pool with the given ids at equal weight, so a draw can give nothing else.
    // With a single id the outcome is certain: a pool of "3" gives five times "3".
    void UsePool(const std::vector<std::string>& ids) {
        im->TindelPoolConfig->itemList.clear();
        for (const std::string& id : ids) {
            IMTindelPoolItem row;
            row.tindelId = id;
            row.needItem = 0;
            row.weight = 1;
            im->TindelPoolConfig->itemList.push_back(row);
        }
    }
    ::UI_IMDrawCardPanel* OpenDraw() {
        UIMgr::TryAsyncOpen<::UI_IMDrawCardPanel>();
        Pass(1.0 / 60.0);
        auto* draw = UIMgr::Instance()->FindUI<::UI_IMDrawCardPanel>();
        // A panel that exists but is hidden is returned as null too, so the callers' null check
        // also proves that the panel is showing.
        return draw && draw->gameObject()->activeInHierarchy() ? draw : nullptr;
    }
    // A null component counts as not active, and a hidden parent hides its children, so the tests
    // can ask about optional parts directly.
    static bool Active(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    static int ShownResultButtons(::UI_IMDrawCardPanel* draw) {
        // With the root hidden the answer is 0, whatever state the single buttons were left in.
        if (!Active(draw->resultBtnRoot.get())) return 0;
        int n = 0;
        for (const auto& b : draw->resultBtnList) n += Active(b.get()) ? 1 : 0;
        return n;
    }
    // Watches the redraw video to its end with the given outcome.
    void Redraw(::UI_IMDrawCardPanel* draw, bool rewarded) {
        // Without a video service here the reward comes from an ad-free card, or not at all.
        root->PlayerData->cardAdFreeCount = rewarded ? 1 : 0;
        draw->refindBtn->onClick().Invoke();
        // The hiding is checked on the rewarded path only. A declining host reports its outcome
        // during the press itself, so by now the choice may be showing again.
        if (rewarded) {
            EXPECT_FALSE(Active(draw->findResultRoot)) << "the choice hides while the video plays";
        }
        // The video is ended by hand only while a close callback is still waiting; if the outcome
        // came during the press there may be nothing left to finish.
        if (ADHelper::_onClose) ADHelper::Instance()->RewardShowFinish(rewarded, false);
        Pass(0.5);
    }
    // The second that passes lets the cards finish turning, after which the result choice is
    // expected to show. It can be called right after a draw, before the cards have landed.
    void TurnAll(::UI_IMDrawCardPanel* draw) {
        draw->openAllBtn->onClick().Invoke();
        Pass(1.0);
    }
};

class UI_IMDrawCardPanel : public DrawFixture {};

TEST_F(UI_IMDrawCardPanel, TheMainScreensDrawButtonOpensItAndACardRowOpensItsDetail) {
    ::UI_IMMainPanel* main = OpenMain();
    ASSERT_NE(main, nullptr);
    main->drawBtn->onClick().Invoke();
    Pass(0.5);
    auto* draw = UIMgr::Instance()->FindUI<::UI_IMDrawCardPanel>();
    ASSERT_NE(draw, nullptr);
    EXPECT_TRUE(Active(draw));

    // Card 8 at level 1 is the only owned card, which is why the first row of the list must open
    // the detail of card 8.
    record().tindelCardList = {imtest::CardInfo("8", 1, 0)};
    main->tindelBtn->onClick().Invoke();
    Pass(0.5);
    auto* list = UIMgr::Instance()->FindUI<::UI_IMTindelPanel>();
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->itemList.empty());
    list->itemList[0]->clickArea->onClick().Invoke();
    // Half a second lets the card grow to its full scale of 1, which is checked below.
    Pass(0.5);
    auto* detail = UIMgr::Instance()->FindUI<::UI_IMCardDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->curCardId, "8");
    EXPECT_EQ(detail->cardLevelTex->text(), LocalizationHelper::GetWord("等级{0}", 1));
    EXPECT_FLOAT_EQ(detail->cardRoot->localScale().x, 1.0f) << "grown in";
}

TEST_F(UI_IMDrawCardPanel, FourTicketsRefuseFiveCardsWithTheStoreOfferAndBuyOne) {
    ASSERT_NE(OpenMain(), nullptr);
    // Four is one short of a five-card draw but enough for a single one, so the same stock covers
    // the refusal and the purchase.
    record().ticketCount = 4;
    ::UI_IMDrawCardPanel* draw = OpenDraw();
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->ticketCountTex->text(), "x4");
    EXPECT_TRUE(Active(draw->findBtnRoot));
    EXPECT_FALSE(Active(draw->findResultRoot));

    draw->getFiveBtn->onClick().Invoke();
    Pass(0.1);
    UI_Message* box = MessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->tvMessage->text(), LocalizationHelper::GetWord("抽卡券不足"));
    // The refusal must come before anything is spent or drawn: the count stays at 4 and no result
    // is pending.
    EXPECT_EQ(record().ticketCount, 4);
    EXPECT_TRUE(record().tindelCardTempList.empty());
    box->btnClose->onClick().Invoke();
    Pass(0.1);

    draw->getOneBtn->onClick().Invoke();
    EXPECT_EQ(record().ticketCount, 3);
    // tindelCardTempList holds one list of ids per result, so a single paid draw gives one result
    // with one id in it.
    ASSERT_EQ(record().tindelCardTempList.size(), 1u);
    EXPECT_EQ(record().tindelCardTempList[0].size(), 1u);
    EXPECT_EQ(draw->ticketCountTex->text(), "x3");
    EXPECT_FALSE(Active(draw->findBtnRoot));
    ASSERT_EQ(draw->cardItems.size(), 1u);
    ASSERT_EQ(draw->cardItems[0].size(), 1u);
    IMTindelCardItem* card = draw->cardItems[0][0].get();
    // The card is looked at before any time passes: it starts face down and is expected to take
    // clicks once it has landed.
    EXPECT_FALSE(card->IsFront);
    Pass(0.4);
    EXPECT_TRUE(card->CanClick) << "landed";
    EXPECT_NEAR(card->transform()->position().x, draw->endPosition.at(2).x, 0.5f)
        << "a single card goes to place 2";
    ASSERT_FALSE(im->sentCounters.empty());
    EXPECT_EQ(im->sentCounters.back().type, "抽奖");
    EXPECT_EQ(im->sentCounters.back().text, "抽奖-祭地");

    // With one card in the result, turning it turns the last one, so the choice to redraw or
    // finish appears without openAllBtn.
    card->ClickCard();
    Pass(1.0);
    EXPECT_TRUE(card->IsFront);
    EXPECT_TRUE(Active(draw->findResultRoot));
    EXPECT_TRUE(Active(draw->refindBtn.get()));
    EXPECT_FALSE(Active(draw->resultBtnRoot.get())) << "one result shows no result buttons";

    // With no ticket the store offer leads to the store and puts the draw away.
    draw->finishBtn->onClick().Invoke();
    // The tickets are emptied only after finishing, because the draw buttons come back once the
    // pending result has been taken.
    record().ticketCount = 0;
    draw->getOneBtn->onClick().Invoke();
    Pass(0.1);
    box = MessageBox();
    ASSERT_NE(box, nullptr);
    box->btnConfirm->onClick().Invoke();
    Pass(0.2);
    auto* again = UIMgr::Instance()->FindUI<::UI_IMDrawCardPanel>();
    // Closing may remove the panel or just hide it, and both are accepted.
    EXPECT_TRUE(!again || !again->gameObject()->activeInHierarchy());
}

TEST_F(UI_IMDrawCardPanel, TwoRedrawsGiveThreeResultsAndKeepingResultOneKeepsExactlyItsCards) {
    // Five cards from two ids must contain repeats, so the count at the end covers cards that
    // become copies as well as new ones.
    UsePool({"3", "8"});
    ASSERT_NE(OpenMain(), nullptr);
    record().ticketCount = 5;
    // Starting with no owned cards means that whatever is owned at the end came from the kept
    // result.
    record().tindelCardList.clear();
    ::UI_IMDrawCardPanel* draw = OpenDraw();
    ASSERT_NE(draw, nullptr);
    draw->getFiveBtn->onClick().Invoke();
    EXPECT_EQ(record().ticketCount, 0);
    Pass(1.0);
    Shot("UI_IMDrawCardPanel_faceDown");
    TurnAll(draw);
    ASSERT_TRUE(Active(draw->findResultRoot));
    // The snapshot is taken after the paid draw, which may credit missions, and before the
    // redraws, which must not. Comparing the serialized text covers the entire progress at once.
    const std::string missions = nlohmann::json(record().missionProgress).dump();

    Redraw(draw, true);
    ASSERT_EQ(record().tindelCardTempList.size(), 2u);
    // A redraw selects its own result: the first draw has index 0 and the first redraw index 1.
    EXPECT_EQ(draw->curResultIndex, 1);
    TurnAll(draw);
    EXPECT_EQ(ShownResultButtons(draw), 2);
    Redraw(draw, true);
    TurnAll(draw);
    ASSERT_EQ(record().tindelCardTempList.size(), 3u);
    for (const Ids& result : record().tindelCardTempList)
        EXPECT_EQ(result.size(), 5u) << "as many as result 0";
    EXPECT_EQ(ShownResultButtons(draw), 3);
    EXPECT_FALSE(Active(draw->refindBtn.get())) << "no redraw past three results";
    EXPECT_EQ(record().ticketCount, 0) << "redraws cost no ticket";
    EXPECT_EQ(nlohmann::json(record().missionProgress).dump(), missions) << "nor credit missions";
    Shot("UI_IMDrawCardPanel");

    // Results 0, 1 and 2 are all pending, and choosing the middle one must show its cards and hide
    // those of the others.
    draw->OnResultBtnClick(draw->resultBtnList[1].get());
    EXPECT_EQ(draw->curResultIndex, 1);
    EXPECT_TRUE(Active(draw->cardItems[1][0].get()));
    EXPECT_FALSE(Active(draw->cardItems[0][0].get()));
    // This has to be a copy, because finishing empties tindelCardTempList and a reference into it
    // would dangle.
    const Ids kept = record().tindelCardTempList[1];
    draw->finishBtn->onClick().Invoke();
    EXPECT_TRUE(record().tindelCardTempList.empty());
    int copies = 0;
    for (const IMTindelCardInfo& card : record().tindelCardList) {
        EXPECT_NE(std::find(kept.begin(), kept.end(), card.tindelId), kept.end()) << card.tindelId;
        // An owned entry stands for the card itself plus its spare copies. Keeping 3, 3, 3, 8, 8
        // gives card 3 with cardCount 2 and card 8 with cardCount 1, so 3 + 2 = 5.
        copies += 1 + card.cardCount;
    }
    EXPECT_EQ(copies, 5) << "the five kept cards, as new cards and copies";
    // The cards of the two results that were not kept must be gone as well.
    EXPECT_EQ(draw->cardsRoot->childCount(), 0);
    EXPECT_TRUE(Active(draw->findBtnRoot));
    EXPECT_FALSE(Active(draw->findResultRoot));
}

TEST_F(UI_IMDrawCardPanel, OneIdTwiceInFiveMarksOnlyItsFirstAsNewWhenUnowned) {
    ASSERT_NE(OpenMain(), nullptr);
    // Ten tickets pay for the two five-card draws of the loop.
    record().ticketCount = 10;
    record().tindelCardList = {imtest::CardInfo("8", 1, 0)};
    ::UI_IMDrawCardPanel* draw = OpenDraw();
    ASSERT_NE(draw, nullptr);
    // Card 3 is not owned, so its first copy is marked and the other four are not. Card 8 is owned
    // already, so none of its five is marked.
    for (const auto& [pool, wantNew] : std::vector<std::pair<std::string, bool>>{{"3", true}, {"8", false}}) {
        UsePool({pool});
        draw->getFiveBtn->onClick().Invoke();
        // This refers into cardItems, so it is read before the result is finished, which takes the
        // cards away.
        const auto& cards = draw->cardItems.back();
        ASSERT_EQ(cards.size(), 5u);
        EXPECT_EQ(cards[0]->isNew->activeSelf(), wantNew) << pool;
        for (size_t i = 1; i < cards.size(); ++i)
            EXPECT_FALSE(cards[i]->isNew->activeSelf()) << pool << " " << i;
        TurnAll(draw);
        draw->finishBtn->onClick().Invoke();
    }
}

TEST_F(UI_IMDrawCardPanel, ThreePendingResultsComeBackFaceUpAfterARestart) {
    UsePool({"3", "8", "15"});
    ASSERT_NE(OpenMain(), nullptr);
    record().ticketCount = 1;
    ::UI_IMDrawCardPanel* draw = OpenDraw();
    ASSERT_NE(draw, nullptr);
    draw->getOneBtn->onClick().Invoke();
    Pass(0.5);
    TurnAll(draw);
    Redraw(draw, true);
    TurnAll(draw);
    Redraw(draw, true);
    // The copy is kept outside the record, since the record itself is replaced by the simulated
    // restart.
    const auto pending = record().tindelCardTempList;
    ASSERT_EQ(pending.size(), 3u);

    // A restart: the store is flushed, the screen goes and the record is read back.
    draw->Dispose();
    Pass(0.1);
    // The write must come before the manager is destroyed, or changes not yet stored would be lost
    // with it.
    SaveDataMgr::Instance()->WriteDirtyNow();
    // The old manager has to be gone at once, not at the end of a frame, so that the Instance()
    // call below loads through a new one.
    if (SaveDataMgr* live = SaveDataMgr::HeldInstance()) engine::Object::DestroyImmediate(live->gameObject());
    SaveDataMgr::ResetForTests();
    root->IMActivityData = SaveDataMgr::Instance()->LoadPlayerData<IMActivityData>();
    EXPECT_EQ(record().tindelCardTempList, pending);
    EXPECT_EQ(record().ticketCount, 0) << "the ticket stays spent";

    // The earlier panel was disposed of, so the old pointer must not be used and the panel is
    // opened anew from the loaded record.
    draw = OpenDraw();
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(ShownResultButtons(draw), 3);
    EXPECT_FALSE(Active(draw->findBtnRoot));
    EXPECT_TRUE(Active(draw->findResultRoot));
    ASSERT_EQ(draw->cardItems.size(), 3u);
    // The selection itself does not survive: the last redraw had index 2, but the panel comes back
    // on result 0.
    EXPECT_EQ(draw->curResultIndex, 0);
    EXPECT_TRUE(Active(draw->cardItems[0][0].get()));
    EXPECT_TRUE(draw->cardItems[0][0]->IsFront);
    EXPECT_EQ(draw->cardItems[0][0]->TindelId, pending[0][0]);
    EXPECT_FALSE(Active(draw->cardItems[1][0].get()));
    EXPECT_FALSE(Active(draw->cardItems[2][0].get()));

    // Once the cards are face up the panel refuses to close and shows a tip instead. The next test
    // covers the face-down case, where closing is allowed.
    draw->ClosePanel();
    EXPECT_TRUE(Active(draw)) << "a choice is waiting";
    ASSERT_FALSE(TipManager::Shown().empty());
    EXPECT_EQ(TipManager::Shown().back().message, LocalizationHelper::GetWord("有抽卡结果还未选择"));
}

TEST_F(UI_IMDrawCardPanel, ClosingWhileFaceDownIsAllowedAndTheCardsComeBackFaceUp) {
    ASSERT_NE(OpenMain(), nullptr);
    record().ticketCount = 1;
    ::UI_IMDrawCardPanel* draw = OpenDraw();
    ASSERT_NE(draw, nullptr);
    draw->getOneBtn->onClick().Invoke();
    Pass(0.5);
    // The card has landed but was not turned, so no choice is on show yet and the panel may close.
    // The draw stays pending in the record.
    draw->closeBtn->onClick().Invoke();
    EXPECT_FALSE(Active(draw));
    const std::string id = record().tindelCardTempList.at(0).at(0);
    // Disposing of the hidden panel makes the next open rebuild its cards from the record instead
    // of showing the old objects again.
    draw->Dispose();
    Pass(0.1);
    draw = OpenDraw();
    ASSERT_NE(draw, nullptr);
    ASSERT_EQ(draw->cardItems.size(), 1u);
    EXPECT_TRUE(draw->cardItems[0][0]->IsFront);
    EXPECT_EQ(draw->cardItems[0][0]->TindelId, id);
    EXPECT_TRUE(Active(draw->findResultRoot));
}

TEST_F(UI_IMDrawCardPanel, ADeclinedRedrawVideoShowsTheChoiceAgainAndDrawsNothing) {
    ASSERT_NE(OpenMain(), nullptr);
    record().ticketCount = 1;
    ::UI_IMDrawCardPanel* draw = OpenDraw();
    ASSERT_NE(draw, nullptr);
    draw->getOneBtn->onClick().Invoke();
    TurnAll(draw);
    auto host = std::make_shared<DeclinedVideoHost>();
    auto before = Fennick::PlatformManager::Instance()->currentPlatform;
    // The host is swapped for the redraw alone and put back before the checks, so a failed
    // expectation cannot leave the declining one in place.
    Fennick::PlatformManager::Instance()->currentPlatform = host;
    Redraw(draw, false);
    Fennick::PlatformManager::Instance()->currentPlatform = before;
    EXPECT_TRUE(Active(draw->findResultRoot));
    // Only the paid result is left; a redraw that went through would have made it two.
    EXPECT_EQ(record().tindelCardTempList.size(), 1u);
}

TEST_F(UI_IMDrawCardPanel, AnEmptyPoolSpendsNothingAndShowsNoCard) {
    ASSERT_NE(OpenMain(), nullptr);
    im->TindelPoolConfig->itemList.clear();
    // Five tickets would cover the draw, so the empty pool is the only thing that can stop it.
    record().ticketCount = 5;
    ::UI_IMDrawCardPanel* draw = OpenDraw();
    ASSERT_NE(draw, nullptr);
    draw->getFiveBtn->onClick().Invoke();
    EXPECT_EQ(record().ticketCount, 5);
    EXPECT_TRUE(record().tindelCardTempList.empty());
    EXPECT_TRUE(draw->cardItems.empty());
    EXPECT_TRUE(Active(draw->findBtnRoot));
}

TEST_F(UI_IMDrawCardPanel, DuringAGuideTheFiveCardEffectTakesNoTapAndTheMusicComesBackAtItsEnd) {
    ASSERT_NE(OpenMain(), nullptr);
    UIMgr::TryAsyncOpen<UI_Main>();
    Pass(0.1);
    UI_Main* main = UI_Main::Find();
    // The effect belongs to the main screen and not to the draw panel. Where it is absent there is
    // nothing to test, so the test is skipped, not failed.
    if (!main || !main->drawcardEffect) GTEST_SKIP() << "no main screen effect here";
    UI_2DEffect* effect = main->drawcardEffect.get();
    auto* button = effect->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    root->PlayerData->musicSwitch = 1;
    // The guide data may not exist yet, and the cases below write guideIndex through this pointer.
    if (!root->GuideData) root->GuideData = std::make_shared<GuideData>();
    ::UI_IMDrawCardPanel* draw = OpenDraw();
    ASSERT_NE(draw, nullptr);
    // Either condition is enough to block taps: being in a guide, here at index 11, or standing at
    // index 8 outside one. The last case has neither and must be tappable.
    struct Case {
        const char* name;
        bool inGuide;
        int guideIndex;
        bool tappable;
    } cases[] = {
        {"in a guide", true, 11, false}, {"guide step 8", false, 8, false}, {"no guide", false, 11, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GuideManager::Instance()->InGuide = c.inGuide;
        root->GuideData->guideIndex = c.guideIndex;
        // Each round spends five tickets, so the stock is filled again before the next one.
        record().ticketCount = 5;
        draw->getFiveBtn->onClick().Invoke();
        // The same button serves all the cases, so its state has to be set both ways. The last
        // case proves that it is turned on again after two rounds of being off.
        EXPECT_EQ(button->enabled(), c.tappable);
        EXPECT_EQ(effect->transform()->parent(), UIMgr::Instance()->UIRoot->transform())
            << "under the UI root";
        Pass(0.2);
        EXPECT_TRUE(Played("drawcard_effect"));
        // Waits for the length of the effect plus one second: 45 frames at 30 per second would be
        // 1.5 + 1 = 2.5 seconds. The cast keeps the fraction, and max() prevents a division by
        // zero when the rate is 0.
        Pass(static_cast<double>(effect->TotalFrameCount) / std::max(effect->FrameRate, 1) + 1.0);
        EXPECT_FALSE(SoundMgr::Instance()->isBgmMute()) << "the music comes back when the effect ends";
        TurnAll(draw);
        draw->finishBtn->onClick().Invoke();
    }
    // The guide manager is shared, so the flag is cleared here whatever the last case set.
    GuideManager::Instance()->InGuide = false;
}

// Detail() fills the record before it opens the panel, then shows card 8 with a callback that
// counts level-ups. A test thus sets level, copies and potions relative to the configured cost and
// does not rely on fixed numbers.
class UI_IMCardDetail : public DrawFixture {
protected:
    // Card "8" with its top level one above `level`.
    ::UI_IMCardDetail* Detail(int level, int copies, int potions) {
        const IMTindelItem* row = im->GetTindelItemById("8");
        // EXPECT is used because gtest's ASSERT macros return without a value and so cannot stand
        // in a function that returns a pointer.
        EXPECT_NE(row, nullptr);
        record().tindelCardList = {imtest::CardInfo("8", level, copies)};
        record().expPoint = potions;
        ::UI_IMCardDetail* detail = nullptr;
        // The callback writes to a local variable by reference, so it has to run before this
        // function returns; the half second that follows gives it the time.
        UIMgr::TryAsyncOpen<::UI_IMCardDetail>("", [&](::UI_IMCardDetail* d) { detail = d; });
        Pass(0.5);
        if (detail) detail->ShowCard("8", [this] { ++levelUps; });
        return detail;
    }
    // levelAdd has one entry per level, so its size is the highest level.
    int TopLevel() { return static_cast<int>(im->GetTindelItemById("8")->levelAdd.size()); }
    int levelUps = 0;
};

TEST_F(UI_IMCardDetail, OneBelowTheTopShowsBothBonusesThenTheLevelUpReachesTheTop) {
    ASSERT_NE(OpenMain(), nullptr);
    const int top = TopLevel();
    // The starting level is top - 1, which is a real level only if the card has at least two.
    ASSERT_GT(top, 1);
    // The condition is looked up by the current level, so top - 1 gives the price of the step to
    // the top.
    const IMCardLevelUpCondition cost = im->GetLevelUpCondition(top - 1);
    ::UI_IMCardDetail* detail = Detail(top - 1, cost.cardCount, cost.expPoint + 3);
    ASSERT_NE(detail, nullptr);
    const IMTindelItem& row = *im->GetTindelItemById("8");
    EXPECT_EQ(detail->cardLevelTex->text(), LocalizationHelper::GetWord("等级{0}", top - 1));
    EXPECT_EQ(detail->curAddition->text(),
              "x" + Utils::GetNumberString0(IMActivityManager::GetTindelAddition(row, top - 1)));
    EXPECT_EQ(detail->nextAddition->text(),
              "x" + Utils::GetNumberString0(IMActivityManager::GetTindelAddition(row, top)));
    // The text shows the owned amount over the cost. If the step cost 10 potions, it would read
    // 13/10 with the 13 in black.
    EXPECT_EQ(detail->expPointTex->text(), "<color=black>" + std::to_string(cost.expPoint + 3) + "</color>/" +
                                               std::to_string(cost.expPoint));
    EXPECT_TRUE(detail->levelUpBtn->interactable());
    EXPECT_TRUE(detail->redPoint->activeSelf());
    EXPECT_FALSE(detail->maxAddition->gameObject()->activeSelf());
    Shot("UI_IMCardDetail");

    detail->levelUpBtn->onClick().Invoke();
    // No time passes between the press and these checks, so the level, the potions and the
    // callback must all be settled within the press.
    EXPECT_EQ(record().tindelCardList[0].level, top);
    EXPECT_EQ(record().expPoint, 3);
    EXPECT_EQ(levelUps, 1);
    Pass(0.2);
    EXPECT_TRUE(Played("LevelUp"));
    EXPECT_TRUE(detail->maxAddition->gameObject()->activeSelf());
    EXPECT_EQ(detail->maxAddition->text(),
              "x" + Utils::GetNumberString0(IMActivityManager::GetTindelAddition(row, top)));
    // At the top there is no next level to compare with, so the pair of bonuses and the potion
    // count give way to the single maximum.
    EXPECT_FALSE(detail->additionRoot->activeSelf());
    EXPECT_FALSE(detail->expPointTex->gameObject()->activeSelf());
    EXPECT_EQ(detail->levelUpTex->text(), LocalizationHelper::GetWord("达到等级上限"));
    EXPECT_FALSE(detail->levelUpBtn->interactable());
}

TEST_F(UI_IMCardDetail, EnoughCopiesTooFewPotionsShowsTheRedCountAndTurnsTheButtonOff) {
    ASSERT_NE(OpenMain(), nullptr);
    const IMCardLevelUpCondition cost = im->GetLevelUpCondition(1);
    ::UI_IMCardDetail* detail = Detail(1, cost.cardCount, cost.expPoint - 1);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->expPointTex->text(), "<color=red>" + std::to_string(cost.expPoint - 1) + "</color>/" +
                                               std::to_string(cost.expPoint));
    EXPECT_EQ(detail->levelUpTex->text(), LocalizationHelper::GetWord("药水不足"));
    // Missing potions turn the button off, unlike missing copies, which leave it pressable in the
    // next test.
    EXPECT_FALSE(detail->levelUpBtn->interactable());
    EXPECT_TRUE(detail->expNotEnought);
    EXPECT_FALSE(detail->redPoint->activeSelf());
}

TEST_F(UI_IMCardDetail, TooFewCopiesOffersTheStoreAndClosesTheDetailAndTheCardList) {
    ::UI_IMMainPanel* main = OpenMain();
    ASSERT_NE(main, nullptr);
    // The card list is opened first so that it is showing when the store is chosen, and its
    // closing can be checked too.
    main->tindelBtn->onClick().Invoke();
    Pass(0.5);
    ASSERT_NE(UIMgr::Instance()->FindUI<::UI_IMTindelPanel>(), nullptr);
    const IMCardLevelUpCondition cost = im->GetLevelUpCondition(1);
    // The test goes one below this number, so a cost of 0 would ask for -1 copies.
    ASSERT_GT(cost.cardCount, 0);
    ::UI_IMCardDetail* detail = Detail(1, cost.cardCount - 1, cost.expPoint + 100);
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->cardNotEnough);
    EXPECT_TRUE(detail->levelUpBtn->interactable()) << "pressable, so the message can say why";
    detail->levelUpBtn->onClick().Invoke();
    Pass(0.1);
    UI_Message* box = MessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->tvMessage->text(), LocalizationHelper::GetWord("卡牌不足"));
    // The refused press must leave the level where it was.
    EXPECT_EQ(record().tindelCardList[0].level, 1);
    box->btnConfirm->onClick().Invoke();
    Pass(0.2);
    EXPECT_FALSE(detail->gameObject()->activeInHierarchy());
    auto* list = UIMgr::Instance()->FindUI<::UI_IMTindelPanel>();
    EXPECT_TRUE(!list || !list->gameObject()->activeInHierarchy());
}

TEST_F(UI_IMCardDetail, APressedFaceUpCardOpensItsLevelOnePreviewOverTheMask) {
    UsePool({"8"});
    ASSERT_NE(OpenMain(), nullptr);
    record().ticketCount = 1;
    ::UI_IMDrawCardPanel* draw = OpenDraw();
    ASSERT_NE(draw, nullptr);
    draw->getOneBtn->onClick().Invoke();
    TurnAll(draw);
    // The card was turned by TurnAll(), so this click does not turn it but opens the preview.
    draw->cardItems[0][0]->ClickCard();
    Pass(0.5);
    auto* preview = UIMgr::Instance()->FindUI<::UI_IMCardDetail_CardPanel>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->curCardId, "8");
    EXPECT_EQ(preview->tindelLevel->text(), LocalizationHelper::GetWord("等级{0}", 1));
    EXPECT_TRUE(draw->PsMask->activeSelf());
    Shot("UI_IMCardDetail_CardPanel");
    preview->bgBtn->onClick().Invoke();
    // The mask must go together with the preview and at once, as no time passes after the press.
    EXPECT_FALSE(draw->PsMask->activeSelf());
    EXPECT_FALSE(preview->gameObject()->activeInHierarchy());
}

class UI_IMCardAddition : public DrawFixture {};

TEST_F(UI_IMCardAddition, NoCardGivesAnEmptyTextAndTwoCardsTwoLinesInListOrder) {
    record().tindelCardList.clear();
    // The text is built from the record alone, so it can be checked before the panel is opened.
    EXPECT_EQ(::UI_IMCardAddition::AdditionText(), "");
    // Card 8 stands before card 3 on purpose: sorting by id would swap the two lines and fail the
    // test.
    record().tindelCardList = {imtest::CardInfo("8", 2, 0), imtest::CardInfo("3", 1, 0)};
    const IMTindelItem& a = *im->GetTindelItemById("8");
    const IMTindelItem& b = *im->GetTindelItemById("3");
    // Builds the expected line from the row's item name and its bonus at the given level. Each
    // line ends in a line break, the last one included.
    auto line = [](const IMTindelItem& row, int level) {
        return LocalizationHelper::GetWord(
                   "x收益提高y倍", IMActivityManager::GetItemName(row.addObj),
                   Utils::GetNumberString0(IMActivityManager::GetTindelAddition(row, level))) +
               "\n";
    };
    EXPECT_EQ(::UI_IMCardAddition::AdditionText(), line(a, 2) + line(b, 1));
    UIMgr::TryAsyncOpen<::UI_IMCardAddition>();
    Pass(0.2);
    auto* summary = UIMgr::Instance()->FindUI<::UI_IMCardAddition>();
    ASSERT_NE(summary, nullptr);
    // The panel must show the same text as the static function, computed from the same two cards.
    EXPECT_EQ(summary->additionTex->text(), line(a, 2) + line(b, 1));
    Shot("UI_IMCardAddition");
}

}  // namespace im_draw_test
