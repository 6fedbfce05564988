// JSON texts for records, bodies and design data: results, write options and the members a
// record keeps without declaring them. Light on purpose: the (de)serializing templates live in
// JsonReflect.h, which only .cpp files include.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

struct JsonResult {
    bool ok = true;
    std::string error;  ///< why it failed; empty when ok
    int warnings = 0;   ///< fields of the wrong type a read kept as they were (each logged)

    static JsonResult Ok() { return {}; }
    static JsonResult Fail(std::string why) {
        JsonResult r;
        r.ok = false;
        r.error = std::move(why);
        return r;
    }
    explicit operator bool() const { return ok; }
};

struct JsonWriteOptions {
    bool pretty = false;       ///< two-space indentation, one member per line
    bool asciiOnly = false;    ///< every character outside printable ASCII as \uXXXX (UTF-16 units)
    bool netExponent = false;  ///< exponents of numbers with a capital E, as .NET writes them ("1E-05")
};

// Members of a JSON object that a struct does not declare, kept in their order. A struct opts
// in by having `JsonExtra& JsonUnknownMembers()` and its const twin (ENGINE_JSON_KEEP_UNKNOWN);
// reading fills it, writing appends it after the declared fields, so a record that this build
// only partly knows survives a round trip.
class JsonExtra {
public:
    JsonExtra();
    ~JsonExtra();
    JsonExtra(const JsonExtra& other);
    JsonExtra(JsonExtra&& other) noexcept;
    JsonExtra& operator=(const JsonExtra& other);
    JsonExtra& operator=(JsonExtra&& other) noexcept;
    bool operator==(const JsonExtra& other) const;

    bool empty() const;
    size_t size() const;
    void clear();
    // Always an object.
    nlohmann::ordered_json& members();
    const nlohmann::ordered_json& members() const;

private:
    std::unique_ptr<nlohmann::ordered_json> members_;
};

// Leaves the access at public.
#define ENGINE_JSON_KEEP_UNKNOWN                          \
public:                                                   \
    engine::JsonExtra engineJsonUnknown_;                 \
    engine::JsonExtra& JsonUnknownMembers() {             \
        return engineJsonUnknown_;                        \
    }                                                     \
    const engine::JsonExtra& JsonUnknownMembers() const { \
        return engineJsonUnknown_;                        \
    }

// Customization point for a type that travels as something other than its fields (DateTime
// and BigNumber as text). Specialise with
//   static void Write(nlohmann::ordered_json& out, const T& value);
//   static bool Read(const nlohmann::ordered_json& in, T& value);   // false: wrong type
// and declare the specialisation where T is declared, so every reader sees it.
template <class T>
struct JsonAdapter;

// Parses without exceptions: a syntax error gives an error result with its position.
JsonResult ParseJson(std::string_view text, nlohmann::ordered_json& out);

// Invalid UTF-8 in strings is written as U+FFFD rather than failing the whole text.
std::string DumpJson(const nlohmann::ordered_json& value, JsonWriteOptions options = {});

// Reads a whole JSON text into a new T, logging an error naming `source` when the text is
// malformed (null then) and a warning for each field of the wrong type. Defined in
// JsonReflect.h; instantiated for design assets by ENGINE_REGISTER_ASSET (Resources.h).
template <class T>
std::shared_ptr<T> ParseJsonAsset(std::string_view text, std::string_view source);

}  // namespace engine
