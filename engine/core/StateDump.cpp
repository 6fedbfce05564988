/*
 * Keeps one process-wide list of keyed providers and joins their answers into a single JSON
 * object. The list does not belong to a runtime, so entries stay until they are unregistered or
 * cleared.
 */
#include "engine/core/StateDump.h"

#include <nlohmann/json.hpp>

#include "engine/base/Debug.h"

namespace engine {
namespace {
std::vector<std::pair<std::string, StateDump::Provider>>& providers() {
    static std::vector<std::pair<std::string, StateDump::Provider>> p;
    return p;
}
}  // namespace

void StateDump::Register(const std::string& key, Provider provider) {
    for (auto& p : providers())
        if (p.first == key) {
            // Replacing in place keeps the key's original position in the output.
            p.second = std::move(provider);
            return;
        }
    providers().emplace_back(key, std::move(provider));
}

void StateDump::Unregister(const std::string& key) {
    std::erase_if(providers(), [&](auto& p) { return p.first == key; });
}

std::string StateDump::Collect() {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    // A provider may register others (a singleton made on first ask), so walk a copy.
    const auto snapshot = providers();
    for (const auto& [key, fn] : snapshot) {
        // With exceptions turned off, bad text yields a discarded value, so one faulty provider
        // loses its own key and the rest still appear.
        auto value = nlohmann::ordered_json::parse(fn(), nullptr, false);
        if (value.is_discarded()) {
            Debug::LogError("state dump: provider '" + key + "' gave invalid JSON");
            continue;
        }
        out[key] = std::move(value);
    }
    return out.dump(2);
}

void StateDump::Clear() {
    providers().clear();
}

}  // namespace engine
