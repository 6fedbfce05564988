// The Goblins event's meta layer, as far as the field asks it so far: granting a reward of the
// event's own kinds, the reward icons' flight, the kill's score for the event server, the
// refreshed login, the analytics counter, and the Tindel cards' income factor and level. The
// meta layer's, the cards' and the server calls' work fill it in. The shop's ticket pack adds
// turntable tickets through it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "core/Singleton.h"
#include "engine/core/Math.h"
#include "events/goblins/GoblinRewardType.h"

class UI_Goblins_Game;

class GoblinsExtManager : public Singleton<GoblinsExtManager> {
public:
    // What was asked of the parts not built yet, in order.
    struct Submission {
        std::string activityId;
        int score = 0;
    };
    struct Counter {
        std::string type, pro;
        int value = 0;
    };
    std::vector<Submission> submissions;
    std::vector<Counter> counters;
    std::vector<int> playTimeReports;  ///< minutes sent as "actTime"

    // Keys, experience points and turntable tickets are added to the record; gold adds count
    // minutes of the field's income to the level's money. Other kinds grant nothing here yet.
    void GainReward(GoblinRewardType type, int count, const std::string& source);
    void ShowEffect(engine::Vector3 /*anchorPos*/, UI_Goblins_Game* /*hud*/, GoblinRewardType /*type*/,
                    int /*count*/) {}
    // Turntable tickets into the record (the turntable screen's refresh comes with it).
    void AddTicket(int count, const std::string& method);
    // Until the event server's calls exist the activity counts as missing: nothing is sent and
    // the callback is never called.
    void SubmitActivityResult(const std::string& activityId, int score, std::function<void(bool)> callback);
    void ActivityLogin(const std::string& /*activityId*/, std::function<void(int rank)> /*callback*/,
                       bool /*refresh*/) {}
    void CheckBattlePassUnlock() {}
    void SendGoblinsCounter(const std::string& type, const std::string& pro, int value);
    // Reports the record's play minutes and sets them to 0; nothing under a minute.
    void SendPlayTimeCounter();
    // 1 while no card data exist.
    BigNumber GetTindelAdditionValue(int /*tindelId*/, int /*addLevel*/) const { return BigNumber::One(); }
    int GetTindelLevel(int /*tindelId*/) const { return 0; }
};
