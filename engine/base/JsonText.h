// JSON text read and written in place, without building a document: the reader walks a text
// that Check() has accepted, the writer appends to a string. The reflection (JsonReflect.h)
// drives both; they accept and write exactly what ParseJson and DumpJson do.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

namespace engine::json_detail {

// Other: what only a document can hold (binary values).
enum class JsonKind : std::uint8_t { Null, Boolean, Number, String, Array, Object, Other };

// A number as the document would hold it: integers that fit 64 bits stay integers.
struct JsonNumber {
    enum class Type : std::uint8_t { Unsigned, Integer, Float };
    Type type = Type::Unsigned;
    std::uint64_t u = 0;
    std::int64_t i = 0;
    double d = 0;

    double AsDouble() const {
        return type == Type::Float     ? d
               : type == Type::Integer ? static_cast<double>(i)
                                       : static_cast<double>(u);
    }
};

// The document's name of a kind ("number", "object"), for messages.
const char* JsonKindName(JsonKind kind);

class JsonTextReader {
public:
    explicit JsonTextReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    // Whether the text is one JSON value as ParseJson accepts it (a leading byte order mark,
    // strict grammar, well-formed UTF-8, finite numbers). The other calls are only for a text
    // that passed; the reader then stands at that value.
    bool Check();

    JsonKind Peek() {
        SkipSpace();
        switch (p_ < end_ ? *p_ : 'n') {
            case '{':
                return JsonKind::Object;
            case '[':
                return JsonKind::Array;
            case '"':
                return JsonKind::String;
            case 't':
            case 'f':
                return JsonKind::Boolean;
            case 'n':
                return JsonKind::Null;
            default:
                return JsonKind::Number;
        }
    }
    // Passes over the next value.
    void Skip();
    bool Bool() {
        SkipSpace();
        bool value = *p_ == 't';
        p_ += value ? 4 : 5;
        return value;
    }
    JsonNumber Number();
    void String(std::string& out);
    // Opens the array or object at the reader.
    void Enter() {
        SkipSpace();
        ++p_;
    }
    // Inside a container: false (closing it) at its end, else true with the reader at the next
    // element, or at the next member's key.
    bool More() {
        SkipSpace();
        if (p_ >= end_) return false;
        if (*p_ == ']' || *p_ == '}') {
            ++p_;
            return false;
        }
        if (*p_ == ',') ++p_;
        return true;
    }
    // A member's key and its colon; the view lives until the next read, in the text or `scratch`.
    std::string_view Key(std::string& scratch);
    // The next value's own text, passed over.
    std::string_view Slice();
    // The next value as a document.
    void Document(nlohmann::ordered_json& out);
    // Elements of the array at the reader, which stays where it is.
    size_t CountElements();

private:
    void SkipSpace() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    const char* p_;
    const char* end_;
};

class JsonTextWriter {
public:
    JsonTextWriter(std::string& out, JsonWriteOptions options) : out_(out), options_(options) {}

    void Null() {
        BeforeValue();
        out_ += "null";
    }
    void Bool(bool value) {
        BeforeValue();
        out_ += value ? "true" : "false";
    }
    void Int(std::int64_t value);
    void UInt(std::uint64_t value);
    // Finite only; the document's shortest text ("1.0", "1e-05").
    void Double(double value);
    void String(std::string_view value);
    void BeginArray() { Open('[', true); }
    void EndArray() { Close(']'); }
    void BeginObject() { Open('{', false); }
    void Key(std::string_view key);
    void EndObject() { Close('}'); }
    void Document(const nlohmann::ordered_json& value);

private:
    struct Level {
        bool array;
        bool empty;
    };
    void BeforeValue() {
        if (!levels_.empty() && levels_.back().array) Separate();
    }
    void Separate();
    void Indent(size_t depth);
    void Open(char c, bool array);
    void Close(char c);

    std::string& out_;
    JsonWriteOptions options_;
    std::vector<Level> levels_;
};

}  // namespace engine::json_detail
