// The account channel of a login. Records store it by member name ("TapTap"), not by number.
#pragma once

#include <span>

#include "core/EnumExtension.h"

enum class LoginChannel {
    None = 0,
    Facebook = 1,
    Apple = 2,
    WX = 3,
    DY = 4,
    TapTap = 5,
    KS = 6,
    BILIBILI = 7,
    ANDROID233 = 8
};

std::span<const EnumMember<LoginChannel>> EnumMembers(LoginChannel);
