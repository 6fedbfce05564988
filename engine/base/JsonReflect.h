// Reading and writing reflected structs (Reflect.h field lists) as JSON over
// nlohmann::ordered_json. Heavy: include it only from .cpp files that (de)serialize.
//
//   struct Body { int code = 0; std::string msg; ENGINE_FIELDS(code, msg) };
//   std::string text = engine::ToJson(body);
//   engine::JsonResult r = engine::FromJson(text, body);
//
// Writing keeps declaration order (base fields first). Reading leaves missing keys (and nulls
// on fields that cannot be null) at their current values; a value of the wrong type keeps the
// field as it was and logs one warning naming its key; a container with one bad element is
// kept whole as it was. Floats are written in their shortest float text (0.1f as 0.1); NaN and
// infinities fail the write. Enumerations travel as integers, maps with integer keys use the
// decimal text of the key (an OrderedMap keeps its order both ways), fixed-size arrays need
// their exact length, DateTime the decimal text of its ticks.
#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Debug.h"
#include "engine/base/Json.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Reflect.h"

namespace engine {

// A stamp travels as the decimal text of its tick count; "0" is the zero date (never).
template <>
struct JsonAdapter<DateTime> {
    static void Write(nlohmann::ordered_json& out, const DateTime& value) {
        out = std::to_string(value.Ticks());
    }
    static bool Read(const nlohmann::ordered_json& in, DateTime& value) {
        if (!in.is_string()) return false;
        const std::string& text = in.get_ref<const std::string&>();
        std::int64_t ticks = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
        if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return false;
        value = DateTime::FromBinary(ticks);
        return true;
    }
};

namespace json_detail {

using Json = nlohmann::ordered_json;

// Where a reader or writer is inside the value, for messages ("items[2].name").
class Context {
public:
    std::string_view source;  ///< prefix of messages (a file name); may be empty
    std::string message;      ///< the last failure, worded for a result
    int warnings = 0;         ///< wrong types below the top, each logged

    void Push(std::string_view key) { path_.push_back({key, 0, false}); }
    void Push(size_t index) { path_.push_back({{}, index, true}); }
    void Pop() { path_.pop_back(); }
    bool AtTop() const { return path_.empty(); }
    std::string PathText() const;

