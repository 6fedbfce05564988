// The least start-up of the game on the desktop host, until the game root runs its own chain. It
// lives on the start scene "StartScene", which the loading screen loads once the platform, the
// publish configuration, the bundles and the platform login are in place: load the records, adopt
// a cached account, log in, pull the cloud save and the extra record, then start the server clock
// and close the loading screen, push once after the first synchronisation when the device never
// pushed, and once per whole second report the play-time milestones and check the automatic push.
// A restart after a restore or an account change runs the chain again in place.
#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"

class StartupDriver : public engine::MonoBehaviour {
public:
    static constexpr const char* kSceneName = "StartScene";

    struct Options {
        std::string openId;  ///< the desktop login identity; empty keeps the setting
    };

    // Registers the start scene, whose builder calls Create, and the state dump's player and
    // platform keys.
    static void RegisterScene(const Options& options);
    // Creates the driver and the objects of the start scene, and runs the chain from the next
    // frame on; online when the publish configuration named a gateway (or the program was given
    // one), else the game plays on its local records. Built again after a restart in place, it
    // finds the kept objects and runs the chain again.
    static StartupDriver* Create();

    void Update() override;

private:
    void RunChain();
    void LoadRecords();
    void ApplyCachePlayer();
    void PullCloudSave();
    void PullExtraData();
    // retryLogin: ask for a login once more when the record still has no player id (not after
    // the player gave up on the retry dialog).
    void StartClock(bool retryLogin);
    void OnClockSynced();

    bool online_ = false;       ///< a gateway is known
    bool chainPending_ = true;  ///< the chain runs at the next frame
    bool clockListened_ = false;
    long lastWholeSecond_ = -1;
    unsigned chainRun_ = 0;  ///< answers of an earlier run of the chain are dropped
};
