// The kind of a finished card draw, as the draw-activity update reports it in "type".
#pragma once

#include <span>

#include "core/EnumExtension.h"

enum class DrawType {
    祭地 = 1,            ///< single draw after a rewarded video
    祭天 = 2,            ///< five cards for diamonds
    高级祭天 = 3,        ///< five cards in ten-fold mode for diamonds
    祭地券祭地 = 4,      ///< single draw for a ground ticket
    祭天券祭天 = 5,      ///< five cards for one sky ticket
    祭天券高级祭天 = 6,  ///< five cards in ten-fold mode for ten sky tickets
};

std::span<const EnumMember<DrawType>> EnumMembers(DrawType);
