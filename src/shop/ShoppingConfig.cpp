#include "shop/ShoppingConfig.h"

#include "engine/base/Debug.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(ShoppingConfig);

void ShoppingConfig::Init(std::string_view strProductConfig) {
    if (strProductConfig.empty()) return;
    std::vector<ProductConfig> products;
    if (engine::JsonResult r = engine::FromJson(strProductConfig, products, "product config"); !r) {
        engine::Debug::LogError("product config: " + r.error);
        return;
    }
    ProductConfigs = std::move(products);
    configWithPosition.clear();
    for (const ProductConfig& p : ProductConfigs) configWithPosition[p.Position].emplace(p.iOSId, &p);
}
