// The loading screen's controller, so far the in-place restart that the desktop host uses where a
// platform would relaunch the app, and the bundle steps of the start: the bundle list and the
// first-load bundles. The start-up sequence comes with it later.
#pragma once

#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/core/Routine.h"

class LoadingSceneCtrl : public Fennick::MonoSingleton<LoadingSceneCtrl> {
public:
    static constexpr const char* kTypeName = "LoadingSceneCtrl";

    // Reruns the game's start in place at the start of the next frame, so the caller (a dialog's
    // button, a platform answer) finishes first.
    static void RestartInPlace();

    // The bundle list "ABCompareInfo.conf" below the CDN base, fetched without cache, into
    // AssetsLoaderMgr::remoteABInfoDict. A list that cannot be fetched or read leaves
    // abCompareInfoOk false, with an error line.
    engine::Routine LoadABCompareInfo();
    // The bundles the list marks First, held in the preloaded cache; ends when all are counted.
    // Those that could not be held are in failedBundles.
    engine::Routine PreloadBundles();

    bool abCompareInfoOk = false;
    std::vector<std::string> failedBundles;
};
