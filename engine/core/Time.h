// The engine's clocks. Scaled game time (deltaTime, time) follows timeScale; unscaled time and
// realtimeSinceStartup do not; fixed steps run on scaled time. Accumulated clocks are doubles.
#pragma once

namespace engine {

class Time {
public:
    static float deltaTime();  ///< scaled; fixedDeltaTime inside FixedUpdate
    static float unscaledDeltaTime();
    static double time();  ///< scaled seconds since start-up
    static double unscaledTime();
    static double realtimeSinceStartup();  ///< unscaled; follows the runtime's clock
    static double fixedTime();
    static float timeScale();
    static void timeScale(float s);
    static long frameCount();
    static float fixedDeltaTime();
    static void fixedDeltaTime(float s);
    static float maximumDeltaTime();
    static void maximumDeltaTime(float s);
    static bool inFixedTimeStep();
};

class Application {
public:
    static bool isPlaying();
    static int targetFrameRate();
    static void targetFrameRate(int fps);
    // Asks the program to end after this frame; behaviours get OnApplicationQuit.
    static void Quit();
    static bool quitRequested();
    // The host window lost or regained the foreground (OnApplicationPause/OnApplicationFocus).
    static void SetPaused(bool paused);
    static bool isPaused();
};

}  // namespace engine
