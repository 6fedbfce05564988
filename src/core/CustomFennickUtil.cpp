/*
 * Collects helpers for JSON and request text, checks on entered text, screen coordinates, sprites,
 * random strings and asset paths. Most work on their arguments alone, but the coordinate helpers
 * share uiCamera, and the request helpers build on ToJson and ParamText. CheckStr joins the blank,
 * emoji and symbol tests into one answer. Bad input is mostly answered with an empty or null
 * result, in some cases with a log line.
 */
#include "core/CustomFennickUtil.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "core/LogMgr.h"
#include "engine/base/Guid.h"
#include "engine/base/NetFormat.h"
#include "engine/base/Random.h"
#include "engine/base/Utf16.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "engine/net/LogScrubber.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "platform/AppCfg.h"
#include "platform/SdkMgr.h"
#include "ui/UIMgr.h"

namespace Fennick {

namespace {

std::string Upper(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is required: std::toupper is undefined for negative values other
    // than EOF, and bytes of UTF-8 text above 127 are negative where char is signed.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool SameName(std::string_view a, std::string_view b) {
    return Upper(a) == Upper(b);
}

// White space as the framework's blank test sees it (UTF-16 units).
bool IsWhiteSpace(char16_t c) {
    // Each character listed fits in one UTF-16 unit, so the units can be tested singly. U+3000 is
    // the wide space of East Asian text.
    return c == u' ' || (c >= u'\t' && c <= u'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

}  // namespace

engine::Camera* CustomFennickUtil::uiCamera() {
    UIMgr* ui = UIMgr::HeldInstance();
    // Null while no UIMgr is held; the coordinate helpers below pass that on to
    // RectTransformUtility as it is.
    return ui ? ui->uiCamera.get() : nullptr;
}

std::string CustomFennickUtil::ToJson(const nlohmann::ordered_json& value) {
    // An indent of -1 gives one compact line. The replace handler writes U+FFFD for invalid UTF-8,
    // where the default handler would throw.
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<nlohmann::ordered_json> CustomFennickUtil::ToObject(std::string_view text, std::string* error) {
    // The last argument turns exceptions off, so a bad text comes back as a discarded value. The
    // text "null" is valid JSON and gives a filled optional holding a JSON null, not nullopt.
    nlohmann::ordered_json value = nlohmann::ordered_json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        if (error) *error = "not a JSON text";
        return std::nullopt;
    }
    return value;
}

nlohmann::ordered_json CustomFennickUtil::GetJsonDataByDict(
    const std::vector<std::pair<std::string, std::string>>& dict) {
    // Starting from an object makes an empty list give {} instead of null. A repeated key keeps
    // its first place and takes the last value: a=1, b=2, a=3 gives {"a":"3","b":"2"}.
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    for (const auto& [key, value] : dict) data[key] = value;
    return data;
}

// Turns one JSON value into the text of a query parameter. Booleans become "True" or "False", null
// becomes an empty text, strings lose their quotes, and arrays and objects are written as compact
// JSON.
std::string CustomFennickUtil::ParamText(const nlohmann::ordered_json& value) {
    switch (value.type()) {
        case nlohmann::ordered_json::value_t::null:
            return "";
        case nlohmann::ordered_json::value_t::string:
            return value.get<std::string>();
        case nlohmann::ordered_json::value_t::boolean:
            return value.get<bool>() ? "True" : "False";
        case nlohmann::ordered_json::value_t::number_integer:
            return std::to_string(value.get<int64_t>());
        // Kept apart from the signed case, because a value above 9223372036854775807 does not fit
        // int64_t.
        case nlohmann::ordered_json::value_t::number_unsigned:
            return std::to_string(value.get<uint64_t>());
        case nlohmann::ordered_json::value_t::number_float:
            return engine::NetFormat::DoubleToString(value.get<double>());
        default:
            return value.dump();
    }
}

std::string CustomFennickUtil::GetGetParamStr(const nlohmann::ordered_json& params) {
    std::string query;
    if (!params.is_object()) return query;
    // {"id": 5, "on": true} gives "?id=5&on=True". An empty object gives an empty text without the
    // "?", so the result can be appended to a URL as it is.
    for (auto it = params.begin(); it != params.end(); ++it) {
        query += query.empty() ? "?" : "&";
        query += engine::WebRequest::EscapeURL(it.key());
        query += "=";
        query += engine::WebRequest::EscapeURL(ParamText(it.value()));
    }
    return query;
}

std::optional<std::string> CustomFennickUtil::GenerateCurlCommand(std::string_view method,
                                                                  std::string_view url, std::string_view body,
                                                                  const Headers& headers) {
    if (!Fennick::AppCfg::isHttpLog) return std::nullopt;
    std::string command = "curl -X " + Upper(method) + " ";
    command += "\"" + std::string(url) + "\" ";
    for (const auto& [name, value] : headers) {
        // Left out in whatever letter case it is written, so the credential in this header enters
        // neither the log line nor the returned text.
        if (SameName(name, "Authorization")) continue;
        command += "-H \"" + name + ": " + value + "\" ";
    }
    if (Upper(method) == "POST" && !body.empty()) command += "-d '" + std::string(body) + "'";
    LogMgr::LogRequest("GenerateCurlCommand: " + command);
    return engine::LogScrubber::Scrub(command);
}

std::optional<std::string> CustomFennickUtil::GenerateCurlCommand(std::string_view method,
                                                                  std::string_view url,
                                                                  const nlohmann::ordered_json* body,
                                                                  const Headers& headers) {
    // The other overload tests the flag too; testing it here first saves turning the body into
    // text when request logging is off.
    if (!Fennick::AppCfg::isHttpLog) return std::nullopt;
    return GenerateCurlCommand(method, url, body ? ToJson(*body) : std::string(), headers);
}

bool CustomFennickUtil::CheckStr(std::string_view str) {
    std::u16string units = engine::utf16::ToUtf16(str);
    // An empty text is refused here as well, since all_of is true for an empty range.
    if (std::all_of(units.begin(), units.end(), IsWhiteSpace)) {
        LogMgr::LogNormal("CheckStr isNullOrWhiteSpace str: " + std::string(str));
        return false;
    }
    if (ContainsEmoji(str)) {
        LogMgr::LogNormal("CheckStr isContainsEmoji str: " + std::string(str));
        return false;
    }
    if (ContainsSpecialSymbols(str)) {
        LogMgr::LogNormal("CheckStr isContainsSpecialSymbols str: " + std::string(str));
        return false;
    }
    return true;
}

bool CustomFennickUtil::ContainsEmoji(std::string_view str) {
    // "[\uD800-\uDBFF][\uDC00-\uDFFF]|[\u2600-\u27BF]" over UTF-16 units.
    std::u16string units = engine::utf16::ToUtf16(str);
    for (size_t i = 0; i < units.size(); ++i) {
        char16_t c = units[i];
        // A surrogate pair stands for any character above U+FFFF, so a rare ideograph such as
        // U+20BB7 counts too. A high surrogate without its low half does not match.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF)
            return true;
        if (c >= 0x2600 && c <= 0x27BF) return true;
    }
    return false;
}

bool CustomFennickUtil::ContainsSpecialSymbols(std::string_view str) {
    // Searching bytes is enough: the listed symbols are ASCII, and the bytes of longer UTF-8
    // characters are all above 127. Spaces, quotes, "=" and "|" are not in the list and pass.
    return str.find_first_of("!@#$%^&*()_+{}[]:;<>,.?~\\/-") != std::string_view::npos;
}

engine::Rect CustomFennickUtil::GetSDKRectByRectTf(const engine::RectTransform* rect) {
    if (!rect) return {};
    const Fennick::PlatformInfo& info = Fennick::SdkMgr::Instance()->getPlatformInfo();
    engine::Rect r = rect->rect();
    engine::Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(uiCamera(), rect->position());
    auto screenHeight = static_cast<float>(engine::Screen::height());
    // Screen points count y from the bottom and the result counts from the top, hence screenHeight
    // - p.y. With all ratios 1, a height of 1000, a point of (200, 300) and a rectangle of 100 by
    // 40, the result starts at (150, 680). Taking off half the size treats the position as the
    // centre, which fits a pivot of (0.5, 0.5).
    return {info.posRatio[0] * p.x - info.sizeRatio[0] * r.width / 2,
            info.posRatio[1] * (screenHeight - p.y) - info.sizeRatio[1] * r.height / 2,
            info.sizeRatio[0] * r.width, info.sizeRatio[1] * r.height};
}

engine::Vector2 CustomFennickUtil::ConvertToWorldSpaceAR(const engine::Transform* node) {
    return node ? ConvertToWorldSpaceAR(node->position()) : engine::Vector2{};
}

engine::Vector2 CustomFennickUtil::ConvertToWorldSpaceAR(engine::Vector3 worldPosition) {
    // The result is a point on the screen, seen through the UI camera.
    return engine::RectTransformUtility::WorldToScreenPoint(uiCamera(), worldPosition);
}

bool CustomFennickUtil::ConvertToNodeSpaceAR(const engine::RectTransform* node, engine::Vector2 screenPoint,
                                             engine::Vector2& localPoint) {
    // With a null node the call is skipped, so localPoint keeps its value and the result is false.
    return node && engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(node, screenPoint,
                                                                                    uiCamera(), localPoint);
}

engine::GameObject* CustomFennickUtil::GetChildByIndex(engine::Transform* parent, int index,
                                                       const engine::GameObject* itemTemplate) {
    if (!parent) return nullptr;
    engine::GameObject* row = nullptr;
    // An index outside the present children falls through to the template. With three children,
    // index 3 adds a fourth, and index 7 also adds just one, so rows should be asked for in rising
    // order.
    if (index >= 0 && index < parent->childCount()) return parent->GetChild(index)->gameObject();
    // Only a new copy is placed: placing a row again would move it to the end and shuffle the list.
    if (itemTemplate) row = engine::Instantiate(itemTemplate);
    if (row) row->transform()->SetParent(parent, false);
    return row;
}

engine::Vector2 CustomFennickUtil::ResizeSpriteToTargetSize(engine::Image* image,
                                                            engine::Vector2 targetSize) {
    if (!image || !image->sprite()) {
        LogMgr::LogError("Image or Sprite is not assigned.");
        return {};
    }
    image->SetNativeSize();
    engine::Rect r = image->sprite()->rect();
    // The smaller ratio keeps the proportions and fits both sides. A 200 by 100 sprite in a 100 by
    // 100 target gets s = 0.5 and becomes 100 by 50; a 50 by 50 sprite in the same target is
    // enlarged by 2.
    float s = std::min(targetSize.x / r.width, targetSize.y / r.height);
    engine::Vector2 size{r.width * s, r.height * s};
    if (engine::RectTransform* rect = image->rectTransform()) rect->sizeDelta(size);
    return size;
}

int CustomFennickUtil::GetMaxTextureSize(int size) {
    // The first step that is large enough wins, so the array must be in ascending order for it to
    // be the smallest fit. A size above all steps gives 2048.
    for (int step : maxTextureSizeArr)
        if (step >= size) return step;
    return 2048;
}

std::string CustomFennickUtil::GetUUID(int desiredLength) {
    if (desiredLength > 32) {
        LogMgr::LogError("Desired length is greater than UUID length.");
        return "";
    }
    // The "N" form is 32 hex digits without hyphens, which is where the limit above comes from.
    // Raising negatives to 0 keeps them from turning into a huge size_t that would return the
    // whole text.
    return engine::Guid::NewGuid().ToString("N").substr(0, static_cast<size_t>(std::max(desiredLength, 0)));
}

std::string CustomFennickUtil::GenerateRandomString(std::string_view source, int length) {
    size_t units = engine::utf16::Length(source);
    if (units == 0 || length < 1) return "";
    std::string text;
    // Each pass draws one UTF-16 unit on its own, so the same character can come up more than
    // once. The upper bound is the unit count, which relies on Range leaving out its maximum.
    for (int i = 0; i < length; ++i)
        text += engine::utf16::Substring(
            source, static_cast<size_t>(engine::Random::Range(0, static_cast<int>(units))), 1);
    return text;
}

int CustomFennickUtil::RandomNumber(int min, int max) {
    return engine::Random::Range(min, max);
}

std::string CustomFennickUtil::GetAssetPathByFileName(std::string_view fullPath) {
    std::string path(fullPath);
    // Slashes are unified before the search, so a Windows path can match a root written with "/".
    // With the root "/game/Assets", "/game/Assets/a.png" becomes "Assets/a.png".
    std::replace(path.begin(), path.end(), '\\', '/');
    if (engine::Runtime::HasCurrent()) {
        const std::string& root = engine::Runtime::Current().AssetsRoot();
        // An empty root would be found at position 0 and put "Assets" in front of the path.
        if (!root.empty())
            if (size_t at = path.find(root); at != std::string::npos) path.replace(at, root.size(), "Assets");
    }
    return path;
}

std::vector<std::shared_ptr<engine::Sprite>> CustomFennickUtil::CollectAllSprite(
    const engine::GameObject* go) {
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    if (!go) return sprites;
    // Images come before sprite renderers in the result, and a sprite used by several components
    // is listed once for each of them.
    for (engine::Image* image : go->GetComponentsInChildren<engine::Image>(true))
        if (image->sprite()) sprites.push_back(image->sprite());
    for (engine::SpriteRenderer* renderer : go->GetComponentsInChildren<engine::SpriteRenderer>(true))
        if (renderer->sprite()) sprites.push_back(renderer->sprite());
    return sprites;
}

void CustomFennickUtil::SetGray(engine::Graphic* graphic, bool gray) {
    if (!graphic) return;
    // The alpha is kept in both cases. Turning gray off sets white rather than an earlier tint, so
    // a graphic with its own colour has to be given it again.
    graphic->color(gray ? engine::Color(0.5f, 0.5f, 0.5f, graphic->color().a)
                        : engine::Color(1, 1, 1, graphic->color().a));
}

}  // namespace Fennick
