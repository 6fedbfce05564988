// The game's level-filtered log: any number of values joined into one line behind the local
// time, written to the engine's log as information, warning or error. The level test comes
// before the line is built, so a filtered call costs no formatting. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/EnumExtension.h"
#include "core/MyExtensions.h"
#include "engine/base/Debug.h"

namespace Fennick {

// The log levels; each lets through what is at or above it (None and Normal let everything through).
struct LogLevel {
    static constexpr int None = 0;
    static constexpr int Normal = 1;
    static constexpr int Waring = 2;
    static constexpr int Error = 3;
};

class LogMgr {
public:
    template <class... V>
    static void LogNormal(const V&... values) {
        if (logLevel_ >= 2) return;
        engine::Debug::Log(Line(values...));
    }
    template <class... V>
    static void Log(const V&... values) {
        LogNormal(values...);
    }
    static void LogToTxt(const std::string& text) { LogNormal(text); }
    template <class... V>
    static void LogWaring(const V&... values) {
        if (logLevel_ >= 3) return;
        engine::Debug::LogWarning(Line(values...));
    }
    template <class... V>
    static void LogError(const V&... values) {
        if (logLevel_ >= 4) return;
        engine::Debug::LogError(Line(values...));
    }
    // A warning line that also goes to the analytics debug track, timestamp included.
    template <class... V>
    static void LogTrack(const V&... values) {
        if (logLevel_ > 1) return;
        std::string line = Line(values...);
        engine::Debug::LogWarning(line);
        Track(line);
    }
    // Lines that carry request or reply texts (addresses, headers, bodies, server answers):
    // each passes the log scrubber before it is written, so no credential reaches the log
    // whoever built the line.
    static void LogRequest(std::string_view text);
    static void LogRequestWaring(std::string_view text);
    static void LogRequestError(std::string_view text);
    // Runs costly debug work only while information lines are written.
    static void LogCheck(const std::function<void()>& action) {
        if (logLevel_ <= 1 && action) action();
    }
    template <class... V>
    static void AssertNegate(bool /*condition*/, const V&... /*values*/) {}

    static void SetLogLevel(int level) { logLevel_ = level; }
    static int logLevel() { return logLevel_; }

    // Replaces every \uXXXX escape by the character it denotes, in UTF-16 code units as the
    // JSON writer escaped them (a surrogate pair becomes one character, a lone half U+FFFD).
    static void ConvertUnicodeToChinese(std::string& text);

    // "yyyy-MM-dd HH:mm:ss:" then " value, " for each value.
    template <class... V>
    static std::string Line(const V&... values) {
        std::string line = Timestamp();
        line += ':';
        ((line += ' ', line += ValueText(values), line += ", "), ...);
        return line;
    }
    // A value's text as the original's ToString gave it; a missing value is empty.
    template <class V>
    static std::string ValueText(const V& v) {
        using D = std::decay_t<V>;
        if constexpr (std::is_same_v<D, std::nullptr_t>) {
            return {};
        } else if constexpr (std::is_same_v<D, char>) {
            return std::string(1, v);
        } else if constexpr (std::is_pointer_v<V> && std::is_convertible_v<V, const char*>) {
            return v ? std::string(v) : std::string();
        } else if constexpr (std::is_enum_v<D>) {
            if constexpr (requires { EnumMembers(v); })
                return EnumExtension::GetName(v);
            else
                return std::to_string(static_cast<long long>(v));
        } else if constexpr (requires {
                                 v.has_value();
                                 *v;
                             }) {
            return v.has_value() ? ValueText(*v) : std::string();
        } else {
            return MyExtensions::ElementText(v);
        }
    }

    static void ResetForTests() { logLevel_ = 0; }

private:
    static std::string Timestamp();
    static void Track(const std::string& line);
    static int logLevel_;
};

}  // namespace Fennick
