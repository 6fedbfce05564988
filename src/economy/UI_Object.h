// The development screen: one row per industry in table order, where the player buys levels; the
// evolution and milestone frame effects; the row with the highest coins per second is marked.
#pragma once

#include <vector>

#include "economy/ObjectItem.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/GridLayoutGroup.h"
#include "ui/UIBase.h"
#include "ui/UI_2DEffect.h"

class UI_Object : public UIBase {
public:
    static constexpr const char* kTemplateName = "UI_Object";
    static constexpr float kBottomPadding = 45;
    // The unlock runs at frame 33 of the evolution effect and unblocks at its last frame.
    static constexpr int kUnlockFrame = 33;
    static constexpr int kMinEvolutionFrames = kUnlockFrame + 1;

    engine::Ref<engine::GridLayoutGroup> Content;
    engine::Ref<ObjectItem> ObjectPrefab;  ///< the row template, inactive
    engine::Ref<UI_2DEffect> UIEffect;     ///< the evolution frame effect
    engine::Ref<UI_2DEffect> UI_UpgradeEffect;
    float Cell_X = 700;
    float Cell_Y = 260;
    std::vector<engine::Ref<ObjectItem>> itemList;
    bool SetupFinished = false;

    void Awake() override;
    void OnView() override;
    void OnDisView() override;
    // Sets every row up again (after a change of the buy step).
    void RefreshUI() override;
    // Resets every row for an account restart.
    void ReStore();
    void ShowUIEffect(engine::Vector3 position);
    UI_2DEffect* GetUIEnvotionEffect() const { return UIEffect.get(); }
    void ShowUpgradeEffect(engine::Button* target);
    // Marks the row with the most coins per second; among equal rows the last.
    void RefreshFindTopItem();

    ENGINE_COMPONENT_FIELDS(UI_Object, UIBase, Content, ObjectPrefab, UIEffect, UI_UpgradeEffect, Cell_X,
                            Cell_Y)
};
