// The fog cloud over a map tile; a revealed tile's cloud fades out (and dissolves, when its tile
// dissolves) on scaled time.
#pragma once

#include "engine/core/MonoBehaviour.h"

class UI_Mask : public engine::MonoBehaviour {
public:
    float duration = 0.5f;  ///< seconds of the fade-out

    // b and hidden: shown. Not b and shown: fades to alpha 0, then hidden. Otherwise nothing.
    void UpdateMaskImageShow(bool b);
    bool Fading() const { return fading; }

    ENGINE_COMPONENT_FIELDS(UI_Mask, engine::MonoBehaviour, duration)

private:
    bool fading = false;
};
