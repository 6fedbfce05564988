/*
 * Pairs each LoginChannel value with its member name, the text records store, so changing a name
 * here changes how saved records match.
 */
#include "net/LoginChannel.h"

#include <vector>

std::span<const EnumMember<LoginChannel>> EnumMembers(LoginChannel) {
    // Static because the returned span only points into it.
    static const std::vector<EnumMember<LoginChannel>> table = {
        {LoginChannel::None, "None", {}},
        {LoginChannel::Facebook, "Facebook", {}},
        {LoginChannel::Apple, "Apple", {}},
        {LoginChannel::WX, "WX", {}},
        {LoginChannel::DY, "DY", {}},
        {LoginChannel::TapTap, "TapTap", {}},
        {LoginChannel::KS, "KS", {}},
        {LoginChannel::BILIBILI, "BILIBILI", {}},
        {LoginChannel::ANDROID233, "ANDROID233", {}},
    };
    return table;
}
