/*
 * Runs the single and multi draws from the button to the choice of a result. drawState carries the
 * mode: 0 for none, 1 single, 2 multi, 3 ten-fold multi; it picks the stored cache, the redraw
 * limit and the report names. A new draw goes into drawCache under reDrawCounter + 1 and is copied
 * to the card data at once, so a draw broken off is restored at the next press instead of rolled
 * anew. Redraws raise the counter and pass through the same draw methods with fromRedraw set,
 * which skips that restore. ShowFirstDrawUI brings the page back to state 0.
 */
#include "cards/UI_Card.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "cards/CardConfig.h"
#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "cards/DrawActivityItem.h"
#include "cards/GodCard.h"
#include "cards/GodCardManager.h"
#include "cards/UI_ChoiceProp.h"
#include "cards/UI_DrawCard.h"
#include "cards/UI_Giant.h"
#include "cards/UI_HalloweenDrawCard.h"
#include "cards/UI_LinkSuperCard.h"
#include "cards/UI_PropCard.h"
#include "core/LogMgr.h"
#include "core/TimeUtils.h"
#include "core/TimerManager.h"
#include "core/TimerManager_New.h"
#include "core/TweenMgr.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "engine/ui/TweenUi.h"
#include "hub/UI_Main.h"
#include "net/DrawActivity.h"
#include "platform/ADHelper.h"
#include "platform/Counter.h"
#include "platform/CounterHelper.h"
#include "shop/Item_MicroPayment.h"
#include "shop/Purchaser.h"
#include "shop/UI_DiamondPop.h"
#include "tutorial/GuideManager.h"
#include "ui/ButtonClick.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"
#include "ui/UI_2DEffect.h"
#include "ui/UI_GlobalMask.h"

