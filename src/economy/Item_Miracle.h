// One card of the miracle list: a locked miracle, an unlocked one waiting for its activation, or
// an activated one with its level, experience and lines, which expands into the reforge panel
// where lines are locked and the rest rerolled for relics and diamonds.
#pragma once

#include <vector>

#include "economy/Item_MiracleSkill.h"
#include "economy/MiracleInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

struct MiracleBaptism;
class UI_Miracle;

class Item_Miracle : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "Item_Miracle";
    static constexpr const char* kLockedIcon = "Sprites/Miracle/miracle00";
    static constexpr const char* kActivateSound = "slot_cheer";

    engine::Ref<engine::Text> tvName;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::GameObject> progress;
    engine::Ref<engine::Image> progressFill;
    engine::Ref<engine::Text> tvProgress;  ///< "{0}/{1}"
    engine::Ref<engine::Text> tvCurLevel;
    engine::Ref<engine::Text> tvNextLevel;
    engine::Ref<engine::GameObject> redPoint;
    engine::Ref<engine::Button> btnActive;
    engine::Ref<Item_MiracleSkill> baseSkill;
    engine::Ref<engine::RectTransform> skillContent;
    engine::Ref<engine::GameObject> skillTemplate;
    engine::Ref<engine::GameObject> baptismPanel;
    engine::Ref<engine::Button> btnBaptism;
    engine::Ref<engine::Text> tvBaptism;
    engine::Ref<engine::GameObject> relicCost;
    engine::Ref<engine::Text> tvRelicCost;
    engine::Ref<engine::GameObject> diamondCostGroup;
    engine::Ref<engine::Text> tvDiamondCost;
    engine::Ref<engine::Button> btnExpand;

    int miracleId = 0;
    const MiracleInfo* info = nullptr;
    bool isExpand = false;
    int baptismRelic = 0;
    int diamondCost = 0;
    std::vector<engine::Ref<Item_MiracleSkill>> MiracleSkills;  ///< index = line index
    std::vector<engine::Ref<Item_MiracleSkill>> LockedMiracleSkills;
    engine::Ref<UI_Miracle> owner;

    void Awake() override;
    void Update() override;

    void SetMiracle(int id);
    // The entity of the shown miracle; null when it has none.
    MiracleEntity* Entity() const;
    void ActiveMiracle();
    void ShowEquipGet();
    void OpenBaptism();
    void CloseBaptism();
    void RefreshBaptismButton();
    void OnToggleValueChanged(size_t index, bool on);
    void OnBaptism();
    // Draws the card again from the records (after a paid reforge).
    void Redraw();

    ENGINE_COMPONENT_FIELDS(Item_Miracle, engine::MonoBehaviour, tvName, imgIcon, progress, progressFill,
                            tvProgress, tvCurLevel, tvNextLevel, redPoint, btnActive, baseSkill, skillContent,
                            skillTemplate, baptismPanel, btnBaptism, tvBaptism, relicCost, tvRelicCost,
                            diamondCostGroup, tvDiamondCost, btnExpand)

private:
    void ClearSkillViews();
    Item_MiracleSkill* AddSkillView();
    void Relayout();
    // Asks the server to take the prices, then applies the roll through the equipment manager.
    void Pay(const MiracleBaptism& rolled);
};
