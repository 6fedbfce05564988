// The key of every soldier state, the AI class name, "+" and the state class name
// ("ArcherAI+DeadState"), and the state type it names. Each AI fills it as it adds its states
// (BaseAI::AddState), so every key resolves for each unit that has that state.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

class StateKeyRegistry {
public:
    static void Register(const std::string& key, const std::type_info& stateType);
    // The state type of a key; null when no AI added such a state.
    static const std::type_info* Find(std::string_view key);
    // A class's own name, without namespaces or enclosing classes ("DeadState").
    static const std::string& ShortName(const std::type_info& type);
    static const std::string& Key(const std::type_info& aiType, const std::type_info& stateType);
};
