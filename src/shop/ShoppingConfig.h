// The shop catalogue: the built-in product list, replaced by the product text that start-up
// downloads, and the products by shop position.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Reflect.h"

struct ProductConfig {
    std::string name;
    int Position = 0;  ///< the ShopPosition number
    double price = 0;
    std::string iOSId;  ///< the product id
    ENGINE_FIELDS(name, Position, price, iOSId)
};

class ShoppingConfig {
public:
    static constexpr const char* AssetPath = "Config/Shop/ShoppingConfig";

    std::vector<ProductConfig> ProductConfigs;
    std::map<int, std::map<std::string, const ProductConfig*>>
        configWithPosition;  ///< position → id → product

    // With a downloaded product text (a JSON array of products) the list is replaced by it and
    // indexed by position, the first product of an id winning; an empty or unreadable text
    // changes nothing.
    void Init(std::string_view strProductConfig = {});

    ENGINE_FIELDS(ProductConfigs)
};
