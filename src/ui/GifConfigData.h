// The description of a frame sequence: which pictures it shows, for how many steps or seconds,
// and where. Read from and written to the sequence's "_config" text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace CM_GIF {

enum class AssetType { NoAssets = 0, SingleSprite = 1, Atlas = 2 };
enum class MethodType { ByFrame = 0, ByDelay = 1 };
// The renderer kind a sequence draws with (NewGIFPlay::RenderType).
enum class GifRenderType { NoRenderer = 0, Image = 1, RawImage = 2, SpriteRenderer = 3 };

struct gifFrameData {
    int realIndex = 0;  ///< 0-based picture number
    engine::Vector3 offest{0, 0, 0};
    float dalay = 0.02f;  ///< seconds
    bool operator==(const gifFrameData&) const = default;
};

class GifConfigData {
public:
    std::string head;
    engine::Vector2 rawSize{0, 0};
    AssetType assetType = AssetType::SingleSprite;
    GifRenderType renderType = GifRenderType::Image;
    MethodType methodType = MethodType::ByFrame;
    std::vector<gifFrameData> frameDatas;
    std::vector<gifFrameData> delayDatas;
    int TotalPictureCount = 0;
    std::vector<int> frameRepeat;

    int TotalFrameCount() const { return static_cast<int>(frameDatas.size()); }

    static constexpr int kMaxFrameRepeat = 10000;  ///< steps one frame line may repeat its picture

    // Throws std::runtime_error on a malformed text (a bad number, an unknown mode, an offset
    // with fewer than three numbers, a repeat count outside 1..kMaxFrameRepeat, or fewer delay
    // lines than pictures in delay mode).
    static GifConfigData Parse(std::string_view text);
    // Offsets are not written, and the step lines are numbered by position.
    std::string ToString() const;

    bool operator==(const GifConfigData&) const = default;
};

}  // namespace CM_GIF
