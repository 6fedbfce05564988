/*
 * Parses and prints JSON through nlohmann's ordered_json and builds the messages for what goes
 * wrong. ParseJson makes one pass without exceptions and, only if that fails, a second through
 * ErrorSax to learn why. JsonExtra owns its members on the heap through a pointer that stays
 * non-null even after a move, so its methods dereference it unchecked. Context's functions turn
 * the current path into text for values that could not be read or written.
 */
#include "engine/base/Json.h"

#include "engine/base/Debug.h"
#include "engine/base/JsonReflect.h"

namespace engine {

using Json = nlohmann::ordered_json;

JsonExtra::JsonExtra() : members_(std::make_unique<Json>(Json::object())) {}
JsonExtra::~JsonExtra() = default;
JsonExtra::JsonExtra(const JsonExtra& other) : members_(std::make_unique<Json>(*other.members_)) {}
// Starts from an empty object and swaps, so the moved-from side holds that empty object and can
// still be read, copied or filled.
JsonExtra::JsonExtra(JsonExtra&& other) noexcept : JsonExtra() {
    members_.swap(other.members_);
}
JsonExtra& JsonExtra::operator=(const JsonExtra& other) {
    if (this != &other) *members_ = *other.members_;
    return *this;
}
JsonExtra& JsonExtra::operator=(JsonExtra&& other) noexcept {
    // The swap hands the old members to `other` instead of freeing them, and a self-move changes
    // nothing.
    members_.swap(other.members_);
    return *this;
}
bool JsonExtra::operator==(const JsonExtra& other) const {
    return *members_ == *other.members_;
}
bool JsonExtra::empty() const {
    return members_->empty();
}
size_t JsonExtra::size() const {
    return members_->size();
}
void JsonExtra::clear() {
    *members_ = Json::object();
}
Json& JsonExtra::members() {
    return *members_;
}
const Json& JsonExtra::members() const {
    return *members_;
}

namespace {

// Collects the message of a syntax error; the text is parsed again only when it failed.
class ErrorSax : public nlohmann::json_sax<Json> {
public:
    std::string message = "syntax error";

    // These callbacks ignore the values and return true to keep the parser going up to the error;
    // parse_error returns false to stop it.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        // Drop the library's "[json.exception.parse_error.101] " tag.
        std::string_view what = ex.what();
        if (auto close = what.find("] "); what.starts_with("[json.exception") && close != what.npos)
            what.remove_prefix(close + 2);
        message = std::string(what);
        return false;
    }
};

}  // namespace

JsonResult ParseJson(std::string_view text, Json& out) {
    out = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (!out.is_discarded()) return JsonResult::Ok();
    // A failed parse leaves a discarded value, so the caller is given null instead.
    out = nullptr;
    return json_detail::SyntaxError(text);
}

std::string DumpJson(const Json& value, JsonWriteOptions options) {
    std::string text =
        value.dump(options.pretty ? 2 : -1, ' ', options.asciiOnly, Json::error_handler_t::replace);
    if (options.netExponent) {
        // Outside strings an 'e' after a digit is a number's exponent ("true" and "false" have
        // theirs after a letter).
        bool inString = false;
        for (size_t i = 0; i < text.size(); ++i) {
            char c = text[i];
            if (inString) {
                // The character after a backslash is skipped, so an escaped quote does not end the
                // string early and an e in quoted text such as "1e5" stays lower-case.
                if (c == '\\')
                    ++i;
                else if (c == '"')
                    inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == 'e' && i > 0 && text[i - 1] >= '0' && text[i - 1] <= '9') {
                text[i] = 'E';
            }
        }
    }
    return text;
}

namespace json_detail {

// Dots go before keys only, and not at the start: key items, index 2, key id give items[2].id,
// while a path that begins with an index gives [0].id.
std::string Context::PathText() const {
    std::string text;
    for (const Segment& s : path_) {
        if (s.isIndex) {
            text += '[';
            text += std::to_string(s.index);
            text += ']';
        } else {
            if (!text.empty()) text += '.';
            text += s.key;
        }
    }
    return text;
}

JsonResult SyntaxError(std::string_view text) {
    ErrorSax sax;
    Json::sax_parse(text.begin(), text.end(), &sax);
    return JsonResult::Fail("malformed JSON: " + sax.message);
}

void Context::WrongType(const char* expected, const char* got) {
    std::string what = std::string("expected ") + expected + ", got " + got;
    // A mismatch at the top only sets `message`, with no warning counted or logged; a nested one
    // names its path, is counted and is logged at once. Each new mismatch overwrites `message`,
    // while `warnings` adds up.
    if (AtTop()) {
        message = what;
        return;
    }
    message = "\"" + PathText() + "\" has the wrong type (" + what + ")";
    ++warnings;
    std::string line = source.empty() ? std::string("JSON: ") : std::string(source) + ": ";
    Debug::LogWarning(line + message + "; kept as it was");
}

// Only sets `message`, replacing an earlier one; unlike a nested WrongType it neither logs nor
// counts.
void Context::Unwritable(const char* why) {
    message = AtTop() ? std::string("value is ") + why : "\"" + PathText() + "\" is " + why;
    message += "; not written as JSON";
}

}  // namespace json_detail
}  // namespace engine
