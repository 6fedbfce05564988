// The grid's nearest open cell and straight lines against plain walks over every cell, and
// searches against a flood of every cell the start can reach.
#include "engine/nav/NavGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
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

// Lines against a walk over every cell, and walkable points against their own cell (the tiles'
// counts answer for open tiles).
TEST(NavGrid, LinesAndPointsAgreeWithEveryCellAsCellsCloseAndOpen) {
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
            if (g.Walkable(a) != g.Open(g.CellOf(a)) || g.Walkable(b) != g.Open(g.CellOf(b))) {
                ADD_FAILURE() << when << ": walkable " << a.x << "," << a.z << " or " << b.x << "," << b.z;
                break;
            }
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

// The cells a search from `from` may step on: open ones (and the goal), 8 ways, no corner cut.
std::vector<char> ReachFrom(const engine::NavGrid& g, int from, int to) {
    const int w = g.width(), d = g.depth();
    std::vector<char> seen(static_cast<size_t>(w) * d, 0);
    std::vector<int> stack = {from};
    seen[static_cast<size_t>(from)] = 1;
    while (!stack.empty()) {
        const int c = stack.back(), x = c % w, z = c / w;
        stack.pop_back();
        if (c == to) continue;
        for (int dz = -1; dz <= 1; ++dz)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, nz = z + dz, n = nz * w + nx;
                if ((dx == 0 && dz == 0) || nx < 0 || nz < 0 || nx >= w || nz >= d) continue;
                if (!g.Open(n) && n != to) continue;
                if (dx != 0 && dz != 0 && (!g.Open(z * w + nx) || !g.Open(nz * w + x))) continue;
                if (!seen[static_cast<size_t>(n)]) seen[static_cast<size_t>(n)] = 1, stack.push_back(n);
            }
    }
    return seen;
}

float Octile(const engine::NavGrid& g, int a, int b) {
    const int dx = std::abs(a % g.width() - b % g.width()), dz = std::abs(a / g.width() - b / g.width());
    return static_cast<float>(std::max(dx, dz)) + 0.41421356f * static_cast<float>(std::min(dx, dz));
}

// A path of single steps over cells the start can reach, from the start.
void ExpectWalkable(const engine::NavGrid& g, const std::vector<int>& path, int from,
                    const std::vector<char>& reach) {
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), from);
    for (size_t i = 0; i < path.size(); ++i) {
        EXPECT_TRUE(reach[static_cast<size_t>(path[i])]) << "step " << i;
        if (i > 0) {
            EXPECT_LE(Octile(g, path[i - 1], path[i]), 1.5f) << "step " << i;
        }
    }
}

