// Campaign-map helpers: tile sprites and their fitting, and the icons chosen by map type.
#pragma once

#include <memory>
#include <string>

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class WarUtils {
public:
    static constexpr float kTileScale = 1.28515625f;  ///< tile sprites are drawn at this multiple

    // A campaign harvest is possible: the farm is unlocked and some coin carrot is ripe.
    static bool CanHarvest();
    // Pivot by the sprite's height (169-high centred, 290-high at centerPixel), native size, scaled.
    static void SetWarImage(engine::Image* image);
    static std::string GetVallageIcon(int mapType);
    static std::string GetIronMineTimeIcon(int mapType);
    // Empty (logged) for a map type outside 1 to 5 unless inFarm.
    static std::string GetFoodIcon(int mapType, bool inFarm, bool isRipe);
};
