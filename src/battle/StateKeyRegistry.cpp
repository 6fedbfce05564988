/*
 * Keeps one shared table from state key to state type, plus two caches that build short names and
 * joined keys once. Key composes its text from two ShortName results; Find resolves a key only
 * after Register has stored it.
 */
#include "battle/StateKeyRegistry.h"

#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/core/TypeName.h"

namespace {

// Built on the first call, so it exists whenever a caller needs it. The transparent std::less<>
// lets Find search by string_view without building a string.
std::map<std::string, const std::type_info*, std::less<>>& StateKeyTable() {
    static std::map<std::string, const std::type_info*, std::less<>> table;
    return table;
}

}  // namespace

void StateKeyRegistry::Register(const std::string& key, const std::type_info& stateType) {
    // Registering a key again replaces its type. Keeping the pointer is sound because type_info
    // objects live until the program ends.
    StateKeyTable().insert_or_assign(key, &stateType);
}

const std::type_info* StateKeyRegistry::Find(std::string_view key) {
    auto& table = StateKeyTable();
    auto it = table.find(key);
    return it == table.end() ? nullptr : it->second;
}

const std::string& StateKeyRegistry::ShortName(const std::type_info& type) {
    // Asked every frame for every soldier's current state: each type is named once.
    static std::unordered_map<std::type_index, std::string> names;
    auto it = names.find(type);
    if (it != names.end()) return it->second;
    std::string full = engine::TypeNameOf(type);
    // A name without a dot is used whole; "A.B.DeadState" gives "DeadState".
    size_t dot = full.rfind('.');
    return names.emplace(type, dot == std::string::npos ? full : full.substr(dot + 1)).first->second;
}

const std::string& StateKeyRegistry::Key(const std::type_info& aiType, const std::type_info& stateType) {
    // Built once a pair: a state switch then names its state without allocating.
    static std::map<std::pair<std::type_index, std::type_index>, std::string> keys;
    const std::pair<std::type_index, std::type_index> pair{aiType, stateType};
    auto it = keys.find(pair);
    if (it != keys.end()) return it->second;
    // Map nodes don't move, so references returned earlier stay valid as pairs are added.
    return keys.emplace(pair, ShortName(aiType) + "+" + ShortName(stateType)).first->second;
}
