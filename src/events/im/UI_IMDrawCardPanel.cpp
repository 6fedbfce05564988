/*
 * Runs a draw from ticket to kept card, with the event record holding the results and cardItems
 * holding the objects that show them. PaidDraw and OnRefindBtnClick both pick ids first and then
 * go through AfterFindCard, which stores the result, saves, and has CreateCards build the objects.
 * Turned cards report to AfterShowCard, which opens the choice once the current result is all face
 * up. Entry i of cardItems must match entry i of tindelCardTempList, since curResultIndex
 * addresses both. OnFinishBtnClick keeps the chosen entry and empties the view; Awake rebuilds the
 * view from the record.
 */
#include "events/im/UI_IMDrawCardPanel.h"

#include <algorithm>
#include <memory>

#include "core/LogMgr.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "engine/ui/TweenUi.h"
#include "events/im/IMActivityData.h"
#include "events/im/IMActivityManager.h"
#include "events/im/IMTindelCardItem.h"
#include "events/im/UI_IMMainPanel.h"
#include "hub/UI_Main.h"
#include "platform/ADHelper.h"
#include "tutorial/GuideData.h"
#include "tutorial/GuideManager.h"
#include "ui/SoundMgr.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_2DEffect.h"
#include "ui/UI_Message.h"

namespace {

void DrawShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void DrawShown(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

UI_IMMainPanel* DrawMainPanel() {
    UIMgr* mgr = UIMgr::HeldInstance();
    return mgr ? mgr->FindUI<UI_IMMainPanel>() : nullptr;
}

// Lifts the mute set by PlayMultDrawAni, but only for a player whose own music switch is on;
// otherwise the music stays muted. Calling it more than once does no harm, and several paths below
// may do so.
void UnmuteWhenSwitchedOn() {
    GameManager* root = GameManager::Instance();
    if (root && root->PlayerData && root->PlayerData->musicSwitch == 1)
        if (SoundMgr* sound = SoundMgr::HeldInstance()) sound->SetBgmMute(false);
}

// Without frame animation, or without frames, Play runs the whole effect at once.
bool PlayedThrough(const UI_2DEffect* effect) {
    return !effect->isPlaying || !UI_2DEffect::IsEnableFrameAni() ||
           effect->curFrameIndex >= effect->TotalFrameCount;
}

// Draws `count` ids, or none at all when the pool yields an empty one.
std::vector<std::string> DrawCardIds(int count) {
    std::vector<std::string> ids;
    IMActivityManager* im = IMActivityManager::Instance();
    for (int i = 0; i < count; ++i) {
        std::string id = im->GetCardRandom();
        // One empty id discards the ids already picked, so callers get either exactly `count` ids
        // or an empty list, which they must check before changing the record.
        if (id.empty()) {
            Fennick::LogMgr::LogError("UI_IMDrawCardPanel: the card pool gave no card; nothing is drawn");
            return {};
        }
        ids.push_back(std::move(id));
    }
    return ids;
}

}  // namespace

void UI_IMDrawCardPanel::Awake() {
    UIBase::Awake();
    // A second run would append the restored results to cardItems again and break the match
    // between its indexes and the record's.
    if (created_) return;
    created_ = true;
    engine::Ref<UI_IMDrawCardPanel> self(this);
    resultBtnList.clear();
    if (resultBtnRoot)
        for (int i = 0; i < resultBtnRoot->childCount(); ++i)
            if (auto* button = resultBtnRoot->GetChild(i)->GetComponent<engine::Button>()) {
                // The position in this list is the number of the result the button selects;
                // OnResultBtnClick turns the button back into that index.
                resultBtnList.emplace_back(button);
                engine::Ref<engine::Button> ref(button);
                button->onClick().RemoveAllListeners();
                button->onClick().AddListener([self, ref] {
                    if (self && ref) self->OnResultBtnClick(ref.get());
                });
            }
    // World positions are read once, in child order; CreateCards uses the order as the card's
    // place in the row.
    endPosition.clear();
    if (endPosRoot)
        for (int i = 0; i < endPosRoot->childCount(); ++i)
            endPosition.push_back(endPosRoot->GetChild(i)->position());
    auto connect = [self](engine::Button* button, void (UI_IMDrawCardPanel::*handler)()) {
        if (!button) return;
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([self, handler] {
            if (UI_IMDrawCardPanel* screen = self.get()) (screen->*handler)();
        });
    };
    connect(getOneBtn.get(), &UI_IMDrawCardPanel::FindOneCard);
    connect(getFiveBtn.get(), &UI_IMDrawCardPanel::FindFiveCard);
    connect(closeBtn.get(), &UI_IMDrawCardPanel::ClosePanel);
    connect(bgBtn.get(), &UI_IMDrawCardPanel::ClosePanel);
    connect(refindBtn.get(), &UI_IMDrawCardPanel::OfferRefind);
    connect(finishBtn.get(), &UI_IMDrawCardPanel::OnFinishBtnClick);
    connect(openAllBtn.get(), &UI_IMDrawCardPanel::OnOpenAllBtnClick);
    if (tindelCard) tindelCard->gameObject()->SetActive(false);
    DrawShown(PsMask, false);
    DrawShown(openAllBtn.get(), false);

    // Results still waiting for a choice put the panel straight into the choosing state; without
    // them it starts at the draw buttons.
    auto record = IMActivityManager::Instance()->ActivityData();
    if (!record || record->tindelCardTempList.empty()) {
        DrawShown(findBtnRoot, true);
        DrawShown(findResultRoot, false);
        return;
    }
    DrawShown(findBtnRoot, false);
    ShowResultBtn();
    curResultIndex = 0;
    for (const std::vector<std::string>& result : record->tindelCardTempList) {
        CreateCards(result, false);
        ++curResultIndex;
    }
    // All the results were built on the same end positions, so everything but the first is hidden
    // to keep them from overlapping.
    for (size_t i = 1; i < cardItems.size(); ++i) ShowResult(static_cast<int>(i), false);
    // The loop left the index one past the last result, where CheckCardNew would find no cards and
    // return.
    curResultIndex = 0;
    CheckCardNew();
}

void UI_IMDrawCardPanel::OnView() {
    UIBase::OnView();
    RefreshOnTicketChanged();
}

// Also switches the draw buttons back on. PaidDraw turns the tapped one off, and this is where it
// becomes usable again, after AfterFindCard has hidden the group that holds it.
void UI_IMDrawCardPanel::RefreshOnTicketChanged() {
    if (getOneBtn) getOneBtn->interactable(true);
    if (getFiveBtn) getFiveBtn->interactable(true);
    auto record = IMActivityManager::Instance()->ActivityData();
    if (ticketCountTex) ticketCountTex->text("x" + std::to_string(record ? record->ticketCount : 0));
}

// The first draw counts as a result too: with one or two pending the redraw is offered, with three
// it is not.
bool UI_IMDrawCardPanel::CanRefind() const {
    auto record = IMActivityManager::Instance()->ActivityData();
    return record && static_cast<int>(record->tindelCardTempList.size()) < kMaxResults;
}

void UI_IMDrawCardPanel::FindOneCard() {
    PaidDraw(1, getOneBtn.get(), "抽奖-祭地");
}

void UI_IMDrawCardPanel::FindFiveCard() {
    PaidDraw(kFiveCards, getFiveBtn.get(), "抽奖-祭天");
}

// The order matters: check the tickets, pick the ids, then charge. A failed pick returns before
// the record is touched, so it costs nothing. AfterFindCard does the saving, so the charge and the
// mission progress must come before it.
void UI_IMDrawCardPanel::PaidDraw(int count, engine::Button* button, const char* report) {
    IMActivityManager* im = IMActivityManager::Instance();
    auto record = im->ActivityData();
    if (!record) return;
    if (record->ticketCount < count) {
        engine::Ref<UI_IMDrawCardPanel> self(this);
        UI_Message::Show(
            LocalizationHelper::GetWord("抽卡券不足"),
            [self](bool confirmed) {
                if (!confirmed) return;
                if (UI_IMMainPanel* main = DrawMainPanel()) main->OpenStorePanel();
                // The store's opening may already have put this screen away.
                if (self) self->Close(false);
            },
            true, LocalizationHelper::GetWord("去补充"));
        return;
    }
    const std::vector<std::string> ids = DrawCardIds(count);
    if (ids.empty()) return;
    // Stops a second tap on the same button from paying for another draw while this one is being
    // set up.
    if (button) button->interactable(false);
    record->ticketCount -= count;
    im->AddMissionProgress("d", BigNumber(static_cast<double>(count)));
    AfterFindCard(ids);
    if (count == kFiveCards) PlayMultDrawAni();
    im->SendIMCounter("抽奖", report, 0);
}

// An index without cards is ignored. AfterFindCard relies on this at the first draw, when it hides
// result 0 before cardItems has an entry.
void UI_IMDrawCardPanel::ShowResult(int index, bool on) {
    if (index < 0 || index >= static_cast<int>(cardItems.size())) return;
    for (const engine::Ref<IMTindelCardItem>& card : cardItems[static_cast<size_t>(index)])
        if (card) card->gameObject()->SetActive(on);
}

void UI_IMDrawCardPanel::AfterFindCard(const std::vector<std::string>& ids) {
    IMActivityManager* im = IMActivityManager::Instance();
    auto record = im->ActivityData();
    if (!record) return;
    DrawShown(findBtnRoot, false);
    ShowResult(curResultIndex, false);
    // The size before the push is the index of the new entry: with one result pending, the redraw
    // becomes index 1. CreateCards pushes to cardItems in step.
    curResultIndex = static_cast<int>(record->tindelCardTempList.size());
    record->tindelCardTempList.push_back(ids);
    // Tickets and the pending result go to the store together, before any card is built.
    im->SaveData();
    RefreshOnTicketChanged();
    CreateCards(ids, true);
    DrawShown(openAllBtn.get(), true);
    if (UI_IMMainPanel* main = DrawMainPanel()) main->RefreshAll();
    CheckCardNew();
}

// Adds exactly one entry to cardItems per call. Animated cards start at initPos and fly to their
// places; the others, restored from the record, are put there directly and take clicks at once.
void UI_IMDrawCardPanel::CreateCards(const std::vector<std::string>& ids, bool animated) {
    std::vector<engine::Ref<IMTindelCardItem>> cards;
    // Even with nothing to build from, an empty entry is added, so that later results keep the
    // same index as in the record.
    if (!tindelCard || !cardsRoot) {
        cardItems.push_back(std::move(cards));
        return;
    }
    engine::Ref<UI_IMDrawCardPanel> self(this);
    for (const std::string& id : ids) {
        engine::GameObject* go = engine::Instantiate(tindelCard->gameObject(), cardsRoot.get(), false);
        go->SetActive(true);
        auto* card = go->GetComponent<IMTindelCardItem>();
        if (!card) continue;
        card->Init(id, !animated);
        card->AfterClickAct = [self] {
            if (self) self->AfterShowCard();
        };
        // Clicks stay off until the card has landed; the tween's completion, or the direct
        // placement below, turns them on.
        card->CanClick = false;
        cards.emplace_back(card);
    }
    const bool single = cards.size() == 1;
    for (size_t i = 0; i < cards.size(); ++i) {
        IMTindelCardItem* card = cards[i].get();
        // A lone card goes to index 2, the third end position, instead of the first; several cards
        // take places 0, 1, 2 and so on. A place beyond the end list leaves the card where it was
        // created.
        const size_t place = single ? static_cast<size_t>(kSingleCardPlace) : i;
        const engine::Vector3 end =
            place < endPosition.size() ? endPosition[place] : card->transform()->position();
        if (!animated) {
            card->transform()->position(end);
            card->CanClick = true;
            continue;
        }
        if (initPos) card->transform()->position(initPos->position());
        engine::Ref<IMTindelCardItem> ref(card);
        auto tween = engine::DOMove(card->transform(), end, kFlySeconds);
        // In a draw of five the last card waits 4 × 0.1 = 0.4 seconds and lands at 0.7; a lone
        // card leaves at once.
        if (!single) tween->SetDelay(static_cast<float>(i) * kFlyStagger);
        tween->OnComplete([ref] {
            if (ref) ref->CanClick = true;
        });
    }
    cardItems.push_back(std::move(cards));
    // Restored results have no turning step that would lead to AfterShowCard, so the choice is
    // opened here.
    if (!animated) ShowResultBtn();
}

// Runs after a card's click and returns while a card of the current result is still face down, so
// the last one turned opens the choice, in whatever order they are turned.
void UI_IMDrawCardPanel::AfterShowCard() {
    if (curResultIndex < 0 || curResultIndex >= static_cast<int>(cardItems.size())) return;
    for (const engine::Ref<IMTindelCardItem>& card : cardItems[static_cast<size_t>(curResultIndex)])
        if (card && !card->IsFront) return;
    ShowResultBtn();
}

void UI_IMDrawCardPanel::ShowResultBtn() {
    DrawShown(openAllBtn.get(), false);
    auto record = IMActivityManager::Instance()->ActivityData();
    const int results = record ? static_cast<int>(record->tindelCardTempList.size()) : 0;
    // A single result needs no switching, so the row is hidden. With two, buttons 0 and 1 show and
    // the third is hidden.
    if (results > 1) {
        for (size_t i = 0; i < resultBtnList.size(); ++i)
            DrawShown(resultBtnList[i].get(), static_cast<int>(i) < results);
        DrawShown(resultBtnRoot.get(), true);
    } else {
        DrawShown(resultBtnRoot.get(), false);
    }
    DrawShown(refindBtn.get(), CanRefind());
    DrawShown(findResultRoot, true);
}

// Marks a card as new when its id is not in the kept list and has not come up earlier in the same
// result. For A, A, B with B already owned, only the first A is marked.
void UI_IMDrawCardPanel::CheckCardNew() {
    if (curResultIndex < 0 || curResultIndex >= static_cast<int>(cardItems.size())) return;
    auto record = IMActivityManager::Instance()->ActivityData();
    std::vector<std::string> seen;
    for (const engine::Ref<IMTindelCardItem>& card : cardItems[static_cast<size_t>(curResultIndex)]) {
        if (!card) continue;
        const std::string& id = card->TindelId;
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) {
            card->ChangeIsNew(false);
            continue;
        }
        seen.push_back(id);
        const bool owned =
            record && std::any_of(record->tindelCardList.begin(), record->tindelCardList.end(),
                                  [&id](const IMTindelCardInfo& c) { return c.tindelId == id; });
        card->ChangeIsNew(!owned);
    }
}

