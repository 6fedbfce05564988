/*
 * Runs a screen with two tabs, the miracle cards and the alogy mission, of which one is shown at a
 * time. Each view starts on the miracles: OpenMiracle leaves the alogy mission, clears the old
 * cards and has LoadMiracle build them again from the player data and the miracle table. OpenAlogy
 * switches over if the feature is unlocked and otherwise tells the player what is needed. Update
 * keeps the currency texts current and polls the red point at an interval.
 */
#include "economy/UI_Miracle.h"

#include <algorithm>
#include <vector>

#include "data/AlogyConfig.h"
#include "data/LocalizationHelper.h"
#include "data/MiracleConfig.h"
#include "economy/AlogyMissionManager.h"
#include "economy/EquipmentManager.h"
#include "economy/GameManager.h"
#include "economy/Item_Miracle.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "events/passes/UI_ActivityTips.h"
#include "hub/UI_Main.h"
#include "platform/CounterHelper.h"
#include "shop/Purchaser.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"

// Does not open anything itself: it hands out the alogy page if this screen exists and is active
// in the hierarchy, and null otherwise, so callers must test the result.
UI_AlogyMission* UI_Miracle::OpenAlogyView() {
    UI_Miracle* screen = UIMgr::Instance()->FindUI<UI_Miracle>();
    if (!screen || !screen->gameObject()->activeInHierarchy()) return nullptr;
    return screen->ui_AlogyMission.get();
}

void UI_Miracle::Awake() {
    if (miracleTemplate) miracleTemplate->SetActive(false);
    engine::Ref<UI_Miracle> self(this);
    // Skips buttons that are not set and replaces earlier listeners, so a press runs one action.
    auto bind = [](engine::Button* button, std::function<void()> action) {
        if (!button) return;
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener(std::move(action));
    };
    bind(btnMiracle.get(), [self] {
        if (self) self->OpenMiracle();
    });
    bind(btnAlogy.get(), [self] {
        if (self) self->OpenAlogy();
    });
    // The main screen's diamond door takes the player to the shop's diamonds.
    bind(btnDiamond.get(), [self] {
        UI_Main* main = UI_Main::Find();
        // Fires the main screen button's own listeners, so both ways to the diamonds share one
        // path. This screen closes even if that button is not found.
        if (main && main->btnDiamondAdd) main->btnDiamondAdd->onClick().Invoke();
        if (self) self->CloseSelf();
    });
    bind(btnRule.get(), [] { UI_ActivityTips::Show(LocalizationHelper::GetWord("奇迹考古说明")); });
    bind(btnClose.get(), [self] {
        if (self) self->CloseSelf();
    });
}

void UI_Miracle::OnView() {
    UIBase::OnView();
    OpenMiracle();
    UpdateAlogyRedPoint();
}

void UI_Miracle::OnDisView() {
    UIBase::OnDisView();
    CounterHelper::PlayerDet("返回", "世界", "奇迹", "", "", "");
}

// The open tab's button is black and not clickable, the other white and clickable, so the open tab
// cannot be pressed again.
void UI_Miracle::SetTabs(bool miracle) {
    const engine::Color black = engine::Color::black();
    const engine::Color white = engine::Color::white();
    if (tvMiracle) tvMiracle->color(miracle ? black : white);
    if (tvAlogy) tvAlogy->color(miracle ? white : black);
    if (btnMiracle) btnMiracle->interactable(!miracle);
    if (btnAlogy) btnAlogy->interactable(miracle);
}

void UI_Miracle::OpenMiracle() {
    // The mission is left before its page is hidden, also when the screen has just been opened and
    // no mission was entered from it.
    AlogyMissionManager::Instance()->ExitAlogyMission();
    if (ui_AlogyMission) ui_AlogyMission->gameObject()->SetActive(false);
    if (miraclePage) miraclePage->SetActive(true);
    if (miracleContent)
        for (int i = miracleContent->childCount() - 1; i >= 0; --i) {
            engine::GameObject* card = miracleContent->GetChild(i)->gameObject();
            if (card != miracleTemplate.get()) engine::Object::DestroyImmediate(card);
        }
    SetTabs(true);
    LoadMiracle();
}

void UI_Miracle::AddCard(int id) {
    if (!miracleTemplate || !miracleContent) return;
    engine::GameObject* card = engine::Instantiate(miracleTemplate.get(), miracleContent.get());
    card->SetActive(true);
    if (auto* item = card->GetComponent<Item_Miracle>()) {
        // The owner is set before SetMiracle, so the card already knows its screen while it fills
        // itself.
        item->owner = engine::Ref<UI_Miracle>(this);
        item->SetMiracle(id);
    }
}

