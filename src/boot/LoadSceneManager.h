// Scene loading with assets, so far only what the account restart needs of it: cancelling the
// load in progress. The scene loads themselves come with the start-up sequence.
#pragma once

#include "core/MonoSingleton.h"
#include "engine/core/Routine.h"

class LoadSceneManager : public MonoSingleton<LoadSceneManager> {
public:
    static constexpr const char* kTypeName = "LoadSceneManager";

    // Stops the running load's routine, if any, and forgets it; no callback runs.
    void CancelLoadScene();

private:
    engine::Coroutine curloadTask_;  ///< the step routine of the running load; empty when none
};
