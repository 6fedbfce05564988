// A fingerprint of mixed land battles, to show that a change to the engine left them as they were:
// for 500 v 500 and 200 v 200 of every land type (siege engines among them), 40 battle seconds
// each on the seed 1, every 100th frame prints the frame, a hash of each living soldier's world
// position (both camps, registration order, the bits of the floats) and the dead so far.
//   bench_battle_hash [--units N] [--seconds S]   one battle instead of the two
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "battle/BaseSoldier.h"
#include "battle/BattleManager.h"
#include "battle/BattleRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "tests/support/BattleHolders.h"
#include "tests/support/LandArmy.h"

namespace {

void Mix(std::uint64_t& h, float f) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    for (int i = 0; i < 4; ++i) {
        h ^= (bits >> (8 * i)) & 0xFF;
        h *= 0x100000001B3ull;
    }
}

void Fingerprint(int perSide, double seconds) {
    engine::Runtime runtime;
    battletest::PrepareHeadlessBattle();
    ::BattleRunner::Options options;
    options.battle = "FRIENDBATTLE:lists";
    options.army = battletest::LandArmy(perSide, battletest::LandMix(), true);
    options.enemyArmy = options.army;
    options.seed = 1;
    options.seconds = seconds;
    int frame = 0;
    auto print = [&] {
        BattleManager* mgr = BattleManager::Instance();
        if (!mgr) return;
        std::uint64_t h = 0xCBF29CE484222325ull;
        int alive = 0;
        for (auto* registry : {&mgr->pcTotalSoldiers, &mgr->aiTotalSoldiers})
            registry->ForEach([&](BaseSoldier* s) {
                if (s->isDead()) return;
                ++alive;
                const engine::Vector3 p = s->transform()->position();
                Mix(h, p.x);
                Mix(h, p.y);
                Mix(h, p.z);
            });
        std::printf("%d v %d frame %d hash %016llx dead %d\n", perSide, perSide, frame,
                    static_cast<unsigned long long>(h), 2 * perSide - alive);
    };
    options.onFrame = [&](double) {
        if (frame % 100 == 0) print();
        ++frame;
    };
    const ::BattleRunner::Result r = ::BattleRunner::Run(runtime, options);
    std::printf("%d v %d end frames %d winner %s pc_alive %d ai_alive %d\n", perSide, perSide, frame,
                r.winner.c_str(), r.pcAlive, r.aiAlive);
    battletest::ResetBattleHolders();
}

}  // namespace

int main(int argc, char** argv) {
    int units = 0;
    double seconds = 40;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--units") == 0) units = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::atof(argv[i + 1]);
    }
    if (units > 0) {
        Fingerprint(units, seconds);
        return 0;
    }
    Fingerprint(500, seconds);
    Fingerprint(200, seconds);
    return 0;
}
