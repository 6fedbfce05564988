/*
 * Fills a page with one button per industry and lists the chosen industry's next milestones.
 * InitIndustry builds the buttons once from the config table, RefreshLevel writes their levels and
 * then selects industry 1, and SwitchIndustry rebuilds the lines on each choice. The position of a
 * button in buttons_ carries its industry id, so the table has to list the ids in order from 1.
 */
#include "economy/IndustryPage.h"

#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "economy/EffectItem.h"
#include "economy/GameManager.h"
#include "economy/ObjectCap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

// Appends to buttons_ without emptying it, so it is meant for a single call, made from Awake.
void IndustryPage::InitIndustry() {
    if (IndustryItem) IndustryItem->gameObject()->SetActive(false);
    if (EffectItem) EffectItem->gameObject()->SetActive(false);
    ConfigManager* tables = ConfigManager::Instance();
    if (!tables || !tables->ObjectCaps || !IndustryItem || !IndustryGroup) return;
    // The click may come after the page is gone, so the handler holds a Ref and tests it.
    engine::Ref<IndustryPage> self(this);
    for (const ObjectCap& cap : *tables->ObjectCaps) {
        engine::Button* button = engine::Instantiate(IndustryItem.get(), IndustryGroup.get());
        button->gameObject()->SetActive(true);
        const int id = cap.id;
        button->onClick().AddListener([self, id] {
            if (self) self->SwitchIndustry(id);
        });
        buttons_.emplace_back(button);
    }
    RefreshLevel();
}

// Also puts the selection back to industry 1, whichever one was listed before.
void IndustryPage::RefreshLevel() {
    GameManager* root = GameManager::Instance();
    for (size_t i = 0; i < buttons_.size(); ++i) {
        if (!buttons_[i]) continue;
        const int id = static_cast<int>(i) + 1;
        const int level = root && root->PlayerData ? root->PlayerData->getIndustryLevel(id) : 0;
        if (auto* text = buttons_[i]->gameObject()->GetComponentInChildren<engine::Text>(true))
            text->text(ObjectCap::GetIndustryName(id) + " " + LocalizationHelper::GetWord("x级", level));
    }
    SwitchIndustry(1);
}

std::vector<::EffectItem*> IndustryPage::Lines() const {
    std::vector<::EffectItem*> lines;
    if (!EffectContent) return lines;
    for (int i = 0; i < EffectContent->childCount(); ++i)
        if (auto* line = EffectContent->GetChild(i)->gameObject()->GetComponent<::EffectItem>())
            lines.push_back(line);
    return lines;
}

void IndustryPage::SwitchIndustry(int industryId) {
    selected = industryId;
    if (!EffectContent) return;
    EffectContent->anchoredPosition({0, 0});
    // DestroyImmediate takes the child out at once and shifts the later ones down, so the walk
    // goes from the end.
    for (int i = EffectContent->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(EffectContent->GetChild(i)->gameObject());
    GameManager* root = GameManager::Instance();
    ConfigManager* tables = ConfigManager::Instance();
    if (!root || !root->PlayerData || !tables || !EffectItem) return;
    auto levels = tables->industryLevelAdd.find(industryId);
    if (levels == tables->industryLevelAdd.end()) return;
    const int taken = root->PlayerData->getIndustryUnlock(industryId);
    int added = 0;
    for (int level : levels->second) {
        // With milestones 10, 25, 50 and 100 and 25 already taken, the lines show 50 and 100.
        // Skipped levels do not count towards kMaxLines.
        if (level <= taken) continue;
        if (added == kMaxLines) break;
        ::EffectItem* line = engine::Instantiate(EffectItem.get(), EffectContent.get());
        line->gameObject()->SetActive(true);
        line->SetUpIndustry(industryId, tables->GETObjectLevelAdd(industryId, level));
        ++added;
    }
}
