// The giant hub's super-card tab: the held god cards by level, highest first, then the ones not
// held in table order, rebuilt each time the page is shown and cleared when it is hidden.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class SuperCardPage : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "SuperCardPage";

    engine::Ref<engine::Transform> unlockCardContainer;
    engine::Ref<engine::Transform> lockCardContainer;
    engine::Ref<engine::GameObject> giantItem_go;  ///< the item template (an ItemCard)
    engine::Ref<engine::Button> totalAddition_btn;
    engine::Ref<engine::Text> giantPoint_txt;

    // The page that exists; null when none does.
    static SuperCardPage* Instance() { return instance_.get(); }

    void Awake() override;
    void OnEnable() override { Refresh(); }
    void OnDisable() override;
    void OnDestroy() override;

    void Refresh();

    ENGINE_COMPONENT_FIELDS(SuperCardPage, engine::MonoBehaviour, unlockCardContainer, lockCardContainer,
                            giantItem_go, totalAddition_btn, giantPoint_txt)

private:
    void ClearItems();

    static inline engine::Ref<SuperCardPage> instance_;
};
