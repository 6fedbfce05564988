/*
 * Drives the military screen from the selected soldier type. A tab press goes through SelectType,
 * which checks the lock, moves the highlight and calls Refresh; that renames the tabs, builds the
 * epoch rows once, moves the unlocked panel under the type's row, scrolls to it and sets the red
 * dots. CurSelectSoldierType is the shared state: hiding the screen resets it to −1, which makes
 * Refresh do nothing until a tab is selected again.
 */
#include "military/UI_Military.h"

#include "core/Utils.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "military/MilitaryData.h"
#include "military/MilitaryManager.h"
#include "military/UI_Military_PanelLock.h"
#include "military/UI_Military_PanelUnlock.h"
#include "platform/CounterHelper.h"
#include "ui/UIMgr.h"

namespace {

// Falls back to epoch 1 while no player data is loaded, which keeps tabs 3 and 4 locked.
int MilitaryScreenPlayerEpoch() {
    GameManager* root = GameManager::Instance();
    return root && root->PlayerData ? root->PlayerData->epoch : 1;
}

// Cavalry and artillery (tabs 3 and 4) open in this epoch.
constexpr int kLateTypesEpoch = 2;

// The localized name of epoch n (counted from 1); empty outside the epoch table.
std::string MilitaryScreenEpochName(int epoch) {
    // Epoch 1 is entry 0 of the table, so an epoch equal to the table's size is still valid.
    ConfigManager* tables = ConfigManager::Instance();
    if (!tables || epoch < 1 || epoch > static_cast<int>(tables->epochConfig.size())) return "";
    return LocalizationHelper::GetWord(tables->epochConfig[static_cast<size_t>(epoch - 1)].name);
}

int MilitaryScreenTypeEpoch(int type) {
    return MilitaryManager::Instance()->GetSoldierTypeEpoch(type);
}

}  // namespace

UI_Military* UI_Military::FindOpen() {
    UIMgr* ui = UIMgr::HeldInstance();
    UI_Military* screen = ui ? ui->FindUI<UI_Military>() : nullptr;
    return screen && screen->gameObject()->activeInHierarchy() ? screen : nullptr;
}

void UI_Military::Awake() {
    engine::Ref<UI_Military> self(this);
    for (size_t i = 0; i < selectType_btn.size(); ++i) {
        if (!selectType_btn[i]) continue;
        // Captured by value, so each button keeps its own type: index 0 selects type 1, index 3
        // selects type 4.
        const int type = static_cast<int>(i) + 1;
        selectType_btn[i]->onClick().RemoveAllListeners();
        selectType_btn[i]->onClick().AddListener([self, type] {
            if (self) self->SelectType(type);
        });
    }
    if (btnClose) {
        btnClose->onClick().RemoveAllListeners();
        btnClose->onClick().AddListener([self] {
            if (self) self->CloseSelf();
        });
    }
}

void UI_Military::OnView() {
    UIBase::OnView();
    // OnDisView cleared the selection, so this is not taken for a repeated press and the first tab
    // is fully redrawn.
    OnSelectType1ButtonDown();
    SetContentNormalizedPosition();
}

void UI_Military::OnDisView() {
    UIBase::OnDisView();
    CurSelectSoldierType = -1;
}

void UI_Military::SelectType(int type) {
    // Checked before any state changes, so a refused tab leaves the selection, the highlight and
    // the panel as they were.
    if (type >= 3 && MilitaryScreenPlayerEpoch() < kLateTypesEpoch) {
        // The message names the epoch that opens the type, not the one the player is in.
        Utils::ShowPopups(
            LocalizationHelper::GetWord("进入{0}解锁该兵种", MilitaryScreenEpochName(kLateTypesEpoch)),
            kPopupSeconds, false);
        return;
    }
    if (type == CurSelectSoldierType) return;
    CurSelectSoldierType = type;
    const size_t index = static_cast<size_t>(type - 1);
    engine::Button* button = index < selectType_btn.size() ? selectType_btn[index].get() : nullptr;
    // The chosen tab is kept unpressable, so the one before it has to be released here. The
    // reference outlives a hidden screen, which lets the first tab take over from whichever was
    // chosen last.
    if (preSelectButton && preSelectButton.get() != button) preSelectButton->interactable(true);
    if (button) button->interactable(false);
    preSelectButton = button;
    // The chosen tab is told by its marker, not only by the pressed tint.
    for (auto& tab : selectType_btn)
        if (tab)
            if (engine::Transform* mark = tab->transform()->Find("Selected"))
                mark->gameObject()->SetActive(tab.get() == button);
    Refresh();
    Utils::ClearAllPopups();
    CounterHelper::PlayerDet(soldierTypeStr[index], "军事", "", "", "", "");
}

