#include "engine/core/Player.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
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

int terminal = -1;        ///< the controlling terminal, while this run holds its foreground
pid_t terminalOwner = 0;  ///< the group that held it before

// tcsetpgrp from a group that is not the foreground one raises SIGTTOU unless it is blocked.
void HandTerminalTo(pid_t group) {
    sigset_t ttou, previous;
    sigemptyset(&ttou);
    sigaddset(&ttou, SIGTTOU);
    pthread_sigmask(SIG_BLOCK, &ttou, &previous);
    tcsetpgrp(terminal, group);
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

void GiveTerminalBack() {
    if (terminal < 0) return;
    if (tcgetpgrp(terminal) == getpgrp()) HandTerminalTo(terminalOwner);
    close(terminal);
    terminal = -1;
}

// Ctrl-C at a terminal signals its whole foreground group. When this run's output is piped, the
// reader shares that group (`scripts/run --dump-state | jq .`) and would die before the dump
// arrives, so the run takes a foreground group of its own and gives the terminal back at its
// exit. A group leader cannot leave its group: it keeps the terminal's default.
void TakeTerminalForPipedOutput() {
    if (isatty(STDOUT_FILENO) || terminal >= 0) return;
    const int tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (tty < 0) return;
    const pid_t group = getpgrp();
    if (tcgetpgrp(tty) != group || group == getpid() || setpgid(0, 0) != 0) {
        close(tty);
        return;
    }
    terminal = tty;
    terminalOwner = group;
    HandTerminalTo(getpid());
    // A stop would leave the terminal to a group its shell does not know of.
    signal(SIGTSTP, SIG_IGN);
    std::atexit(GiveTerminalBack);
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
    TakeTerminalForPipedOutput();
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
