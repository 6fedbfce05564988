/*
 * Splits 50 diamonds per broken layer into a floored fifth and a ceiled four fifths: one layer
 * gives 10 and 40.
 */
#include "events/passes/AcTicketInfo.h"

#include <cmath>

int AcTicketInfo::NormalShare(std::int32_t totalStep) {
    const float base = static_cast<float>(totalStep * 50);
    return static_cast<int>(std::floor(base * 0.2f));
}

int AcTicketInfo::PrivilegeShare(std::int32_t totalStep) {
    const float base = static_cast<float>(totalStep * 50);
    return static_cast<int>(std::ceil(base * 0.8f));
}