void UI_Miracle::LoadMiracle() {
    // The remembered card was destroyed with the old list, so the pointer must not be kept.
    lastExpandMiracle = nullptr;
    GameManager* root = GameManager::Instance();
    if (root && root->PlayerData) {
        // Copies, so the loops and the membership test below work on fixed lists even if the
        // player data changes while cards are being set up.
        const std::vector<int> unlocked = root->PlayerData->unlockEquipDic;
        const std::vector<int> active = root->PlayerData->equipmentDic;
        for (int id : unlocked) AddCard(id);
        for (int id : active) AddCard(id);
        // Cards come in three groups: unlocked, active, then the rest of the table. With unlocked
        // {3}, active {1} and table ids 1, 2, 3, 4, where 4 has no skill text, the order is 3, 1,
        // 2.
        if (std::shared_ptr<MiracleConfig> table = EquipmentManager::Instance()->GetMiracleConfig())
            for (size_t i = 0; i < table->id.size(); ++i) {
                const int id = table->id[i];
                auto in = [id](const std::vector<int>& ids) {
                    return std::find(ids.begin(), ids.end(), id) != ids.end();
                };
                if (in(unlocked) || in(active)) continue;
                // Ids and skills are parallel columns. The index is checked because the skill
                // column may be shorter, and a miracle with no skill text gets no card in this
                // group.
                if (i < table->skill.size() && !table->skill[i].empty()) AddCard(id);
            }
    }
    ResetContentSizeFitter();
}

void UI_Miracle::OpenAlogy() {
    AlogyMissionManager* alogy = AlogyMissionManager::Instance();
    // While locked, the tabs and pages stay as they are and a toast names the number of miracles
    // required, or 0 if the settings are not loaded.
    if (!alogy->isUnlockAlogy()) {
        const int count =
            alogy->alogy_cfg
                ? alogy->alogy_cfg->Get_unlock_alogy_miracle_count(AlogyMissionManager::kConfigRow)
                : 0;
        TipManager::ShowNotification(LocalizationHelper::GetWord("启动{0}个奇迹后解锁考古", count),
                                     kToastSeconds);
        return;
    }
    SetTabs(false);
    // The page is activated before the mission is entered, so it is already live when
    // EnterAlogyMission runs. The miracle page is hidden afterwards.
    if (ui_AlogyMission) ui_AlogyMission->gameObject()->SetActive(true);
    alogy->EnterAlogyMission();
    if (miraclePage) miraclePage->SetActive(false);
    Purchaser::UnlockGift(ShopProduct::大冒险家礼包2);
}

// The two amounts are read from the player data on every update, so a change made elsewhere
// appears without this screen being told.
void UI_Miracle::Update() {
    GameManager* root = GameManager::Instance();
    if (root && root->PlayerData) {
        if (tvDiamond) tvDiamond->text(std::to_string(root->PlayerData->diamond));
        if (tvRelic) tvRelic->text(std::to_string(root->PlayerData->alogyRelic));
    }
    // Measured in real time, so a paused or slowed game clock does not hold up the red point.
    const double now = engine::Time::realtimeSinceStartup();
    if (now - lastRedPointTime >= kRedPointSeconds) UpdateAlogyRedPoint();
}

void UI_Miracle::UpdateAlogyRedPoint() {
    // Stamped here and not in Update, so the call from OnView also restarts the interval.
    lastRedPointTime = engine::Time::realtimeSinceStartup();
    if (alogyRedPoint) alogyRedPoint->SetActive(AlogyMissionManager::Instance()->GetEnterRedPointState());
}

// The fitted parts are laid out first and the whole content last, because its size depends on
// theirs. Called after the cards are built, as their texts decide the heights.
void UI_Miracle::ResetContentSizeFitter() {
    if (!miracleContent) return;
    std::vector<engine::ContentSizeFitter*> fitters =
        miracleContent->GetComponentsInChildren<engine::ContentSizeFitter>();
    for (engine::ContentSizeFitter* fitter : fitters)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(fitter->transform()))
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(miracleContent.get());
}

// Gives the cards in display order, leaving out the template, inactive children and children
// without the card component. The pointers are not owned and become invalid when OpenMiracle
// rebuilds the list.
std::vector<Item_Miracle*> UI_Miracle::Cards() const {
    std::vector<Item_Miracle*> cards;
    if (!miracleContent) return cards;
    for (int i = 0; i < miracleContent->childCount(); ++i) {
        engine::GameObject* card = miracleContent->GetChild(i)->gameObject();
        if (card == miracleTemplate.get() || !card->activeSelf()) continue;
        if (auto* item = card->GetComponent<Item_Miracle>()) cards.push_back(item);
    }
    return cards;
}
