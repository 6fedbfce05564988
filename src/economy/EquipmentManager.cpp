#include "economy/EquipmentManager.h"

#include "core/LogMgr.h"

void EquipmentManager::GainMiracleExp(int miracleId, int exp, const std::string& reason) {
    miracleExp[miracleId] += exp;
    Fennick::LogMgr::LogNormal("GainMiracleExp ", miracleId, " ", exp, " ", reason);
}

void EquipmentManager::GenerateMiracleBase(int miracleId) {
    Fennick::LogMgr::LogNormal("GenerateMiracleBase ", miracleId);
}
