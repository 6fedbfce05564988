// The loading screen's controller, so far only the in-place restart that the desktop host uses
// where a platform would relaunch the app. The start-up sequence comes with it later.
#pragma once

#include "core/MonoSingleton.h"

class LoadingSceneCtrl : public Fennick::MonoSingleton<LoadingSceneCtrl> {
public:
    static constexpr const char* kTypeName = "LoadingSceneCtrl";

    // Reruns the game's start in place at the start of the next frame, so the caller (a dialog's
    // button, a platform answer) finishes first.
    static void RestartInPlace();
};
