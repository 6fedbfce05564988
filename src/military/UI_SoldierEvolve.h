// The evolve page of the military panel: a type's kinds in its current and its next epoch, and
// the button that moves the type into the next epoch.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

class UI_SoldierEvolve : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "UI_SoldierEvolve";

    int CurSelectSoldierType = 1;
    engine::Ref<engine::GameObject> soldierItem;  ///< an icon with its name in the first child text
    engine::Ref<engine::RectTransform> curEpoch_content;
    engine::Ref<engine::RectTransform> nextEpoch_content;
    engine::Ref<engine::Button> confirm_btn;
    std::vector<engine::Ref<engine::GameObject>> tempList;

    void Awake() override;
    void OnEnable() override;

    void Refresh(int type);
    void OnConfirmButtonDown();

    ENGINE_COMPONENT_FIELDS(UI_SoldierEvolve, engine::MonoBehaviour, soldierItem, curEpoch_content,
                            nextEpoch_content, confirm_btn)

private:
    void AddItem(const std::string& id, engine::RectTransform* parent);
};
