#include "core/LogMgr.h"

#include "engine/base/DateTime.h"
#include "engine/base/Utf16.h"
#include "engine/net/LogScrubber.h"
#include "platform/AnalyticsCtrl.h"

namespace Fennick {

int LogMgr::logLevel_ = 0;

std::string LogMgr::Timestamp() {
    return engine::DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss");
}

void LogMgr::Track(const std::string& line) {
    AnalyticsCtrl::Instance()->DebugTrack(line);
}

// The level is tested first, so a filtered line costs no scrubbing.
void LogMgr::LogRequest(std::string_view text) {
    if (logLevel_ >= 2) return;
    LogNormal(engine::LogScrubber::Scrub(text));
}

void LogMgr::LogRequestWaring(std::string_view text) {
    if (logLevel_ >= 3) return;
    LogWaring(engine::LogScrubber::Scrub(text));
}

void LogMgr::LogRequestError(std::string_view text) {
    if (logLevel_ >= 4) return;
    LogError(engine::LogScrubber::Scrub(text));
}

namespace {
int HexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}
}  // namespace

void LogMgr::ConvertUnicodeToChinese(std::string& text) {
    // Text without an escape is left untouched, which spares it the round trip through UTF-16.
    if (text.find("\\u") == std::string::npos) return;
    std::u16string s = engine::utf16::ToUtf16(text);
    for (size_t p = 0; p + 5 < s.size(); ++p) {
        if (s[p] != u'\\' || s[p + 1] != u'u') continue;
        int code = 0;
        bool hex = true;
        for (size_t k = p + 2; k < p + 6 && hex; ++k) {
            int d = HexDigit(s[k]);
            hex = d >= 0;
            // Each digit shifts the earlier ones up by four bits: 4e2d runs through 4, 78 and 1250
            // to 20013.
            code = code * 16 + d;
        }
        if (!hex) continue;
        // Six units shrink to one and the loop then steps past it, so a decoded backslash never
        // starts another escape.
        s.replace(p, 6, 1, static_cast<char16_t>(code));
    }
    text = engine::utf16::ToUtf8(s);
}

}  // namespace Fennick
