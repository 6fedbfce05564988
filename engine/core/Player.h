// The loop: one Frame() runs input and polling hooks, pending Starts, fixed steps, Update,
// routines, LateUpdate, pending destroys, rendering, end-of-frame routines and end hooks.
#pragma once

#include <functional>
#include <optional>

namespace engine {

struct RunOptions {
    std::optional<long> frames;     ///< stop after this many frames
    std::optional<double> seconds;  ///< stop after this many unscaled seconds
    bool fast = false;              ///< frames of 1/60 s back to back, without sleeping
};

class Player {
public:
    static void Frame();
    // Runs frames until Application::Quit or a limit of `options`; paces real-clock frames to
    // Application::targetFrameRate (60 when unset). Sends OnApplicationQuit at the end.
    static void Run(const RunOptions& options);
};

}  // namespace engine
