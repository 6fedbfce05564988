// The engine's clocks. Scaled game time (deltaTime, time) follows timeScale; unscaled time and
// realtimeSinceStartup do not; fixed steps run on scaled time. Accumulated clocks are doubles.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The platforms a build can run on, by the names the settings and logs use.
enum class RuntimePlatform {
    LinuxPlayer,
    WindowsPlayer,
    OSXPlayer,
    LinuxEditor,
    WindowsEditor,
    OSXEditor,
    IPhonePlayer,
    Android,
    WebGLPlayer,
};
const char* RuntimePlatformName(RuntimePlatform platform);
std::optional<RuntimePlatform> ParseRuntimePlatform(std::string_view name);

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
    // The platform the engine stands in for: the host's own (LinuxPlayer) unless the SDK
    // stand-ins' settings name another ("runningPlatform"). Defined with those settings, in
    // engine/sdk/SdkStandIns.cpp.
    static RuntimePlatform platform();
    // Opens an http:// or https:// address in the system browser (xdg-open, the address as its
    // one argument, no shell) while a window runs; headless, the request is only recorded. Any
    // other address is refused with a log line: false. Defined with the window backend, in
    // engine/render/OpenURL.cpp.
    static bool OpenURL(const std::string& url);
    // The addresses OpenURL accepted this runtime.
    static const std::vector<std::string>& openedURLs();
};

}  // namespace engine
