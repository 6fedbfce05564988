// Reading and writing reflected structs (Reflect.h field lists) as JSON texts, straight
// between text and fields, or as nlohmann::ordered_json documents. Heavy: include it only from
// .cpp files that (de)serialize.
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
#include "engine/base/JsonText.h"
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

    // Records a value of the wrong type (`got` names its kind); logged as a warning unless it is
    // the whole value.
    void WrongType(const char* expected, const char* got);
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

// The codecs read from a source and write to a sink, each either a document or a text, with
// the same calls. A source's read takes exactly one value, also when it fails.

// A value of a document.
class DocIn {
public:
    explicit DocIn(const Json& value) : value_(&value) {}

    JsonKind Kind() const {
        switch (value_->type()) {
            case Json::value_t::null:
                return JsonKind::Null;
            case Json::value_t::boolean:
                return JsonKind::Boolean;
            case Json::value_t::number_integer:
            case Json::value_t::number_unsigned:
            case Json::value_t::number_float:
                return JsonKind::Number;
            case Json::value_t::string:
                return JsonKind::String;
            case Json::value_t::array:
                return JsonKind::Array;
            case Json::value_t::object:
                return JsonKind::Object;
            default:
                return JsonKind::Other;
        }
    }
    const char* TypeName() const { return value_->type_name(); }
    void Skip() {}
    bool Bool() { return value_->get<bool>(); }
    JsonNumber Number() {
        JsonNumber n;
        if (value_->is_number_unsigned()) {
            n.u = value_->get<std::uint64_t>();
        } else if (value_->is_number_integer()) {
            n.type = JsonNumber::Type::Integer;
            n.i = value_->get<std::int64_t>();
        } else {
            n.type = JsonNumber::Type::Float;
            n.d = value_->get<double>();
        }
        return n;
    }
    void String(std::string& out) { out = value_->get_ref<const std::string&>(); }
    size_t SizeHint() const { return value_->size(); }
    size_t CountElements() const { return value_->size(); }
    // f(DocIn& element, size_t index) -> bool; false stops.
    template <class F>
    void Elements(F&& f) {
        for (size_t i = 0; i < value_->size(); ++i) {
            DocIn element((*value_)[i]);
            if (!f(element, i)) return;
        }
    }
    // f(std::string_view key, DocIn& value) -> bool; false stops.
    template <class F>
    void Members(F&& f) {
        for (auto it = value_->begin(); it != value_->end(); ++it) {
            DocIn member(it.value());
            if (!f(std::string_view(it.key()), member)) return;
        }
    }
    template <class F>
    decltype(auto) WithDocument(F&& f) {
        return f(*value_);
    }
    void Document(Json& out) { out = *value_; }

private:
    const Json* value_;
};

// The next value of a checked text.
class TextIn {
public:
    explicit TextIn(JsonTextReader& reader) : r_(reader) {}

    JsonKind Kind() { return r_.Peek(); }
    const char* TypeName() { return JsonKindName(r_.Peek()); }
    void Skip() { r_.Skip(); }
    bool Bool() { return r_.Bool(); }
    JsonNumber Number() { return r_.Number(); }
    void String(std::string& out) { r_.String(out); }
    size_t SizeHint() const { return 0; }
    size_t CountElements() { return r_.CountElements(); }
    template <class F>
    void Elements(F&& f) {
        r_.Enter();
        for (size_t i = 0; r_.More(); ++i) {
            if (f(*this, i)) continue;
            while (r_.More()) r_.Skip();
            return;
        }
    }
    template <class F>
    void Members(F&& f) {
        std::string scratch;  // an escaped key; one per level, as keys name the path below
        r_.Enter();
        while (r_.More()) {
            if (f(r_.Key(scratch), *this)) continue;
            while (r_.More()) {
                r_.Key(scratch);
                r_.Skip();
            }
            return;
        }
    }
    template <class F>
    decltype(auto) WithDocument(F&& f) {
        Json value;
        r_.Document(value);
        return f(static_cast<const Json&>(value));
    }
    void Document(Json& out) { r_.Document(out); }

private:
    JsonTextReader& r_;
};

// Builds a document.
class DocOut {
public:
    explicit DocOut(Json& root) : root_(root) {}

