// The giant hub's once-per-second red dot (ShowRedPoint_AdditionCardPage): 150 owned giants of six
// active skills each, ten seated slots, so every slot walks every unseated giant's slot rate.
// Target: under 1 ms per call. Computed afresh every time the walk took about 10 ms, so the slot
// rates are kept per giant and star (CardUtils::CachedSlotRate) and dropped on every effect rebuild.
#include <benchmark/benchmark.h>

#include <memory>

#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/CardUtils.h"
#include "cards/SuperCardConfig.h"
#include "core/EnumExtension.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

CardSkill BenchSkill(EffectType type, std::vector<int> targets, std::vector<double> params) {
    CardSkill skill;
    skill.SkillType = EnumExtension::GetName(type);
    skill.fixCode = std::move(targets);
    skill.skillParam = std::move(params);
    return skill;
}

struct SlotWorld {
    SlotWorld() {
        engine::Debug::SetEcho(false);
        auto tables = std::make_shared<SuperCardConfig>();
        auto settings = std::make_shared<CardConfig>();
        settings->upgradePoint = {10, 20, 40, 80, 160, 320};
        settings->transPoint = {5, 10, 20, 40};
        for (int rarity = 1; rarity <= 4; ++rarity)
            for (int star = 1; star <= 6; ++star)
                settings->rateConfig.push_back({static_cast<CardRarity>(rarity), star, 1.0f + 0.1f * star});
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->CardData = std::static_pointer_cast<CardData>(CardData().GetDefault());
        // Six distinct active skills at star 6, minister skills among them, naming every industry
        // with the same numbers: no giant beats a seated one, so every slot walks every giant.
        const EffectType kinds[6] = {EffectType::x项目产出增加y倍作为x大臣时额外增加z倍,
                                     EffectType::x项目产出增加y倍,
                                     EffectType::作为x大臣时增加y倍x项目每升z级产出乘w倍,
                                     EffectType::总兵种上限增加x,
                                     EffectType::变革1次x项目产业增加y倍作为x大臣时产出增加z倍,
                                     EffectType::x项目等级上限增加y级作为x大臣时额外增加z级};
        for (int i = 1; i <= 150; ++i) {
            GodCard card;
            card.id = std::to_string(i);
            card.maxLevel = 6;
            for (int s = 0; s < 6; ++s)
                card.Skills.push_back(BenchSkill(kinds[s], {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1.5, 1.2, 1.1}));
            tables->GiantCards.push_back(card);
            root->CardData->giantStar.insert_or_assign(card.id, 6);
        }
        for (int slot = 1; slot <= 10; ++slot)
            root->CardData->slotDict.insert_or_assign(std::to_string(slot), std::to_string(slot * 15));
        CardUtils::Instance()->UseConfigForTests(tables, settings);
    }
    engine::Runtime runtime;
    GameManager* root = nullptr;
};

void BM_ShowRedPoint_AdditionCardPage(benchmark::State& state) {
    SlotWorld world;
    if (CardUtils::Instance()->ShowRedPoint_AdditionCardPage())
        state.SkipWithError("the dot shows: no full walk");
    for (auto _ : state) benchmark::DoNotOptimize(CardUtils::Instance()->ShowRedPoint_AdditionCardPage());
    state.SetLabel("150 owned giants, 6 active skills, 10 seated slots");
}
BENCHMARK(BM_ShowRedPoint_AdditionCardPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