namespace {

constexpr const char* kCardPage = "伟Tindel";
constexpr const char* kOffering = "祭祀";
constexpr float kMaskFadeSeconds = 2;
// Awake divides the canvas height by this, so a canvas 1334 high has a scale of 1.
constexpr float kDesignHeight = 1334;

// Both overloads accept null, so the layout methods can name widgets that may not be set without a
// test for each.
void CardPageShow(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

void CardPageShow(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void CardPageText(engine::Text* t, const std::string& text) {
    if (t) t->text(text);
}

bool CardPageInTutorial() {
    return GuideManager::IsInGuide();
}

bool CardPageInGuide8_1() {
    return GuideManager::IsInGuide() && GuideManager::CurrentGuide() == GuideType::Guide8_1;
}

// Whether a stored card still names a row of its table.
bool CardPageKnownCard(const CardCache& card) {
    // isSuper decides which table the id belongs to, as giants and god cards are kept in separate
    // maps.
    const CardUtils::CardMap& rows =
        card.isSuper ? CardUtils::Instance()->GetGodCards() : CardUtils::Instance()->GetGiantCards();
    return rows.contains(card.id);
}

}  // namespace

PlayerData* UI_Card::PagePlayer() {
    // Null when no GameManager exists, so callers test the result and fall back to zero amounts or
    // hidden widgets.
    GameManager* root = GameManager::Instance();
    return root ? root->PlayerData.get() : nullptr;
}

bool UI_Card::GroundTicketUsable() {
    PlayerData* player = PagePlayer();
    // Holding tickets is not enough: with 3 tickets and a use count of 1 the answer is false, and
    // the single draw goes by its daily count and the ad.
    return player && player->groundDrawTicketUse < 1 && player->groundDrawTicket > 0;
}

// seen remembers each id asked about, so call this once per card and in order. For an unowned
// giant drawn twice, the first call answers true and the second false.
bool UI_Card::IsNewAmong(const std::string& id, bool isSuper, std::vector<std::string>& seen) {
    const bool fresh =
        isSuper ? GodCardManager::Instance()->isNewSuperCard(id) : !CardUtils::Instance()->OwnGiant(id);
    const bool isNew = fresh && std::find(seen.begin(), seen.end(), id) == seen.end();
    seen.push_back(id);
    return isNew;
}

bool UI_Card::PropPanelShowing() const {
    // While this holds, the draw groups and the activity banner stay hidden.
    return limitPropRoot && limitPropRoot->gameObject()->activeSelf() && limitPropRoot->IsShowing();
}

// ---- set-up and each frame ----

void UI_Card::Awake() {
    engine::Ref<UI_Card> self(this);
    ReplaceClick(singleDraw_btn.get(), [self] {
        if (self) self->OnSingleDrawButton_Ad();
    });
    ReplaceClick(multDraw_btn.get(), [self] {
        CounterHelper::PlayerDet("祭天", kCardPage, kOffering, "", "", "");
        if (self) self->OnMultDrawButton();
    });
    ReplaceClick(reDraw_btn.get(), [self] {
        if (self) self->OnReDrawButtonDown();
    });
    ReplaceClick(finish_btn.get(), [self] {
        if (self) self->OnFinishButton(nullptr, false);
    });
    ReplaceClick(openAll_btn.get(), [self] {
        if (self) self->TurnoverAllCards();
    });
    ReplaceClick(propChoiceBtn.get(), [self] {
        if (self) self->OnPropChoiceBtnClick();
    });
    ReplaceClick(tenMulButton.get(), [self] {
        if (!self) return;
        // No other refresh is needed: the per-frame RefreshMultDrawButton reads tenMulMode and
        // changes the price and the guarantee text.
        self->tenMulMode = !self->tenMulMode;
        self->SetTenMulTexts();
    });
    if (UIMgr* ui = UIMgr::HeldInstance(); ui && result_trans) {
        // A canvas 1600 high gives a scale of about 1.2. Above kTallScreen the results move down
        // by kTallShift times the scale, so the shift grows with the screen.
        const float scale = ui->canvasHeight / kDesignHeight;
        if (scale > kTallScreen) {
            engine::Vector3 p = result_trans->localPosition();
            p.y -= kTallShift * scale;
            result_trans->localPosition(p);
        }
    }
    SetTenMulTexts();
    // The payment item is a sibling of the button, found by name. Without it a tap goes straight
    // to the ticket or the ad.
    if (singleDraw_btn && singleDraw_btn->transform()->parent()) {
        if (engine::Transform* micro = singleDraw_btn->transform()->parent()->Find("MicroPayment"))
            _itemMicroPayment = micro->gameObject()->GetComponent<Item_MicroPayment>();
    }
    // Its answer ends in the same ADFinish_SingleDraw as the ad, so either way leads to the same
    // draw.
    if (_itemMicroPayment)
        _itemMicroPayment->InitData(MicroPaymentId::SingleCardDraw, [self](bool ok) {
            if (self) self->ADFinish_SingleDraw(ok);
        });
    _isFirstUpdate = true;
    if (vedOzIdorRoot) vedOzIdorDrawCard = vedOzIdorRoot->GetComponent<UI_LinkSuperCard>();
    if (halloweenRoot) halloweenDrawCard = halloweenRoot->GetComponent<UI_HalloweenDrawCard>();
    if (vedOzIdorDrawCard) vedOzIdorDrawCard->Init(this);
    if (halloweenDrawCard) halloweenDrawCard->Init(this);
}

void UI_Card::SetTenMulTexts() {
    CardPageText(tenMulText.get(), tenMulMode ? "x10" : "x1");
    CardPageShow(ticketTenText.get(), tenMulMode);
}

void UI_Card::OnEnable() {
    // The draw widgets start hidden; ShowFirstDrawUI lays the page out when the monthly-card query
    // answers.
    CardPageShow(openAll_btn.get(), false);
    if (limitPropRoot) limitPropRoot->Hide();
    CardPageShow(singleDraw_go.get(), false);
    CardPageShow(multDraw_go.get(), false);
    RefreshPropChoiceBtn();
    engine::Ref<UI_Card> self(this);
    // The draw-activity request waits for the monthly card, which its rules read.
    Purchaser::QueryCardState(ShopCard::权益卡, [self](bool active) {
        if (!self) return;
        self->haveMonthCard = active;
        self->ShowFirstDrawUI();
    });
    // This answer only sets a flag, so it may arrive before or after the other one.
    Purchaser::QueryCardState(ShopCard::免广告卡, [self](bool active) {
        if (self) self->haveNoAdCard = active;
    });
}

void UI_Card::ShowFirstDrawUI() {
    DestroyAll();
    // Only the page's own copies are dropped. The draw stored in CardData stays, and the next
    // press can restore it.
    drawCache.clear();
    tempGiantCache.clear();
    tempSuperCardCache.clear();
    // Has to fall back to 0 together with drawCache, because sets are numbered from reDrawCounter
    // + 1 and the restore expects a set 1.
    reDrawCounter = 0;
    curSelectResult = 0;
    drawState = 0;
    RefreshDrawState();
    if (UI_Main* main = UI_Main::Find()) main->UpdateBottomBtn(true);
    PageInteractable(reDraw_btn.get(), true);
    PageInteractable(finish_btn.get(), true);
    CardPageShow(tvResultTips.get(), true);
    // The pointer is set here only if the request was answered at once; a later answer shows the
    // banner itself.
    CardPageShow(drawActivity.get(), drawActivityInfo != nullptr);
    for (engine::Button* b :
         {result1_btn.get(), result2_btn.get(), result3_btn.get(), reDraw_btn.get(), finish_btn.get()})
        CardPageShow(b, false);
    // The prop panel gives way while either of the two other roots is active.
    if (limitPropRoot && limitPropRoot->IsPropUnlock() && !(vedOzIdorRoot && vedOzIdorRoot->activeSelf()) &&
        !(halloweenRoot && halloweenRoot->activeSelf()))
        limitPropRoot->Show();
    // Missing player or card data shows as 0 in all four amounts.
    PlayerData* player = PagePlayer();
    std::shared_ptr<CardData> cards = CardData::Current();
    CardPageText(diamond_txt.get(), std::to_string(player ? player->diamond : 0));
    CardPageText(giantPoint_txt.get(), std::to_string(cards ? cards->giantPoint : 0));
    CardPageText(multDrawTicket_txt.get(), std::to_string(player ? player->skyDrawTicket : 0));
    CardPageText(singleDrawTicket_txt.get(), std::to_string(player ? player->groundDrawTicket : 0));
}

void UI_Card::RefreshDrawState() {
    // Cleared before the new request, so the draw buttons stay hidden and no multi draw starts on
    // former prices until an answer arrives.
    drawActivityInfo = nullptr;
    engine::Ref<UI_Card> self(this);
    CardManager::Instance()->GetDrawActivityInfo([self](std::shared_ptr<DrawActivity> info) {
        UI_Card* page = self.get();
        if (!page) return;
        // A failed request leaves drawActivityInfo null, which keeps both draw groups hidden
        // through the per-frame refresh.
        if (!info) {
            CardPageShow(page->drawActivity.get(), false);
            return;
        }
        page->drawActivityInfo = info;
        CardPageShow(page->drawActivity.get(), !page->PropPanelShowing());
        if (page->drawActivity) page->drawActivity->Refresh(info, page->haveMonthCard);
    });
}

void UI_Card::RefreshPropChoiceBtn() {
    PlayerData* player = PagePlayer();
    CardPageShow(propChoiceBtn.get(),
                 player && (player->highPropChoiceTicket >= 1 || player->lowPropChoiceTicket > 0));
}

void UI_Card::OnPropChoiceBtnClick() {
    // The kind the player holds: a player with only low-grade tickets could never use them.
    PlayerData* player = PagePlayer();
    // High-grade tickets win when both kinds are held: 1 high and 4 low give kind 2, while 0 high
    // gives kind 1.
    const int kind = player && player->highPropChoiceTicket >= 1 ? 2 : 1;
    UIMgr::TryAsyncOpen<UI_ChoiceProp>("", [kind](UI_ChoiceProp* screen) {
        if (screen) screen->SetChoiceType(kind);
    });
}

void UI_Card::Update() {
    if (ChristmasLinkTime > 0) {
        ChristmasLinkTime -= engine::Time::deltaTime();
        CardPageText(vedOzIdorExpireTime.get(), TimeUtils::GetTimeStr(ChristmasLinkTime));
    }
    // Both draw buttons are refreshed each frame, so a cooldown, a spent ticket or a new price
    // shows without any callback.
    RefreshSingleDrawButton();
    RefreshMultDrawButton();
    if (vedOzIdorDrawCard) {
        vedOzIdorDrawCard->Countdown(engine::Time::deltaTime());
        vedOzIdorDrawCard->RefreshMultDrawButton();
    }
    if (halloweenDrawCard) halloweenDrawCard->RefreshMultDrawButton();
    // Held back to the first frame after Awake, when both buttons have been refreshed once.
    if (_isFirstUpdate) {
        _isFirstUpdate = false;
        FirstUpdate();
    }
}

void UI_Card::FirstUpdate() {
    if (_itemMicroPayment) _itemMicroPayment->TryShow();
}

// Three cases follow the null check: a usable ticket, which ignores count and cooldown; draws
// left, which may still be cooling down; and no draws left.
void UI_Card::RefreshSingleDrawButton() {
    if (!drawActivityInfo) {
        CardPageShow(singleDraw_go.get(), false);
        PageInteractable(singleDraw_btn.get(), false);
        return;
    }
    std::shared_ptr<CardData> cards = CardData::Current();
    const bool ticket = GroundTicketUsable();
    CardPageShow(singleDrawTicket_go.get(), ticket);
    bool interactable = true;
    if (ticket) {
        CardPageShow(singleCount.get(), false);
    } else {
        const int total = CardManager::GetSingleDrawTotal(haveMonthCard);
        const int used = cards ? cards->singleDrawCount : 0;
        // Kept from going negative: a total of 3 with 5 used shows 0/3, not -2/3.
        const int left = std::max(total - used, 0);
        bool coolDown = false;
        if (used < total) {
            CardPageShow(singleCount.get(), true);
            CardPageShow(singleCountNotEnough.get(), false);
            const double rest =
                CardUtils::GetRestTime(static_cast<float>(CardUtils::Instance()->Settings().singleDrawCD),
                                       cards ? cards->singleDrawBeginTime : "0");
            // During the wait the label carries the countdown, and coolDown keeps the count text
            // below from writing over it.
            if (rest > 0) {
                interactable = false;
                coolDown = true;
                CardPageText(singleDrawInfo_txt.get(), TimeUtils::GetTimeStr(rest));
            }
        } else {
            CardPageShow(singleCount.get(), false);
            CardPageShow(singleCountNotEnough.get(), true);
            interactable = false;
        }
        if (!coolDown)
            CardPageText(singleDrawInfo_txt.get(), engine::NetFormat::Format("{0}/{1}", left, total));
    }
    PageInteractable(singleDraw_btn.get(), interactable);
    CardPageText(superSingleSign_txt.get(),
                 LocalizationHelper::GetWord("x次内必得SSSR", drawActivityInfo->sacrificeRemain));
    if (singleDraw_btn) {
        if (engine::Transform* dot = singleDraw_btn->transform()->Find("RedPoint_img"))
            dot->gameObject()->SetActive(interactable);
        engine::Transform* tf = singleDraw_btn->transform();
        if (interactable) {
            // This runs each frame, so the animation is started only when no tween is on the
            // button; otherwise a new one would be added every frame.
            if (!engine::DOTween::IsTweening(tf)) Fennick::TweenMgr::Instance()->playAdBtnAni(tf, true);
        } else {
            // A killed tween can leave the button half turned, so its rotation is reset.
            engine::DOTween::Kill(tf);
            tf->localRotation(engine::Quaternion::identity());
        }
    }
    // Shown only before a draw and while no prop panel is up. As this runs each frame, changing
    // drawState is enough to hide it.
    CardPageShow(singleDraw_go.get(), drawState == 0 && !PropPanelShowing());
}

void UI_Card::RefreshMultDrawButton() {
    if (!drawActivityInfo) {
        CardPageShow(multDraw_go.get(), false);
        PageInteractable(multDraw_btn.get(), false);
        return;
    }
    const DrawActivity& info = *drawActivityInfo;
    PageInteractable(multDraw_btn.get(), drawState == 0);
    // The countdown to the guaranteed card is shown to monthly-card holders alone, matching
    // OnMultDrawButton, which grants that card only with haveMonthCard.
    if (haveMonthCard)
        CardPageText(superMultDrawSign_txt.get(),
                     tenMulMode ? LocalizationHelper::GetWord("多倍祭天保底提示", info.tenworshipRemain)
                                : LocalizationHelper::GetWord("x次内必得神Tindel", info.worshipRemain));
    else
        CardPageText(superMultDrawSign_txt.get(), LocalizationHelper::GetWord("神Tindel引导提示"));
    PlayerData* player = PagePlayer();
    const int sky = player ? player->skyDrawTicket : 0;
    // The same limit as in MultAffordable: more than kTenFoldTickets - 1 means at least
    // kTenFoldTickets. When it is met, the ticket mark replaces the diamond price.
    const bool byTicket = tenMulMode ? sky > kTenFoldTickets - 1 : sky >= 1;
    CardPageShow(multDrawTicketBtn_ticket.get(), byTicket);
    if (multDrawNeedDiamond_txt) {
        engine::Transform* group = multDrawNeedDiamond_txt->transform()->parent();
        if (group) group->gameObject()->SetActive(!byTicket);
        // The giant-card guide's draw costs nothing, and its guide says so over the price.
        if (!byTicket)
            multDrawNeedDiamond_txt->text(CardPageInGuide8_1()
                                              ? LocalizationHelper::GetWord("免费")
                                              : engine::NetFormat::DoubleToString(
                                                    tenMulMode ? info.tenworshipPrice : info.worshipPrice));
    }
    CardPageShow(rightImg.get(), haveMonthCard);
    // A factor of 1 means no discount and hides the badge. A factor of 0.5 gives (1 - 0.5) * 100
    // and is shown as -50%.
    const double factor = CardUtils::GetDiscount(haveMonthCard, info.discountCount);
    CardPageShow(discount_go.get(), factor != 1);
    if (discount_go && factor != 1)
        if (engine::Transform* t = discount_go->transform()->Find("Discount_txt"))
            if (auto* text = t->gameObject()->GetComponent<engine::Text>())
                text->text(engine::NetFormat::Format("-{0}%", (1 - factor) * 100));
    // The newcomer line belongs to the normal multi draw, so switching to ten-fold hides it even
    // with discounts left.
    const bool newcomer = !tenMulMode && info.discountCount > 0;
    CardPageShow(newPeopleTips_txt.get(), newcomer);
    if (newcomer)
        CardPageText(newPeopleTips_txt.get(),
                     LocalizationHelper::GetWord("新人x次半价优惠", info.discountCount));
    CardPageShow(multDraw_go.get(), drawState == 0 && !PropPanelShowing());
    CardPageShow(tenMulButton.get(), haveMonthCard);
}

// ---- layouts ----

void UI_Card::ShowInDrawUI() {
    if (UI_Main* main = UI_Main::Find()) main->UpdateBottomBtn(false);
    CardPageShow(drawActivity.get(), false);
    CardPageShow(singleDraw_go.get(), false);
    CardPageShow(multDraw_go.get(), false);
    for (engine::Button* b :
         {result1_btn.get(), result2_btn.get(), result3_btn.get(), reDraw_btn.get(), finish_btn.get()})
        CardPageShow(b, false);
    CardPageShow(tvResultTips.get(), false);
    if (UI_Giant* hub = UI_Giant::Find()) hub->SetTabsInteractable(false);
    if (limitPropRoot) limitPropRoot->Hide();
}

void UI_Card::ShowReDrawUI() {
    CardPageShow(openAll_btn.get(), false);
    CardPageShow(singleDraw_go.get(), false);
    CardPageShow(multDraw_go.get(), false);
    // One result needs no choice, so no result button shows before a redraw. One redraw brings
    // buttons 1 and 2, a second brings button 3.
    CardPageShow(result1_btn.get(), reDrawCounter > 0);
    CardPageShow(result2_btn.get(), reDrawCounter > 0);
    CardPageShow(result3_btn.get(), reDrawCounter > 1);
    const CardConfig& settings = CardUtils::Instance()->Settings();
    const int extra = haveMonthCard ? 1 : 0;
    // With a setting of 1, a monthly card allows 2 redraws: the button shows at counter 0 and 1
    // and is gone at 2. Both multi modes share one setting.
    const int allowed =
        drawState == 1 ? settings.reDrawCount_Single + extra : settings.reDrawCount_Mult + extra;
    CardPageShow(reDraw_btn.get(), reDrawCounter < allowed);
    if (reDraw_btn) {
        engine::Transform* tf = reDraw_btn->transform();
        if (engine::Transform* ad = tf->Find("AD")) ad->gameObject()->SetActive(true);
        if (engine::Transform* normal = tf->Find("Normal")) normal->gameObject()->SetActive(false);
        // In the multi modes the mark appears only for the monthly card's extra redraw: with
        // reDrawCount_Mult at 1, that is at counter 1. A single draw shows it whenever this layout
        // is up.
        if (engine::Transform* right = tf->Find("right_img"))
            right->gameObject()->SetActive(drawState == 1 ||
                                           (reDrawCounter == settings.reDrawCount_Mult && haveMonthCard));
    }
    CardPageShow(finish_btn.get(), true);
    engine::Ref<UI_Card> self(this);
    int n = 1;
    for (engine::Button* b : {result1_btn.get(), result2_btn.get(), result3_btn.get()}) {
        // n is captured by value, so each button keeps its own number while n rises. The numbers 1
        // to 3 are the keys of drawCache.
        ReplaceClick(b, [self, n] {
            if (self) self->SwitchDrawCardResult(n);
        });
        ++n;
    }
}

void UI_Card::ShowFinishDrawUI() {
    CardPageShow(openAll_btn.get(), false);
    CardPageShow(singleDraw_go.get(), false);
    CardPageShow(multDraw_go.get(), false);
    CardPageShow(reDraw_btn.get(), false);
    CardPageShow(finish_btn.get(), true);
}

void UI_Card::DestroyAll() {
    DestroyCards();
}

// ---- the stored draws ----

CardData::DrawCache* UI_Card::StoredCache(int state) const {
    // Returns a plain pointer into the current CardData, so use it at once and do not keep it.
    // Null without card data or for a state that has no cache, such as 0.
    std::shared_ptr<CardData> cards = CardData::Current();
    if (!cards) return nullptr;
    switch (state) {
        case 1:
            return &cards->singleDrawCache_new;
        case 2:
            return &cards->multiDrawCache_new;
        case 3:
            return &cards->tenMulDrawCache_new;
        default:
            return nullptr;
    }
}

// Turns the stored text keys back into numbers, all or nothing: one bad key or one card missing
// from its table empties sets and returns false, so a caller never sees half a draw.
bool UI_Card::ReadStoredSets(const CardData::DrawCache& stored, std::map<int, std::vector<CardCache>>& sets) {
    sets.clear();
    for (const auto& [key, set] : stored) {
        int n = 0;
        auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), n);
        const bool known = std::all_of(set.begin(), set.end(), CardPageKnownCard);
        // The end test is needed because from_chars stops at the first non-digit: "2x" would
        // otherwise pass as 2.
        if (ec != std::errc() || end != key.data() + key.size() || !known) {
            Fennick::LogMgr::LogWaring("UI_Card: the stored draw " + key + " does not read, discarded");
            sets.clear();
            return false;
        }
        sets[n] = set;
    }
    // Set 1 must be there, since a restored draw selects result 1 and shows its cards first.
    return sets.contains(1);
}