    void Null() { Place() = nullptr; }
    void Bool(bool v) { Place() = v; }
    void Int(std::int64_t v) { Place() = v; }
    void UInt(std::uint64_t v) { Place() = v; }
    void Double(double v) { Place() = v; }
    void String(std::string_view v) { Place() = std::string(v); }
    void BeginArray() { Open(Json::array()); }
    void EndArray() { open_.pop_back(); }
    void BeginObject() { Open(Json::object()); }
    void Key(std::string_view key) { key_.assign(key); }
    void EndObject() { open_.pop_back(); }
    void Document(const Json& value) { Place() = value; }

private:
    // Where the next value goes. A container moves only its own elements when it grows, and
    // those are closed by then, so the open ones stay put.
    Json& Place() {
        if (open_.empty()) return root_;
        Json& parent = *open_.back();
        if (parent.is_array()) return parent.emplace_back();
        return parent[key_];
    }
    void Open(Json value) {
        Json& slot = Place();
        slot = std::move(value);
        open_.push_back(&slot);
    }

    Json& root_;
    std::vector<Json*> open_;
    std::string key_;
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

template <class T, class Out>
bool WriteValue(Out& out, const T& value, Context& ctx) {
    return Codec<T>::Write(out, value, ctx);
}
template <class T, class In>
bool ReadValue(In& in, T& value, Context& ctx) {
    return Codec<T>::Read(in, value, ctx);
}

// A value of the wrong kind: recorded and passed over.
template <class In>
bool Mismatch(In& in, Context& ctx, const char* expected) {
    ctx.WrongType(expected, in.TypeName());
    in.Skip();
    return false;
}

template <class T>
requires HasAdapter<T>
struct Codec<T> {
    template <class Out>
    static bool Write(Out& out, const T& v, Context&) {
        Json value;
        JsonAdapter<T>::Write(value, v);
        out.Document(value);
        return true;
    }
    template <class In>
    static bool Read(In& in, T& v, Context& ctx) {
        return in.WithDocument([&](const Json& value) {
            T tmp = v;
            if (!JsonAdapter<T>::Read(value, tmp)) {
                ctx.WrongType("its text form", value.type_name());
                return false;
            }
            v = std::move(tmp);
            return true;
        });
    }
};

template <>
struct Codec<bool> {
    template <class Out>
    static bool Write(Out& out, bool v, Context&) {
        out.Bool(v);
        return true;
    }
    template <class In>
    static bool Read(In& in, bool& v, Context& ctx) {
        if (in.Kind() != JsonKind::Boolean) return Mismatch(in, ctx, "a boolean");
        v = in.Bool();
        return true;
    }
};

template <Integer T>
requires(!HasAdapter<T>) struct Codec<T> {
    template <class Out>
    static bool Write(Out& out, T v, Context&) {
        if constexpr (std::is_signed_v<T>)
            out.Int(static_cast<std::int64_t>(v));
        else
            out.UInt(static_cast<std::uint64_t>(v));
        return true;
    }
    template <class In>
    static bool Read(In& in, T& v, Context& ctx) {
        constexpr const char* expected = "an integer in range";
        if (in.Kind() != JsonKind::Number) return Mismatch(in, ctx, expected);
        JsonNumber n = in.Number();
        if (n.type == JsonNumber::Type::Unsigned) {
            if (std::in_range<T>(n.u)) return v = static_cast<T>(n.u), true;
        } else if (n.type == JsonNumber::Type::Integer) {
            if (std::in_range<T>(n.i)) return v = static_cast<T>(n.i), true;
        } else {
            // An integral value written as a float (1.0, 3e2) is still that integer.
            constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
            constexpr double hiExclusive = static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
            if (std::trunc(n.d) == n.d && n.d >= lo && n.d < hiExclusive)
                return v = static_cast<T>(n.d), true;
        }
        ctx.WrongType(expected, "number");
        return false;
    }
};

template <std::floating_point T>
requires(!HasAdapter<T>) struct Codec<T> {
    template <class Out>
    static bool Write(Out& out, T v, Context& ctx) {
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
            out.Double(d);
        } else {
            out.Double(static_cast<double>(v));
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
    template <class In>
    static bool Read(In& in, T& v, Context& ctx) {
        if (in.Kind() != JsonKind::Number) return Mismatch(in, ctx, "a number");
        double d = in.Number().AsDouble();
        if (std::fabs(d) < RoundsBelow()) {
            v = static_cast<T>(d);
            return true;
        }
        ctx.WrongType("a number", "number");
        return false;
    }
};

template <class T>
requires std::is_enum_v<T> &&(!HasAdapter<T>)struct Codec<T> {
    using U = std::underlying_type_t<T>;
    template <class Out>
    static bool Write(Out& out, T v, Context& ctx) {
        return Codec<U>::Write(out, static_cast<U>(v), ctx);
    }
    template <class In>
    static bool Read(In& in, T& v, Context& ctx) {
        U u{};
        if (!Codec<U>::Read(in, u, ctx)) return false;
        v = static_cast<T>(u);
        return true;
    }
};

template <>
struct Codec<std::string> {
    template <class Out>
    static bool Write(Out& out, const std::string& v, Context&) {
        out.String(v);
        return true;
    }
    template <class In>
    static bool Read(In& in, std::string& v, Context& ctx) {
        if (in.Kind() != JsonKind::String) return Mismatch(in, ctx, "a string");
        in.String(v);
        return true;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    template <class Out>
    static bool Write(Out& out, const std::optional<T>& v, Context& ctx) {
        if (!v) {
            out.Null();
            return true;
        }
        return WriteValue(out, *v, ctx);
    }
    template <class In>
    static bool Read(In& in, std::optional<T>& v, Context& ctx) {
        if (in.Kind() == JsonKind::Null) {
            in.Skip();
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
    template <class Out>
    static bool Write(Out& out, const std::shared_ptr<T>& v, Context& ctx) {
        if (!v) {
            out.Null();
            return true;
        }
        return WriteValue(out, *v, ctx);
    }
    template <class In>
    static bool Read(In& in, std::shared_ptr<T>& v, Context& ctx) {
        if (in.Kind() == JsonKind::Null) {
            in.Skip();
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
    template <class Out>
    static bool Write(Out& out, const std::vector<T, A>& v, Context& ctx) {
        out.BeginArray();
        size_t i = 0;
        for (const T& e : v) {
            Scope s(ctx, i++);
            if (!WriteValue(out, e, ctx)) return false;
        }
        out.EndArray();
        return true;
    }
    template <class In>
    static bool Read(In& in, std::vector<T, A>& v, Context& ctx) {
        if (in.Kind() != JsonKind::Array) return Mismatch(in, ctx, "an array");
        std::vector<T, A> tmp;
        tmp.reserve(in.SizeHint());
        bool ok = true;
        in.Elements([&](auto& element, size_t i) {
            Scope s(ctx, i);
            T e{};
            if (!ReadValue(element, e, ctx)) return ok = false;
            tmp.push_back(std::move(e));
            return true;
        });
        if (!ok) return false;
        v = std::move(tmp);
        return true;
    }
};

// A fixed-size array travels as a JSON array of exactly that many elements.
template <class T, size_t N>
struct Codec<std::array<T, N>> {
    template <class Out>
    static bool Write(Out& out, const std::array<T, N>& v, Context& ctx) {
        out.BeginArray();
        for (size_t i = 0; i < N; ++i) {
            Scope s(ctx, i);
            if (!WriteValue(out, v[i], ctx)) return false;
        }
        out.EndArray();
        return true;
    }
    template <class In>
    static bool Read(In& in, std::array<T, N>& v, Context& ctx) {
        if (in.Kind() != JsonKind::Array || in.CountElements() != N)
            return Mismatch(in, ctx, "an array of its fixed length");
        std::array<T, N> tmp = v;
        bool ok = true;
        in.Elements([&](auto& element, size_t i) {
            Scope s(ctx, i);
            return ok = ReadValue(element, tmp[i], ctx);
        });
        if (!ok) return false;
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
    static bool Parse(std::string_view text, std::string& k) {
        k = text;
        return true;
    }
};
template <Integer K>
struct MapKey<K> {
    static std::string Text(K k) { return std::to_string(k); }
    static bool Parse(std::string_view text, K& k) {
        const char* end = text.data() + text.size();
        auto [p, ec] = std::from_chars(text.data(), end, k);
        return ec == std::errc() && p == end && !text.empty();
    }
};

template <class M>
struct MapCodec {
    using K = typename M::key_type;
    using V = typename M::mapped_type;
    template <class Out>
    static bool Write(Out& out, const M& m, Context& ctx) {
        out.BeginObject();
        for (const auto& [k, value] : m) {
            std::string key = MapKey<K>::Text(k);
            Scope s(ctx, std::string_view(key));
            out.Key(key);
            if (!WriteValue(out, value, ctx)) return false;
        }
        out.EndObject();
        return true;
    }
    template <class In>
    static bool Read(In& in, M& m, Context& ctx) {
        if (in.Kind() != JsonKind::Object) return Mismatch(in, ctx, "an object");
        M tmp;
        bool ok = true;
        in.Members([&](std::string_view text, auto& member) {
            Scope s(ctx, text);
            K key{};
            if (!MapKey<K>::Parse(text, key)) return ok = Mismatch(member, ctx, "a decimal integer key");
            V value{};
            if (!ReadValue(member, value, ctx)) return ok = false;
            tmp.insert_or_assign(std::move(key), std::move(value));
            return true;
        });
        if (!ok) return false;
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

inline bool SameKey(const char* declared, std::string_view key) {
    return std::char_traits<char>::length(declared) == key.size() &&
           std::char_traits<char>::compare(declared, key.data(), key.size()) == 0;
}

template <class T>
requires Reflected<T> &&(!HasAdapter<T>)struct Codec<T> {
    template <class Out>
    static bool Write(Out& out, const T& v, Context& ctx) {
        out.BeginObject();
        bool ok = true;
        [[maybe_unused]] std::vector<std::string_view> written;
        v.VisitFields([&](const char* key, const auto& member) {
            if (!ok) return;
            Scope s(ctx, std::string_view(key));
            out.Key(key);
            ok = WriteValue(out, member, ctx);
            if constexpr (KeepsUnknown<T>) written.push_back(key);
        });
        if (!ok) return false;
        if constexpr (KeepsUnknown<T>) {
            for (const auto& [key, value] : v.JsonUnknownMembers().members().items()) {
                bool declared = false;
                for (std::string_view w : written) declared = declared || w == key;
                if (declared) continue;
                out.Key(key);
                out.Document(value);
            }
        }
        out.EndObject();
        return true;
    }
    // Members in the order of the text; a declared one is read into its field, a null on a
    // field that cannot be null is passed over.
    template <class In>
    static bool Read(In& in, T& v, Context& ctx) {
        if (in.Kind() != JsonKind::Object) return Mismatch(in, ctx, "an object");
        size_t expected = 0;  // texts mostly keep the declared order: try the next field first
        in.Members([&](std::string_view key, auto& member) {
            bool found = false;
            for (int pass = 0; pass < 2 && !found; ++pass) {
                size_t index = 0;
                v.VisitFields([&](const char* name, auto& field) {
                    const size_t at = index++;
                    if (found || (pass == 0 && at != expected) || !SameKey(name, key)) return;
                    found = true;
                    expected = at + 1;
                    using M = std::remove_cvref_t<decltype(field)>;
                    if (!IsNullable<M>::value && member.Kind() == JsonKind::Null) return member.Skip();
                    Scope s(ctx, std::string_view(name));
                    ReadValue(member, field, ctx);  // a wrong type leaves the field as it was
                });
            }
            if (!found) {
                if constexpr (KeepsUnknown<T>)
                    member.Document(v.JsonUnknownMembers().members()[std::string(key)]);
                else
                    member.Skip();
            }
            return true;
        });
        return true;
    }
};

template <class T, class In>
JsonResult ReadResult(In& in, T& out, std::string_view source) {
    Context ctx;
    ctx.source = source;
    if (!ReadValue(in, out, ctx)) return JsonResult::Fail(ctx.message);
    JsonResult result;
    result.warnings = ctx.warnings;
    return result;
}

// The error result of a text the reader refused, worded by the document's parser.
JsonResult SyntaxError(std::string_view text);

}  // namespace json_detail

namespace json {

// The JSON value of `value`. A value that cannot be written (NaN, infinity) gives null and a
// failure naming its key, in `result` or, when `result` is null, as a logged error.
template <class T>
nlohmann::ordered_json Write(const T& value, JsonResult* result = nullptr) {
    json_detail::Context ctx;
    nlohmann::ordered_json out;
    json_detail::DocOut sink(out);
    bool ok = json_detail::WriteValue(sink, value, ctx);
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
    json_detail::DocIn doc(in);
    return json_detail::ReadResult(doc, out, source);
}

}  // namespace json

// The JSON text of `value` in `out`, written as it goes; on failure `out` is empty and the
// result names the key.
template <class T>
JsonResult ToJson(const T& value, std::string& out, JsonWriteOptions options = {}) {
    json_detail::Context ctx;
    out.clear();
    json_detail::JsonTextWriter sink(out, options);
    if (json_detail::WriteValue(sink, value, ctx)) return JsonResult::Ok();
    out.clear();
    return JsonResult::Fail(ctx.message);
}

// The JSON text of `value`, or an empty text with a logged error when it cannot be written.
template <class T>
std::string ToJson(const T& value, JsonWriteOptions options = {}) {
    std::string out;
    if (JsonResult r = ToJson(value, out, options); !r) Debug::LogError(r.error);
    return out;
}

// Reads the text straight into `out`, without a document; a malformed text fails first,
// leaving `out` as it was.
template <class T>
JsonResult FromJson(std::string_view text, T& out, std::string_view source = {}) {
    json_detail::JsonTextReader reader(text);
    if (!reader.Check()) return json_detail::SyntaxError(text);
    json_detail::TextIn in(reader);
    return json_detail::ReadResult(in, out, source);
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
