// One line of a miracle card: its rarity background, the card-effect text, the star of rarity 6
// and, while the reforge panel is open, the lock toggle; or the placeholder of a line a later
// level brings, or the "???" of a locked miracle.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/MiracleSaveData.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

class Item_MiracleSkill : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "Item_MiracleSkill";
    static constexpr float kIndent = 30;
    static constexpr float kStarIndent = 65;

    engine::Ref<engine::Image> imgBg;  ///< the rarity background
    engine::Ref<engine::Text> tvSkill;
    engine::Ref<engine::GameObject> star;
    engine::Ref<engine::Toggle> lockToggle;
    engine::Ref<engine::GameObject> lockHolder;
    engine::Ref<engine::Text> tvLock;
    engine::Ref<engine::GameObject> redPoint;

    MiracleSKill skill;
    std::string skillDes;

    void SetSkill(const MiracleSKill& line, std::function<void(bool)> onToggle);
    void EnableToggle(bool on);
    void DisableToggle();
    void SetLockedStr(int level);
    // The base effect before activation: its targets named, "?" for each number still unknown.
    void SetBaseSkill(int effectType, const std::vector<int>& targets = {});
    void SetLockText();
    static std::string GetRaritySprite(int rarity);

    ENGINE_COMPONENT_FIELDS(Item_MiracleSkill, engine::MonoBehaviour, imgBg, tvSkill, star, lockToggle,
                            lockHolder, tvLock, redPoint)

private:
    void SetBackground(int rarity);
    void SetText(const std::string& text, float indent);
};
