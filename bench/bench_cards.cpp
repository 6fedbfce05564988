// The card system's hot paths.
// - The giant hub's once-per-second red dot (ShowRedPoint_AdditionCardPage): 150 owned giants of six
//   active skills each, ten seated slots, so every slot walks every unseated giant's slot rate.
//   Target: under 1 ms per call. Computed afresh every time the walk took about 10 ms, so the slot
//   rates are kept per giant and star (CardUtils::CachedSlotRate) and dropped on every effect rebuild.
// - The effect rebuild (CalcAllAddition) of about 1,000 entries: under 2 ms.
// - A bulk purchase's 10,000 cost reductions (getCardLevelReduce) of ten steps: under 20 ms.
// - The minister choose page's bubble sort (UI_ChooseAdditionGiantPage::Sort) of 150 owned giants in
//   the worst order: O(n²) comparisons of slot rates, taken once per sort. Target: under 5 ms.
// - The draw page's per-frame count (GetExtraSingleDrawCount) over 1,000 entries: under 10 µs,
//   allocating nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/CardEffectHelper.h"
#include "cards/CardEffectManager.h"
#include "cards/CardManager.h"
#include "cards/CardUtils.h"
#include "cards/SuperCardConfig.h"
#include "cards/UI_ChooseAdditionGiantPage.h"
#include "cards/UI_GiantItem_Addition.h"
#include "core/EnumExtension.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "tests/support/AllocationCount.h"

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

void BM_ChooseAdditionGiantPage_Sort(benchmark::State& state) {
    SlotWorld world;
    // Six rate levels, so the rows have an order to find.
    for (auto& [id, star] : world.root->CardData->giantStar) star = 1 + std::stoi(id) % 6;
    CardUtils::Instance()->ClearSlotRateCache();
    auto* page = engine::GameObject::Create("ChoosePage")->AddComponent<UI_ChooseAdditionGiantPage>();
    engine::GameObject* content = engine::GameObject::Create("Content");
    content->transform()->SetParent(page->transform(), false);
    engine::GameObject* row = engine::GameObject::Create("Row");
    row->AddComponent<UI_GiantItem_Addition>();
    row->SetActive(false);
    page->content = content->transform();
    page->giantItem_go = row;
    page->Refresh(1);
    if (page->tempList.size() != 150) state.SkipWithError("the rows were not made");
    for (auto _ : state) {
        state.PauseTiming();
        std::reverse(page->tempList.begin(), page->tempList.end());  // best rates last: the most swaps
        state.ResumeTiming();
        page->Sort();
    }
    state.SetLabel("150 rows, six rate levels, reversed before each sort");
}
BENCHMARK(BM_ChooseAdditionGiantPage_Sort)->Unit(benchmark::kMillisecond);

// A game root with an empty card record and the given tables in use.
struct EffectWorld {
    EffectWorld() {
        engine::Debug::SetEcho(false);
        CardManager::ResetForTests();
        tables = std::make_shared<SuperCardConfig>();
        settings = std::make_shared<CardConfig>();
        settings->upgradePoint = {10, 20, 40, 80, 160, 320};
        settings->transPoint = {5, 10, 20, 40};
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->CardData = std::static_pointer_cast<CardData>(CardData().GetDefault());
    }
    ~EffectWorld() { CardManager::ResetForTests(); }
    void Use() { CardUtils::Instance()->UseConfigForTests(tables, settings); }
    engine::Runtime runtime;
    std::shared_ptr<SuperCardConfig> tables;
    std::shared_ptr<CardConfig> settings;
    GameManager* root = nullptr;
};

GodCard BenchCard(const std::string& id, bool isGod, const std::vector<CardSkill>& skills) {
    GodCard card;
    card.id = id;
    card.maxLevel = 6;
    card.isGod = isGod;
    card.Skills = skills;
    return card;
}