void UI_Card::SaveDrawCache() {
    CardData::DrawCache* stored = StoredCache(drawState);
    if (!stored) return;
    // Rewritten as a whole, earlier redraws included, so a restore brings back every result the
    // player can choose from.
    stored->clear();
    for (const auto& [key, set] : drawCache) stored->insert_or_assign(std::to_string(key), set);
    // Not tested for null again: a non-null cache above means the card data exists.
    CardData::Current()->SetDirty();
}

// These names are what settledDrawCache is compared with, so each must stay matched to the cache
// that StoredCache returns for the same state.
const char* UI_Card::StoredCacheName(int state) {
    switch (state) {
        case 1:
            return "singleDrawCache_new";
        case 2:
            return "multiDrawCache_new";
        case 3:
            return "tenMulDrawCache_new";
        default:
            return "";
    }
}

void UI_Card::EmptyStoredCache(int state) {
    CardData::DrawCache* stored = StoredCache(state);
    if (!stored) return;
    stored->clear();
    std::shared_ptr<CardData> cards = CardData::Current();
    // The settled mark names a cache, not a draw. It goes when that cache is emptied, so that it
    // does not outlive its draw; a mark on another cache stays.
    if (cards->settledDrawCache == StoredCacheName(state)) cards->ForgetSettledDraw();
    cards->SetDirty();
}

