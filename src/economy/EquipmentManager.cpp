#include "economy/EquipmentManager.h"

#include <algorithm>
#include <vector>

#include "core/LogMgr.h"
#include "data/MiracleConfig.h"
#include "economy/GameManager.h"
#include "engine/core/Resources.h"

namespace {

bool EquipmentListed(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

void EquipmentManager::GainMiracleExp(int miracleId, int exp, const std::string& reason) {
    miracleExp[miracleId] += exp;
    Fennick::LogMgr::LogNormal("GainMiracleExp ", miracleId, " ", exp, " ", reason);
}

void EquipmentManager::GenerateMiracleBase(int miracleId) {
    Fennick::LogMgr::LogNormal("GenerateMiracleBase ", miracleId);
}

bool EquipmentManager::hasGainEquip(int id) const {
    GameManager* root = GameManager::Instance();
    return root && root->PlayerData && EquipmentListed(root->PlayerData->unlockEquipDic, id);
}

bool EquipmentManager::hasActivateEquip(int id) const {
    GameManager* root = GameManager::Instance();
    return root && root->PlayerData && EquipmentListed(root->PlayerData->equipmentDic, id);
}

void EquipmentManager::UnlockEquipment(int id) {
    if (hasGainEquip(id) || hasActivateEquip(id)) return;
    auto miracles = engine::Resources::Load<MiracleConfig>(MiracleConfig::AssetPath);
    if (!miracles || !miracles->Get_icon(id).has_value()) return;
    // The game root counts the unlock for the main missions and saves.
    if (GameManager* root = GameManager::Instance()) root->getEquipment(id);
}
