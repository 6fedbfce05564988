// The card draw page against a devserver of its own: the giant hub opened with its page, the
// draw activity answered, and helpers to draw with a seed, land and turn the cards and read the
// widgets.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cards/CardConfig.h"
#include "cards/CardManager.h"
#include "cards/DrawFinish.h"
#include "cards/GodCardManager.h"
#include "cards/UI_Card.h"
#include "cards/UI_DrawCard.h"
#include "cards/UI_Giant.h"
#include "cards/draws/DrawServerFixture.h"
#include "core/TimerManager.h"
#include "core/TimerManager_New.h"
#include "engine/base/Random.h"
#include "net/DrawActivity.h"
#include "platform/ADHelper.h"
#include "shop/Purchaser.h"
#include "tutorial/GuideManager.h"

namespace drawpage {

class DrawPageTest : public drawserver::DrawServerTest {
protected:
    void SetUp() override {
        DrawServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ResetPageStatics();
    }
    void TearDown() override {
        ResetPageStatics();
        DrawServerTest::TearDown();
    }
    static void ResetPageStatics() {
        Purchaser::ResetForTests();
        GuideManager::ResetForTests();
        CardManager::ResetForTests();
        DrawFinish::ResetForTests();
        GodCardManager::ResetForTests();
        TimerManager_New::ResetForTests();
        ADHelper::ResetForTests();
        CardManager::activityCutdown = 0;
    }

    PlayerData& player() { return *root->PlayerData; }
    CardData& cards() { return *root->CardData; }

    // Opens the hub and waits for the page's draw activity.
    UI_Card* OpenPage() {
        hub = UIMgr::Instance()->OpenUI<::UI_Giant>();
        if (!hub || !hub->card) return nullptr;
        UI_Card* page = hub->card.get();
        EXPECT_TRUE(testsupport::PumpUntil([&] { return page->drawActivityInfo != nullptr; }));
        Frames(1);
        return page;
    }
    // Closes the hub and forgets it, as leaving the game would.
    void ClosePage() {
        UIMgr::Instance()->DisposeUI<::UI_Giant>();
        Frames(1);
        hub = nullptr;
    }
    // Lets the cards fly to their slots.
    void Land() { Seconds(1.0); }
    // Turns every card quietly and waits for the result layout.
    void OpenAll(UI_Card* page) {
        page->TurnoverAllCards();
        Seconds(1.2);
    }
    // Taps the card and lets its turn end.
    void Tap(UI_DrawCard* card) {
        card->back->card_btn->onClick().Invoke();
        Seconds(1.1);
    }
    // Makes `id` nearly the only giant of the draw.
    static void Feature(UI_Card* page, const std::string& id, bool isGod = false) {
        (isGod ? page->drawActivityInfo->superGiant.list : page->drawActivityInfo->giant.list) = {{id, 1e6}};
    }
    static std::vector<std::string> Ids(const std::vector<CardCache>& set) {
        std::vector<std::string> ids;
        for (const CardCache& c : set) ids.push_back((c.isSuper ? "god " : "") + c.id);
        return ids;
    }
    static bool Active(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool Active(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
    int MaxLevel(const std::string& id) { return CardUtils::Instance()->GetCardByID(id, false)->maxLevel; }

    ::UI_Giant* hub = nullptr;
};

}  // namespace drawpage