UI_DrawCard* UI_Card::AddCardWidget(const CardCache& card, int slot) {
    if (!drawCard || !allCardParent) return nullptr;
    engine::GameObject* go = engine::Instantiate(drawCard.get(), allCardParent.get());
    go->SetActive(true);
    if (iniPos) go->transform()->position(iniPos->position());
    UI_DrawCard* widget = go->GetComponent<UI_DrawCard>();
    if (!widget) return nullptr;
    widget->drawCardType = DrawCardType::Normal;
    // A negative slot stands for the lone card of a single draw, which plays animation 2 and gets
    // no slot or count. A multi card uses its slot, counted from 0, for both its place and its
    // animation.
    if (slot < 0) {
        widget->SetCardGiantId(card.id);
        widget->PlayDrawCardAni(2);
    } else {
        widget->SetCardPosIdx(slot);
        widget->SetIsSuperCard(card.isSuper);
        widget->SetCardGiantId(card.id);
        widget->PlayDrawCardAni(slot);
        widget->SetCardCount(card.cardCount);
    }
    // TurnoverAllCards turns the cards in this list, so each widget has to be entered.
    curShowCardCache.emplace_back(widget);
    return widget;
}

void UI_Card::StartOpenAllTimer() {
    engine::Ref<UI_Card> self(this);
    TimerManager_New::Instance()->BeginTimer(
        kOpenAllDelay,
        [self] {
            // The page may be gone when the delay ends, so the Ref is tested first.
            if (self) CardPageShow(self->openAll_btn.get(), true);
        },
        "UI_Card_OpenAll");
}

