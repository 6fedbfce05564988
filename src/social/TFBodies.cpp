/*
 * Looks up an epoch's claim flag by its decimal text.
 */
#include "social/TFBodies.h"

bool DiscipleItemData::IsClaim(int epoch) const {
    auto it = epochClaimState.find(std::to_string(epoch));
    return it != epochClaimState.end() && it->second;
}
