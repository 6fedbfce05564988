// One row of the card groups page: the group's name, effect and state, its members as card
// items, and the button that activates a newly completed group. GiantGroupRow holds what both
// row kinds share; UI_GiantGroupItem lays out any number of members under `content`.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture2D.h"

class ItemCard;

class GiantGroupRow : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> name_img;
    engine::Ref<engine::Image> effectDes_img;
    engine::Ref<engine::Image> isActivate_img;
    std::shared_ptr<engine::Sprite> nameFrame_lock;
    std::shared_ptr<engine::Sprite> nameFrame_unlock;
    std::shared_ptr<engine::Sprite> effectDesFrame_lock;
    std::shared_ptr<engine::Sprite> effectDesFrame_unlock;
    std::shared_ptr<engine::Sprite> isActivateFrame_lock;
    std::shared_ptr<engine::Sprite> isActivateFrame_unlock;
    engine::Ref<engine::Text> name_txt;
    engine::Ref<engine::Text> effectDes_txt;
    engine::Ref<engine::Text> isActivate_txt;
    engine::Ref<engine::Button> btnUnlock;
    engine::Ref<engine::GameObject> objDes;  ///< shown in the button's place

    const std::string& CurGroupId() const { return groupId_; }

    void SetGroup(const std::string& groupId);

    ENGINE_FIELDS_BASE(engine::MonoBehaviour, name_img, effectDes_img, isActivate_img, nameFrame_lock,
                       nameFrame_unlock, effectDesFrame_lock, effectDesFrame_unlock, isActivateFrame_lock,
                       isActivateFrame_unlock, name_txt, effectDes_txt, isActivate_txt, btnUnlock, objDes)

protected:
    virtual void ShowFrame(bool active) { (void)active; }
    virtual void ShowMembers(const std::vector<std::string>& members) { (void)members; }
    // An owned member shows its card without stars, one not owned its locked card.
    static void ShowMember(ItemCard* item, const std::string& giantId, bool isLast);

private:
    void Activate();

    std::string groupId_;
};

class UI_GiantGroupItem : public GiantGroupRow {
public:
    static constexpr const char* kTypeName = "UI_GiantGroupItem";

    engine::Ref<engine::Transform> content;
    engine::Ref<engine::GameObject> giantItem_go;  ///< the member item template (an ItemCard)
    engine::Ref<engine::RawImage> frame_img;
    std::shared_ptr<engine::Texture2D> frame_lock;
    std::shared_ptr<engine::Texture2D> frame_unlock;

    ENGINE_COMPONENT_FIELDS(UI_GiantGroupItem, GiantGroupRow, content, giantItem_go, frame_img, frame_lock,
                            frame_unlock)

protected:
    void ShowFrame(bool active) override;
    // Only the last member is marked last, so every other one shows its plus mark.
    void ShowMembers(const std::vector<std::string>& members) override;
};
