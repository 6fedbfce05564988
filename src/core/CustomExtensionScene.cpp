/*
 * Fills avatar images with a portrait, mask and frame, resizes rectangles and clears children.
 * SetAvatar loads the portrait and falls back to ShowEpochSoldier when there is none; otherwise it
 * adds the child images it needs and leaves the frame's sprite to SetAvatarFrame. The children are
 * found again by their names, "avatarMask" and "Frame", so the same image can be filled
 * repeatedly.
 */
#include "core/CustomExtension.h"

#include <memory>
#include <string>
#include <vector>

#include "cards/CardUtils.h"
#include "core/LogMgr.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "military/MilitaryManager.h"

namespace {

constexpr const char* kAvatarFrameFolder = "Sprites/AvatarFrame/";

// A child image at the parent's centre with the parent's rectangle grown by `grow`.
engine::Image* AddChildImage(engine::Image* parent, const char* name, engine::Vector2 grow) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent->transform());
    auto* rt = go->transformAs<engine::RectTransform>();
    rt->anchoredPosition3D(engine::Vector3(0, 0, 0));
    rt->localScale(engine::Vector3(1, 1, 1));
    engine::Rect rect;
    if (engine::RectTransform* placed = parent->rectTransform()) rect = placed->rect();
    // A parent of 100 by 100 with a grow of (30, 30) gives the child a size of 130 by 130.
    rt->sizeDelta(engine::Vector2(rect.width + grow.x, rect.height + grow.y));
    return go->AddComponent<engine::Image>();
}

}  // namespace

void CustomExtension::ShowEpochSoldier(engine::Image* image, int epoch) {
    if (epoch == -1) {
        GameManager* root = GameManager::Instance();
        // Without a game manager or player data, epoch 1 stands in for the player's.
        epoch = root && root->PlayerData ? root->PlayerData->epoch : 1;
    }
    const std::vector<std::string> ids = MilitaryManager::Instance()->GetAllSoldierIdByEpoch(epoch);
    // The image keeps the sprite it had when the epoch has no soldiers; front() on an empty list
    // would be undefined.
    if (ids.empty()) {
        Fennick::LogMgr::LogError("SetAvatar: no soldier of epoch " + std::to_string(epoch));
        return;
    }
    image->sprite(LocalizationHelper::GetLocalizeRes<engine::Sprite>("Sprites/Soldier/" + ids.front()));
}

void CustomExtension::SetAvatar(engine::Image* image, const std::string& resPath, int epoch,
                                const std::string& avatarFrame) {
    if (!engine::IsAlive(image)) return;
    engine::Transform* tf = image->transform();
    // Done before the portrait is loaded, so an image used again loses its earlier mask even when
    // the new path fails.
    if (engine::Transform* mask = tf->Find("avatarMask")) engine::Object::Destroy(mask->gameObject());

    // Portraits come from other players' records: the asset root refuses paths that leave it.
    std::shared_ptr<engine::Sprite> portrait;
    if (!resPath.empty()) portrait = LocalizationHelper::GetLocalizeRes<engine::Sprite>(resPath);
    if (!portrait) {
        if (!resPath.empty()) Fennick::LogMgr::LogWaring("SetAvatar: no portrait at " + resPath);
        ShowEpochSoldier(image, epoch);
        return;
    }
    image->sprite(portrait);

    // The match is case-sensitive and may lie anywhere in the path. Placing the mask as first
    // sibling puts it before "Frame" in the child order.
    if (resPath.find("SuperCard") != std::string::npos) {
        engine::Image* mask = AddChildImage(image, "avatarMask", engine::Vector2(10, 3));
        mask->transform()->SetAsFirstSibling();
        mask->sprite(CardUtils::GetGodFrame());
    }

    engine::Transform* frame = tf->Find("Frame");
    if (!frame) {
        engine::Image* made = AddChildImage(image, "Frame", engine::Vector2(30, 30));
        made->transform()->SetAsLastSibling();
        frame = made->transform();
    }
    if (avatarFrame.empty()) {
        // The frame is hidden rather than destroyed, which keeps it for a later call;
        // SetAvatarFrame activates it again once a sprite loads.
        frame->gameObject()->SetActive(false);
        return;
    }
    SetAvatarFrame(frame->gameObject()->GetComponent<engine::Image>(), avatarFrame);
}

void CustomExtension::SetAvatarFrame(engine::Image* image, const std::string& resPath) {
    if (!engine::IsAlive(image)) return;
    std::shared_ptr<engine::Sprite> sprite;
    if (!resPath.empty()) {
        // "gold" becomes "Sprites/AvatarFrame/gold", while a path that already contains the folder
        // is used unchanged.
        std::string address =
            resPath.find(kAvatarFrameFolder) != std::string::npos ? resPath : kAvatarFrameFolder + resPath;
        sprite = engine::Resources::Load<engine::Sprite>(address);
    }
    image->gameObject()->SetActive(sprite != nullptr);
    if (sprite) image->sprite(sprite);
}

void CustomExtension::SetRectTransformSize(engine::RectTransform* trans, engine::Vector2 newSize) {
    if (!engine::IsAlive(trans)) return;
    engine::Rect rect = trans->rect();
    // The growth is split by the pivot. Going from 100 by 50 to 200 by 100 with pivot (0.5, 0)
    // gives a delta of (100, 50): offsetMin moves by (-50, 0) and offsetMax by (50, 50), so the
    // pivot point stays in place.
    engine::Vector2 delta(newSize.x - rect.width, newSize.y - rect.height);
    engine::Vector2 pivot = trans->pivot();
    trans->offsetMin(trans->offsetMin() - engine::Vector2(delta.x * pivot.x, delta.y * pivot.y));
    trans->offsetMax(trans->offsetMax() + engine::Vector2(delta.x * (1 - pivot.x), delta.y * (1 - pivot.y)));
}

void CustomExtension::DestroyAllChildren(engine::Transform* transform) {
    if (!engine::IsAlive(transform)) return;
    // Counting down matters because each destroyed child leaves the list at once. Counting up,
    // removing child 0 would shift child 1 into its place and the loop would skip it.
    for (int i = transform->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(transform->GetChild(i)->gameObject());
}
