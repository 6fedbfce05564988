// Engine log sink: every log line goes to stderr and to a capture that tests can read.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

struct LogEntry {
    LogType type;
    std::string message;
};

class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& e);
    static void LogException(std::string_view what);
    static void Write(LogType type, std::string_view message);

    // Capture of everything logged since the last Clear (kept bounded).
    static const std::vector<LogEntry>& Captured();
    static void ClearCapture();
    static bool CaptureContains(std::string_view needle, LogType type);
    static bool CaptureContains(std::string_view needle);
    static size_t CaptureCount(LogType type);

    // Tests silence stderr; the capture still records.
    static void SetEcho(bool toStderr);
};

}  // namespace engine
