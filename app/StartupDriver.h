// The least start-up of the game on the desktop host, until the game root runs its own chain:
// start the platform layer and log in through it, then load the records, adopt a cached account,
// log in, pull the cloud save and the extra record, then start the server clock, push once after
// the first synchronisation when the device never pushed, and once per whole second report the
// play-time milestones and check the automatic push. A restart after a restore or an account
// change runs the chain again in place.
#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"

class StartupDriver : public engine::MonoBehaviour {
public:
    struct Options {
        std::string gateway;  ///< the gateway's base address; empty: none known, so no login
        std::string openId;   ///< the desktop login identity; empty keeps the setting
    };

    // Creates the driver and the objects the chain needs, registers the player's ids with the
    // state dump, and runs the chain from the first frame on. Until the publish configuration
    // names the gateway, only a gateway given here starts the login; without one the game
    // plays on its local records.
    static StartupDriver* Start(const Options& options);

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
