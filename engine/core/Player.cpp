#include "engine/core/Player.h"

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "engine/base/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

volatile std::sig_atomic_t stopSignal = 0;  ///< the signal that asked Run to end; 0 = none

void OnStopSignal(int signal) {
    stopSignal = signal;
}

}  // namespace

void Player::StopOnSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND: a second signal finds the default again, for a shutdown that hangs.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

void Player::Frame() {
    Runtime::Current().Frame();
}

void Player::Run(const RunOptions& options) {
    Runtime& rt = Runtime::Current();
    World& world = rt.GetWorld();
    using clock = std::chrono::steady_clock;
    auto next = clock::now();
    long frames = 0;
    double start = world.time().unscaledTime;
    while (!Application::quitRequested()) {
        if (const int signal = stopSignal) {
            stopSignal = 0;
            Debug::Log("stopping on signal " + std::to_string(signal));
            break;
        }
        if (options.frames && frames >= *options.frames) break;
        if (options.seconds && world.time().unscaledTime - start >= *options.seconds - 1e-9) break;
        if (options.fast) {
            // An infinitely fast network: the frame waits (on the wall clock) for replies in flight.
            if (auto& wait = rt.BusyWaiter()) wait(0.05);
        }
        rt.Frame();
        ++frames;
        if (!options.fast && rt.GetClock().FollowsWallClock()) {
            int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
            next += std::chrono::nanoseconds(1'000'000'000LL / fps);
            auto now = clock::now();
            if (next > now)
                std::this_thread::sleep_until(next);
            else
                next = now;
        }
    }
    world.BroadcastQuit();
}

}  // namespace engine
