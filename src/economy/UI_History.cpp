/*
 * Lists upcoming milestones, either for all industries together or for one industry, and marks the
 * tab they belong to. A tab press first moves the selection through OnButtonDown, then clears the
 * list and refills it with pooled lines. InitTab has to run before that, since it creates the pool
 * and binds the tabs. The lists start from the unlock levels in the player data, so they are
 * rebuilt on each load and nothing is cached here.
 */
#include "economy/UI_History.h"

#include <algorithm>
#include <vector>

#include "data/ConfigManager.h"
#include "economy/AllLevelUp.h"
#include "economy/EquipmentItem.h"
#include "economy/GameManager.h"
#include "economy/ObjectCap.h"
#include "economy/ObjectConfig.h"
#include "economy/ObjectLevelAdd.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpawnPool.h"
#include "engine/ui/Text.h"
#include "platform/Counter.h"

namespace {

// Upper bound for the tab loops; further children of TabGroup are neither bound nor named.
constexpr int kHistoryIndustries = 10;

// A tab press on the research page's industry tab.
void HistoryAnalytics(const std::string& button) {
    Counter::OnButtonEvent(button, "科研_产业", 0);
}

}  // namespace

void UI_History::InitTab() {
    // The pool is looked up by name and may exist already; creating it only when absent keeps the
    // lines it holds.
    if (!engine::SpawnPool::Exists(kLinePool)) engine::SpawnPool::Create(kLinePool, kLineTemplate);
    engine::Ref<UI_History> self(this);
    if (btnAll) {
        // The all-industries tab starts as the selected one, so the first press on another tab
        // finds a button to release.
        lastButton = btnAll;
        ResetButton(btnAll.get(), true);
        btnAll->interactable(false);
        btnAll->onClick().RemoveAllListeners();
        btnAll->onClick().AddListener([self] {
            if (!self) return;
            self->OnButtonDown(self->btnAll.get());
            self->LoadAll();
            HistoryAnalytics("全体");
        });
    }
    if (TabGroup)
        for (int i = 0; i < TabGroup->childCount() && i < kHistoryIndustries; ++i) {
            auto* tab = TabGroup->GetChild(i)->gameObject()->GetComponent<engine::Button>();
            if (!tab) continue;
            // Industry ids count from 1 in tab order, so the first child loads industry 1. The id
            // is captured by value, as the loop variable is gone when the press comes.
            const int id = i + 1;
            engine::Ref<engine::Button> tabRef(tab);
            tab->onClick().RemoveAllListeners();
            tab->onClick().AddListener([self, tabRef, id] {
                if (!self || !tabRef) return;
                self->OnButtonDown(tabRef.get());
                self->SwitchTab(id);
                HistoryAnalytics(std::to_string(id));
            });
            ResetButton(tab, false);
        }
    RefreshTabNames();
}

void UI_History::RefreshTabNames() {
    if (!TabGroup) return;
    for (int i = 0; i < TabGroup->childCount() && i < kHistoryIndustries; ++i)
        if (auto* text = TabGroup->GetChild(i)->gameObject()->GetComponentInChildren<engine::Text>(true))
            text->text(ObjectCap::GetIndustryName(i + 1));
}

void UI_History::OnView() {
    UIBase::OnView();
    // Selection and list are reset together, so the page opens on the all-industries tab whatever
    // was chosen last.
    if (btnAll) OnButtonDown(btnAll.get());
    LoadAll();
}

void UI_History::OnButtonDown(engine::Button* button) {
    // Releases the previous tab only when it is a different one. The selected tab stays
    // non-interactable, so pressing it again cannot reload the list.
    if (lastButton && lastButton.get() != button) {
        lastButton->interactable(true);
        ResetButton(lastButton.get(), false);
    }
    if (!button) return;
    button->interactable(false);
    ResetButton(button, true);
    lastButton.reset(button);
}

