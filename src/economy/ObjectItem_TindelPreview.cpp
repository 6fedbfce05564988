/*
 * Folds out a panel on an industry row that lists the card bonuses for that industry. A press
 * passes through OnOpenBtnClick to Open or Close, and both end in Fold, which makes the buttons
 * usable again once its tween is done. Open looks bonuses up by ObjId, so that has to be set
 * beforehand.
 */
#include "economy/ObjectItem_TindelPreview.h"

#include "cards/AdditionData.h"
#include "cards/CardEffectManager.h"
#include "core/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/tween/Tweener.h"

void ObjectItem_TindelItem::ShowAddition(const AdditionData& entry) {
    if (header) header->ShowTindel(entry.giantId, entry.isGod);
    // The coefficient is a fraction: 0.25 is formatted as 25 between the plus and percent signs.
    if (text) text->text("+" + Utils::GetNumberString(BigNumber(entry.coe1() * 100), 2) + "%");
}

void ObjectItem_TindelPreview::Awake() {
    engine::Ref<ObjectItem_TindelPreview> self(this);
    for (const auto* b : {&openBtn, &openBtn2, &openBtn3}) {
        if (!*b) continue;
        (*b)->onClick().RemoveAllListeners();
        (*b)->onClick().AddListener([self] {
            if (self) self->OnOpenBtnClick();
        });
    }
    if (root) root->transform()->localScale({0, 0, 0});
}

std::vector<ObjectItem_TindelItem*> ObjectItem_TindelPreview::Rows() const {
    std::vector<ObjectItem_TindelItem*> rows;
    if (!tindelRoot) return rows;
    engine::Transform* t = tindelRoot->transform();
    // At most kRows children are looked at, and those without the row component are left out.
    for (int i = 0; i < t->childCount() && i < kRows; ++i)
        if (auto* row = t->GetChild(i)->GetComponent<ObjectItem_TindelItem>()) rows.push_back(row);
    return rows;
}

void ObjectItem_TindelPreview::OnOpenBtnClick() {
    // Presses during a running fold are dropped, so the two tweens cannot overlap.
    if (!canClick) return;
    canClick = false;
    if (isShow)
        Close();
    else
        Open();
}

void ObjectItem_TindelPreview::Open() {
    isShow = true;
    std::vector<ObjectItem_TindelItem*> rows = Rows();
    size_t shown = 0;
    for (const AdditionData& entry : CardEffectManager::Instance()->GetRevIndustryAddList(ObjId)) {
        // An entry without a giantId uses up no row; entries beyond the available rows are not
        // shown.
        if (entry.giantId.empty()) continue;
        if (shown >= rows.size()) break;
        rows[shown]->gameObject()->SetActive(true);
        rows[shown]->ShowAddition(entry);
        ++shown;
    }
    // Clears rows left over from a longer list.
    for (size_t i = shown; i < rows.size(); ++i) rows[i]->gameObject()->SetActive(false);
    // An industry no card adds to says so rather than opening an empty panel.
    if (engine::Transform* empty = root ? root->transform()->Find("Empty") : nullptr)
        empty->gameObject()->SetActive(shown == 0);
    Fold(true);
}

void ObjectItem_TindelPreview::Close() {
    isShow = false;
    Fold(false);
}

void ObjectItem_TindelPreview::Fold(bool open) {
    if (openBtn) engine::DOLocalRotate(openBtn->transform(), {0, 0, open ? 180.0f : 0.0f}, 0.2f);
    // With no panel there is no tween to complete, so the lock is released here.
    if (!root) {
        canClick = true;
        return;
    }
    engine::Ref<ObjectItem_TindelPreview> self(this);
    engine::DOScale(root->transform(), open ? 1.0f : 0.0f, 0.3f)
        ->SetEase(open ? engine::Ease::OutBack : engine::Ease::InBack)
        ->OnComplete([self] {
            if (self) self->canClick = true;
        });
}
