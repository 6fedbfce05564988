// The renderer's quality switches that the game sets: the vertical-sync count (0 off, 1 every
// frame). Held for the window backend; no backend reads it yet, so it changes no frame timing.
#pragma once

namespace engine {

class QualitySettings {
public:
    static int vSyncCount() { return vSyncCount_; }
    static void vSyncCount(int count) { vSyncCount_ = count < 0 ? 0 : count; }

private:
    static inline int vSyncCount_ = 0;
};

}  // namespace engine
