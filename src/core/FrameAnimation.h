// A frame animation: the pictures a FrameAnimator shows in turn.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/Sprite.h"

class FrameAnimation {
public:
    std::vector<std::shared_ptr<engine::Sprite>> FrameSequence;  ///< in playing order
};
