// The arena store: the rows of the store table the player's epoch has unlocked, in table order,
// with the giants already bought sunk to the bottom.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class ArenaStoreItem;

class UI_ArenaStore : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_ArenaStore";

    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Text> tvPoint;
    engine::Ref<engine::Transform> Content;
    engine::Ref<engine::GameObject> ItemStore;  ///< the hidden row template

    int totalPoint = 0;  ///< the points last shown
    std::vector<engine::Ref<ArenaStoreItem>> items;

    void OnView() override;
    void OnDisView() override;
    void RefreshPoint();
    void RefreshOrder();

    ENGINE_COMPONENT_FIELDS(UI_ArenaStore, UIBase, btnClose, tvPoint, Content, ItemStore)
};