TEST(NavGrid, SearchesFindTheGoalOrEndAtTheReachableCellNearestIt) {
    engine::Random::InitState(5);
    engine::NavGrid g;
    g.Reset(0, 0, 20, 15, 0);  // 80 × 60 cells
    // Round blocks, some touching so they shut off pockets, and two pens: one empty, one round
    // a single closed cell.
    std::vector<int> closed;
    for (int k = 0; k < 40; ++k) {
        const engine::Vector3 c{engine::Random::Range(0.0f, 20.0f), 0, engine::Random::Range(0.0f, 15.0f)};
        const float r = engine::Random::Range(0.3f, 1.2f);
        for (int cell :
             g.CellsIn(c - engine::Vector3{r, 0, r}, c + engine::Vector3{r, 0, r}, [&](engine::Vector3 p) {
                 return (p.x - c.x) * (p.x - c.x) + (p.z - c.z) * (p.z - c.z) <= r * r;
             }))
            closed.push_back(cell);
    }
    auto pen = [&](float x, float z, bool solid) {
        for (int cell : g.CellsIn({x - 1, 0, z - 1}, {x + 1, 0, z + 1}, [&](engine::Vector3 p) {
                 const bool wall = std::abs(p.x - x) > 0.7f || std::abs(p.z - z) > 0.7f;
                 return wall || (solid && std::abs(p.x - x) < 0.2f && std::abs(p.z - z) < 0.2f);
             }))
            closed.push_back(cell);
    };
    pen(5, 5, false);
    pen(15, 10, true);
    g.Change(closed, +1, 1);
    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i < 300; ++i)
        pairs.push_back(
            {g.NearestOpen({engine::Random::Range(0.0f, 20.0f), 0, engine::Random::Range(0.0f, 15.0f)}),
             g.CellOf({engine::Random::Range(0.0f, 20.0f), 0, engine::Random::Range(0.0f, 15.0f)})});
    pairs.push_back({g.CellOf({1, 0, 1}), g.CellOf({5, 0, 5})});           // into the empty pen
    pairs.push_back({g.CellOf({19, 0, 1}), g.CellOf({15.1f, 0, 10.1f})});  // onto the closed cell in a pen
    int unreachable = 0, aimedFound = 0;
    for (auto [from, to] : pairs) {
        SCOPED_TRACE("from " + std::to_string(from) + " to " + std::to_string(to));
        const std::vector<char> reach = ReachFrom(g, from, to);
        // In slices, as the navigation runs it over frames; aimed first at a cell outside a
        // shut-in goal's pocket, or not.
        for (auto [budget, aim] : {std::pair{100000, false}, {97, false}, {100000, true}, {97, true}}) {
            SCOPED_TRACE(std::string(aim ? "aimed" : "plain") + " budget " + std::to_string(budget));
            engine::NavGrid::Search s;
            g.Begin(s, from, to);
            if (aim) {
                EXPECT_LE(g.Aim(s, 64), 9 * 65);  // the goal's pocket and at most eight more
            }
            for (int frame = 0; frame < 10000 && !s.done; ++frame) g.Run(s, budget);
            ASSERT_TRUE(s.done);
            // Aimed elsewhere only when the goal could not be reached.
            EXPECT_FALSE(s.aimed && reach[static_cast<size_t>(to)]);
            EXPECT_EQ(s.found && !s.aimed, reach[static_cast<size_t>(to)] != 0);
            ExpectWalkable(g, s.cells, from, reach);
            if (s.found && !s.aimed) {
                EXPECT_EQ(s.cells.back(), to);
                continue;
            }
            aimedFound += s.found;
            float nearest = std::numeric_limits<float>::infinity();
            for (int c = 0; c < g.width() * g.depth(); ++c)
                if (reach[static_cast<size_t>(c)]) nearest = std::min(nearest, Octile(g, c, to));
            EXPECT_EQ(Octile(g, s.cells.back(), to), nearest);
            unreachable += budget == 97 && !aim;
        }
    }
    EXPECT_GT(unreachable, 20);
    EXPECT_GT(aimedFound, 5);
}

TEST(NavGrid, AGoalThatOpensUpWhileTheSearchRunsIsFound) {
    engine::NavGrid g;
    g.Reset(0, 0, 80, 10, 0);  // 320 × 40 cells
    // A small pen round the goal at the far end of the field.
    const std::vector<int> pen = g.CellsIn({71, 0, 4}, {73, 0, 6}, [](engine::Vector3 p) {
        return std::abs(p.x - 72) > 0.7f || std::abs(p.z - 5) > 0.7f;
    });
    g.Change(pen, +1, 1);
    engine::NavGrid::Search s;
    const int from = g.CellOf({1, 0, 5}), to = g.CellOf({72, 0, 5});
    g.Begin(s, from, to);
    // Far enough on its way to have seen that the goal is shut off, not yet at the pen.
    g.Run(s, 300);
    ASSERT_FALSE(s.done);
    g.Change(pen, -1, 2);
    while (!s.done) g.Run(s, 300);
    EXPECT_TRUE(s.found);
    EXPECT_EQ(s.cells.back(), to);
}

}  // namespace nav_grid_test