// ---- single draw ----

void UI_Card::OnSingleDrawButton_Ad() {
    CounterHelper::PlayerDet("祭地", kCardPage, kOffering, "", "", "");
    // When CheckRun answers true the tap ends here; the callback handed over in Awake can still
    // lead to ADFinish_SingleDraw.
    if (_itemMicroPayment && _itemMicroPayment->CheckRun()) return;
    // Both buttons are locked while the ad runs. ADFinish_SingleDraw unlocks them whatever the
    // outcome, so each path from here has to reach it.
    PageInteractable(singleDraw_btn.get(), false);
    PageInteractable(finish_btn.get(), false);
    if (GroundTicketUsable()) {
        ADFinish_SingleDraw(true);
        return;
    }
    engine::Ref<UI_Card> self(this);
    ADHelper::showReward(
        "SingleDraw",
        [self](bool rewarded) {
            if (self) self->ADFinish_SingleDraw(rewarded);
        },
        "抽奖_单次抽卡", 1);
}

void UI_Card::OnSingleDrawButton_NoAd() {
    // With the flag set, a stored draw is passed over and a new card is rolled.
    fromRedraw = true;
    ADFinish_SingleDraw(true);
}

void UI_Card::ADFinish_SingleDraw(bool couldReward) {
    PageInteractable(singleDraw_btn.get(), true);
    PageInteractable(finish_btn.get(), true);
    // Without a reward only the two buttons change; the layout and any stored draw stay as they
    // are.
    if (!couldReward) return;
    ShowInDrawUI();
    // From here the per-frame refresh keeps both draw groups hidden, as it shows them in state 0
    // only.
    drawState = 1;
    CardData::DrawCache* stored = StoredCache(1);
    // Only a fresh press looks at the stored draw. A redraw passes here too, and restoring would
    // hand it the old card again.
    if (!fromRedraw && stored && !stored->empty()) {
        Counter::AdButtonClick("抽奖_单次抽卡_重启", 1);
        if (RestoreFrom(*stored)) {
            // Sets are numbered from 1, so three stored sets mean two redraws already used. Taking
            // the counter from the size keeps the redraw limit in force across a restart.
            reDrawCounter = static_cast<int>(drawCache.size()) - 1;
            curSelectResult = 1;
            if (!drawCache[1].empty()) AddCardWidget(drawCache[1].front(), -1);
            fromRedraw = reDrawCounter > 0;
            return;
        }
        // Stale sets must not be saved again under the new draw.
        drawCache.clear();
        EmptyStoredCache(1);
    }
    Counter::AdButtonClick("抽奖_单次抽卡", 1);
    CardUtils* cards = CardUtils::Instance();
    std::string id = cards->GetRanGiantId(drawActivityInfo.get(), false).id;
    const GodCard* row = cards->GetCardByID(id, false);
    // At a remaining count of 1 or less the draw must give maxLevel 6: a card of maxLevel 5 is
    // replaced by a random id from giantSSSR, while one of 6 stands. Without activity data the
    // roll is kept.
    if (drawActivityInfo && drawActivityInfo->sacrificeRemain <= 1 && (!row || row->maxLevel != 6))
        id = CardUtils::GetRanGiantId(CardManager::Instance()->giantSSSR);
    AddCardWidget(CardCache{id}, -1);
    // The first draw has counter 0 and becomes set 1; the first redraw becomes set 2 and leaves
    // set 1 in place for the choice.
    drawCache[reDrawCounter + 1] = {CardCache{id}};
    curSelectResult = reDrawCounter + 1;
    SaveDrawCache();
}

