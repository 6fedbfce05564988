// The renderer's quality switches that the game sets: the vertical-sync count (0 off, 1 every
// frame). The window backend applies a change to its renderer before the next frame it draws.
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
