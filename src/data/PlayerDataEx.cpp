/*
 * Shares one static mask among all calls. MaskOf first makes sure it fits the record passed in,
 * and the writers then turn the changed mask back into text, so the record's text keeps up with
 * it.
 */
#include "data/PlayerDataEx.h"

#include "data/PlayerData.h"

void PlayerDataEx::LoadMask(std::string_view mask) {
    if (!_rp_mask) _rp_mask = BitMask::From(mask);
}

BitMask& PlayerDataEx::MaskOf(PlayerData& data) {
    if (owner_ != data.Generation()) {
        // LoadMask leaves an existing mask alone, so the old one must go first or the new record
        // would show the old bits.
        _rp_mask.reset();
        owner_ = data.Generation();
    }
    LoadMask(data.redPointBitMask);
    return *_rp_mask;
}

bool PlayerDataEx::GetRedPointMaskValue(PlayerData& data, RP_MASK bit) {
    return MaskOf(data).GetMaskValue(static_cast<int>(bit));
}

void PlayerDataEx::SetRedPointMaskValue(PlayerData& data, RP_MASK bit, bool value) {
    BitMask& mask = MaskOf(data);
    mask.SetMaskValue(static_cast<int>(bit), value);
    data.redPointBitMask = mask.ToString();
    data.SetDirty();
}

void PlayerDataEx::ResetRedPointMak(PlayerData& data) {
    BitMask& mask = MaskOf(data);
    mask.ResetAllValue();
    data.redPointBitMask = mask.ToString();
    data.SetDirty();
}

void PlayerDataEx::ResetForTests() {
    _rp_mask.reset();
    owner_ = 0;
}
