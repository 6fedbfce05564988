#include "devserver/ServerDay.h"

namespace devserver {
namespace {

// Floor division, so instants before the epoch fall in their own day too.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

std::int64_t ServerDay::Of(std::int64_t now) {
    return FloorDiv(now + kZoneSeconds - kTurnSeconds, kDaySeconds);
}

}  // namespace devserver
