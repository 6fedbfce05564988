/*
 * Runs the prop find: pay, deal a row of face-down cards, turn them, then finish with the row on
 * show. OnFindBtnClick draws directly when no find has been made yet, and otherwise pays through a
 * reward claim whose handler draws into the find cache. CreateCards adds each find as a row of
 * itemUIList, and curResultIndex names the row that the turning, open-all and finish steps work
 * on. OnEnable rebuilds the rows from the cache, so an unfinished find comes back when the panel
 * does.
 */
#include "cards/UI_PropCard.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "cards/CardData.h"
#include "cards/GiantPropData.h"
#include "cards/GiantPropManager.h"
#include "cards/UI_Card.h"
#include "cards/UI_Giant.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/RewardH.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/tween/Tweener.h"
#include "events/passes/UI_ActivityTips.h"
#include "hub/UI_Main.h"
#include "platform/ADHelper.h"
#include "shop/UI_DiamondPop.h"
#include "ui/ButtonClick.h"
#include "ui/UIMgr.h"
#include "ui/UI_GlobalMask.h"

namespace {

PlayerData* PropPanelPlayer() {
    GameManager* root = GameManager::Instance();
    return root ? root->PlayerData.get() : nullptr;
}

// A missing prop record counts as no finds made, the same as a new player's.
int PropPanelFinished() {
    std::shared_ptr<GiantPropData> data = GiantPropData::Current();
    return data ? data->findPropCount : 0;
}

void PropPanelShow(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

void PropPanelText(engine::Text* t, const std::string& text) {
    if (t) t->text(text);
}

// The registration below and the payment in OnFindBtnClick must use the same name, or a paid find
// would not reach its handler.
constexpr const char* kPropFindClaim = "propFind";

// A paid find, named by the finds made and shown before it: the same while it is open.
nlohmann::ordered_json PropFindOf() {
    std::shared_ptr<GiantPropData> data = GiantPropData::Current();
    // With 4 finds made and an empty cache this is finds 4, shown 0. Once the paid row is in the
    // cache, shown is 1, so a later find gets a different name.
    return {{"finds", data ? data->findPropCount : 0},
            {"shown", data ? static_cast<int>(data->findPropCache.size()) : 0}};
}

// A find whose price the server took: drawn into the find cache, where the panel deals it now or
// shows it when it opens next.
[[maybe_unused]] const bool kPropFindRegistered =
    RewardH::RegisterClaim(kPropFindClaim, [](const nlohmann::ordered_json&, bool paid) {
        // An unpaid claim has nothing to deliver, so it is done without a draw.
        if (!paid) return true;
        GameManager* root = GameManager::Instance();
        if (!root || !root->GiantPropData) return false;
        // The drawn props are not passed on from here: the reply in OnFindBtnClick reads them back
        // from the cache, as does RestoreCache.
        GiantPropManager::Instance()->DrawCards(UI_PropCard::kFindSize);
        return true;
    });

}  // namespace

// The config switch opens props for everyone; without it the player's epoch must reach
// unlockPropCondition, and reaching it exactly is enough. While the config or the player is
// missing, props stay locked.
bool UI_PropCard::IsPropUnlock() {
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    if (!config) return false;
    if (config->unlockProp) return true;
    PlayerData* player = PropPanelPlayer();
    return player && player->epoch >= config->unlockPropCondition;
}

void UI_PropCard::Awake() {
    cardPanel = GetComponentInParent<UI_Card>();
    // The lists are filled by appending, so they start empty to keep their indexes in step with
    // the children.
    resultBtnList.clear();
    cardPositionList.clear();
    itemUIList.clear();
    PropPanelText(findBtnTex.get(), std::to_string(GiantPropManager::Instance()->GetDrawCost()));
    engine::Ref<UI_PropCard> self(this);
    if (resultBtnRoot)
        for (int i = 0; i < resultBtnRoot->childCount(); ++i) {
            auto* button = resultBtnRoot->GetChild(i)->gameObject()->GetComponent<engine::Button>();
            if (!button) continue;
            // The index counts buttons, not children. With a button, a plain image and a button,
            // the two buttons get 0 and 1, which are the rows they show.
            const int index = static_cast<int>(resultBtnList.size());
            resultBtnList.emplace_back(button);
            ReplaceClick(button, [self, index] {
                if (self) self->OnResultBtnClick(index);
            });
        }
    // The slot positions are read once, so moving the slot objects later does not change where
    // cards land.
    if (cardPositionRoot)
        for (int i = 0; i < cardPositionRoot->childCount(); ++i)
            cardPositionList.push_back(cardPositionRoot->GetChild(i)->position());
    // The handlers are reached through a Ref, so a click that outlives the panel does nothing.
    auto wire = [self](engine::Button* button, void (UI_PropCard::*handler)()) {
        ReplaceClick(button, [self, handler] {
            if (self) (self.get()->*handler)();
        });
    };
    wire(findBtn.get(), &UI_PropCard::OnFindBtnClick);
    wire(refindBtn.get(), &UI_PropCard::OnReFindBtnClick);
    wire(finishBtn.get(), &UI_PropCard::OnFinishBtnClick);
    wire(openAllBtn.get(), &UI_PropCard::OnOpenAllBtnClick);
    wire(tipBtn.get(), &UI_PropCard::OnTipBtnClick);
}

void UI_PropCard::OnEnable() {
    RestoreCache();
    RefreshPlayerData();
}

void UI_PropCard::Show() {
    // The ticket count follows the unlock state, not the panel's visibility, so Show and Hide both
    // set it again.
    gameObject()->SetActive(true);
    SetTicketCountActive();
}

void UI_PropCard::Hide() {
    gameObject()->SetActive(false);
    SetTicketCountActive();
}

void UI_PropCard::SetTicketCountActive() {
    PropPanelShow(ticketCountTex.get(), IsPropUnlock());
}

void UI_PropCard::RestoreCache() {
    std::vector<std::vector<const GiantPropItem*>> cache = GiantPropManager::Instance()->GetPropFindCache();
    // An empty cache means no find is waiting, and the panel goes back to its start layout with
    // the find button.
    if (cache.empty()) {
        SetNormalListState(true);
        curResultIndex = 0;
        RefreshRemainCount();
        if (findBtnRoot) findBtnRoot->SetActive(true);
        PropPanelShow(refindBtn.get(), false);
        PropPanelShow(finishBtn.get(), false);
        PropPanelShow(openAllBtn.get(), false);
        isShowing_ = false;
        return;
    }
    isShowing_ = true;
    SetNormalListState(false);
    // Rows that already exist are kept, because building them again would double the cards each
    // time the panel is enabled.
    if (itemUIList.empty())
        for (const std::vector<const GiantPropItem*>& find : cache) {
            std::vector<GiantPropItem> rows;
            // A prop the table lacks is left out of its row.
            for (const GiantPropItem* row : find)
                if (row) rows.push_back(*row);
            // Cached finds are laid out face up and in place, without the deal.
            CreateCards(rows, true);
        }
    // CreateCards leaves the last row current and all rows visible in the same slots. With two
    // cached finds curResultIndex is 1 here, and this call sets it to 0 and hides the second row.
    ShowRow(0);
    if (findBtnRoot) findBtnRoot->SetActive(false);
    ShowResultBtns();
}

void UI_PropCard::RefreshPlayerData() {
    PlayerData* player = PropPanelPlayer();
    if (UI_Card* host = cardPanel.get()) {
        std::shared_ptr<CardData> cards = CardData::Current();
        PropPanelText(host->diamond_txt.get(), std::to_string(player ? player->diamond : 0));
        PropPanelText(host->giantPoint_txt.get(), std::to_string(cards ? cards->giantPoint : 0));
        PropPanelText(host->multDrawTicket_txt.get(), std::to_string(player ? player->skyDrawTicket : 0));
        PropPanelText(host->singleDrawTicket_txt.get(),
                      std::to_string(player ? player->groundDrawTicket : 0));
    }
    // The find button shows one of three things: free before the first find, the diamond price
    // when there are no tickets, or the ticket mark. A player with tickets but no finds still sees
    // free, in line with OnFindBtnClick, which tests the finds first.
    const int tickets = player ? player->propTicket : 0;
    PropPanelText(ticketCountTex.get(), std::to_string(tickets));
    if (PropPanelFinished() < 1) {
        PropPanelText(ticketTex.get(), "");
        PropPanelShow(ticketTex.get(), false);
        PropPanelShow(freeTex.get(), true);
        PropPanelShow(findBtnTex.get(), false);
    } else if (tickets < 1) {
        PropPanelShow(ticketTex.get(), false);
        PropPanelShow(findBtnTex.get(), true);
        PropPanelShow(freeTex.get(), false);
    } else {
        PropPanelText(ticketTex.get(), "");
        PropPanelShow(ticketTex.get(), true);
        PropPanelShow(findBtnTex.get(), false);
        PropPanelShow(freeTex.get(), false);
    }
}

void UI_PropCard::RefreshRemainCount() {
    if (findBtn) findBtn->interactable(true);
    PropPanelText(remainCountTex.get(),
                  LocalizationHelper::GetWord("{0}次内必得高级道具",
                                              GiantPropManager::Instance()->GetRemainBottomCount()));
}

// Switches the surroundings of the panel: the normal cards, the page's event block, the bottom
// buttons and the hub's tabs. A find turns them off; finishing it, a payment that brings no cards,
// or an empty cache turns them on again.
void UI_PropCard::SetNormalListState(bool on) {
    for (const engine::Ref<engine::GameObject>& go : normalCardList)
        if (go) go->SetActive(on);
    // The event block comes back only if the page holds event information, so switching on does
    // not reveal an empty one.
    if (UI_Card* host = cardPanel.get())
        PropPanelShow(host->drawActivity.get(), on && host->drawActivityInfo != nullptr);
    if (UI_Main* main = UI_Main::Find()) main->UpdateBottomBtn(on);
    if (UI_Giant* hub = UI_Giant::Find()) hub->SetTabsInteractable(on);
}

void UI_PropCard::OnFindBtnClick() {
    // The first find costs nothing, so it skips the claim and the mask and draws on the spot.
    if (PropPanelFinished() < 1) {
        if (findBtnRoot) findBtnRoot->SetActive(false);
        SetNormalListState(false);
        DealFind();
        return;
    }
    PlayerData* player = PropPanelPlayer();
    const int tickets = player ? player->propTicket : 0;
    const int cost = GiantPropManager::Instance()->GetDrawCost();
    // One ticket is enough whatever the diamonds. Without tickets and at a cost of 50, 49 diamonds
    // open the diamond pop-up and 50 go on to the payment.
    if (tickets < 1 && (player ? player->diamond : 0) < cost) {
        UIMgr::TryAsyncOpen<UI_DiamondPop>();
        return;
    }
    // A second press while the find is open pays nothing.
    nlohmann::ordered_json of = PropFindOf();
    if (RewardH::ClaimOpen(kPropFindClaim, of)) return;
    UI_GlobalMask::ShowMask();
    if (findBtnRoot) findBtnRoot->SetActive(false);
    SetNormalListState(false);
    engine::Ref<UI_PropCard> self(this);
    auto reply = [self](bool made) {
        // The mask is closed before the panel is tested, because it must go away even when the
        // panel was destroyed during the request.
        UI_GlobalMask::CloseMask();
        UI_PropCard* panel = self.get();
        if (!panel) return;
        const std::vector<std::vector<const GiantPropItem*>> cache =
            GiantPropManager::Instance()->GetPropFindCache();
        // The claim's handler has already drawn, so the newest cache row is dealt as it is;
        // drawing here would make a second find for one price.
        if (made && !cache.empty()) {
            std::vector<GiantPropItem> drawn;
            for (const GiantPropItem* row : cache.back())
                if (row) drawn.push_back(*row);
            panel->DealFind(drawn);
            return;
        }
        // No cards came, so the find button and the surroundings hidden before the request are
        // restored.
        if (panel->findBtnRoot) panel->findBtnRoot->SetActive(true);
        panel->SetNormalListState(true);
    };
    // A ticket is spent before diamonds: one ticket if there is one, otherwise the full cost.
    const std::vector<ModifyUserInfoBody> price = {
        tickets >= 1 ? ModifyUserInfoBody(UserInfoType::PropTicketCount, 1, UpdateMode::Consume)
                     : ModifyUserInfoBody(UserInfoType::Diamond, cost, UpdateMode::Consume)};
    RewardH::ChangeClaim(price, kSpendReason, kPropFindClaim, std::move(of), reply);
}

void UI_PropCard::DealFind() {
    DealFind(GiantPropManager::Instance()->DrawCards(kFindSize));
}

// Both the free and the paid find end here, so the player data is refreshed after either draw.
void UI_PropCard::DealFind(const std::vector<GiantPropItem>& drawn) {
    CreateCards(drawn, false);
    PropPanelShow(openAllBtn.get(), true);
    isShowing_ = true;
    RefreshPlayerData();
}

void UI_PropCard::CreateCards(const std::vector<GiantPropItem>& itemList, bool faceUp) {
    // The row is added even if no card can be made, which keeps row numbers equal to find numbers.
    // The reference stays valid because nothing else is appended to itemUIList during the loop.
    std::vector<engine::Ref<UI_PropCardItem>>& row = itemUIList.emplace_back();
    engine::Ref<UI_PropCard> self(this);
    for (size_t k = 0; k < itemList.size() && propCardItem; ++k) {
        engine::GameObject* copy = engine::Instantiate(propCardItem.get(), propCardRoot.get());
        copy->SetActive(true);
        auto* card = copy->GetComponent<UI_PropCardItem>();
        if (!card) continue;
        row.emplace_back(card);
        card->Init(itemList[k], faceUp);
        card->propClickAct = [self] {
            if (self) self->OnPropCardTurned();
        };
        // With more cards than slots, the extra ones stay where their copy was created.
        const engine::Vector3 slot =
            k < cardPositionList.size() ? cardPositionList[k] : copy->transform()->position();
        if (faceUp) {
            // A face-up card makes no flight, so the arrival call that normally ends one is made
            // by hand.
            card->canClick = true;
            card->OnMoveAtTargetPosition();
            copy->transform()->position(slot);
            continue;
        }
        if (cardInitPosition) copy->transform()->position(cardInitPosition->position());
        // The card can be destroyed while its flight is pending, so the completion tests a Ref.
        engine::Ref<UI_PropCardItem> item(card);
        // The flights are staggered: card 0 leaves at once, card 3 after three kFlyInterval.
        engine::DOMove(copy->transform(), slot, kFlySeconds)
            ->SetDelay(static_cast<float>(k) * kFlyInterval)
            ->OnComplete([item] {
                if (item) item->OnMoveAtTargetPosition();
            });
    }
    // The newest row becomes the current one, so turning and open-all act on the cards just dealt.
    curResultIndex = static_cast<int>(itemUIList.size()) - 1;
    SetNewCardStates(row);
}

void UI_PropCard::SetNewCardStates(const std::vector<engine::Ref<UI_PropCardItem>>& row) {
    GiantPropManager* props = GiantPropManager::Instance();
    std::set<std::string> seen;
    for (const engine::Ref<UI_PropCardItem>& card : row) {
        if (!card) continue;
        const std::string& id = card->CurProp().id;
        // An id is marked new on its first card in the row, and only if HaveGetProp denies it. For
        // A, A, B with B already obtained, the first A is new and the other two cards are not.
        card->SetNewCardState(seen.insert(id).second && !props->HaveGetProp(id));
    }
}

void UI_PropCard::OnPropCardTurned() {
    if (curResultIndex < 0 || static_cast<size_t>(curResultIndex) >= itemUIList.size()) return;
    const std::vector<engine::Ref<UI_PropCardItem>>& row = itemUIList[static_cast<size_t>(curResultIndex)];
    // The result buttons wait for the last card of the row; cards that no longer exist do not hold
    // them back.
    if (std::all_of(row.begin(), row.end(),
                    [](const engine::Ref<UI_PropCardItem>& c) { return !c || c->IsFront(); }))
        ShowResultBtns();
}

void UI_PropCard::OnOpenAllBtnClick() {
    if (curResultIndex < 0 || static_cast<size_t>(curResultIndex) >= itemUIList.size()) return;
    // Copied: a turn can end in the result layout, which leaves the rows as they are.
    const std::vector<engine::Ref<UI_PropCardItem>> row = itemUIList[static_cast<size_t>(curResultIndex)];
    // While one card of the row is still on its way, the press does nothing at all, so the row is
    // not left partly turned.
    if (std::any_of(row.begin(), row.end(),
                    [](const engine::Ref<UI_PropCardItem>& c) { return c && !c->ArriveAtPosition(); }))
        return;
    for (const engine::Ref<UI_PropCardItem>& card : row)
        if (card && !card->IsFront()) card->ClickCard();
}

void UI_PropCard::ShowResultBtns() {
    const size_t rows = itemUIList.size();
    // Row buttons appear from two rows on, since a single row leaves nothing to choose. With three
    // buttons, one row shows none and two rows show the first two.
    for (size_t i = 0; i < resultBtnList.size(); ++i)
        PropPanelShow(resultBtnList[i].get(), rows >= 2 && i < rows);
    PropPanelShow(openAllBtn.get(), false);
    if (findBtnRoot) findBtnRoot->SetActive(false);
    PropPanelShow(refindBtn.get(), false);
    PropPanelShow(finishBtn.get(), true);
}

void UI_PropCard::ShowRow(int index) {
    // All rows share the same slots, so one is shown and the rest are hidden. The index is kept
    // because OnFinishBtnClick passes it on as the player's choice.
    for (size_t r = 0; r < itemUIList.size(); ++r)
        for (const engine::Ref<UI_PropCardItem>& card : itemUIList[r])
            if (card) card->gameObject()->SetActive(static_cast<int>(r) == index);
    curResultIndex = index;
}

void UI_PropCard::OnResultBtnClick(int index) {
    ShowRow(index);
}

void UI_PropCard::OnReFindBtnClick() {
    UI_GlobalMask::ShowMask();
    engine::Ref<UI_PropCard> self(this);
    // The mask is closed once on either path: by ADFinish_ReFind while the panel exists, or here
    // when it is gone.
    ADHelper::showReward(kReFindPosition, [self](bool rewarded) {
        if (self)
            self->ADFinish_ReFind(rewarded);
        else
            UI_GlobalMask::CloseMask();
    });
}

void UI_PropCard::ADFinish_ReFind(bool rewarded) {
    UI_GlobalMask::CloseMask();
    // Without the reward the panel stays as it was, with its finish button still in place.
    if (!rewarded) return;
    PropPanelShow(refindBtn.get(), false);
    PropPanelShow(finishBtn.get(), false);
    // Earlier cards are hidden, not destroyed: their rows stay in itemUIList so the result buttons
    // can bring them back beside the new find.
    for (const auto& row : itemUIList)
        for (const engine::Ref<UI_PropCardItem>& card : row)
            if (card) card->gameObject()->SetActive(false);
    for (const engine::Ref<engine::Button>& button : resultBtnList) PropPanelShow(button.get(), false);
    CreateCards(GiantPropManager::Instance()->DrawCards(kFindSize), false);
    PropPanelShow(openAllBtn.get(), true);
}

void UI_PropCard::OnFinishBtnClick() {
    PropPanelShow(refindBtn.get(), false);
    PropPanelShow(finishBtn.get(), false);
    for (const engine::Ref<engine::Button>& button : resultBtnList) PropPanelShow(button.get(), false);
    // The chosen row is settled first, because the remaining count and the player data refreshed
    // below are read after it.
    GiantPropManager::Instance()->FinishDrawCard(curResultIndex);
    // The cards are destroyed at once, before their rows are dropped, since the rows hold the
    // references used to reach them.
    for (const auto& row : itemUIList)
        for (const engine::Ref<UI_PropCardItem>& card : row)
            if (card) engine::Object::DestroyImmediate(card->gameObject());
    // The list must be empty here: RestoreCache builds cards only for an empty list, and the next
    // find has to start again at row 0.
    itemUIList.clear();
    RefreshRemainCount();
    if (findBtnRoot) findBtnRoot->SetActive(true);
    SetNormalListState(true);
    RefreshPlayerData();
    isShowing_ = false;
}

void UI_PropCard::OnTipBtnClick() {
    UI_ActivityTips::Show(LocalizationHelper::GetWord("道具抽卡提示"));
}
