// The Goblins field's HUD, as far as the field asks it so far: the bottom bar the camera aligns
// rows to, the cover shown while the field is set up, the marks over armies and buildings, the
// offline panel, the army limit and the player's rank. The HUD's own work fills it in.
#pragma once

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "events/goblins/UI_GoblinsMark.h"
#include "events/goblins/UI_Goblins_Offline.h"
#include "ui/UIBase.h"

class UI_Goblins_Game : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Goblins_Game";

    engine::Ref<engine::GameObject> mask;            ///< covers the field while it is set up
    engine::Ref<engine::RectTransform> bottomPanel;  ///< the bottom bar
    engine::Ref<engine::Transform> markPanel;        ///< parent of the marks; the HUD itself when unset
    engine::Ref<UI_Goblins_Offline> offline;
    engine::Ref<engine::Transform> scoreIcon;  ///< where score icons fly to
    int armyLimit = 0;
    std::string tvRank;  ///< the player's rank as text
    int refreshCount = 0;

    void ShowMask(bool show) {
        if (mask) mask->SetActive(show);
    }
    bool showOfflineUI() const { return offline && offline->isShowing(); }
    void SetPlayerRank(int rank) { tvRank = std::to_string(rank); }
    void SetArmyLimit(int limit) { armyLimit = limit; }
    // Rewrites the HUD's texts.
    void RefreshAll() { ++refreshCount; }

    // The owner's mark, created on first use; null when the owner's mark is of another type.
    template <class T>
    T* GetGoblinsMark(const engine::Transform* owner) {
        auto it = marks_.find(owner->GetInstanceID());
        if (it == marks_.end()) {
            engine::Transform* parent = markPanel ? markPanel.get() : transform();
            engine::GameObject* go =
                engine::GameObject::CreateWith<engine::RectTransform>(T::kTypeName, parent);
            it = marks_.emplace(owner->GetInstanceID(), engine::Ref<UI_GoblinsMark>(go->AddComponent<T>()))
                     .first;
        }
        return dynamic_cast<T*>(it->second.get());
    }

    ENGINE_COMPONENT_FIELDS(UI_Goblins_Game, UIBase, mask, bottomPanel, markPanel, offline, scoreIcon,
                            armyLimit, tvRank)

private:
    std::map<int, engine::Ref<UI_GoblinsMark>> marks_;  ///< by the owner's instance id; destroyed marks stay
};