void UI_IMDrawCardPanel::OnResultBtnClick(engine::Button* btn) {
    auto it = std::find_if(resultBtnList.begin(), resultBtnList.end(),
                           [btn](const engine::Ref<engine::Button>& b) { return b.get() == btn; });
    if (it == resultBtnList.end()) return;
    const int index = static_cast<int>(it - resultBtnList.begin());
    ShowResult(curResultIndex, false);
    ShowResult(index, true);
    curResultIndex = index;
}

void UI_IMDrawCardPanel::OfferRefind() {
    DrawShown(findResultRoot, false);
    engine::Ref<UI_IMDrawCardPanel> self(this);
    // The panel may be destroyed while the video plays, so the callback tests self before touching
    // it.
    ADHelper::showReward(kRefindPosition, ADHelper::AdFinish([self](bool rewarded) {
                             if (!self) return;
                             if (rewarded)
                                 self->OnRefindBtnClick();
                             else
                                 DrawShown(self->findResultRoot, true);
                         }));
}

void UI_IMDrawCardPanel::OnRefindBtnClick() {
    IMActivityManager* im = IMActivityManager::Instance();
    auto record = im->ActivityData();
    if (!record || record->tindelCardTempList.empty()) return;
    // A redraw repeats the size of the first result, one card or five, and takes no tickets.
    const int count = static_cast<int>(record->tindelCardTempList.front().size());
    const std::vector<std::string> ids = DrawCardIds(count);
    // OfferRefind hid the choice before the video; a failed pick must bring it back, or the
    // pending results could not be chosen.
    if (ids.empty()) {
        DrawShown(findResultRoot, true);
        return;
    }
    AfterFindCard(ids);
    im->SendIMCounter("抽奖", count == 1 ? "抽奖-祭地重抽" : "抽奖-祭天重抽", 0);
}

