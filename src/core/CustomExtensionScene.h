// The scene half of the game's extension helpers: avatar portraits and their frames, UI
// rectangle sizing and immediate destruction of children.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Image;
class RectTransform;
class Transform;
}  // namespace engine

class CustomExtensionScene {
public:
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
