#include "platform/DirectOutcomeManager.h"

bool DirectOutcomeManager::RequestByType(DirectOutcomeType, DirectFromType, const nlohmann::ordered_json*) {
    return false;
}
