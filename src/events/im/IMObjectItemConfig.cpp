/*
 * Registers the milestone table as an asset, builds its large values from a factor and a power of
 * ten, and names the asset for an item index.
 */
#include "events/im/IMObjectItemConfig.h"

#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(IMObjectItemConfig);

BigNumber IMObjectItemConfigItem::OutputB() const {
    return BigNumber(static_cast<double>(outputBBottom)) * BigNumber::Pow(BigNumber(10), outputBTop);
}

BigNumber IMObjectItemConfigItem::AddNum() const {
    return BigNumber(static_cast<double>(addNumBottom)) * BigNumber::Pow(BigNumber(10), addNumTop);
}

// Index 3 gives "Config/IMObjectLevelAdd3"; n is not range-checked here.
std::string IMObjectItemConfig::AssetPath(int n) {
    return "Config/IMObjectLevelAdd" + std::to_string(n);
}
