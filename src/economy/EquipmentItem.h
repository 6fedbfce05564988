// One line of the milestone lists: the level to reach and the output multiplier it brings, for all
// industries or for one.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct AllLevelUp;
struct ObjectLevelAdd;

class EquipmentItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "EquipmentItem";

    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::GameObject> unLockPanel;
    engine::Ref<engine::GameObject> lockPanel;
    engine::Ref<engine::GameObject> LevelPanel;
    engine::Ref<engine::Text> tvLevelDesc;
    engine::Ref<engine::Text> tvLevelEffect;
    engine::Ref<engine::GameObject> GoThrough;  ///< the badge of an advance or a breakthrough
    engine::Ref<engine::GameObject> RedPoint;

    void SetUp(const AllLevelUp& row);
    void SetUp(int industryId, const std::shared_ptr<ObjectLevelAdd>& row);

    // The industry whose output a milestone multiplies: industry 1's rows name their target, the
    // others multiply themselves.
    static int EffectTarget(int industryId, const ObjectLevelAdd& row);
    // The badge word of an advance or a breakthrough; none for other labels.
    static std::optional<std::string> BadgeWord(const ObjectLevelAdd& row);

    ENGINE_COMPONENT_FIELDS(EquipmentItem, engine::MonoBehaviour, imgIcon, unLockPanel, lockPanel, LevelPanel,
                            tvLevelDesc, tvLevelEffect, GoThrough, RedPoint)

private:
    void ShowPanels(int iconId);
};
