#include "core/AppSecrets.h"

#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/base/Debug.h"
#include "engine/base/Json.h"
#include "engine/core/Resources.h"
#include "engine/core/TextAsset.h"

namespace {

std::optional<std::map<std::string, std::string>>& values() {
    static std::optional<std::map<std::string, std::string>> v;
    return v;
}

std::map<std::string, std::string>& Loaded() {
    auto& v = values();
    if (v) return *v;
    v.emplace();
    auto asset = engine::Resources::Load<engine::TextAsset>("Settings/AppSecrets");
    if (!asset) {
        engine::Debug::LogError("AppSecrets: the settings file Settings/AppSecrets.json is missing");
        return *v;
    }
    nlohmann::ordered_json doc;
    if (!engine::ParseJson(asset->text(), doc) || !doc.is_object()) {
        engine::Debug::LogError("AppSecrets: Settings/AppSecrets.json is not a JSON object");
        return *v;
    }
    for (auto& [key, value] : doc.items()) {
        if (value.is_string())
            (*v)[key] = value.get<std::string>();
        else
            engine::Debug::LogWarning("AppSecrets: the setting " + key + " is not a text");
    }
    return *v;
}

}  // namespace

std::string AppSecrets::Get(const std::string& name) {
    auto& v = Loaded();
    auto it = v.find(name);
    if (it == v.end()) {
        engine::Debug::LogWarning("AppSecrets: no setting named " + name);
        return {};
    }
    return it->second;
}

bool AppSecrets::Has(const std::string& name) {
    return Loaded().count(name) > 0;
}

void AppSecrets::Set(const std::string& name, std::string value) {
    Loaded()[name] = std::move(value);
}

void AppSecrets::ResetForTests() {
    values().reset();
}
