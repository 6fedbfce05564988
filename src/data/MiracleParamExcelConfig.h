// Miracle effect parameters by id.
// Asset "REFU/MiracleParamExcelConfig".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/ColumnTable.h"
#include "engine/base/Reflect.h"

// Stores effect parameters in parallel columns keyed by `id`, so an entry's type, coefficients
// text and bounds share one index. The getters differ only in the column they give to Lookup.
class MiracleParamExcelConfig : public KeyedColumnTable<MiracleParamExcelConfig, int> {
public:
    static constexpr const char* AssetPath = "REFU/MiracleParamExcelConfig";

    std::vector<int> id;
    std::vector<std::string> effectType;
    std::vector<std::string> coes;
    std::vector<double> min;
    std::vector<double> max;

    const std::vector<int>& KeyColumn() const { return id; }
    int Get_id(int key) { return Lookup(id, key); }
    std::optional<std::string> Get_effectType(int key) { return Lookup(effectType, key); }
    std::optional<std::string> Get_coes(int key) { return Lookup(coes, key); }
    // The bounds are returned as plain doubles, so the result type has no way to mark an absent
    // key.
    double Get_min(int key) { return Lookup(min, key); }
    double Get_max(int key) { return Lookup(max, key); }

    ENGINE_FIELDS(id, effectType, coes, min, max)
};
