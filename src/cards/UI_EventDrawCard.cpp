/*
 * Runs an event's multi-card draw from the idle screen through reveal, re-draws and choice to the
 * settlement. drawCache maps a set number to its cards: the first draw is set 1 and each re-draw
 * adds the next, with reDrawCounter counting re-draws and curSelectResult naming the set on the
 * table. Sets are also written to the player's record, so an interrupted draw can be taken up
 * again. The price goes out with the finish, not with the draw. DrawFinish reports back, and
 * success leads through the points flight to idle.
 */
#include "cards/UI_EventDrawCard.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "cards/CardConfig.h"
#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "cards/DrawFinish.h"
#include "cards/GodCard.h"
#include "cards/UI_Card.h"
#include "cards/UI_DrawCard.h"
#include "cards/UI_Giant.h"
#include "cards/UI_PropCard.h"
#include "core/LogMgr.h"
#include "core/TimerManager.h"
#include "core/TimerManager_New.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/MissionMgr.h"
#include "engine/base/Random.h"
#include "hub/UI_Main.h"
#include "net/DrawActivity.h"
#include "net/GlobalMgr.h"
#include "platform/ADHelper.h"
#include "platform/Counter.h"
#include "platform/CounterHelper.h"
#include "tutorial/GuideData.h"
#include "tutorial/GuideManager.h"
#include "ui/ButtonClick.h"
#include "ui/UI_GlobalMask.h"
#include "ui/UI_Message.h"

