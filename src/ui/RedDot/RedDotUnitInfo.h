// A registered red-dot unit: its description, badge type and calculation.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/RedDot/RedDotType.h"
#include "ui/RedDot/RedDotUnit.h"

namespace RedDotSystem {

struct RedDotUnitInfo {
    RedDotSystem::RedDotUnit RedDotUnit = RedDotSystem::RedDotUnit::INVALIDE;
    std::string RedDotUnitDes;
    RedDotSystem::RedDotType RedDotType = RedDotSystem::RedDotType::NONE;
    std::function<int32_t()> RedDotUnitCalculateFunc;  ///< may be empty
};

}  // namespace RedDotSystem
