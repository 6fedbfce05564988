// A hero's skill set: per skill id, the hero config's entry paired with the logic object the
// hero gives for it, in the order they were added.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "battle/HeroConfig.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class BaseSkill;
class BaseSoldier;

class HeroSkillInstance {
public:
    std::optional<HeroSkillData> skillData;  ///< none when the hero has no config or no such skill
    std::shared_ptr<BaseSkill> skillLogic;   ///< none when the hero has no logic for the id
};

class HeroSkillAgent {
public:
    // Takes the hero config of the host's type (none when the asset is missing).
    explicit HeroSkillAgent(BaseSoldier* host);

    engine::Ref<BaseSoldier> host;
    const std::shared_ptr<HeroConfig>& hSkillConfig() const { return hSkillConfig_; }
    // By skill id, in the order added.
    std::vector<std::pair<int, std::shared_ptr<HeroSkillInstance>>> ids2skills_map;

    // Once per id: the config's entry with the host's GetHeroSkill logic for it.
    void AddSkill(int id);
    // The logic's onUseSkill with the host; nothing for an id never added or without logic.
    void onUseHeroSkill(int id, engine::Vector3 targetPos);
    std::shared_ptr<HeroSkillInstance> GetSkillIns(int id) const;
    bool HasSkill(int id) const { return GetSkillIns(id) != nullptr; }
    std::vector<std::shared_ptr<HeroSkillInstance>> GetAllSkillIns() const;
    void Clear() { ids2skills_map.clear(); }

private:
    std::shared_ptr<HeroConfig> hSkillConfig_;
};
