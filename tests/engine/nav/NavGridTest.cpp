// The grid's nearest open cell and straight lines against plain walks over every cell.
#include "engine/nav/NavGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

#include "engine/base/Random.h"
#include "engine/core/GridWalk.h"

namespace nav_grid_test {

// Every cell: the least ring (Chebyshev distance in cells), then the nearest centre, then the
// lowest cell number.
int NearestOpenByEveryCell(const engine::NavGrid& g, engine::Vector3 p, int maxRing) {
    const int x = std::clamp(static_cast<int>((p.x - 0) / engine::NavGrid::kCellSize), 0, g.width() - 1);
    const int z = std::clamp(static_cast<int>((p.z - 0) / engine::NavGrid::kCellSize), 0, g.depth() - 1);
    int best = -1, bestRing = std::numeric_limits<int>::max();
    float bestD = std::numeric_limits<float>::infinity();
    for (int c = 0; c < g.width() * g.depth(); ++c) {
        if (!g.Open(c)) continue;
        const int ring = std::max(std::abs(c % g.width() - x), std::abs(c / g.width() - z));
        if (ring > maxRing) continue;
        const engine::Vector3 q = g.CenterOf(c);
        const float d = (q.x - p.x) * (q.x - p.x) + (q.z - p.z) * (q.z - p.z);
        if (ring < bestRing || (ring == bestRing && d < bestD)) best = c, bestRing = ring, bestD = d;
    }
    return best;
}

TEST(NavGrid, NearestOpenIsTheNearestOfTheFirstRingWithAnOpenCell) {
    engine::Random::InitState(7);
    engine::NavGrid g;
    g.Reset(0, 0, 6, 5, 0);  // 24 × 20 cells
    // Closed blocks of every size, some at the edges, and a fully closed corner.
    std::vector<int> closed;
    for (int c = 0; c < g.width() * g.depth(); ++c)
        if (engine::Random::Range(0, 10) < 7 || (c % g.width() < 8 && c / g.width() < 8)) closed.push_back(c);
    g.Change(closed, +1, 1);
    for (int i = 0; i < 400; ++i) {
        const engine::Vector3 p{engine::Random::Range(-0.5f, 6.5f), 0, engine::Random::Range(-0.5f, 5.5f)};
        for (int ring : {1, 3, 64}) {
            SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.z) + " ring " + std::to_string(ring));
            EXPECT_EQ(g.NearestOpen(p, ring), NearestOpenByEveryCell(g, p, ring));
        }
    }
}

// Cell by cell over the whole segment, no tiles.
bool LineClearByEveryCell(const engine::NavGrid& g, engine::Vector3 a, engine::Vector3 b) {
    if (!g.Inside(a) || !g.Inside(b)) return false;
    return engine::WalkGridSquares(a.x, a.z, b.x, b.z, engine::NavGrid::kCellSize, g.width(), g.depth(),
                                   [&](int x, int z, float, float) { return g.Open(z * g.width() + x); });
}

TEST(NavGrid, LinesAgreeWithAWalkOverEveryCellAsCellsCloseAndOpen) {
    engine::Random::InitState(11);
    engine::NavGrid g;
    g.Reset(0, 0, 40, 30, 0);  // 10 × 8 tiles, most of them open
    auto check = [&](const char* when) {
        int blocked = 0;
        for (int i = 0; i < 3000; ++i) {
            const engine::Vector3 a{engine::Random::Range(-1.0f, 41.0f), 0,
                                    engine::Random::Range(-1.0f, 31.0f)};
            // Short and long lines, and some along a row or a column.
            const float reach = i % 3 == 0 ? 4.0f : 40.0f;
            engine::Vector3 b{a.x + engine::Random::Range(-reach, reach), 0,
                              a.z + engine::Random::Range(-reach, reach)};
            if (i % 7 == 0) b.z = a.z;
            if (i % 11 == 0) b.x = a.x;
            const bool want = LineClearByEveryCell(g, a, b);
            blocked += !want && g.Inside(a) && g.Inside(b);
            if (g.LineClear(a, b) != want) {
                ADD_FAILURE() << when << ": " << a.x << "," << a.z << " to " << b.x << "," << b.z;
                break;
            }
        }
        return blocked;
    };
    EXPECT_EQ(check("open field"), 0);
    // A few small blocks, so most lines still cross only open tiles.
    std::vector<std::vector<int>> blocks;
    for (int k = 0; k < 6; ++k) {
        const engine::Vector3 lo{engine::Random::Range(0.0f, 38.0f), 0, engine::Random::Range(0.0f, 28.0f)};
        blocks.push_back(
            g.CellsIn(lo, lo + engine::Vector3{1.5f, 0, 1.5f}, [](engine::Vector3) { return true; }));
        g.Change(blocks.back(), +1, k + 1);
    }
    EXPECT_GT(check("six blocks"), 0);
    // A block closed twice opens only once both are gone.
    g.Change(blocks[0], +1, 7);
    g.Change(blocks[0], -1, 8);
    check("one block closed twice, opened once");
    for (size_t k = 0; k < blocks.size(); ++k) g.Change(blocks[k], -1, 9);
    g.Change(blocks[0], -1, 10);
    EXPECT_EQ(check("all open again"), 0);
}

}  // namespace nav_grid_test
