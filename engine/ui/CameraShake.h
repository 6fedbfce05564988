// Shakes the camera it sits on: Shake() moves the object about its place for `duration` seconds
// of game time, `amplitude` metres at first and fading to nothing, and puts it back where it
// would be without the shake; a new call starts the shake again. The offset is added on top of
// any move other code makes, in LateUpdate.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/UiFields.h"

namespace engine {

class CameraShake : public MonoBehaviour {
public:
    static constexpr const char* kTypeName = "engine.CameraShake";

    float duration() const { return duration_; }  ///< seconds of game time
    void duration(float d) { duration_ = d; }
    float amplitude() const { return amplitude_; }  ///< metres
    void amplitude(float a) { amplitude_ = a; }
    float frequency() const { return frequency_; }  ///< swings a second
    void frequency(float f) { frequency_ = f; }

    void Shake();
    bool isShaking() const { return left_ > 0; }

    void LateUpdate() override;
    void OnDisable() override;
    void OnValidate() {}

    ENGINE_UI_FIELDS(CameraShake, MonoBehaviour, duration, amplitude, frequency)

private:
    void Remove();

    float duration_ = 0.3f;
    float amplitude_ = 0.15f;
    float frequency_ = 25;
    float left_ = 0;   ///< seconds of the shake to go
    float phase_ = 0;  ///< seconds since it began
    Vector3 offset_;   ///< what it added to the local position
    Vector3 base_;     ///< the local position without the shake
    Vector3 placed_;   ///< the local position it set last, to notice moves by others
};

}  // namespace engine
