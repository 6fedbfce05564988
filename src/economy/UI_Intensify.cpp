/*
 * Runs the research screen: three tabs, a pooled list of researches and a button that buys as many
 * of them as the coins allow. InitIntensify builds the list and is also the common way back from a
 * one-click run, successful or not, because it lifts the mask and the click lock. A run collects
 * the rows, pays for them in one call and only then plays them one by one in a coroutine. Coin
 * changes arrive through a listener that Awake adds and OnDestroy removes. The flag inAnim keeps
 * rows from re-enabling the button during a run.
 */
#include "economy/UI_Intensify.h"

#include <memory>

#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "economy/Intensify.h"
#include "economy/IntensifyItem.h"
#include "economy/RevolutionPage.h"
#include "economy/UI_History.h"
#include "engine/ui/SpawnPool.h"
#include "hub/UI_Main.h"
#include "net/GlobalMgr.h"
#include "platform/Counter.h"
#include "social/EpochComManager.h"
#include "ui/UI_RewardPanel.h"

namespace {

constexpr const char* kIntensifyNoCoins = "项目升级金币不足、研究金币不足";
constexpr const char* kIntensifyOneClick = "一键研究";

}  // namespace

void UI_Intensify::Awake() {
    if (BtnEnhancement)
        if (engine::Transform* red = BtnEnhancement->transform()->Find("RedPoint")) {
            oneClickRedPoint_.reset(red->gameObject());
            red->gameObject()->SetActive(false);
        }
    engine::Ref<UI_Intensify> self(this);
    // Binds a button to a member function. Old listeners are dropped first, so a press runs the
    // handler once, and a button not set in the scene is passed over.
    auto bind = [self](engine::Button* button, void (UI_Intensify::*handler)()) {
        if (!button) return;
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([self, handler] {
            if (self) (self.get()->*handler)();
        });
    };
    bind(BarIntensify.get(), &UI_Intensify::OnIntensifyButtonDown);
    bind(BarRevolution.get(), &UI_Intensify::OnRevolutionButtonDown);
    bind(BarIndustry.get(), &UI_Intensify::OnIndustryButtonDown);
    bind(BtnEnhancement.get(), &UI_Intensify::OneClickEnhancement);
    if (BtnClose) {
        BtnClose->onClick().RemoveAllListeners();
        BtnClose->onClick().AddListener([self] {
            if (self) self->CloseSelf();
        });
    }
    if (revolutionPage) revolutionPage->owner = self;
    // Has to come before InitIntensify, which spawns its rows from this pool.
    engine::SpawnPool::Create(kItemPool, kItemTemplate);
    InitIntensify();
    if (GameManager* root = GameManager::Instance())
        powerListener_ = root->OnPowerChangeCb.AddListener([self](const std::string& power) {
            if (self) self->OnPowerChange(power);
        });
}

void UI_Intensify::OnView() {
    UIBase::OnView();
    SwitchTab(IntensifyTab::Intensify);
    SelectBar(BarIntensify.get());
    CheckPoint();
    if (GameManager* root = GameManager::Instance(); root && root->PlayerData)
        root->PlayerData->CheckTechCardEffect();
}

void UI_Intensify::OnDestroy() {
    if (GameManager* root = GameManager::Instance(); root && powerListener_)
        root->OnPowerChangeCb.RemoveListener(powerListener_);
    powerListener_ = 0;
    // A fresh pool gives up the rows it keeps.
    engine::SpawnPool::Create(kItemPool, kItemTemplate);
}

void UI_Intensify::RefreshUI() {
    if (history) history->RefreshTabNames();
    if (GameManager* root = GameManager::Instance())
        for (IntensifyItem* item : ActiveItems()) {
            // Sets each row up again from the research it already shows, then gives it the current
            // coins. The list itself is not rebuilt, so rows keep their order.
            item->SetupIntensify(item->intensify);
            item->OnPowerChange(root->curPower);
        }
}

void UI_Intensify::SwitchTab(IntensifyTab tab) {
    curTab = tab;
    if (IntensifyPanel) IntensifyPanel->SetActive(tab == IntensifyTab::Intensify);
    if (RevolutionPanel) RevolutionPanel->SetActive(tab == IntensifyTab::Revolution);
    if (IndustryPanel) IndustryPanel->SetActive(tab == IntensifyTab::Industry);
    // The two embedded pages are refreshed only after their panel is active. The research list has
    // no such call; it is rebuilt by InitIntensify.
    if (tab == IntensifyTab::Revolution && revolutionPage) revolutionPage->OnShow();
    if (tab == IntensifyTab::Industry && history) history->OnView();
}

