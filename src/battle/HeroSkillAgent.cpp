/*
 * Pairs config data with skill logic per id: the constructor fetches the config, AddSkill builds
 * the pairs, and onUseHeroSkill looks one up and runs its logic.
 */
#include "battle/HeroSkillAgent.h"

#include "battle/BaseSkill.h"
#include "battle/BaseSoldier.h"
#include "data/ConfigManager.h"

HeroSkillAgent::HeroSkillAgent(BaseSoldier* hostSoldier) : host(hostSoldier) {
    if (ConfigManager* configs = ConfigManager::Instance(); configs && hostSoldier)
        hSkillConfig_ = configs->GetHeroConfig(hostSoldier->soldierType);
}

void HeroSkillAgent::AddSkill(int id) {
    if (HasSkill(id)) return;
    auto instance = std::make_shared<HeroSkillInstance>();
    // The config entry is copied, and the pair is stored even when data or logic is absent.
    // HasSkill then answers true, so a second AddSkill of that id does not retry the lookup.
    if (hSkillConfig_)
        if (const HeroSkillData* data = hSkillConfig_->GetSkill(id)) instance->skillData = *data;
    if (BaseSoldier* hero = host.get()) instance->skillLogic = hero->GetHeroSkill(id);
    ids2skills_map.emplace_back(id, std::move(instance));
}

void HeroSkillAgent::onUseHeroSkill(int id, engine::Vector3 targetPos) {
    // Holding a shared_ptr keeps the pair alive through the call, even if the map is cleared
    // meanwhile.
    std::shared_ptr<HeroSkillInstance> instance = GetSkillIns(id);
    if (!instance || !instance->skillLogic) return;
    instance->skillLogic->onUseSkill(host.get(), targetPos);
}

std::shared_ptr<HeroSkillInstance> HeroSkillAgent::GetSkillIns(int id) const {
    for (const auto& [key, instance] : ids2skills_map)
        if (key == id) return instance;
    return nullptr;
}

std::vector<std::shared_ptr<HeroSkillInstance>> HeroSkillAgent::GetAllSkillIns() const {
    std::vector<std::shared_ptr<HeroSkillInstance>> all;
    all.reserve(ids2skills_map.size());
    for (const auto& entry : ids2skills_map) all.push_back(entry.second);
    return all;
}
