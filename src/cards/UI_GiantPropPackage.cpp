/*
 * Fills the prop bag from the inventory, one cloned item per frame. Awake hides the first child of
 * propContent, wires the close button and starts ListProps, which asks SortedEntries for the order
 * and clones that hidden child for each entry. SortedEntries keeps no state of its own.
 */
#include "cards/UI_GiantPropPackage.h"

#include <algorithm>

#include "cards/GiantPropData.h"
#include "cards/GiantPropManager.h"
#include "cards/PropPackageItem.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"

void UI_GiantPropPackage::Awake() {
    if (propContent && propContent->childCount() > 0)
        propContent->GetChild(0)->gameObject()->SetActive(false);
    engine::Ref<UI_GiantPropPackage> self(this);
    if (closeBtn)
        closeBtn->onClick().AddListener([self] {
            if (self) self->CloseSelf(true);
        });
    StartCoroutine(ListProps());
}

std::vector<std::pair<std::string, int>> UI_GiantPropPackage::SortedEntries() {
    GiantPropManager* props = GiantPropManager::Instance();
    std::vector<std::pair<std::pair<std::string, int>, const GiantPropItem*>> rows;
    GameManager* root = GameManager::Instance();
    std::shared_ptr<GiantPropData> data = root ? root->GiantPropData : nullptr;
    if (!data) return {};
    // An id without a table row has no grade to sort by, so rows pairs each entry with its
    // non-null GiantPropItem for the comparison below.
    for (const auto& [id, count] : data->propDict)
        if (const GiantPropItem* prop = props->GetPropInfo(id)) rows.push_back({{id, count}, prop});
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        if (a.second->rare != b.second->rare) return a.second->rare > b.second->rare;
        if (a.second->addType != b.second->addType) return a.second->addType < b.second->addType;
        return a.second->addId < b.second->addId;
    });
    std::vector<std::pair<std::string, int>> entries;
    for (const auto& row : rows) entries.push_back(row.first);
    return entries;
}

engine::Routine UI_GiantPropPackage::ListProps() {
    engine::GameObject* original =
        propContent && propContent->childCount() > 0 ? propContent->GetChild(0)->gameObject() : nullptr;
    if (!original) co_return;
    // The entries are taken once, before the first wait, so a count that changes while the bag is
    // filling does not show.
    for (const auto& [id, count] : SortedEntries()) {
        engine::GameObject* copy = engine::Instantiate(original, propContent.get());
        copy->GetComponent<PropPackageItem>()->ShowProp(id, count);
        // The template was hidden in Awake, so its copy is switched on, after ShowProp has filled
        // it.
        copy->SetActive(true);
        co_yield engine::WaitForEndOfFrame{};
    }
}
