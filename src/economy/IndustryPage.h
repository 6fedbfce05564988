// A page of the authored milestones per industry: a button per industry with its level, and up
// to ten lines of the chosen industry's milestones still ahead.
#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

class EffectItem;

class IndustryPage : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "IndustryPage";
    static constexpr int kMaxLines = 10;

    engine::Ref<engine::Button> IndustryItem;  ///< the industry button template
    engine::Ref<::EffectItem> EffectItem;      ///< the line template
    engine::Ref<engine::Transform> IndustryGroup;
    engine::Ref<engine::RectTransform> EffectContent;
    int selected = 0;  ///< the industry listed

    void Awake() override { InitIndustry(); }

    void InitIndustry();
    void SwitchIndustry(int industryId);
    void RefreshLevel();
    // The lines now listed.
    std::vector<::EffectItem*> Lines() const;

    ENGINE_COMPONENT_FIELDS(IndustryPage, engine::MonoBehaviour, IndustryItem, EffectItem, IndustryGroup,
                            EffectContent)

private:
    std::vector<engine::Ref<engine::Button>> buttons_;  ///< button i shows industry i + 1
};
