/*
 * Rebuilds both lists from the player's card data and the god-card table. Refresh does all the
 * building: held cards come from the dictionary, and the second list takes the table rows that the
 * dictionary lacks, so no card stands in both.
 */
#include "cards/SuperCardPage.h"

#include <memory>
#include <string>

#include "cards/CardData.h"
#include "cards/CardUtils.h"
#include "cards/ItemCard.h"
#include "cards/SuperCardConfig.h"
#include "cards/UI_CardAddition.h"
#include "data/LocalizationHelper.h"
#include "ui/UIMgr.h"

namespace {

void SuperCardPageClear(engine::Transform* container) {
    if (!container) return;
    // Runs backwards because DestroyImmediate shrinks the child list at once, and a rising index
    // would skip children.
    for (int i = container->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(container->GetChild(i)->gameObject());
}

ItemCard* SuperCardPageItem(engine::GameObject* tpl, engine::Transform* container) {
    if (!tpl || !container) return nullptr;
    engine::GameObject* made = engine::Instantiate(tpl, container, false);
    made->SetActive(true);
    return made->GetComponent<ItemCard>();
}

}  // namespace

void SuperCardPage::Awake() {
    instance_ = this;
    if (!totalAddition_btn) return;
    totalAddition_btn->onClick().RemoveAllListeners();
    totalAddition_btn->onClick().AddListener([] {
        UIMgr::TryAsyncOpen<UI_CardAddition>("", [](UI_CardAddition* screen) {
            if (screen) screen->Refresh(true);
        });
    });
}

void SuperCardPage::OnDestroy() {
    // A page destroyed late must not wipe the pointer of a page that has registered since.
    if (instance_.get() == this) instance_ = nullptr;
}

void SuperCardPage::OnDisable() {
    ClearItems();
}

void SuperCardPage::ClearItems() {
    SuperCardPageClear(unlockCardContainer.get());
    SuperCardPageClear(lockCardContainer.get());
}

void SuperCardPage::Refresh() {
    std::shared_ptr<CardData> data = CardData::Current();
    if (giantPoint_txt)
        giantPoint_txt->text(LocalizationHelper::GetWord("伟Tindel点") + "：" +
                             std::to_string(data ? data->giantPoint : 0));
    ClearItems();
    // Without card data the page still shows 0 points and two empty lists.
    if (!data) return;
    // Sorted before the loop, because the widgets take their order from SuperCardDict.
    data->SuperCardSort();
    for (const auto& [id, held] : data->SuperCardDict)
        if (ItemCard* item = SuperCardPageItem(giantItem_go.get(), unlockCardContainer.get()))
            item->SetGodCard(id);
    for (const GodCard& row : CardUtils::Instance()->Tables().GodCards) {
        if (data->SuperCardDict.contains(row.id)) continue;
        if (ItemCard* item = SuperCardPageItem(giantItem_go.get(), lockCardContainer.get()))
            item->SetGodCardAsLock(row.id, 0.5f);
    }
}
