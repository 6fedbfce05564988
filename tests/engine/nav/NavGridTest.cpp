// The grid's nearest open cell against a plain walk over every cell.
#include "engine/nav/NavGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

#include "engine/base/Random.h"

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

}  // namespace nav_grid_test
