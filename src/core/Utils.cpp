// The members of Utils that need nothing above the core subsystem, so programs of core alone
// (the big-number tests and benchmark) link them; the rest is in UtilsGame.cpp.
#include "core/Utils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/base/NetFormat.h"
#include "engine/base/Random.h"
#include "engine/base/Utf16.h"
#include "engine/net/Crypto.h"

namespace {

const char* NumberFormat(int decimalPoint) {
    switch (decimalPoint) {
        case 0:
            return "0";
        case 2:
            return "0.##";
        case 3:
            return "0.###";
        case 4:
            return "0.####";
        default:
            return "0.#";
    }
}

}  // namespace

std::string Utils::GetNumberString(const BigNumber& number, int decimalPoint,
                                   std::span<const std::string> moneyUnit) {
    const char* format = NumberFormat(decimalPoint);
    // Below a thousand the number is written out in full, without a unit.
    if (number.Digits < 3)
        return engine::NetFormat::Custom(number.Number * BigNumber::Pow10(number.Digits), format);
    // One unit stands for three powers of ten, and the remainder stays in the figure. Number 1.5
    // with Digits 7 gives k = 2 and 1.5 × 10 = 15, followed by moneyUnit[1].
    int k = number.Digits / 3;
    std::string text = engine::NetFormat::Custom(number.Number * BigNumber::Pow10(number.Digits % 3), format);
    if (static_cast<size_t>(k) <= moneyUnit.size())
        text += moneyUnit[k - 1];
    else
        text += "$" + std::to_string(k - 1);
    return text;
}

std::string Utils::GetNickName(const std::string& name) {
    if (name.empty()) return "";
    // Lengths count UTF-16 units. A name of 15 stays whole; one of 16 or more keeps 12 and gains
    // three dots, so the result is at most 15 units long.
    if (engine::utf16::Length(name) > 15) return engine::utf16::Substring(name, 0, 12) + "...";
    return name;
}

// Solves for the point a + ab × t with cross products. t is not limited to 0..1, so the lines
// through the points are meant, not just the segments. For (0,0)-(2,2) and (0,2)-(2,0) the
// denominator is -8 and t is -4 / -8 = 0.5, which gives (1,1).
engine::Vector2 Utils::GetPointOfIntersection(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c,
                                              engine::Vector2 d) {
    engine::Vector2 ab = b - a;
    engine::Vector2 cd = d - c;
    float denominator = ab.x * cd.y - ab.y * cd.x;
    // Parallel lines, or two equal points, answer (0,0), which a caller can't tell from a real
    // crossing at the origin.
    if (denominator == 0) return {0, 0};
    engine::Vector2 ac = c - a;
    float t = (ac.x * cd.y - ac.y * cd.x) / denominator;
    return a + ab * t;
}

// ---- time ----

int64_t Utils::ConvertDateTimeToLong(engine::DateTime time) {
    // The epoch is shifted to device-local time because `time` is taken as local too.
    engine::DateTime start = engine::DateTime(1970, 1, 1, engine::DateTimeKind::Utc).ToLocalTime();
    return (time - start).Ticks() / engine::TimeSpan::TicksPerSecond;
}

double Utils::ConvertDateToMilSecond(engine::DateTime time) {
    engine::DateTime start = engine::DateTime(1970, 1, 1, engine::DateTimeKind::Utc).ToLocalTime();
    // The division is done on integers before the cast, so the result holds whole milliseconds.
    return static_cast<double>((time - start).Ticks() / engine::TimeSpan::TicksPerMillisecond);
}

int64_t Utils::GetTimeStamp(engine::DateTime time, bool isTenDigit) {
    // Any kind other than Utc is converted first, so the difference is taken between two UTC
    // times.
    engine::DateTime utc = time.Kind() == engine::DateTimeKind::Utc ? time : time.ToUniversalTime();
    int64_t ticks = (utc - engine::DateTime(1970, 1, 1, engine::DateTimeKind::Utc)).Ticks();
    return ticks / (isTenDigit ? engine::TimeSpan::TicksPerSecond : engine::TimeSpan::TicksPerMillisecond);
}

// ---- texts and parsing ----

std::vector<std::string> Utils::GetArrayFromCsv_String(const std::string& text) {
    std::vector<std::string> items;
    size_t start = 0;
    // Splits on spaces; runs of them yield no empty items. The last item sets start to size + 1,
    // which ends the loop, and an empty text gives an empty list.
    while (start <= text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        std::string item = text.substr(start, end - start);
        item.erase(std::remove(item.begin(), item.end(), '\r'), item.end());
        // An item of carriage returns alone is not empty before they go, as the split sees it.
        if (end > start) items.push_back(std::move(item));
        start = end + 1;
    }
    return items;
}