void UI_IMDrawCardPanel::OnFinishBtnClick() {
    IMActivityManager* im = IMActivityManager::Instance();
    auto record = im->ActivityData();
    if (record && curResultIndex >= 0 &&
        curResultIndex < static_cast<int>(record->tindelCardTempList.size())) {
        // Copied because SaveCards drops the pending results, and a reference into that list would
        // not survive it.
        const std::vector<std::string> kept = record->tindelCardTempList[static_cast<size_t>(curResultIndex)];
        im->SaveCards(kept);
    }
    DrawShown(findResultRoot, false);
    cardItems.clear();
    if (cardsRoot) {
        // The children are gathered first, since DestroyImmediate shrinks the child list and an
        // index loop over it would skip some.
        std::vector<engine::GameObject*> children;
        for (int i = 0; i < cardsRoot->childCount(); ++i)
            children.push_back(cardsRoot->GetChild(i)->gameObject());
        for (engine::GameObject* child : children) engine::Object::DestroyImmediate(child);
    }
    curResultIndex = 0;
    RefreshOnTicketChanged();
    DrawShown(findBtnRoot, true);
    if (UI_IMMainPanel* main = DrawMainPanel()) main->RefreshAll();
}

void UI_IMDrawCardPanel::OnOpenAllBtnClick() {
    DrawShown(openAllBtn.get(), false);
    if (curResultIndex < 0 || curResultIndex >= static_cast<int>(cardItems.size())) return;
    // Works on a copy: a click can call back into this panel through AfterClickAct, and the loop
    // must not depend on cardItems staying unchanged.
    const std::vector<engine::Ref<IMTindelCardItem>> cards = cardItems[static_cast<size_t>(curResultIndex)];
    for (const engine::Ref<IMTindelCardItem>& card : cards)
        if (card) card->ClickCard();
}