void BM_CalcAllAddition(benchmark::State& state) {
    EffectWorld world;
    // Six distinct skills per star 1…6: listed, industry, routed and composite types.
    auto six = [](int n) {
        const int t = n % 20 + 1;
        return std::vector<CardSkill>{
            BenchSkill(EffectType::x项目产出增加y倍, {t}, {1.2}),
            BenchSkill(EffectType::x兵种血量增加百分之y攻击增加百分之z, {t % 8 + 1}, {0.1, 0.2}),
            BenchSkill(EffectType::x项目每升y级消耗减少百分之z, {t}, {25, 0.1}),
            BenchSkill(EffectType::x项目产出增加y倍作为x大臣时额外增加z倍, {t}, {1.1, 1.5}),
            BenchSkill(EffectType::x项目等级上限增加y级, {t}, {5}),
            BenchSkill(EffectType::每日单抽次数增加x次, {}, {1})};
    };
    for (int i = 1; i <= 100; ++i)
        world.tables->GiantCards.push_back(BenchCard("g" + std::to_string(i), false, six(i)));
    for (int i = 1; i <= 50; ++i)
        world.tables->GodCards.push_back(BenchCard("s" + std::to_string(i), true, six(i)));
    for (int i = 1; i <= 40; ++i) {
        CardGroup group;
        group.groupId = "G" + std::to_string(i);
        group.giantGroupId = {"g" + std::to_string(i), "g" + std::to_string(i + 1)};
        group.Skills = {BenchSkill(EffectType::总兵种上限增加x, {}, {2})};
        world.tables->CardGroups.push_back(group);
    }
    for (int rarity = 1; rarity <= 4; ++rarity)
        for (int star = 1; star <= 6; ++star)
            world.settings->rateConfig.push_back({static_cast<CardRarity>(rarity), star, 1.0f + 0.1f * star});
    world.Use();
    CardData& data = *world.root->CardData;
    for (int i = 1; i <= 100; ++i) data.giantStar.insert_or_assign("g" + std::to_string(i), 6);
    for (int i = 1; i <= 50; ++i)
        data.SuperCardDict.insert_or_assign("s" + std::to_string(i), SCard_New("s" + std::to_string(i), 6));
    for (int i = 1; i <= 40; ++i) data.group.push_back("G" + std::to_string(i));
    for (int slot = 1; slot <= 10; ++slot)
        data.slotDict.insert_or_assign(std::to_string(slot), "g" + std::to_string(slot * 10));
    // The miracles' skills go through the one source path the rebuild's fifth source uses.
    const std::vector<CardSkill> miracle = {BenchSkill(EffectType::x项目产出增加y倍, {3}, {1.5}),
                                            BenchSkill(EffectType::x兵种攻击增加百分之y, {2}, {0.1}),
                                            BenchSkill(EffectType::关卡结束奖励增加x, {}, {1})};
    CardManager* manager = CardManager::Instance();
    for (auto _ : state) {
        manager->CalcAllAddition();
        for (int id = 1; id <= 20; ++id) manager->CalculateAddition(miracle, "", false, "null", 1000 + id);
        benchmark::DoNotOptimize(manager->industryAddition.size());
    }
    size_t listed = 0;
    for (const auto* side : {&manager->addition, &manager->addition_super})
        for (const auto& [type, list] : *side) listed += list.size();
    state.counters["skills"] = 150 * 6 + 40 + 10 + 20 * 3;
    state.counters["listed"] = static_cast<double>(listed);
    state.SetLabel("100 giants x 6, 50 god cards x 6, 40 groups, 10 slots, 20 miracles");
}
BENCHMARK(BM_CalcAllAddition)->Unit(benchmark::kMillisecond);

void BM_getCardLevelReduce_BulkPurchase(benchmark::State& state) {
    EffectWorld world;
    std::vector<CardSkill> steps;
    for (int step = 1; step <= 10; ++step)
        steps.push_back(
            BenchSkill(EffectType::x项目每升y级消耗减少百分之z, {7}, {static_cast<double>(step), 0.01}));
    CardManager* manager = CardManager::Instance();
    manager->CalcAllAddition();
    manager->CalculateAddition(steps, "g", false, "null", 0);
    CardEffectManager::Instance()->ResetAll();
    CardEffectManager* queries = CardEffectManager::Instance();
    for (auto _ : state)
        for (int level = 1; level <= 10000; ++level)
            benchmark::DoNotOptimize(queries->getCardLevelReduce(7, level));
    state.SetLabel("10 steps, levels 1..10000 per iteration");
}
BENCHMARK(BM_getCardLevelReduce_BulkPurchase)->Unit(benchmark::kMillisecond);

void BM_GetExtraSingleDrawCount(benchmark::State& state) {
    EffectWorld world;
    CardManager* manager = CardManager::Instance();
    manager->CalcAllAddition();
    AdditionData entry{{}, {1}};
    entry.type = EffectType::每日单抽次数增加x次;
    const std::string key = std::to_string(static_cast<int>(EffectType::每日单抽次数增加x次));
    manager->addition[key].assign(600, entry);
    entry.isGod = true;
    manager->addition_super[key].assign(400, entry);
    if (CardEffectHelper::GetExtraSingleDrawCount() != 1000)
        state.SkipWithError("the entries are not counted");
    const long long before = testsupport::allocationCount.load();
    for (auto _ : state) benchmark::DoNotOptimize(CardEffectHelper::GetExtraSingleDrawCount());
    const long long allocations = testsupport::allocationCount.load() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations != 0) state.SkipWithError("the per-frame count allocates");
    state.SetLabel("1000 entries, both sides");
}
BENCHMARK(BM_GetExtraSingleDrawCount)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
