/*
 * Draws a group row from two facts, whether the player has completed the group and whether its id
 * is still in the record's lockedGroup. SetGroup does the shared part and leaves the frame and the
 * members to the virtual ShowFrame and ShowMembers. Activate changes the record and then runs
 * SetGroup again, so the row is always redrawn from the record and keeps no state but its group
 * id.
 */
#include "cards/UI_GiantGroupItem.h"

#include <algorithm>

#include "cards/CardData.h"
#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "cards/ItemCard.h"
#include "data/LocalizationHelper.h"
#include "engine/base/NetFormat.h"
#include "ui/SoundMgr.h"

void GiantGroupRow::SetGroup(const std::string& groupId) {
    groupId_ = groupId;
    CardUtils* cards = CardUtils::Instance();
    const CardGroup* group = cards->GetCardGroupByID(groupId);
    if (!group) return;
    std::shared_ptr<CardData> data = CardData::Current();
    const bool complete = cards->CompleteGroupGiant(groupId);
    const bool locked = data && std::find(data->lockedGroup.begin(), data->lockedGroup.end(), groupId) !=
                                    data->lockedGroup.end();
    // A complete group still in lockedGroup is not active yet; that is the one case that offers
    // the button. Without a record locked is false, so completeness alone decides.
    const bool active = complete && !locked;
    ShowFrame(active);
    if (name_img) name_img->sprite(active ? nameFrame_unlock : nameFrame_lock);
    if (effectDes_img) effectDes_img->sprite(active ? effectDesFrame_unlock : effectDesFrame_lock);
    if (isActivate_img) isActivate_img->sprite(active ? isActivateFrame_unlock : isActivateFrame_lock);
    if (name_txt) name_txt->text(LocalizationHelper::GetWord(group->name));
    if (effectDes_txt) effectDes_txt->text(CardUtils::GetEffectDes(group->Skills, false, false));
    if (isActivate_txt)
        isActivate_txt->text(
            engine::NetFormat::Format("<color={0}>{1}</color>", active ? "#000000" : "#FFFFFF",
                                      LocalizationHelper::GetWord(active ? "已激活" : "未激活")));
    const bool canActivate = complete && locked;
    if (btnUnlock) {
        // SetGroup runs again on the same row after an activation, so old listeners are dropped
        // first; otherwise one click would activate several times.
        btnUnlock->onClick().RemoveAllListeners();
        btnUnlock->gameObject()->SetActive(canActivate);
        if (canActivate) {
            engine::Ref<GiantGroupRow> self(this);
            btnUnlock->onClick().AddListener([self] {
                if (self) self->Activate();
            });
        }
    }
    if (objDes) objDes->SetActive(!canActivate);
    ShowMembers(group->giantGroupId);
}

void GiantGroupRow::ShowMember(ItemCard* item, const std::string& giantId, bool isLast) {
    if (!item) return;
    if (CardUtils::Instance()->OwnGiant(giantId))
        item->SetCard(giantId, true, isLast, false, true);
    else
        item->SetCardAsLock(giantId, 0.3f, isLast);
}

// The unlock comes before SetGroup, which reads lockedGroup to pick its sprites and hide the
// button, and before CalcAllAddition, so that both see the new state.
void GiantGroupRow::Activate() {
    SoundMgr::PlaySound("slot_cheer");
    if (std::shared_ptr<CardData> data = CardData::Current()) data->UnlockGroup(groupId_);
    SetGroup(groupId_);
    CardManager::Instance()->CalcAllAddition();
}

void UI_GiantGroupItem::ShowFrame(bool active) {
    if (frame_img) frame_img->texture(active ? frame_unlock : frame_lock);
}

void UI_GiantGroupItem::ShowMembers(const std::vector<std::string>& members) {
    if (!content || !giantItem_go) return;
    // Items are remade on each call, so a second SetGroup does not append its members to the first
    // one's.
    for (int i = content->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(content->GetChild(i)->gameObject());
    for (size_t k = 0; k < members.size(); ++k) {
        engine::GameObject* made = engine::Instantiate(giantItem_go.get(), content.get(), false);
        made->SetActive(true);
        ShowMember(made->GetComponent<ItemCard>(), members[k], k + 1 == members.size());
    }
}
