/*
 * Gives static access to the clock and application state held by the current runtime's world.
 * Every call looks the world up again, so a newly created runtime is seen at once and nothing is
 * cached here. Inside a fixed step some getters answer with the fixed clock instead of the
 * frame's.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace engine {
namespace {
struct RuntimePlatformEntry {
    RuntimePlatform platform;
    const char* name;
};
// Serves both directions, so a name written from this table parses back to the same platform.
constexpr RuntimePlatformEntry kRuntimePlatformNames[] = {
    {RuntimePlatform::LinuxPlayer, "LinuxPlayer"},     {RuntimePlatform::WindowsPlayer, "WindowsPlayer"},
    {RuntimePlatform::OSXPlayer, "OSXPlayer"},         {RuntimePlatform::LinuxEditor, "LinuxEditor"},
    {RuntimePlatform::WindowsEditor, "WindowsEditor"}, {RuntimePlatform::OSXEditor, "OSXEditor"},
    {RuntimePlatform::IPhonePlayer, "IPhonePlayer"},   {RuntimePlatform::Android, "Android"},
    {RuntimePlatform::WebGLPlayer, "WebGLPlayer"},
};

TimeState& T() {
    return World::Current().time();
}
AppState& A() {
    return World::Current().app();
}
}  // namespace

const char* RuntimePlatformName(RuntimePlatform platform) {
    for (const auto& e : kRuntimePlatformNames)
        if (e.platform == platform) return e.name;
    return "LinuxPlayer";
}

// The match is exact, including case: "android" gives no value.
std::optional<RuntimePlatform> ParseRuntimePlatform(std::string_view name) {
    for (const auto& e : kRuntimePlatformNames)
        if (name == e.name) return e.platform;
    return std::nullopt;
}

float Time::deltaTime() {
    return T().deltaTime;
}
float Time::unscaledDeltaTime() {
    // A fixed step covers fixedDeltaTime whatever the frame took, so code shared by both kinds of
    // update can use one getter.
    return T().inFixedStep ? T().fixedDeltaTime : T().unscaledDeltaTime;
}
double Time::time() {
    return T().inFixedStep ? T().fixedTime : T().time;
}
double Time::unscaledTime() {
    return T().unscaledTime;
}
double Time::realtimeSinceStartup() {
    return T().realtimeSinceStartup;
}
double Time::fixedTime() {
    return T().fixedTime;
}
float Time::timeScale() {
    return T().timeScale;
}
void Time::timeScale(float s) {
    // Negative scales become 0, so game time can stop but not be set to run backwards.
    T().timeScale = s < 0 ? 0 : s;
}
long Time::frameCount() {
    return T().frameCount;
}
float Time::fixedDeltaTime() {
    return T().fixedDeltaTime;
}
void Time::fixedDeltaTime(float s) {
    // Keeps the step above zero: 0, a negative value or NaN fails the comparison and becomes
    // 0.0001.
    T().fixedDeltaTime = s > 0.0001f ? s : 0.0001f;
}
float Time::maximumDeltaTime() {
    return T().maximumDeltaTime;
}
void Time::maximumDeltaTime(float s) {
    T().maximumDeltaTime = s;
}
bool Time::inFixedTimeStep() {
    return T().inFixedStep;
}

bool Application::isPlaying() {
    return A().isPlaying;
}
int Application::targetFrameRate() {
    return A().targetFrameRate;
}
void Application::targetFrameRate(int fps) {
    A().targetFrameRate = fps;
}
void Application::Quit() {
    // Only raises a flag, so the code after the call still runs.
    A().quitRequested = true;
}
bool Application::quitRequested() {
    return A().quitRequested;
}
void Application::SetPaused(bool paused) {
    // Repeating the present state sends nothing. On a change, pause is broadcast before focus, and
    // focus carries the opposite value: pausing sends true, then false.
    if (A().paused == paused) return;
    World::Current().BroadcastPause(paused);
    World::Current().BroadcastFocus(!paused);
}
bool Application::isPaused() {
    return A().paused;
}

}  // namespace engine
