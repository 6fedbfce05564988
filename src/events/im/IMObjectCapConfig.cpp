/*
 * Registers the cap table as an asset and builds its large values from a factor and a power of
 * ten.
 */
#include "events/im/IMObjectCapConfig.h"

#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(IMObjectCapConfig);

// An outputBottom of 1.5 with an outputTop of 3 gives 1500.
BigNumber IMObjectCap::OutputBase() const {
    return BigNumber(static_cast<double>(outputBottom)) * BigNumber::Pow(BigNumber(10), outputTop);
}

BigNumber IMObjectCap::CostBase() const {
    return BigNumber(static_cast<double>(costBottom)) * BigNumber::Pow(BigNumber(10), costTop);
}