// ---- multi draw ----

// The price of the multi draw can be met: diamonds, or sky tickets for the mode.
bool UI_Card::MultAffordable(const DrawActivity& info, bool tenMulMode) {
    PlayerData* player = PagePlayer();
    const double price = tenMulMode ? info.tenworshipPrice : info.worshipPrice;
    const int diamonds = player ? player->diamond : 0;
    const int sky = player ? player->skyDrawTicket : 0;
    // Either means is enough alone: no diamonds and one sky ticket cover a normal multi draw,
    // while ten-fold needs kTenFoldTickets. Without a player both amounts count as 0.
    if (price <= diamonds) return true;
    return tenMulMode ? sky >= kTenFoldTickets : sky >= 1;
}

void UI_Card::OnMultDrawButton() {
    if (!drawActivityInfo) return;
    // The tutorial skips the price test, so a new player without funds can still make the guided
    // draw.
    if (!CardPageInTutorial() && !MultAffordable(*drawActivityInfo, tenMulMode)) {
        UIMgr::TryAsyncOpen<UI_DiamondPop>();
        return;
    }
    PlayMultDrawAni();
    ShowInDrawUI();
    // Set before StoredCache is asked, because the state decides between the normal and the
    // ten-fold cache.
    drawState = tenMulMode ? 3 : 2;
    CardData::DrawCache* stored = StoredCache(drawState);
    if (!fromRedraw && stored && !stored->empty()) {
        if (RestoreFrom(*stored)) {
            // As in the single draw, the counter goes on from the stored sets: two sets mean one
            // redraw used.
            reDrawCounter = static_cast<int>(drawCache.size()) - 1;
            curSelectResult = 1;
            fromRedraw = drawCache.size() >= 2;
            int slot = 0;
            // Set 1 comes up again even when later sets exist; those are reached through the
            // result buttons.
            for (const CardCache& card : drawCache[1]) AddCardWidget(card, slot++);
            // A guided draw broken off is turned again card by card under its guide.
            if (CardPageInTutorial())
                CardPageShow(openAll_btn.get(), false);
            else
                StartOpenAllTimer();
            return;
        }
        drawCache.clear();
        EmptyStoredCache(drawState);
    }
    CardUtils* cards = CardUtils::Instance();
    // A tutorial roll of one of these ids is repeated below until another id comes up.
    const std::set<std::string> tutorialBanned = {"3", "11", "14"};
    std::vector<CardCache> set;
    std::vector<std::string> ids;
    for (int i = 0; i < kMultiCards; ++i) {
        CardCache card = cards->GetRanGiantId(drawActivityInfo.get(), haveMonthCard);
        if (tenMulMode) {
            const bool firstNewCopy = !card.isSuper && !cards->OwnGiant(card.id) &&
                                      std::find(ids.begin(), ids.end(), card.id) == ids.end();
            // A ten-fold card stands for several copies. Three rolls of one unowned giant get
            // counts 9, 10 and 10; god cards and owned giants get 10.
            card.cardCount = firstNewCopy ? 9 : 10;
        }
        ids.push_back(card.id);
        if (CardPageInTutorial())
            while (tutorialBanned.contains(card.id))
                card = cards->GetRanGiantId(drawActivityInfo.get(), haveMonthCard);
        set.push_back(card);
    }
    if (CardPageInTutorial()) {
        const std::vector<std::string>& must = cards->Settings().mustCards;
        // The first cards become the giants listed in mustCards. Both sizes bound the loop, so a
        // longer list is cut at the set and a shorter one leaves the remaining rolls.
        for (size_t i = 0; i < must.size() && i < set.size(); ++i) {
            set[i].id = must[i];
            set[i].isSuper = false;
        }
        // The answer is used as a position in the set, and a negative one means none was found. It
        // runs after the fixed cards are placed, so it covers those too, and takes the replacement
        // from giantSSR.
        if (int sssr = cards->IsDrawSSSR(set); sssr >= 0)
            set[sssr].id = CardUtils::GetRanGiantId(CardManager::Instance()->giantSSR);
        CardPageShow(openAll_btn.get(), false);
    } else {
        const bool guarantee =
            tenMulMode ? drawActivityInfo->tenworshipRemain <= 1 : drawActivityInfo->worshipRemain <= 1;
        const bool hasGod = std::any_of(set.begin(), set.end(), [](const CardCache& c) { return c.isSuper; });
        // With a remaining count of 1 or less, a set that rolled no god card gets one in a random
        // slot. A set that has one already is left alone.
        if (haveMonthCard && guarantee && !hasGod) {
            CardCache& slot = set[engine::Random::Range(0, kMultiCards)];
            slot = CardCache{GodCardManager::Instance()->getRandomSuperCard(drawActivityInfo.get()), true};
            // The new CardCache overwrites the slot's count as well, so ten-fold mode sets it
            // again.
            if (tenMulMode) slot.cardCount = 10;
        }
        StartOpenAllTimer();
    }
    int slot = 0;
    // Widgets are made only now, after the swaps above, so the cards on screen are the same as the
    // set stored below.
    for (const CardCache& card : set) AddCardWidget(card, slot++);
    drawCache[reDrawCounter + 1] = set;
    curSelectResult = reDrawCounter + 1;
    SaveDrawCache();
}