    // Records a value of the wrong type; logged as a warning unless it is the whole value.
    void WrongType(const char* expected, const Json& got);
    // Records a value that cannot be written.
    void Unwritable(const char* why);

private:
    struct Segment {
        std::string_view key;
        size_t index;
        bool isIndex;
    };
    std::vector<Segment> path_;
};

class Scope {
public:
    template <class K>
    Scope(Context& ctx, K key) : ctx_(ctx) {
        ctx_.Push(key);
    }
    ~Scope() { ctx_.Pop(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    Context& ctx_;
};

template <class T>
struct Codec;  // no codec: the type cannot travel as JSON

template <class T>
concept HasAdapter = requires(Json& out, const Json& in, const T& c, T& m) {
    JsonAdapter<T>::Write(out, c);
    { JsonAdapter<T>::Read(in, m) } -> std::same_as<bool>;
};

template <class T>
concept KeepsUnknown = requires(T& t, const T& c) {
    { t.JsonUnknownMembers() } -> std::same_as<JsonExtra&>;
    { c.JsonUnknownMembers() } -> std::same_as<const JsonExtra&>;
};

template <class T>
struct IsNullable : std::false_type {};
template <class T>
struct IsNullable<std::optional<T>> : std::true_type {};
template <class T>
struct IsNullable<std::shared_ptr<T>> : std::true_type {};

template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool>;

template <class T>
bool WriteValue(Json& out, const T& value, Context& ctx) {
    return Codec<T>::Write(out, value, ctx);
}
template <class T>
bool ReadValue(const Json& in, T& value, Context& ctx) {
    return Codec<T>::Read(in, value, ctx);
}

template <class T>
requires HasAdapter<T>
struct Codec<T> {
    static bool Write(Json& out, const T& v, Context&) {
        JsonAdapter<T>::Write(out, v);
        return true;
    }
    static bool Read(const Json& in, T& v, Context& ctx) {
        T tmp = v;
        if (!JsonAdapter<T>::Read(in, tmp)) {
            ctx.WrongType("its text form", in);
            return false;
        }
        v = std::move(tmp);
        return true;
    }
};

template <>
struct Codec<bool> {
    static bool Write(Json& out, bool v, Context&) {
        out = v;
        return true;
    }
    static bool Read(const Json& in, bool& v, Context& ctx) {
        if (!in.is_boolean()) {
            ctx.WrongType("a boolean", in);
            return false;
        }
        v = in.get<bool>();
        return true;
    }
};

template <Integer T>
requires(!HasAdapter<T>) struct Codec<T> {
    static bool Write(Json& out, T v, Context&) {
        if constexpr (std::is_signed_v<T>)
            out = static_cast<std::int64_t>(v);
        else
            out = static_cast<std::uint64_t>(v);
        return true;
    }
    static bool Read(const Json& in, T& v, Context& ctx) {
        if (in.is_number_unsigned()) {
            auto u = in.get<std::uint64_t>();
            if (std::in_range<T>(u)) return v = static_cast<T>(u), true;
        } else if (in.is_number_integer()) {
            auto s = in.get<std::int64_t>();
            if (std::in_range<T>(s)) return v = static_cast<T>(s), true;
        } else if (in.is_number_float()) {
            // An integral value written as a float (1.0, 3e2) is still that integer.
            double d = in.get<double>();
            constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
            constexpr double hiExclusive = static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
            if (std::trunc(d) == d && d >= lo && d < hiExclusive) return v = static_cast<T>(d), true;
        }
        ctx.WrongType("an integer in range", in);
        return false;
    }
};

template <std::floating_point T>
requires(!HasAdapter<T>) struct Codec<T> {
    static bool Write(Json& out, T v, Context& ctx) {
        if (!std::isfinite(v)) {
            ctx.Unwritable(std::isnan(v) ? "NaN" : "infinite");
            return false;
        }
        if constexpr (std::is_same_v<T, float>) {
            // The double nearest to the float's shortest text prints as that text.
            char buf[32];
            auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
            double d = 0;
            std::from_chars(buf, end, d);
            out = d;
        } else {
            out = static_cast<double>(v);
        }
        return true;
    }
    // Magnitudes below this round to a finite T: the largest T plus half its last step.
    static constexpr double RoundsBelow() {
        constexpr double max = static_cast<double>(std::numeric_limits<T>::max());
        if constexpr (std::is_same_v<T, float>)
            return max + 0x1p103;
        else
            return std::numeric_limits<double>::infinity();
    }
    static bool Read(const Json& in, T& v, Context& ctx) {
        if (in.is_number()) {
            double d = in.get<double>();
            if (std::fabs(d) < RoundsBelow()) {
                v = static_cast<T>(d);
                return true;
            }
        }
        ctx.WrongType("a number", in);
        return false;
    }
};

template <class T>
requires std::is_enum_v<T> &&(!HasAdapter<T>)struct Codec<T> {
    using U = std::underlying_type_t<T>;
    static bool Write(Json& out, T v, Context& ctx) { return Codec<U>::Write(out, static_cast<U>(v), ctx); }
    static bool Read(const Json& in, T& v, Context& ctx) {
        U u{};
        if (!Codec<U>::Read(in, u, ctx)) return false;
        v = static_cast<T>(u);
        return true;
    }
};

template <>
struct Codec<std::string> {
    static bool Write(Json& out, const std::string& v, Context&) {
        out = v;
        return true;
    }
    static bool Read(const Json& in, std::string& v, Context& ctx) {
        if (!in.is_string()) {
            ctx.WrongType("a string", in);
            return false;
        }
        v = in.get_ref<const std::string&>();
        return true;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static bool Write(Json& out, const std::optional<T>& v, Context& ctx) {
        if (!v) {
            out = nullptr;
            return true;
        }
        return WriteValue(out, *v, ctx);
    }
    static bool Read(const Json& in, std::optional<T>& v, Context& ctx) {
        if (in.is_null()) {
            v.reset();
            return true;
        }
        T tmp{};
        if (!ReadValue(in, tmp, ctx)) return false;
        v = std::move(tmp);
        return true;
    }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    static bool Write(Json& out, const std::shared_ptr<T>& v, Context& ctx) {
        if (!v) {
            out = nullptr;
            return true;
        }
        return WriteValue(out, *v, ctx);
    }
    static bool Read(const Json& in, std::shared_ptr<T>& v, Context& ctx) {
        if (in.is_null()) {
            v.reset();
            return true;
        }
        auto fresh = std::make_shared<T>();
        if (!ReadValue(in, *fresh, ctx)) return false;
        v = std::move(fresh);
        return true;
    }
};

template <class T, class A>
struct Codec<std::vector<T, A>> {
    static bool Write(Json& out, const std::vector<T, A>& v, Context& ctx) {
        out = Json::array();
        size_t i = 0;
        for (const T& e : v) {
            Scope s(ctx, i++);
            Json item;
            if (!WriteValue(item, e, ctx)) return false;
            out.push_back(std::move(item));
        }
        return true;
    }
    static bool Read(const Json& in, std::vector<T, A>& v, Context& ctx) {
        if (!in.is_array()) {
            ctx.WrongType("an array", in);
            return false;
        }
        std::vector<T, A> tmp;
        tmp.reserve(in.size());
        for (size_t i = 0; i < in.size(); ++i) {
            Scope s(ctx, i);
            T e{};
            if (!ReadValue(in[i], e, ctx)) return false;
            tmp.push_back(std::move(e));
        }
        v = std::move(tmp);
        return true;
    }
};

// A fixed-size array travels as a JSON array of exactly that many elements.
template <class T, size_t N>
struct Codec<std::array<T, N>> {
    static bool Write(Json& out, const std::array<T, N>& v, Context& ctx) {
        out = Json::array();
        for (size_t i = 0; i < N; ++i) {
            Scope s(ctx, i);
            Json item;
            if (!WriteValue(item, v[i], ctx)) return false;
            out.push_back(std::move(item));
        }
        return true;
    }
    static bool Read(const Json& in, std::array<T, N>& v, Context& ctx) {
        if (!in.is_array() || in.size() != N) {
            ctx.WrongType("an array of its fixed length", in);
            return false;
        }
        std::array<T, N> tmp = v;
        for (size_t i = 0; i < N; ++i) {
            Scope s(ctx, i);
            if (!ReadValue(in[i], tmp[i], ctx)) return false;
        }
        v = std::move(tmp);
        return true;
    }
};

// Map keys: strings as they are, integers as decimal text.
template <class K>
struct MapKey;
template <>
struct MapKey<std::string> {
    static std::string Text(const std::string& k) { return k; }
    static bool Parse(const std::string& text, std::string& k) {
        k = text;
        return true;
    }
};
template <Integer K>
struct MapKey<K> {
    static std::string Text(K k) { return std::to_string(k); }
    static bool Parse(const std::string& text, K& k) {
        const char* end = text.data() + text.size();
        auto [p, ec] = std::from_chars(text.data(), end, k);
        return ec == std::errc() && p == end && !text.empty();
    }
};

template <class M>
struct MapCodec {
    using K = typename M::key_type;
    using V = typename M::mapped_type;
    static bool Write(Json& out, const M& m, Context& ctx) {
        out = Json::object();
        for (const auto& [k, value] : m) {
            std::string key = MapKey<K>::Text(k);
            Scope s(ctx, std::string_view(key));
            if (!WriteValue(out[key], value, ctx)) return false;
        }
        return true;
    }
    static bool Read(const Json& in, M& m, Context& ctx) {
        if (!in.is_object()) {
            ctx.WrongType("an object", in);
            return false;
        }
        M tmp;
        for (auto it = in.begin(); it != in.end(); ++it) {
            Scope s(ctx, std::string_view(it.key()));
            K key{};
            if (!MapKey<K>::Parse(it.key(), key)) {
                ctx.WrongType("a decimal integer key", it.value());
                return false;
            }
            V value{};
            if (!ReadValue(it.value(), value, ctx)) return false;
            tmp.insert_or_assign(std::move(key), std::move(value));
        }
        m = std::move(tmp);
        return true;
    }
};

template <class K, class V, class C, class A>
struct Codec<std::map<K, V, C, A>> : MapCodec<std::map<K, V, C, A>> {};
template <class K, class V, class H, class E, class A>
struct Codec<std::unordered_map<K, V, H, E, A>> : MapCodec<std::unordered_map<K, V, H, E, A>> {};
template <class K, class V>
struct Codec<OrderedMap<K, V>> : MapCodec<OrderedMap<K, V>> {};

template <class T>
requires Reflected<T> &&(!HasAdapter<T>)struct Codec<T> {
    static bool Write(Json& out, const T& v, Context& ctx) {
        out = Json::object();
        bool ok = true;
        v.VisitFields([&](const char* key, const auto& member) {
            if (!ok) return;
            Scope s(ctx, std::string_view(key));
            ok = WriteValue(out[key], member, ctx);
        });
        if (!ok) return false;
        if constexpr (KeepsUnknown<T>) {
            for (const auto& [key, value] : v.JsonUnknownMembers().members().items())
                if (!out.contains(key)) out[key] = value;
        }
        return true;
    }
    static bool Read(const Json& in, T& v, Context& ctx) {
        if (!in.is_object()) {
            ctx.WrongType("an object", in);
            return false;
        }
        [[maybe_unused]] std::vector<std::string_view> declared;
        v.VisitFields([&](const char* key, auto& member) {
            using M = std::remove_cvref_t<decltype(member)>;
            if constexpr (KeepsUnknown<T>) declared.push_back(key);
            auto it = in.find(key);
            if (it == in.end()) return;
            if (it->is_null() && !IsNullable<M>::value) return;
            Scope s(ctx, std::string_view(key));
            ReadValue(*it, member, ctx);  // a wrong type leaves the member as it was
        });
        if constexpr (KeepsUnknown<T>) {
            Json& extra = v.JsonUnknownMembers().members();
            for (auto it = in.begin(); it != in.end(); ++it) {
                bool known = false;
                for (std::string_view d : declared) known = known || d == it.key();
                if (!known) extra[it.key()] = it.value();
            }
        }
        return true;
    }
};

}  // namespace json_detail

namespace json {

// The JSON value of `value`. A value that cannot be written (NaN, infinity) gives null and a
// failure naming its key, in `result` or, when `result` is null, as a logged error.
template <class T>
nlohmann::ordered_json Write(const T& value, JsonResult* result = nullptr) {
    json_detail::Context ctx;
    nlohmann::ordered_json out;
    bool ok = json_detail::WriteValue(out, value, ctx);
    if (!ok) {
        out = nullptr;
        if (!result) Debug::LogError(ctx.message);
    }
    if (result) *result = ok ? JsonResult::Ok() : JsonResult::Fail(ctx.message);
    return out;
}

// Reads `in` into `out`. Fails, leaving `out` as it was, only when the whole value has the
// wrong kind (an array for a struct); wrong fields inside are warnings prefixed by `source`.
template <class T>
JsonResult Read(const nlohmann::ordered_json& in, T& out, std::string_view source = {}) {
    json_detail::Context ctx;
    ctx.source = source;
    if (!json_detail::ReadValue(in, out, ctx)) return JsonResult::Fail(ctx.message);
    JsonResult result;
    result.warnings = ctx.warnings;
    return result;
}

}  // namespace json

// The JSON text of `value` in `out`; on failure `out` is empty and the result names the key.
template <class T>
JsonResult ToJson(const T& value, std::string& out, JsonWriteOptions options = {}) {
    JsonResult result;
    nlohmann::ordered_json j = json::Write(value, &result);
    out = result ? DumpJson(j, options) : std::string();
    return result;
}

// The JSON text of `value`, or an empty text with a logged error when it cannot be written.
template <class T>
std::string ToJson(const T& value, JsonWriteOptions options = {}) {
    std::string out;
    if (JsonResult r = ToJson(value, out, options); !r) Debug::LogError(r.error);
    return out;
}

template <class T>
JsonResult FromJson(std::string_view text, T& out, std::string_view source = {}) {
    nlohmann::ordered_json j;
    if (JsonResult r = ParseJson(text, j); !r) return r;
    return json::Read(j, out, source);
}

template <class T>
std::shared_ptr<T> ParseJsonAsset(std::string_view text, std::string_view source) {
    auto asset = std::make_shared<T>();
    if (JsonResult r = FromJson(text, *asset, source); !r) {
        Debug::LogError(std::string(source) + ": " + r.error);
        return nullptr;
    }
    return asset;
}

}  // namespace engine