void UI_Military::Refresh() {
    // Other code may ask for a refresh while the screen is hidden, when there is no type to draw.
    if (CurSelectSoldierType < 1) return;
    for (int type = 1; type <= 4; ++type) RefreshTab(type);
    // The rows must exist before the panel is placed, since its position is counted among them.
    if (!isCreated) CreateEpochTitle();
    RefreshPanelUnlock();
    SetContentNormalizedPosition();
    RefreshRDS();
}

void UI_Military::CreateEpochTitle() {
    // isCreated stays false on this path, so a later Refresh tries again.
    if (!content || !panelLock) return;
    // The first child is hidden but not removed. It keeps index 0, so the row of epoch n sits at
    // index n, which TitleRows and RefreshPanelUnlock rely on.
    if (content->childCount() > 0) content->GetChild(0)->gameObject()->SetActive(false);
    const int selected = MilitaryScreenTypeEpoch(CurSelectSoldierType);
    const int total = MilitaryManager::Instance()->GetTotalEpoch();
    for (int epoch = 1; epoch <= total; ++epoch) {
        engine::GameObject* row = engine::Instantiate(panelLock.get(), content.get());
        // Filled before it is activated, so an OnEnable set off by the activation already finds
        // its epoch.
        if (auto* lock = row->GetComponent<UI_Military_PanelLock>()) lock->Refresh(epoch, epoch == selected);
        row->SetActive(true);
    }
    isCreated = true;
}

std::vector<UI_Military_PanelLock*> UI_Military::TitleRows() const {
    std::vector<UI_Military_PanelLock*> rows;
    if (!content) return rows;
    // Starts past the hidden first child; the unlocked panel, having no row component, is left out
    // as well.
    for (int i = 1; i < content->childCount(); ++i)
        if (auto* row = content->GetChild(i)->gameObject()->GetComponent<UI_Military_PanelLock>())
            rows.push_back(row);
    return rows;
}

void UI_Military::RefreshPanelUnlock() {
    if (!panelUnlock) return;
    // For a type in epoch 3 the panel goes to index 4, behind the hidden child and rows 1 to 3,
    // and so directly under its own row.
    panelUnlock->transform()->SetSiblingIndex(MilitaryScreenTypeEpoch(CurSelectSoldierType) + 1);
    panelUnlock->Refresh(CurSelectSoldierType, nullptr, false);
    panelUnlock->gameObject()->SetActive(true);
}

void UI_Military::SetContentNormalizedPosition() {
    if (!content || !panelUnlock) return;
    // The panel may just have moved or changed height, so the layout is rebuilt first; otherwise
    // the position read below would be the old one.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content.get());
    auto* panel = static_cast<engine::RectTransform*>(panelUnlock->transform());
    // Scrolls the column up by the panel's depth less 120: with the panel at y −500 the content
    // goes to y 380.
    content->anchoredPosition({0, -(panel->anchoredPosition().y + 120)});
}

void UI_Military::RefreshTab(int type) {
    // Type 0 or below wraps to a huge index and is caught by the size check.
    const size_t index = static_cast<size_t>(type - 1);
    if (index >= selectType_btn.size() || !selectType_btn[index]) return;
    const int epoch = MilitaryScreenTypeEpoch(type);
    const std::string* label = nullptr;
    if (epoch >= 1 && epoch < 6)
        label = &soldierTypeStr[index];
    else if (epoch == 6)
        label = &soldierTypeStr6[index];
    else if (epoch == 7)
        label = MilitaryData::Current()->SelectNavy(type) ? &soldierTypeStr7[index] : &soldierTypeStr6[index];
    if (!label) return;
    if (engine::Transform* child = selectType_btn[index]->transform()->Find("SoldierType_txt"))
        if (auto* text = child->gameObject()->GetComponent<engine::Text>())
            text->text(LocalizationHelper::GetWord(*label));
}

void UI_Military::RefreshRDS() {
    MilitaryManager* military = MilitaryManager::Instance();
    const int playerEpoch = MilitaryScreenPlayerEpoch();
    for (int type = 1; type <= 4; ++type) {
        const size_t index = static_cast<size_t>(type - 1);
        // Tabs still locked are skipped, and their dots keep the state they had.
        if (type >= 3 && playerEpoch < 2) continue;
        if (index >= selectType_btn.size() || !selectType_btn[index]) continue;
        engine::Transform* dot = selectType_btn[index]->transform()->Find("RedPoint_img");
        if (!dot) continue;
        // A fully levelled type shows the dot when it can evolve; otherwise it needs both iron and
        // a met upgrade condition. Enough iron with no condition met leaves the dot off.
        const bool allMax = military->IsAllMaxLevel(type);
        const bool red =
            allMax ? military->IsReachEpoch(type)
                   : military->HaveAnyoneIronEnough(type) && military->HaveAnyoneReachUpgradeCondition(type);
        dot->gameObject()->SetActive(red);
    }
}
