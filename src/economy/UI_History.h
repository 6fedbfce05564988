// The milestone lists of the research screen's industry tab: the next 50 all-industries
// milestones, or the next 50 of one industry, each with the level to reach and the multiplier it
// brings. Lines come from the pool "EquipmentItem".
#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "ui/UIBase.h"

struct AllLevelUp;

class UI_History : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_History";
    static constexpr const char* kLinePool = "EquipmentItem";
    static constexpr const char* kLineTemplate = "Prefabs/UI/EquipmentItem";
    static constexpr int kLineCount = 50;
    static constexpr int kGeneratedAllStep = 200;  ///< all-industries levels past the table

    engine::Ref<engine::Button> btnAll;          ///< the all-industries tab
    engine::Ref<engine::Transform> TabGroup;     ///< one tab per industry, in industry order
    engine::Ref<engine::RectTransform> Content;  ///< the line list
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::Button> lastButton;  ///< the selected tab
    std::shared_ptr<engine::Sprite> BottomSelSprite, BottomUnSelSprite;
    std::shared_ptr<engine::Sprite> TopSelSprite, TopUnSelSprite;
    std::shared_ptr<engine::Sprite> RightSelSprite, RightUnSelSprite;

    void Awake() override { InitTab(); }
    void OnView() override;

    void InitTab();
    // Writes the industry names on the tabs.
    void RefreshTabNames();
    void OnButtonDown(engine::Button* button);
    void ResetButton(engine::Button* button, bool selected);
    void LoadAll();
    void SwitchTab(int industryId);
    void ClearContent();
    // The all-industries milestone `count` places after the last one taken; none where a level
    // has no row.
    std::shared_ptr<AllLevelUp> getNextAllLevelUp(int count) const;
    int LineCount() const;

    ENGINE_COMPONENT_FIELDS(UI_History, UIBase, btnAll, TabGroup, Content, scroll, BottomSelSprite,
                            BottomUnSelSprite, TopSelSprite, TopUnSelSprite, RightSelSprite, RightUnSelSprite)

private:
    class EquipmentItem* ApplyLine();
};