void UI_Card::PlayMultDrawAni() {
    // These hold the result of an earlier reveal and must not carry over into the new draw.
    tempGiantCache.clear();
    tempSuperCardCache.clear();
    PlayDrawEffect(CardPageInTutorial() || CardPageInGuide8_1());
}

void UI_Card::PlayDrawEffect(bool withoutSkip) {
    // The music is muted for the effect; the skip handler below turns it back on if the player's
    // musicSwitch is 1.
    SoundMgr::Instance()->SetBgmMute(true);
    SoundMgr::PlaySound("drawcard_effect");
    UI_Main* main = UI_Main::Find();
    UI_2DEffect* effect = main ? main->drawcardEffect.get() : nullptr;
    if (!effect) return;
    engine::GameObject* go = effect->gameObject();
    // Moved under the UI root and made its last child, so the effect is drawn over the page.
    if (UIMgr* ui = UIMgr::HeldInstance(); ui && ui->UIRoot)
        go->transform()->SetParent(ui->UIRoot->transform(), false);
    go->transform()->SetAsLastSibling();
    go->SetActive(true);
    effect->Play();
    engine::Image* mask = nullptr;
    if (engine::Transform* m = go->transform()->Find("Mask"))
        mask = m->gameObject()->GetComponent<engine::Image>();
    auto* button = go->GetComponent<engine::Button>();
    if (withoutSkip) {
        if (mask) {
            engine::Color c = mask->color();
            c.a = 0;
            mask->color(c);
        }
        if (button) button->enabled(false);
        // The guide drives the reveal: the effect must not take its taps.
        for (engine::Graphic* g : go->GetComponentsInChildren<engine::Graphic>(true)) g->raycastTarget(false);
        return;
    }
    if (!button) return;
    button->enabled(true);
    // The handler may run after the effect is gone, so it keeps Refs and tests them instead of
    // holding plain pointers.
    engine::Ref<UI_2DEffect> fx(effect);
    engine::Ref<engine::Image> maskRef(mask);
    // The effect object is reused from draw to draw, so the listener of the previous one has to go
    // first.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener([fx, maskRef] {
        if (!fx) return;
        fx->Stop();
        engine::Ref<engine::GameObject> fxObject(fx->gameObject());
        // The mask jumps to full cover and fades out over kMaskFadeSeconds. It is a child of the
        // effect, so the effect object stays active until the fade ends; without a mask it is
        // hidden at once.
        if (maskRef) {
            engine::Color c = maskRef->color();
            c.a = 1;
            maskRef->color(c);
            engine::DOFade(maskRef.get(), 0, kMaskFadeSeconds)->OnComplete([fxObject] {
                if (fxObject) fxObject->SetActive(false);
            });
        } else {
            fx->gameObject()->SetActive(false);
        }
        if (SoundMgr* sound = SoundMgr::HeldInstance()) sound->StopSound();
        PlayerData* player = PagePlayer();
        if (player && player->musicSwitch == 1) SoundMgr::Instance()->SetBgmMute(false);
    });
}

