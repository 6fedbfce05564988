// Event-bus names of the app's own events.
#pragma once

namespace Fennick {

struct AppEvent {
    // One bool: true when the game is paused, false when it resumes (raised by the game root).
    static constexpr const char* OnApplicationPauseEvent = "Custom_OnApplicationPauseEvent";
};

}  // namespace Fennick