// Refuses to close while the choice is on screen. With cards still face down it does close; the
// result was saved in AfterFindCard, and Awake restores it.
void UI_IMDrawCardPanel::ClosePanel() {
    if (findResultRoot && findResultRoot->activeSelf()) {
        TipManager::ShowNotification(LocalizationHelper::GetWord("有抽卡结果还未选择"), kToastSeconds);
        return;
    }
    Close(false);
}

void UI_IMDrawCardPanel::PlayMultDrawAni() {
    SoundMgr::Instance()->SetBgmMute(true);
    SoundMgr::PlaySound("drawcard_effect");
    UI_Main* main = UI_Main::Find();
    UI_2DEffect* effect = main ? main->drawcardEffect.get() : nullptr;
    // With no effect to end the mute, it is lifted straight away.
    if (!effect) {
        UnmuteWhenSwitchedOn();
        return;
    }
    engine::GameObject* go = effect->gameObject();
    if (UIMgr* ui = UIMgr::HeldInstance(); ui && ui->UIRoot)
        go->transform()->SetParent(ui->UIRoot->transform(), false);
    go->transform()->SetAsLastSibling();
    go->SetActive(true);
    // The music comes back when the effect ends, tapped away or not.
    effect->ClearFrameEvents();
    // The last frame's index is the count less one, so 60 frames give 59; the lower bound turns an
    // empty effect's -1 into 0.
    effect->RegisterFrameEvent(std::max(effect->TotalFrameCount - 1, 0), [](int) { UnmuteWhenSwitchedOn(); });
    engine::Image* mask = nullptr;
    if (engine::Transform* m = go->transform()->Find("Mask"))
        mask = m->gameObject()->GetComponent<engine::Image>();
    auto* button = go->GetComponent<engine::Button>();
    GameManager* root = GameManager::Instance();
    const bool guided = GuideManager::IsInGuide() ||
                        (root && root->GuideData && root->GuideData->guideIndex == kGuideWithoutSkip);
    // During the guide the effect cannot be skipped: the mask is made transparent and the button
    // disabled, so the unmute depends on the last frame or on PlayedThrough.
    if (guided) {
        if (mask) {
            engine::Color c = mask->color();
            c.a = 0;
            mask->color(c);
        }
        if (button) button->enabled(false);
        effect->Play();
        if (PlayedThrough(effect)) UnmuteWhenSwitchedOn();
        return;
    }
    if (button) {
        button->enabled(true);
        engine::Ref<UI_2DEffect> fx(effect);
        engine::Ref<engine::Image> maskRef(mask);
        // The effect object belongs to UI_Main and is used again by later draws, so listeners from
        // an earlier one must go or they would pile up.
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([fx, maskRef] {
            if (!fx) return;
            // Stopping early means the last frame, with its unmute, may never be reached, so the
            // listener restores the music itself. The mask is set opaque first to give the
            // two-second fade something to fade from.
            fx->Stop();
            if (maskRef) {
                engine::Color c = maskRef->color();
                c.a = 1;
                maskRef->color(c);
                engine::DOFade(maskRef.get(), 0, kMaskFadeSeconds);
            }
            if (SoundMgr* sound = SoundMgr::HeldInstance()) sound->StopSound();
            UnmuteWhenSwitchedOn();
        });
    }
    effect->Play();
    // Covers an effect that is already over when Play returns, where waiting for a later frame
    // would leave the music muted.
    if (PlayedThrough(effect)) UnmuteWhenSwitchedOn();
}
