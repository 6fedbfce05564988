// Archaeology settings by name.
// Asset "REFU/AlogyConfig".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/ColumnTable.h"
#include "engine/base/Reflect.h"

// Stored by column: the entries at one index of all six vectors form one setting, so they must
// stay equally long and in the same order. With config_name {"a", "b"}, key "b" reads
// mission_count[1].
class AlogyConfig : public KeyedColumnTable<AlogyConfig, std::string> {
public:
    static constexpr const char* AssetPath = "REFU/AlogyConfig";

    std::vector<std::string> config_name;
    std::vector<int> mission_count;
    std::vector<int> extra_mission_count;
    std::vector<int> miracle_max_level;
    std::vector<int> level_weight_rate;
    std::vector<int> unlock_alogy_miracle_count;

    const std::vector<std::string>& KeyColumn() const { return config_name; }
    // The text getter returns an optional that callers must test, while the number getters return
    // a plain int.
    std::optional<std::string> Get_config_name(const std::string& key) { return Lookup(config_name, key); }
    int Get_mission_count(const std::string& key) { return Lookup(mission_count, key); }
    int Get_extra_mission_count(const std::string& key) { return Lookup(extra_mission_count, key); }
    int Get_miracle_max_level(const std::string& key) { return Lookup(miracle_max_level, key); }
    int Get_level_weight_rate(const std::string& key) { return Lookup(level_weight_rate, key); }
    int Get_unlock_alogy_miracle_count(const std::string& key) {
        return Lookup(unlock_alogy_miracle_count, key);
    }

    // A column added above must be listed here too, or it is not among the reflected fields.
    ENGINE_FIELDS(config_name, mission_count, extra_mission_count, miracle_max_level, level_weight_rate,
                  unlock_alogy_miracle_count)
};
