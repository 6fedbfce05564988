// Providers of the program's --dump-state summary: each subsystem registers a key and a
// function answering that key's value as JSON text; the program prints them all at exit.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class StateDump {
public:
    using Provider = std::function<std::string()>;
    // Replaces an earlier provider of the same key.
    static void Register(const std::string& key, Provider provider);
    static void Unregister(const std::string& key);
    // One JSON object of every provider's value, in registration order.
    static std::string Collect();
    static void Clear();
};

}  // namespace engine