namespace {

constexpr const char* kEventReDrawClick = "抽奖_五连重新抽卡";
constexpr const char* kEventPointReason = "伟人点获取_伟人卡转换";

// Accepts null, so a button or panel left unset in the layout is passed over.
void EventDrawShow(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

void EventDrawInteractable(engine::Button* b, bool on) {
    if (b) b->interactable(on);
}

PlayerData* EventDrawPlayer() {
    GameManager* root = GameManager::Instance();
    return root ? root->PlayerData.get() : nullptr;
}

// The draw group: the draw button's parent.
engine::GameObject* EventDrawGroup(engine::Button* draw) {
    return draw && draw->transform()->parent() ? draw->transform()->parent()->gameObject() : nullptr;
}

}  // namespace

// Must run before OpenEvent: it stores the page and keeps the entry hidden until the event is
// known to be open.
void UI_EventDrawCard::BaseInit(UI_Card* page) {
    cardUI = page;
    ShowEntry(false);
    EventDrawShow(openAll_btn.get(), false);
    engine::Ref<UI_EventDrawCard> self(this);
    ReplaceClick(openAll_btn.get(), [self] {
        if (self) self->TurnoverAllCards();
    });
}

void UI_EventDrawCard::ShowEntry(bool on) const {
    if (engine::GameObject* entry = Entry()) entry->SetActive(on);
}

// Wires the buttons, shows the entry and resets to idle. The screen itself becomes visible later,
// from the entry's click.
void UI_EventDrawCard::OpenEvent() {
    engine::Ref<UI_EventDrawCard> self(this);
    ReplaceClick(changeToNormal_btn.get(), [self] {
        if (self) self->OnChangeToNormalBtnClick();
    });
    ReplaceClick(EntryButton(), [self] {
        UI_EventDrawCard* screen = self.get();
        if (!screen) return;
        // Reset comes before the screen is switched on, so leftovers of an earlier visit are not
        // seen. The normal page and its prop panel go off in exchange; OnChangeToNormalBtnClick
        // brings them back.
        screen->ShowFirstDrawUI();
        UI_Card* page = screen->cardUI.get();
        if (page && page->limitPropRoot) page->limitPropRoot->Hide();
        if (page && page->normalRoot) page->normalRoot->SetActive(false);
        screen->gameObject()->SetActive(true);
    });
    ReplaceClick(draw_btn.get(), [self] {
        if (self) self->CheckBeforeMultDraw();
    });
    ReplaceClick(reDraw_btn.get(), [self] {
        if (self) self->OnReDrawButtonDown();
    });
    ReplaceClick(finish_btn.get(), [self] {
        // The button has nobody waiting for the outcome, hence the null result; false keeps the
        // new-card question.
        if (self) self->OnFinishButton(nullptr, false);
    });
    ShowEntry(true);
    for (engine::Button* b : {result1_btn.get(), result2_btn.get(), result3_btn.get()})
        EventDrawShow(b, false);
    ShowFirstDrawUI();
}

int UI_EventDrawCard::Price() const {
    return drawActivityInfo ? static_cast<int>(drawActivityInfo->worshipPrice) : 0;
}

// The record must not be null, as its price is read at once.
void UI_EventDrawCard::TakeInfo(std::shared_ptr<DrawActivity> info) {
    PlayerData* player = EventDrawPlayer();
    const int price = static_cast<int>(info->worshipPrice);
    // Holding exactly the price is enough: at a price of 100, 100 diamonds enable the button and
    // 99 do not. No player data disables it.
    EventDrawInteractable(draw_btn.get(), player && player->diamond >= price);
    drawActivityInfo = info;
    if (drawActivity) drawActivity->Refresh(info);
}

// ---- idle ----

void UI_EventDrawCard::ShowFirstDrawUI() {
    DestroyAll();
    // Just the working copy is emptied. The sets in the player's record stay, and the next press
    // of the draw button resumes them.
    drawCache.clear();
    tempGiantCache.clear();
    tempSuperCardCache.clear();
    curSelectResult = 0;
    // Back at 0, so the next fresh set gets number 1.
    reDrawCounter = 0;
    if (UI_Main* main = UI_Main::Find()) main->UpdateBottomBtn(true);
    EventDrawInteractable(reDraw_btn.get(), true);
    EventDrawInteractable(finish_btn.get(), true);
    if (engine::GameObject* group = EventDrawGroup(draw_btn.get())) group->SetActive(true);
    EventDrawShow(drawActivity.get(), FeaturedAtIdle());
    for (engine::Button* b :
         {result1_btn.get(), result2_btn.get(), result3_btn.get(), reDraw_btn.get(), finish_btn.get()})
        EventDrawShow(b, false);
    if (UI_Card* page = cardUI.get()) {
        PlayerData* player = EventDrawPlayer();
        std::shared_ptr<CardData> cards = CardData::Current();
        if (page->diamond_txt) page->diamond_txt->text(std::to_string(player ? player->diamond : 0));
        if (page->giantPoint_txt) page->giantPoint_txt->text(std::to_string(cards ? cards->giantPoint : 0));
    }
    RefreshDrawState();
}

void UI_EventDrawCard::CheckBeforeMultDraw() {
    // Switched off before the check so that a second press cannot start another draw.
    EventDrawInteractable(draw_btn.get(), false);
    if (StillOpen())
        OnMultDrawButton();
    else
        Utils::ShowPopups(LocalizationHelper::GetWord(EndedWord()), 1, false);
}

// ---- the draw ----

void UI_EventDrawCard::OnMultDrawButton() {
    if (!drawActivityInfo) return;
    PlayMultDrawAni();
    ShowInDrawUI();
    CardData::DrawCache* stored = StoredCache();
    // An unfinished draw in the record is shown again in place of a new one. A re-draw has to skip
    // this, or it would bring back the stored sets and add none.
    if (!fromRedraw && stored && !stored->empty()) {
        if (UI_Card::ReadStoredSets(*stored, drawCache)) {
            curSelectResult = 1;
            // The counter follows from the number of sets: two stored sets mean one re-draw was
            // made, so the next re-draw raises it to 2 and is filed as set 3.
            reDrawCounter = static_cast<int>(drawCache.size()) - 1;
            fromRedraw = drawCache.size() >= 2;
            int slot = 0;
            // Resuming starts at set 1, matching curSelectResult; later sets are reached with the
            // result buttons after the reveal.
            for (const CardCache& card : drawCache[1]) AddCardWidget(card, slot++);
            StartOpenAllTimer();
            return;
        }
        // Sets that cannot be read are dropped from memory and from the record, and a new draw
        // follows.
        drawCache.clear();
        EmptyStoredCache();
    }
    CardUtils* cards = CardUtils::Instance();
    std::vector<CardCache> set;
    for (int i = 0; i < kMultiCards; ++i) set.push_back(cards->GetRanLinkGiantId(drawActivityInfo.get()));
    // With one draw or less remaining, the first featured god card is guaranteed. If the set lacks
    // it, it takes the place of a randomly chosen card, so the size of the set stays the same.
    if (drawActivityInfo->worshipRemain <= 1) {
        const std::vector<ActivityGiantInfo>& featured = drawActivityInfo->superGiant.list;
        if (featured.empty()) {
            // Nothing to guarantee: the record names no featured god card.
            Fennick::LogMgr::LogWaring("UI_EventDrawCard: no featured god card, no guarantee");
        } else {
            const std::string& id = featured.front().id;
            // Id and kind must both match: an ordinary card with the same id does not meet the
            // guarantee.
            const bool present = std::any_of(set.begin(), set.end(),
                                             [&](const CardCache& c) { return c.isSuper && c.id == id; });
            if (!present)
                set[static_cast<size_t>(engine::Random::Range(0, kMultiCards))] = CardCache{id, true};
        }
    }
    int slot = 0;
    for (const CardCache& card : set) AddCardWidget(card, slot++);
    StartOpenAllTimer();
    // The first draw runs with the counter at 0 and is filed under 1, the first re-draw under 2.
    // It has to be filed before SaveDrawCache, which copies the whole map.
    drawCache[reDrawCounter + 1] = set;
    curSelectResult = reDrawCounter + 1;
    SaveDrawCache();
    if (UI_Card* page = cardUI.get(); page && page->diamond_txt) {
        PlayerData* player = EventDrawPlayer();
        page->diamond_txt->text(std::to_string(player ? player->diamond : 0));
    }
}

void UI_EventDrawCard::PlayMultDrawAni() {
    // The ids revealed so far belong to the previous set; left in place, they would make cards of
    // this set look like repeats.
    tempGiantCache.clear();
    tempSuperCardCache.clear();
    GameManager* root = GameManager::Instance();
    const bool guideStep = root && root->GuideData && root->GuideData->guideIndex == kGuideOfDraw;
    UI_Card::PlayDrawEffect(GuideManager::IsInGuide() || guideStep);
}

// Clears the screen for the cards and locks the hub's tabs. ClosingStep unlocks them, so a path
// that leaves the draw has to end there.
void UI_EventDrawCard::ShowInDrawUI() {
    if (UI_Main* main = UI_Main::Find()) main->UpdateBottomBtn(false);
    EventDrawShow(drawActivity.get(), false);
    if (engine::GameObject* group = EventDrawGroup(draw_btn.get())) group->SetActive(false);
    for (engine::Button* b : {result1_btn.get(), result2_btn.get(), result3_btn.get(), reDraw_btn.get(),
                              finish_btn.get(), openAll_btn.get()})
        EventDrawShow(b, false);
    if (UI_Giant* hub = UI_Giant::Find()) hub->SetTabsInteractable(false);
}

UI_DrawCard* UI_EventDrawCard::AddCardWidget(const CardCache& card, int slot) {
    UI_Card* page = cardUI.get();
    if (!page || !page->drawCard || !page->allCardParent) return nullptr;
    engine::GameObject* go = engine::Instantiate(page->drawCard.get(), page->allCardParent.get());
    go->SetActive(true);
    // The starting position is set before PlayDrawCardAni, whose flight begins wherever the card
    // stands.
    if (page->iniPos) go->transform()->position(page->iniPos->position());
    UI_DrawCard* widget = go->GetComponent<UI_DrawCard>();
    if (!widget) return nullptr;
    // The type comes first, as the card finds its owning screen by it.
    widget->drawCardType = WidgetType();
    widget->SetIsSuperCard(card.isSuper);
    widget->SetCardGiantId(card.id);
    widget->PlayDrawCardAni(slot);
    // Registered here because the reveal, the all-turned test and the settlement work through this
    // list.
    curShowCardCache.emplace_back(widget);
    return widget;
}

// ShowInDrawUI has hidden the open-all button; it returns after kOpenAllDelay, provided the screen
// still exists.
void UI_EventDrawCard::StartOpenAllTimer() {
    engine::Ref<UI_EventDrawCard> self(this);
    TimerManager_New::Instance()->BeginTimer(
        kOpenAllDelay,
        [self] {
            if (self) EventDrawShow(self->openAll_btn.get(), true);
        },
        std::string(TypeStr()) + "_OpenAll");
}

void UI_EventDrawCard::SaveDrawCache() {
    CardData::DrawCache* stored = StoredCache();
    if (!stored) return;
    // The stored copy is rewritten in full, with the numbers as text keys: sets 1 and 2 become "1"
    // and "2".
    stored->clear();
    for (const auto& [key, set] : drawCache) stored->insert_or_assign(std::to_string(key), set);
    CardData::Current()->SetDirty();
}

void UI_EventDrawCard::EmptyStoredCache() {
    CardData::DrawCache* stored = StoredCache();
    if (!stored) return;
    stored->clear();
    std::shared_ptr<CardData> cards = CardData::Current();
    // The settled mark names one cache and has to go with its sets. If it stayed, OnFinishButton
    // would take the next draw for a settled one and leave out the price.
    if (cards->settledDrawCache == StoredCacheName()) cards->ForgetSettledDraw();
    cards->SetDirty();
}

// ---- reveal and choice ----

void UI_EventDrawCard::TurnoverAllCards() {
    // The mask blocks input for the length of the reveal, so no card is tapped and no button
    // pressed halfway.
    UI_GlobalMask::ShowMask();
    EventDrawShow(openAll_btn.get(), false);
    // SimpleTurenover lays out no results, so the timer below calls ShowReDrawUI once the turns
    // have had their time.
    for (const engine::Ref<UI_DrawCard>& card : curShowCardCache)
        if (card) card->SimpleTurenover();
    engine::Ref<UI_EventDrawCard> self(this);
    TimerManager::Instance()->ApplyTimer(
        kRevealDelay,
        [self] {
            // Closing the mask stands outside the test on purpose: it has to lift even when the
            // screen is gone.
            if (self) self->ShowReDrawUI();
            UI_GlobalMask::CloseMask();
        },
        true);
}

void UI_EventDrawCard::ShowReDrawUI() {
    EventDrawShow(openAll_btn.get(), false);
    if (engine::GameObject* group = EventDrawGroup(draw_btn.get())) group->SetActive(false);
    // Without a re-draw there is one set and no choice to offer. One re-draw shows buttons 1 and
    // 2, two show all three.
    EventDrawShow(result1_btn.get(), reDrawCounter > 0);
    EventDrawShow(result2_btn.get(), reDrawCounter > 0);
    EventDrawShow(result3_btn.get(), reDrawCounter > 1);
    UI_Card* page = cardUI.get();
    // The month card adds one re-draw: a setting of 1 allows 2 with the card, and the button goes
    // once the counter reaches 2.
    const int allowed =
        CardUtils::Instance()->Settings().reDrawCount_Mult + (page && page->haveMonthCard ? 1 : 0);
    EventDrawShow(reDraw_btn.get(), reDrawCounter < allowed);
    if (reDraw_btn) {
        engine::Transform* tf = reDraw_btn->transform();
        // A re-draw is paid for by watching an ad, so the button wears its ad face.
        if (engine::Transform* ad = tf->Find("AD")) ad->gameObject()->SetActive(true);
        if (engine::Transform* normal = tf->Find("Normal")) normal->gameObject()->SetActive(false);
    }
    EventDrawShow(finish_btn.get(), true);
    engine::Ref<UI_EventDrawCard> self(this);
    int n = 1;
    for (engine::Button* b : {result1_btn.get(), result2_btn.get(), result3_btn.get()}) {
        // The number is captured by value, so each button keeps its own set while n moves on.
        ReplaceClick(b, [self, n] {
            if (self) self->SwitchDrawCardResult(n);
        });
        ++n;
    }
}

// The layout without any choice, which a card asks for in the tutorial draw when the whole set is
// turned: finishing is all that is left.
void UI_EventDrawCard::ShowFinishDrawUI() {
    EventDrawShow(openAll_btn.get(), false);
    if (engine::GameObject* group = EventDrawGroup(draw_btn.get())) group->SetActive(false);
    EventDrawShow(reDraw_btn.get(), false);
    EventDrawShow(finish_btn.get(), true);
}

void UI_EventDrawCard::SwitchDrawCardResult(int resultIndex) {
    auto set = drawCache.find(resultIndex);
    // For a number without a set the cards on the table and the selection stay, but the revealed
    // ids are cleared.
    if (set == drawCache.end()) {
        tempGiantCache.clear();
        tempSuperCardCache.clear();
        return;
    }
    // Finishing settles the set named here, so it has to change together with the cards shown.
    curSelectResult = resultIndex;
    ShowSet(set->second);
}

void UI_EventDrawCard::DestroyAll() {
    DestroyCards();
}

// ---- re-draw ----

void UI_EventDrawCard::OnReDrawButtonDown() {
    Counter::AdButtonClick(kEventReDrawClick, 1);
    // Both buttons stay off while the ad runs, so the draw cannot be finished under a pending
    // re-draw. ADFinish_ReDraw_Mult turns them on again whatever the outcome.
    EventDrawInteractable(reDraw_btn.get(), false);
    EventDrawInteractable(finish_btn.get(), false);
    engine::Ref<UI_EventDrawCard> self(this);
    ADHelper::showReward(
        "ReDraw",
        [self](bool ok) {
            if (self) self->ADFinish_ReDraw_Mult(ok);
        },
        kEventReDrawClick, 1);
}

void UI_EventDrawCard::ADFinish_ReDraw_Mult(bool couldReward) {
    EventDrawInteractable(reDraw_btn.get(), true);
    EventDrawInteractable(finish_btn.get(), true);
    if (!couldReward) return;
    // Tells OnMultDrawButton to draw a new set and pass over the stored ones.
    fromRedraw = true;
    // Removes the cards from the table; their set remains in drawCache and can still be chosen
    // later.
    DestroyAll();
    tempGiantCache.clear();
    tempSuperCardCache.clear();
    ShowInDrawUI();
    // Raised before the draw, which takes its set number from it.
    ++reDrawCounter;
    OnMultDrawButton();
}

// ---- finish ----

bool UI_EventDrawCard::CheckNewCard(int index) {
    return DrawCardOwner::CheckNewCard(drawCache, index);
}

void UI_EventDrawCard::OnFinishButton(FinishResult result, bool ignoreCheckNewCard) {
    // Asks first when the chosen set has no new card but another one does. Confirming calls this
    // method again with the check off; declining leaves everything as it was, and result is not
    // called.
    if (!ignoreCheckNewCard && OnlyAnotherSetHasNew(drawCache, curSelectResult)) {
        engine::Ref<UI_EventDrawCard> self(this);
        UI_Message::Show(
            LocalizationHelper::GetWord("无新卡结果提示"),
            [self, result](bool confirmed) {
                if (self && confirmed) self->OnFinishButton(result, true);
            },
            false, "", true);
        return;
    }
    CardUtils* cards = CardUtils::Instance();
    int points = 0;
    std::vector<std::string> gainGiantList, superCards;
    std::vector<engine::Ref<engine::Transform>> effectTrans;
    // Sorts the cards on the table. God cards are listed whether new or not, new giants are
    // listed, and repeats turn into points: one god card, one new giant and three repeats give one
    // id in each list and the points of three cards. isNewCard is filled in by the reveal, so this
    // must follow it.
    for (const engine::Ref<UI_DrawCard>& ref : curShowCardCache) {
        UI_DrawCard* card = ref.get();
        if (!card) continue;
        if (card->isSuperCard) {
            superCards.push_back(card->CurGiantId);
        } else if (card->isNewCard) {
            gainGiantList.push_back(card->CurGiantId);
        } else {
            points += cards->GetTransGiantPoint(card->CurGiantId);
            // The repeats' places are kept as starting points for the points flight.
            effectTrans.emplace_back(card->transform());
        }
    }
    EventDrawInteractable(reDraw_btn.get(), false);
    EventDrawInteractable(finish_btn.get(), false);
    const std::vector<CardCache>& chosen = drawCache[curSelectResult];
    DrawFinish finish;
    finish.cache = StoredCacheName();
    finish.settleType = static_cast<int>(DrawType::祭天);
    finish.refresh = std::any_of(chosen.begin(), chosen.end(), [](const CardCache& c) { return c.isSuper; });
    finish.points = points;
    // A set without repeats yields 0 points and skips the points step.
    finish.askPoints = points >= 1;
    finish.pointsLabel = kEventPointReason;
    finish.pointsReason = kEventPointReason;
    finish.giants = gainGiantList;
    finish.godCards = superCards;
    std::shared_ptr<CardData> record = CardData::Current();
    // A draw the server settled before (its points step was refused) is not charged again.
    if (record && record->settledDrawCache == finish.cache) {
        // When the points were paid too, a further try asks for neither price nor points and just
        // completes the rest.
        if (record->settledDrawPointsPaid) finish.askPoints = false;
    } else {
        finish.settleRoute = SettleRoute();
        // Reported once the server took the price, with the price it takes.
        finish.diamonds = Price();
        finish.diamondReason = MoneyReason();
    }
    // Sent ahead of the settlement, because FinishAction empties drawCache, from which the names
    // are read.
    SendDrawCardEvent();
    engine::Ref<UI_EventDrawCard> self(this);
    DrawFinish::Begin(std::move(finish), [self, result, effectTrans](bool granted) {
        UI_EventDrawCard* screen = self.get();
        if (!screen) return;
        Fennick::LogMgr::LogNormal(std::string("提交抽卡次数信息：") + (granted ? "True" : "False"));
        if (!granted) {
            // The sets and the selection are kept, so pressing finish again tries the same set.
            screen->FailFinish(result);
            return;
        }
        if (result) result(true);
        // With the flag down, the next draw may again resume from the record.
        screen->fromRedraw = false;
        screen->FinishAction(effectTrans);
    });
}

void UI_EventDrawCard::FailFinish(const FinishResult& result) {
    if (result) result(false);
    EventDrawInteractable(reDraw_btn.get(), true);
    EventDrawInteractable(finish_btn.get(), true);
}

void UI_EventDrawCard::SendDrawCardEvent() const {
    // Tracking must not stop the settlement that follows, so an exception ends here as a log line.
    try {
        CardUtils* cards = CardUtils::Instance();
        std::vector<std::string> up, got;
        if (drawActivityInfo)
            for (const ActivityGiantInfo& entry : drawActivityInfo->superGiant.list)
                if (const GodCard* row = cards->GetCardByID(entry.id, true)) up.push_back(row->name);
        // Uses find because the method is const and must not create a set. Ids without a card row
        // are left out of the names.
        if (auto set = drawCache.find(curSelectResult); set != drawCache.end())
            for (const CardCache& card : set->second)
                if (const GodCard* row = cards->GetCardByID(card.id, card.isSuper)) got.push_back(row->name);
        UI_Card* page = cardUI.get();
        CounterHelper::Track("drawCard",
                             CounterHelper::Properties{{"upName", UI_Card::JoinNames(up)},
                                                       {"typeStr", TypeStr()},
                                                       {"getName", UI_Card::JoinNames(got)},
                                                       {"isHaveCard", page && page->haveMonthCard}});
    } catch (const std::exception& e) {
        Fennick::LogMgr::LogError(std::string("drawCard event dropped: ") + e.what());
    }
}

void UI_EventDrawCard::FinishAction(const std::vector<engine::Ref<engine::Transform>>& effectTrans) {
    // Hides the buttons for the length of the flight. The cards themselves stay until ClosingStep,
    // since the points take off from them.
    ShowInDrawUI();
    drawCache.clear();
    UI_Card* page = cardUI.get();
    engine::Ref<UI_EventDrawCard> self(this);
    // A false answer means no flight was started, for instance with no repeats to convert, so the
    // closing step is taken directly; otherwise the flight's end calls it.
    if (!UI_Card::FlyGiantPoints(effectTrans, page ? page->giantPoint_txt.get() : nullptr,
                                 page ? page->transform() : nullptr, [self] {
                                     if (self) self->ClosingStep();
                                 }))
        ClosingStep();
}

void UI_EventDrawCard::ClosingStep() {
    // Undoes the lock set by ShowInDrawUI before the idle layout comes back.
    if (UI_Giant* hub = UI_Giant::Find()) hub->SetTabsInteractable(true);
    ShowFirstDrawUI();
}

// ---- back ----

void UI_EventDrawCard::OnChangeToNormalBtnClick() {
    UI_Card* page = cardUI.get();
    if (page && page->limitPropRoot) {
        // The prop panel returns just for players who have it unlocked, so it is not simply
        // restored to what the entry click hid.
        if (UI_PropCard::IsPropUnlock())
            page->limitPropRoot->Show();
        else
            page->limitPropRoot->Hide();
    }
    gameObject()->SetActive(false);
    if (page && page->normalRoot) page->normalRoot->SetActive(true);
}