// ---- re-draw ----

void UI_Card::OnReDrawButtonDown() {
    // click goes to the button counter and report to the ad call. The multi modes use one text for
    // both; the single draw has two different ones.
    const char* click = nullptr;
    const char* report = nullptr;
    const char* page = nullptr;
    bool single = false;
    switch (drawState) {
        case 3:
            click = report = "抽奖_高级五连重新抽卡";
            page = "高级祭天";
            break;
        case 2:
            click = report = "抽奖_五连重新抽卡";
            page = "祭天";
            break;
        case 1:
            click = "抽奖_单抽重新抽卡_广告";
            report = "抽奖_单抽重新抽卡";
            page = "祭地";
            single = true;
            break;
        default:
            // State 0 has no draw to repeat, so nothing is counted and no ad starts.
            return;
    }
    Counter::AdButtonClick(click, 1);
    // Locked while the ad runs; both finish handlers unlock the two buttons before they look at
    // the outcome.
    PageInteractable(reDraw_btn.get(), false);
    PageInteractable(finish_btn.get(), false);
    engine::Ref<UI_Card> self(this);
    ADHelper::showReward(
        "ReDraw",
        [self, single](bool ok) {
            if (!self) return;
            if (single)
                self->ADFinish_ReDraw_Single(ok);
            else
                self->ADFinish_ReDraw_Mult(ok);
        },
        report, 1);
    CounterHelper::PlayerDet("重抽", kCardPage, kOffering, page, "", "");
}

void UI_Card::ADFinish_ReDraw_Single(bool couldReward) {
    PageInteractable(reDraw_btn.get(), true);
    PageInteractable(finish_btn.get(), true);
    // Without a reward the cards on screen and the sets drawn so far remain for the player to
    // finish.
    if (!couldReward) return;
    DestroyAll();
    tempGiantCache.clear();
    tempSuperCardCache.clear();
    ShowInDrawUI();
    // Flag and counter have to be set before the draw runs: the flag keeps it from restoring the
    // stored card, and the counter gives the new set its own number, so set 1 is not overwritten.
    fromRedraw = true;
    ++reDrawCounter;
    ADFinish_SingleDraw(true);
}

void UI_Card::ADFinish_ReDraw_Mult(bool couldReward) {
    PageInteractable(reDraw_btn.get(), true);
    PageInteractable(finish_btn.get(), true);
    if (!couldReward) return;
    // Funds spent elsewhere meanwhile: the drawn sets stay, and the player may still finish one.
    if (drawActivityInfo && !CardPageInTutorial() && !MultAffordable(*drawActivityInfo, tenMulMode)) {
        UIMgr::TryAsyncOpen<UI_DiamondPop>();
        // Puts the result and finish buttons up again, so the player can still settle one of the
        // sets.
        ShowReDrawUI();
        return;
    }
    // Cards are cleared only once the price test has passed. OnMultDrawButton returns early on an
    // unmet price, which after this point would leave an empty page with the counter already
    // raised.
    DestroyAll();
    tempGiantCache.clear();
    tempSuperCardCache.clear();
    ShowInDrawUI();
    fromRedraw = true;
    ++reDrawCounter;
    OnMultDrawButton();
}

// ---- reveal and choice ----

void UI_Card::TurnoverAllCards() {
    // The mask covers the screen while the cards turn, until the timer below closes it.
    UI_GlobalMask::ShowMask();
    CardPageShow(openAll_btn.get(), false);
    for (const engine::Ref<UI_DrawCard>& card : curShowCardCache)
        if (card) card->SimpleTurenover();
    engine::Ref<UI_Card> self(this);
    TimerManager::Instance()->ApplyTimer(
        kRevealDelay,
        [self] {
            // The page may be gone when the timer fires. The mask is closed either way, outside
            // the test, as it would otherwise stay up.
            if (self) self->ShowReDrawUI();
            UI_GlobalMask::CloseMask();
        },
        true);
}

void UI_Card::SwitchDrawCardResult(int resultIndex) {
    // Looked up with find, because the brackets would add an empty set under an unknown number,
    // and the size of drawCache must match the sets really drawn.
    auto set = drawCache.find(resultIndex);
    if (set == drawCache.end()) {
        // For an unknown number the collected cards are dropped, while curSelectResult and the
        // cards on screen stay as they were.
        tempGiantCache.clear();
        tempSuperCardCache.clear();
        return;
    }
    // Records the choice before the set is shown, so the selected number and the cards on screen
    // agree.
    curSelectResult = resultIndex;
    ShowSet(set->second);
}