void UI_Intensify::SelectBar(engine::Button* pressed) {
    // The chosen bar stays non-interactable until another one is pressed, which doubles as the
    // selection mark. Choosing the same bar again must not release it.
    if (selectedBar_ && selectedBar_.get() != pressed) selectedBar_->interactable(true);
    if (pressed) pressed->interactable(false);
    selectedBar_.reset(pressed);
}

void UI_Intensify::OnIntensifyButtonDown() {
    SwitchTab(IntensifyTab::Intensify);
    SelectBar(BarIntensify.get());
    Counter::OnButtonEvent("科研", "", 0);
}

void UI_Intensify::OnRevolutionButtonDown() {
    SwitchTab(IntensifyTab::Revolution);
    SelectBar(BarRevolution.get());
    Counter::sendPageShow("UI_Revolution");
    Counter::OnButtonEvent("革命", "", 0);
}

void UI_Intensify::OnIndustryButtonDown() {
    SwitchTab(IntensifyTab::Industry);
    SelectBar(BarIndustry.get());
    Counter::OnButtonEvent("产业", "", 0);
}

void UI_Intensify::CheckPoint() {
    if (RedPoint_Intensify) RedPoint_Intensify->SetActive(UI_Main::CheckIntensifyPage());
    if (RedPoint_Revolution) RedPoint_Revolution->SetActive(UI_Main::CheckRevolutionPage());
}

std::vector<IntensifyItem*> UI_Intensify::ActiveItems() const {
    std::vector<IntensifyItem*> items;
    if (!IntensifyContent) return items;
    // Rows come back in child order, which is the order on screen. The one-click run depends on
    // this, as it buys from the top down.
    for (int i = 0; i < IntensifyContent->childCount(); ++i) {
        engine::Transform* child = IntensifyContent->GetChild(i);
        if (!child->gameObject()->activeSelf()) continue;
        if (auto* item = child->gameObject()->GetComponent<IntensifyItem>()) items.push_back(item);
    }
    return items;
}

void UI_Intensify::SetOneClick(bool enabled, const char* word) {
    if (BtnEnhancement) BtnEnhancement->interactable(enabled);
    if (BtnEnhancementText) BtnEnhancementText->text(LocalizationHelper::GetWord(word));
}

void UI_Intensify::ScrollToTop() {
    if (intensifyScroll) intensifyScroll->verticalNormalizedPosition(1);
}

void UI_Intensify::InitIntensify() {
    if (UI_Main* main = UI_Main::Find()) main->HideMask();
    if (BtnEnhancement) BtnEnhancement->interactable(false);
    if (oneClickRedPoint_) oneClickRedPoint_->SetActive(false);
    inAnim = false;
    UI_RewardPanel::IgnoreAllClick(false);
    ScrollToTop();
    std::vector<IntensifyItem*> shown = ActiveItems();
    // Works on the copied list, so giving rows back to the pool cannot disturb the iteration over
    // the children.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        (*it)->changeState = false;
        engine::SpawnPool::Despawn((*it)->gameObject());
    }
    // The button starts disabled, and the loop below enables it as soon as one row can be
    // upgraded.
    SetOneClick(false, kIntensifyNoCoins);

    GameManager* root = GameManager::Instance();
    ConfigManager* tables = ConfigManager::Instance();
    int placed = 0;
    if (root && root->PlayerData && tables && IntensifyContent) {
        const std::vector<int> open = root->PlayerData->lockIntensifyCache;
        const int max = root->PlayerData->maxIntensifyID;
        const int openCount = static_cast<int>(open.size());
        for (int i = 0; i < kListLength; ++i) {
            engine::GameObject* go =
                engine::SpawnPool::Spawn(kItemPool, IntensifyContent.get(), IntensifyContent->position());
            IntensifyItem* item = go ? go->GetComponent<IntensifyItem>() : nullptr;
            if (!item) break;
            // The researches left open come first, followed by the ids after the highest one. With
            // open = {3, 7} and max = 9, the rows are 3, 7, then 2 + 9 - 2 + 1 = 10, then 11 and
            // so on.
            const int id = i < openCount ? open[static_cast<size_t>(i)] : i + max - openCount + 1;
            std::shared_ptr<Intensify> row = tables->getIntensifyById(id);
            // An id without a row ends the list. The line was spawned before the lookup, so it has
            // to go back to the pool or it would stay as an empty row.
            if (!row) {
                engine::SpawnPool::Despawn(go);
                break;
            }
            go->transform()->SetAsLastSibling();
            item->owner.reset(this);
            item->SetupIntensify(row);
            if (item->canUpgrade) SetOneClick(true, kIntensifyOneClick);
            ++placed;
        }
    }
    if (noneHolder) noneHolder->SetActive(placed == 0);
    // Read last, when the button's state is final: the red point shows exactly when one-click can
    // be pressed.
    if (oneClickRedPoint_ && BtnEnhancement) oneClickRedPoint_->SetActive(BtnEnhancement->interactable());
}

