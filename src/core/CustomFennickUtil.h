// The framework's thin static helpers: JSON texts, the query text of a GET request, the request
// log written as a command line, the check of a player-entered name, UI geometry through the UI
// camera (also for native buttons a host places over the UI), list rows, sprite fitting,
// texture-size steps, identifiers and random texts. The generic JSON forms of records and bodies
// are the engine's (engine::ToJson / engine::FromJson); these work on plain JSON values.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class GameObject;
class Graphic;
class Image;
class RectTransform;
class Sprite;
class Transform;
}  // namespace engine

namespace Fennick {

class CustomFennickUtil {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::array<int, 7> maxTextureSizeArr{32, 64, 128, 256, 512, 1024, 2048};

    // The camera that draws the UI; null without one.
    static engine::Camera* uiCamera();

    static std::string ToJson(const nlohmann::ordered_json& value);
    // The JSON value of the text; none (with the parser's message in `error`) when it is no JSON.
    static std::optional<nlohmann::ordered_json> ToObject(std::string_view text,
                                                          std::string* error = nullptr);
    // One text member per entry, in the map's order.
    static nlohmann::ordered_json GetJsonDataByDict(
        const std::vector<std::pair<std::string, std::string>>& dict);

    // "?k=v&k2=v2" in the object's order, every key and value percent-encoded (RFC 3986
    // unreserved characters stay); a null value adds nothing after "=". Empty for no members.
    static std::string GetGetParamStr(const nlohmann::ordered_json& params);
    // A query value's text form: texts as they are, null empty, "True"/"False", numbers in
    // .NET form, anything else as JSON.
    static std::string ParamText(const nlohmann::ordered_json& value);

    // The request as a curl command line for the log, only while request logging is on
    // (Fennick::AppCfg::isHttpLog): no Authorization header, the body only for a POST, and the whole line
    // through the log scrubber. The line is logged, never run.
    static std::optional<std::string> GenerateCurlCommand(std::string_view method, std::string_view url,
                                                          std::string_view body, const Headers& headers);
    // The same with a JSON body; null counts as an empty body.
    static std::optional<std::string> GenerateCurlCommand(std::string_view method, std::string_view url,
                                                          const nlohmann::ordered_json* body,
                                                          const Headers& headers);

    // A name is valid when it is not blank and holds no emoji (characters above U+FFFF or in
    // U+2600..U+27BF) and none of !@#$%^&*()_+{}[]:;<>,.?~\/- ; each failure logs its line.
    static bool CheckStr(std::string_view str);
    static bool ContainsEmoji(std::string_view str);
    static bool ContainsSpecialSymbols(std::string_view str);

    // The element's rectangle in host units, origin at the host screen's top left: x, y, width,
    // height, the element's position its centre.
    static engine::Rect GetSDKRectByRectTf(const engine::RectTransform* rect);
    static engine::Vector2 ConvertToWorldSpaceAR(const engine::Transform* node);
    static engine::Vector2 ConvertToWorldSpaceAR(engine::Vector3 worldPosition);
    // The screen point as a local point of the element's rectangle; false when it does not
    // project onto the element's plane.
    static bool ConvertToNodeSpaceAR(const engine::RectTransform* node, engine::Vector2 screenPoint,
                                     engine::Vector2& localPoint);

    // The child at index, else a new copy of the template (null without one), placed under the
    // parent without keeping its world position.
    static engine::GameObject* GetChildByIndex(engine::Transform* parent, int index,
                                               const engine::GameObject* itemTemplate);
    // The image at its sprite's native size scaled to fit the box; zero (logged) without a sprite.
    static engine::Vector2 ResizeSpriteToTargetSize(engine::Image* image, engine::Vector2 targetSize);

    // Returns the text as it is: framework texts are shown as written.
    static std::string GetWord(std::string_view text) { return std::string(text); }

    // Draws the graphic grey, or back in white.
    static void SetGray(engine::Graphic* graphic, bool gray);

    static int GetMaxTextureSize(int size);
    // The first desiredLength of 32 lower-case hex digits of a new UUID; empty (logged) past 32.
    static std::string GetUUID(int desiredLength);
    // `length` characters (UTF-16 units) picked at random from the source.
    static std::string GenerateRandomString(std::string_view source, int length);
    static int RandomNumber(int min, int max);
    // Backslashes to slashes, the assets folder replaced by "Assets".
    static std::string GetAssetPathByFileName(std::string_view fullPath);
    // The sprites of every image, then of every sprite renderer, below the object (inactive ones too).
    static std::vector<std::shared_ptr<engine::Sprite>> CollectAllSprite(const engine::GameObject* go);
};

}  // namespace Fennick