// One bad item rejects the whole list, as does a number outside int such as 3000000000. An empty
// text is no failure: it gives an empty list.
std::optional<std::vector<int>> Utils::GetArrayFromCsv_Int(const std::string& text) {
    std::vector<int> values;
    for (const std::string& item : GetArrayFromCsv_String(text)) {
        int64_t v = 0;
        if (!engine::NetFormat::TryParseInt(item, v) || !std::in_range<int>(v)) return std::nullopt;
        values.push_back(static_cast<int>(v));
    }
    return values;
}

std::optional<std::vector<double>> Utils::GetArrayFromCsv_Double(const std::string& text) {
    std::vector<double> values;
    for (const std::string& item : GetArrayFromCsv_String(text)) {
        double v = 0;
        if (!engine::NetFormat::TryParseDouble(item, v)) return std::nullopt;
        values.push_back(v);
    }
    return values;
}

std::string Utils::Vector3ToString(engine::Vector3 v) {
    using engine::NetFormat;
    return NetFormat::ShortestFloat(v.x) + "," + NetFormat::ShortestFloat(v.y) + "," +
           NetFormat::ShortestFloat(v.z);
}

std::string Utils::Vector2ToString(engine::Vector2 v) {
    return engine::NetFormat::ShortestFloat(v.x) + "," + engine::NetFormat::ShortestFloat(v.y);
}

namespace {

// The first `count` comma-separated parts as floats; none when one is missing or no number.
std::optional<std::array<float, 3>> Floats(const std::string& text, size_t count) {
    // With a count of 2 the third value stays 0 and is not read. Parts beyond count are ignored.
    std::array<float, 3> values{};
    size_t start = 0;
    for (size_t k = 0; k < count; ++k) {
        // After the last part start is size + 1, so asking for another part fails here: "1,2" has
        // no third. A trailing comma leaves start equal to size and hands the parser an empty
        // part.
        if (start > text.size()) return std::nullopt;
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        double v = 0;
        if (!engine::NetFormat::TryParseDouble(std::string_view(text).substr(start, end - start), v))
            return std::nullopt;
        // A finite number past the float range overflows, as the float parser has it (and its
        // conversion would be undefined).
        if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
        values[k] = static_cast<float>(v);
        start = end + 1;
    }
    return values;
}

}  // namespace

std::optional<engine::Vector3> Utils::StringToVector3(const std::string& text) {
    auto v = Floats(text, 3);
    if (!v) return std::nullopt;
    return engine::Vector3{(*v)[0], (*v)[1], (*v)[2]};
}

std::optional<engine::Vector2> Utils::StringToVector2(const std::string& text) {
    auto v = Floats(text, 2);
    if (!v) return std::nullopt;
    return engine::Vector2{(*v)[0], (*v)[1]};
}

std::string Utils::ConvertVerticalText(const std::string& content) {
    size_t length = engine::utf16::Length(content);
    if (length <= 1) return content;
    std::string text;
    for (size_t i = 0; i < length; ++i) {
        // The break goes before each character but the first, so "abc" becomes three lines with no
        // break at the end.
        if (i > 0) text += '\n';
        text += engine::utf16::Substring(content, i, 1);
    }
    return text;
}

// Cuts digits off towards zero instead of rounding: 2.79 with one digit goes 27.9, 27, 2.7, and
// -2.79 gives -2.7. value × scale must fit in an int.
float Utils::KeepDigit(float value, int digit) {
    auto scale = static_cast<float>(std::pow(10.0f, static_cast<float>(digit)));
    return static_cast<float>(static_cast<int>(value * scale)) / scale;
}

// ---- images and bytes ----

std::string Utils::Bytes2Base64String(const std::string& bytes) {
    return engine::Crypto::Base64Encode(bytes);
}

std::optional<std::string> Utils::Base64String2Bytes(const std::string& text) {
    return engine::Crypto::Base64Decode(text);
}

// ---- random pick ----

int Utils::RandomByWeight(std::span<const int> weights) {
    int total = 0;
    for (int w : weights) total += w;
    // Without a positive total there is nothing to choose from, and no random number is drawn.
    if (weights.empty() || total <= 0) return -1;
    auto r = static_cast<int>(std::floor(engine::Random::value() * static_cast<float>(total)));
    int sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        // The first running sum above r wins, so an index is hit in proportion to its weight. For
        // weights 1, 3, 6 a random value of 0.35 gives r = 3; the sums 1 and 4 lead to index 1. As
        // the comparison is strict, a weight of 0 is not picked.
        if (sum > r) return static_cast<int>(i);
    }
    return -1;
}
