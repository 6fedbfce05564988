/*
 * Rebuilds the list of owned giants for one slot and puts the best rate on top. Refresh stores the
 * industry, destroys the old rows, makes a row per giant and ends in Sort, which reads the stored
 * industry for its rates. The order of tempList and the sibling order under content have to match,
 * so Sort swaps both together.
 */
#include "cards/UI_ChooseAdditionGiantPage.h"

#include <memory>
#include <string>

#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/CardUtils.h"
#include "cards/SlotUtils.h"
#include "cards/UI_CardSlot.h"
#include "cards/UI_GiantItem_Addition.h"
#include "engine/ui/ScrollRect.h"

void UI_ChooseAdditionGiantPage::Awake() {
    if (!close_btn) return;
    engine::Ref<UI_ChooseAdditionGiantPage> self(this);
    close_btn->onClick().RemoveAllListeners();
    close_btn->onClick().AddListener([self] {
        if (self) self->OnCloseButtonDown();
    });
}

void UI_ChooseAdditionGiantPage::OnEnable() {
    transform()->SetAsLastSibling();
    // The ScrollRect sits two levels above content; position 1 is the top of the list.
    engine::Transform* viewport = content ? content->parent() : nullptr;
    engine::Transform* view = viewport ? viewport->parent() : nullptr;
    if (auto* scroll = view ? view->gameObject()->GetComponent<engine::ScrollRect>() : nullptr)
        scroll->verticalNormalizedPosition(1);
}

void UI_ChooseAdditionGiantPage::OnCloseButtonDown() {
    gameObject()->SetActive(false);
}

void UI_ChooseAdditionGiantPage::DestoryAll() {
    // Immediate destruction takes the old rows out of content before Refresh adds new ones in the
    // same frame.
    for (auto it = tempList.rbegin(); it != tempList.rend(); ++it)
        if (*it) engine::Object::DestroyImmediate((*it)->gameObject());
    tempList.clear();
}

void UI_ChooseAdditionGiantPage::Refresh(int industryIndex) {
    industryIndex_ = industryIndex;
    DestoryAll();
    const std::vector<SlotConfig>& slots = CardUtils::Instance()->Settings().slotConfig;
    // Industries count from 1, so industry 1 reads slots[0]; a number outside the table leaves the
    // title as it was.
    if (title_txt && industryIndex >= 1 && static_cast<size_t>(industryIndex) <= slots.size())
        title_txt->text(slots[static_cast<size_t>(industryIndex - 1)].GetTitle());
    std::shared_ptr<CardData> data = CardData::Current();
    if (!data || !giantItem_go || !content) return;
    for (const std::string& giantId : data->giants()) {
        const int state = SlotUtils::GetSlotGiantState(industryIndex, giantId);
        engine::GameObject* made = engine::Instantiate(giantItem_go.get(), content.get(), false);
        made->SetActive(true);
        auto* row = made->GetComponent<UI_GiantItem_Addition>();
        if (!row) continue;
        row->SetCard(giantId, state);
        if (row->redPoint) row->redPoint->SetActive(false);
        tempList.emplace_back(row);
    }
    Sort();
}

void UI_ChooseAdditionGiantPage::Sort() {
    const size_t count = tempList.size();
    std::vector<double> rates;
    rates.reserve(count);
    for (const auto& row : tempList)
        rates.push_back(row ? UI_CardSlot::Rate(row->CurGiantId(), industryIndex_) : 0);
    // Bubble sort, highest rate first: 1, 3, 2 becomes 3, 1, 2 and then 3, 2, 1 in the first pass.
    // The strict comparison leaves equal rates in their owned order.
    for (size_t i = 1; i < count; ++i) {
        for (size_t j = 0; j + i < count; ++j) {
            if (!(rates[j] < rates[j + 1])) continue;
            std::swap(rates[j], rates[j + 1]);
            std::swap(tempList[j], tempList[j + 1]);
            engine::Transform* a = tempList[j] ? tempList[j]->transform() : nullptr;
            engine::Transform* b = tempList[j + 1] ? tempList[j + 1]->transform() : nullptr;
            if (!a || !b) continue;
            // Both indices are read before either is set, because moving one row shifts its
            // neighbours.
            const int ia = a->GetSiblingIndex();
            const int ib = b->GetSiblingIndex();
            a->SetSiblingIndex(ib);
            b->SetSiblingIndex(ia);
        }
    }
    // Walks from the best rate down and stops at the first row in state 1 or -1; the dot goes on
    // if that is -1. States 0, -1, 1 mark the second row, while 1, -1 mark none.
    for (const auto& row : tempList) {
        if (!row) continue;
        if (row->CurState() == 1) break;
        if (row->CurState() == -1) {
            if (row->redPoint) row->redPoint->SetActive(true);
            break;
        }
    }
}
