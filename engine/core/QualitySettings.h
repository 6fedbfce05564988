// The renderer's quality switches that the game sets: the vertical-sync count (0 off, 1 every
// frame). The window backend reads it when it presents; the offscreen and null ones ignore it.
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