// Counts how many rows from the top can be paid together. With costs 10, 20 and 50 and 60 coins
// the sums are 10, 30 and 80, so the result is 2. It stops at the first row that does not fit,
// even if a later one is cheaper.
int UI_Intensify::CheckFastEnhancementCount() const {
    GameManager* root = GameManager::Instance();
    if (!root) return 0;
    BigNumber sum = BigNumber::Zero();
    int count = 0;
    for (const engine::Ref<IntensifyItem>& item : runItems) {
        if (!item || !item->intensify) break;
        sum += item->intensify->getIntensifyCost();
        if (sum > root->curPower) break;
        ++count;
    }
    return count;
}

// Locks the screen, gathers the unpaid rows and pays for the affordable ones as a single purchase.
// From here each outcome on a living screen must reach InitIntensify, which alone removes the mask
// and the click lock.
void UI_Intensify::OneClickEnhancement() {
    Counter::OnButtonEvent("一键研究", "", 0);
    if (UI_Main* main = UI_Main::Find()) main->ShowMask();
    UI_RewardPanel::IgnoreAllClick(true);
    ScrollToTop();
    if (BtnEnhancement) BtnEnhancement->interactable(false);
    inAnim = true;
    index = 0;
    runItems.clear();
    // A research still waiting for the server's count is paid already: the run passes it over.
    for (IntensifyItem* item : ActiveItems())
        if (item->intensify && !GameManager::IsResearchPending(item->intensify->id))
            runItems.emplace_back(item);
    // An earlier run shares index and runItems with the new one, so it must not go on.
    if (run_) StopCoroutine(run_);
    run_ = {};
    const int count = CheckFastEnhancementCount();
    GameManager* root = GameManager::Instance();
    std::vector<int> ids;
    BigNumber price = BigNumber::Zero();
    for (int i = 0; i < count; ++i) {
        // Not null here: the count stops at the first missing row, so the first count entries all
        // have a research.
        const IntensifyItem* item = runItems[static_cast<size_t>(i)].get();
        ids.push_back(item->intensify->id);
        price += item->intensify->getIntensifyCost();
    }
    engine::Ref<UI_Intensify> self(this);
    // The run is paid and taken by the journal's change; the screen only shows it.
    if (count == 0 || !root || !root->PayResearches(ids, price, [self, count](bool made) {
            if (!self) return;
            if (!made) {
                self->InitIntensify();
                return;
            }
            self->run_ = self->StartCoroutine(self->RunEnhancement(count));
        }))
        InitIntensify();
}

// Plays the paid upgrades one after another, waiting intensifyCloseTime between them. A row that
// has gone or does not upgrade ends the show early; the payment was made before, so only the
// display is cut short. The closing InitIntensify rebuilds the list from the player data and
// unlocks the screen.
engine::Routine UI_Intensify::RunEnhancement(int count) {
    for (;;) {
        if (index >= count) break;
        IntensifyItem* item =
            index < static_cast<int>(runItems.size()) ? runItems[static_cast<size_t>(index)].get() : nullptr;
        if (!item || !item->Upgrade(false)) break;
        co_yield engine::WaitForSeconds(intensifyCloseTime);
        ++index;
    }
    InitIntensify();
}

void UI_Intensify::NotifyClickAble() {
    // During a run the button must stay disabled, otherwise a second run could start over the
    // first.
    if (inAnim) return;
    SetOneClick(true, kIntensifyOneClick);
    if (oneClickRedPoint_) oneClickRedPoint_->SetActive(true);
}

void UI_Intensify::OnPowerChange(const std::string& power) {
    // A hidden screen skips the work.
    if (!gameObject()->activeInHierarchy()) return;
    if (revolutionPage && curTab == IntensifyTab::Revolution) revolutionPage->OnPowerChange(power);
    // With the list hidden only the red points need the new amount; the rows are left alone.
    if (!IntensifyContent || !IntensifyContent->gameObject()->activeInHierarchy()) {
        CheckPoint();
        return;
    }
    // Disabled before the rows hear the new amount. The other way round, this would undo a
    // NotifyClickAble made while they are being updated.
    SetOneClick(false, kIntensifyNoCoins);
    if (oneClickRedPoint_) oneClickRedPoint_->SetActive(false);
    const BigNumber coins = BigNumber::Parse(power);
    for (IntensifyItem* item : ActiveItems()) item->OnPowerChange(coins);
    CheckPoint();
}