void UI_History::ResetButton(engine::Button* button, bool selected) {
    if (!button) return;
    if (auto* text = button->gameObject()->GetComponentInChildren<engine::Text>(true)) {
        if (auto* outline = text->gameObject()->GetComponent<engine::Outline>()) outline->enabled(selected);
        text->color(selected ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1});
    }
    auto* image = button->gameObject()->GetComponent<engine::Image>();
    if (!image) return;
    // The object's tag picks the sprite pair that fits the tab's place; with another tag the image
    // stays as it is and only the text changes.
    const std::string& tag = button->gameObject()->tag();
    if (tag == "bottom")
        image->sprite(selected ? BottomSelSprite : BottomUnSelSprite);
    else if (tag == "top")
        image->sprite(selected ? TopSelSprite : TopUnSelSprite);
    else if (tag == "right")
        image->sprite(selected ? RightSelSprite : RightUnSelSprite);
}

void UI_History::ClearContent() {
    if (scroll) scroll->normalizedPosition({0, 1});
    if (!Content) return;
    // Walks backwards so that a child leaving Content cannot make the loop skip its neighbour.
    // Children that did not come from a pool stay.
    for (int i = Content->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = Content->GetChild(i)->gameObject();
        if (engine::SpawnPool::IsSpawned(child)) engine::SpawnPool::Despawn(child);
    }
}

EquipmentItem* UI_History::ApplyLine() {
    if (!Content) return nullptr;
    engine::GameObject* go = engine::SpawnPool::Spawn(kLinePool, Content.get(), Content->position());
    if (!go) return nullptr;
    // A reused line may still hold an old place among its siblings; moving it last keeps the lines
    // in the order they are requested.
    go->transform()->SetAsLastSibling();
    return go->GetComponent<EquipmentItem>();
}

int UI_History::LineCount() const {
    if (!Content) return 0;
    int n = 0;
    // Counts active children only, so a switched-off line still parented to Content is left out.
    for (int i = 0; i < Content->childCount(); ++i)
        if (Content->GetChild(i)->gameObject()->activeSelf()) ++n;
    return n;
}

std::shared_ptr<AllLevelUp> UI_History::getNextAllLevelUp(int count) const {
    GameManager* root = GameManager::Instance();
    ConfigManager* tables = ConfigManager::Instance();
    if (!root || !root->PlayerData || !tables) return nullptr;
    const int u = root->PlayerData->allLevelUnlock;
    if (u <= ConfigManager::AllLevelUpTableEnd && tables->ObjectConfig) {
        const std::vector<AllLevelUp>& table = tables->ObjectConfig->AllLevelUps;
        auto it = std::find_if(table.begin(), table.end(), [u](const AllLevelUp& r) { return r.level == u; });
        // Position of the last milestone taken, or -1 when it is not in the table, so that the
        // list then starts at the first row. With the level at index 4, count 0 gives index 5 and
        // count 2 gives index 7.
        const int a = it == table.end() ? -1 : static_cast<int>(it - table.begin());
        const int at = count + a + 1;
        if (at >= 0 && at < static_cast<int>(table.size()))
            return tables->GETAllLevelUp(table[static_cast<size_t>(at)].level);
    }
    // Reached when the table is missing or has no row at that place. Levels are then computed from
    // the unlocked one: count 0 asks for u + 200, count 2 for u + 600.
    return tables->GETAllLevelUp(u + kGeneratedAllStep * (count + 1));
}

void UI_History::LoadAll() {
    ClearContent();
    for (int count = 0; count < kLineCount; ++count) {
        std::shared_ptr<AllLevelUp> row = getNextAllLevelUp(count);
        if (!row) continue;  // a level without a row shows no line
        if (EquipmentItem* line = ApplyLine()) line->SetUp(*row);
    }
}

void UI_History::SwitchTab(int industryId) {
    ClearContent();
    GameManager* root = GameManager::Instance();
    ConfigManager* tables = ConfigManager::Instance();
    if (!root || !root->PlayerData || !tables) return;
    int a = root->PlayerData->getIndustryUnlock(industryId);
    for (int i = 0; i < kLineCount; ++i) {
        std::shared_ptr<ObjectLevelAdd> row = tables->GETNextObjectLevelUp(industryId, a);
        // Stops instead of skipping: without a row the level cannot advance, and each further
        // query would be the same.
        if (!row) break;
        if (EquipmentItem* line = ApplyLine()) line->SetUp(industryId, row);
        // The next query starts from the milestone just listed, which is what moves the list
        // forward.
        a = row->proLevel;
    }
}
