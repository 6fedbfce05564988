#include "platform/DirectOutcomeManager.h"

#include <vector>

#include "core/LogMgr.h"

std::span<const EnumMember<DirectOutcomeType>> EnumMembers(DirectOutcomeType) {
    static const std::vector<EnumMember<DirectOutcomeType>> table = {
        {DirectOutcomeType::OfflineReward, "OfflineReward", {EnumMarker<DescriptionAttribute>("1")}},
        {DirectOutcomeType::MainFood, "MainFood", {EnumMarker<DescriptionAttribute>("2")}},
        {DirectOutcomeType::WarFood, "WarFood", {EnumMarker<DescriptionAttribute>("3")}},
        {DirectOutcomeType::CardDraw, "CardDraw", {EnumMarker<DescriptionAttribute>("4")}},
    };
    return table;
}

void DirectOutcomeManager::OnEnterMain() {
    Fennick::LogMgr::LogNormal("DirectOutcomeManager OnEnterMain");
}

bool DirectOutcomeManager::RequestByType(DirectOutcomeType, DirectFromType, const nlohmann::ordered_json*) {
    return false;
}
