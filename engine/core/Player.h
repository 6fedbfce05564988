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
    // Runs frames until Application::Quit, a limit of `options` or a stop signal; paces
    // real-clock frames to Application::targetFrameRate (60 when unset). Sends OnApplicationQuit
    // at the end.
    static void Run(const RunOptions& options);
    // From now on SIGINT and SIGTERM end Run after the frame in progress, as Application::Quit
    // does, so the program's own end (saves, dump) runs; a second one ends the process at once.
    // Install it before the window: its library then keeps these handlers. A run whose output is
    // piped takes the terminal's foreground for itself, so Ctrl-C leaves the pipe's reader alone.
    static void StopOnSignals();
};

}  // namespace engine
