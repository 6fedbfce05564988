// Game-side helpers on texts and number lists. ToStringNullOk is `obj ? text : nullValue`.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/BigNumber.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Sequence;
class Transform;
struct Vector2;
struct Vector3;
}  // namespace engine

class CustomExtension {
public:
    // Reads a stored "{0}e{1}" (or plain) big-number text back.
    static BigNumber toBigNumber(std::string_view text) { return BigNumber::Parse(text); }

    // d1[i] += d2[i]; values of d2 past the end of d1 are appended (one form for arrays and
    // lists: a vector can grow).
    static void Increase(std::vector<double>& d1, const std::vector<double>& d2);

    // A copy without the element at index; the input itself, with an error line, for a bad index.
    static std::vector<double> RemoveAt(const std::vector<double>& objects, int index);

    // A squash bounce of the scale: (1.2, 0.8, 0), (0.9, 1.1, 0), then 1, 0.1 s each, in scaled
    // time. Tweens already running on the transform keep running.
    static void ShowScaleEffect(engine::Transform* transform);

    // The press bounce of a button: stops the tweens running on its transform (without
    // completing them), then (1.1, 0.9, 0), (0.9, 1.1, 0), 1, 0.1 s each, in scaled time, then
    // onFinish (if any) on a later frame. A button that is gone is logged as an exception and
    // onFinish never runs.
    static void ShowScaleEffect(engine::Button* button, std::function<void()> onFinish = {});

    // The three scale steps the bounces share, `step` seconds each in scaled time: to first, to
    // second, to 1.
    static std::shared_ptr<engine::Sequence> ScaleBounce(engine::Transform* transform,
                                                         const engine::Vector3& first,
                                                         const engine::Vector3& second, float step = 0.1f);

    // Avatars, rectangle sizing and child destruction (CustomExtensionScene.cpp).
    // Shows the (localized) portrait at resPath. An empty or unloadable path (a path the asset
    // root refuses included) shows the first soldier icon of `epoch` (-1: the player's) and
    // leaves the frame alone. A "SuperCard" portrait gets the golden "avatarMask" behind it; the
    // child "Frame" in front (made when missing) shows avatarFrame, hidden when that is empty.
    static void SetAvatar(engine::Image* image, const std::string& resPath, int epoch = -1,
                          const std::string& avatarFrame = "");
    // The sprite at resPath under "Sprites/AvatarFrame/" (added when the path lacks it); the
    // image's object is hidden when the path is empty or the sprite missing.
    static void SetAvatarFrame(engine::Image* image, const std::string& resPath);
    // Resizes the rectangle to newSize about its pivot.
    static void SetRectTransformSize(engine::RectTransform* trans, engine::Vector2 newSize);
    // Destroys the direct children at once, last first.
    static void DestroyAllChildren(engine::Transform* transform);

private:
    static void ShowEpochSoldier(engine::Image* image, int epoch);
};
