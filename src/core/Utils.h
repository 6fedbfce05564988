// Game-wide helpers: the display text of big numbers, toasts on the UI root, player names,
// conversions between world, screen and canvas points, time stamps, vector and number-list
// texts, a weighted random pick and the debug-user check. `UtilsEx` has the vector texts as
// free-standing twins.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "battle/SoldierType.h"
#include "core/BigNumber.h"
#include "engine/base/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class GameObject;
class Sprite;
class Transform;
}  // namespace engine

class Utils {
public:
    static inline float frameRate = 30;  ///< frames per second of unit animations
    // Every toast ShowPopups made, oldest first; destroyed ones stay until ClearAllPopups.
    static inline std::vector<engine::Ref<engine::GameObject>> popupsList;

    // The number with the unit of its power of a thousand: moneyUnit[0] for thousands, [1] for
    // millions, and so on; past the list "$" and the unit's index. decimalPoint 0..4 gives at most
    // that many decimals (any other value one), rounded half away from zero; a carry stays in its
    // unit (999.99 at one decimal shows 1000).
    static std::string GetNumberString(const BigNumber& number, int decimalPoint,
                                       std::span<const std::string> moneyUnit);
    // The same with the settings asset's unit suffixes.
    static std::string GetNumberString(const BigNumber& number, int decimalPoint);
    static std::string GetNumberString0(const BigNumber& number) { return GetNumberString(number, 0); }
    static std::string GetNumberString2(const BigNumber& number) { return GetNumberString(number, 2); }
    static std::string GetNumberString3(const BigNumber& number) { return GetNumberString(number, 3); }

    // A copy of "Prefabs/UI/UI_Popups" under the UI root, on top, showing the text and destroyed
    // destroyTime seconds later; its root image blocks touches only with haveMask. `offset` moves
    // it up by that many units.
    static void ShowPopups(const std::string& text, float destroyTime, bool haveMask);
    static void ShowPopups(const std::string& text, float offset, float destroyTime, bool haveMask);
    static void ClearAllPopups();
    // Copies the text to the clipboard; on success the toast "已添加到剪切板" for 2.5 s.
    static void AddCopyInfo(const std::string& text);

    // More than 15 UTF-16 units: the first 12 and "..."; empty for an empty name.
    static std::string GetNickName(const std::string& name);
    // The player's userName, or "无名氏" when empty.
    static std::string GetUserName();
    static bool IsBind();
    // Whether the id is listed in the remote configuration's debugUserIdList / userIdList.
    static bool IsDebugUser(const std::string& playerId);
    static bool IsTestUser(const std::string& playerId);

    // Canvas points are in the UI's reference resolution (the screen manager's canvas size).
    static engine::Vector2 Wrold2AnchorPosition(engine::Vector3 worldPos, const engine::Camera* camera);
    static engine::Vector2 Screen2CanvasPosition(engine::Vector2 screenPos);
    static engine::Vector3 Canvas2ScreenPosition(engine::Vector2 canvasPos);
    // 1 when the UI camera's viewport centre is at or left of the transform (right half), else -1.
    static int PointInScreen(const engine::Transform* transform);
    // The meeting point of the lines through a, b and c, d; (0, 0) for parallel lines.
    static engine::Vector2 GetPointOfIntersection(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c,
                                                  engine::Vector2 d);
    static float Frame2Second(float frame, float animaSpeed) { return frame / frameRate / animaSpeed; }

    // Whole hours, two digits at least, and the localized hour word.
    static std::string ConvertHour(double seconds);
    // Seconds from 1970-01-01 (UTC, read on the local clock with the offset of that day) to
    // `time` read as local clock time, truncated.
    static int64_t ConvertDateTimeToLong(engine::DateTime time);
    static double ConvertDateToMilSecond(engine::DateTime time);
    // Unix seconds (or milliseconds) of `time` converted to UTC; unspecified counts as local.
    static int64_t GetTimeStamp(engine::DateTime time, bool isTenDigit);

    // Items split at single spaces, empty ones skipped, "\r" removed; none when an item is not
    // a number.
    static std::optional<std::vector<int>> GetArrayFromCsv_Int(const std::string& text);
    static std::optional<std::vector<double>> GetArrayFromCsv_Double(const std::string& text);
    static std::vector<std::string> GetArrayFromCsv_String(const std::string& text);

    // "x,y,z" / "x,y" in the shortest text that reads back to the same float.
    static std::string Vector3ToString(engine::Vector3 v);
    static std::string Vector2ToString(engine::Vector2 v);
    // The first three (two) parts as floats, further parts ignored; none when a part is missing
    // or not a number.
    static std::optional<engine::Vector3> StringToVector3(const std::string& text);
    static std::optional<engine::Vector2> StringToVector2(const std::string& text);

    // "\n" between every two characters (UTF-16 units, as the game counts them).
    static std::string ConvertVerticalText(const std::string& content);
    // The soldier type whose name or number the text spells; Invalid (0) otherwise.
    static SoldierType SoldierId2SoldierType(const std::string& id);
    // Whether the name's first character is the current epoch's letter ("A" for epoch 1).
    static bool CheckSoldierInEcoph(const std::string& soldierName);
    // Truncated towards zero to `digit` decimals, in 32-bit floats.
    static float KeepDigit(float value, int digit);

    // The PNG bytes of the sprite's texture; empty when it has none in that form.
    static std::string Sprite2Bytes(const engine::Sprite* sprite);
    // A sprite over the whole picture, pivot at the bottom left; the soldier sprite "A1" for no bytes.
    static std::shared_ptr<engine::Sprite> Bytes2Sprite(const std::string& bytes);
    static std::string Bytes2Base64String(const std::string& bytes);
    static std::optional<std::string> Base64String2Bytes(const std::string& text);

    // The index picked with probability weight / total; -1 for no positive total.
    static int RandomByWeight(std::span<const int> weights);
};

class UtilsEx {
public:
    static std::string V3ToString(engine::Vector3 v) { return Utils::Vector3ToString(v); }
    static std::string V2ToString(engine::Vector2 v) { return Utils::Vector2ToString(v); }
    static std::optional<engine::Vector3> ToVector3(const std::string& text) {
        return Utils::StringToVector3(text);
    }
    static std::optional<engine::Vector2> ToVector2(const std::string& text) {
        return Utils::StringToVector2(text);
    }
};
