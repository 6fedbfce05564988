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

// Settings whose value must have an exact length in bytes.
struct SecretLength {
    const char* name;
    size_t bytes;
};
constexpr SecretLength kSecretLengths[] = {
    {"SaveAesKey", 16},  // the AES-128 key of every save record and of the cloud save
};

}  // namespace

std::optional<std::string> AppSecrets::Problem() {
    for (const SecretLength& s : kSecretLengths) {
        const size_t length = Has(s.name) ? Loaded()[s.name].size() : 0;
        if (length != s.bytes)
            return "the setting " + std::string(s.name) + " in Settings/AppSecrets.json must be " +
                   std::to_string(s.bytes) + " bytes long, it is " + std::to_string(length);
    }
    return std::nullopt;
}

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
