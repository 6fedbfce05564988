#include "engine/nav/NavGrid.h"

#include "engine/core/GridWalk.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>

namespace engine {
namespace {

uint64_t NavOpenKey(float estimate, int cell) {
    return static_cast<uint64_t>(std::bit_cast<uint32_t>(estimate)) << 32 | static_cast<uint32_t>(cell);
}

// A search that has not met its goal after this many cells looks whether the goal is shut off
// (and again after four times as many), with a flood of at most a quarter as many cells.
constexpr int kFirstProof = 256;
constexpr int kProofShare = 4;
// The rings around the goal searched for the nearest cell the search could still reach.
constexpr int kBoundRings = 64;
// Cells of the flood list's room, taken when the grid is made.
constexpr size_t kPocketRoom = 4096;
// The pockets round a shut-in goal looked at before a search gives up aiming elsewhere.
constexpr int kAimTries = 8;

constexpr int kDx[8] = {1, -1, 0, 0, 1, 1, -1, -1};
constexpr int kDz[8] = {0, 0, 1, -1, 1, -1, 1, -1};
// The search's estimate of the steps left from (dx, dz) cells away: diagonal ones first.
float NavOctile(int dx, int dz) {
    dx = std::abs(dx), dz = std::abs(dz);
    return static_cast<float>(std::max(dx, dz)) + 0.41421356f * static_cast<float>(std::min(dx, dz));
}

}  // namespace

void NavGrid::Reset(float x0, float z0, float sizeX, float sizeZ, float y) {
    x0_ = x0, z0_ = z0, y_ = y;
    width_ = std::max(0, static_cast<int>(std::ceil(sizeX / kCellSize - 1e-4f)));
    depth_ = std::max(0, static_cast<int>(std::ceil(sizeZ / kCellSize - 1e-4f)));
    size_t n = static_cast<size_t>(width_) * depth_;
    blocked_.assign(n, 0);
    tilesX_ = (width_ + kTileCells - 1) / kTileCells;
    tilesZ_ = (depth_ + kTileCells - 1) / kTileCells;
    size_t tiles = static_cast<size_t>(tilesX_) * tilesZ_;
    tileBlocked_.assign(tiles, 0);
    tileClosed_.assign(tiles, 0);
    tileOpened_.assign(tiles, 0);
    cells_.assign(n, SearchCell{});
    searchStamp_ = 0;
    pocket_.assign(n, 0);
    pocketStamp_ = 0;
    // Room for the floods of a goal's pockets up front, so a battle's later searches do not grow it.
    pocketQueue_.reserve(std::min(n, kPocketRoom));
    ++changes_;
}

Vector3 NavGrid::CenterOf(int cell) const {
    int x = cell % width_, z = cell / width_;
    return {x0_ + (x + 0.5f) * kCellSize, y_, z0_ + (z + 0.5f) * kCellSize};
}

int NavGrid::TileOf(int cell) const {
    int x = cell % width_, z = cell / width_;
    return (z / kTileCells) * tilesX_ + x / kTileCells;
}

int NavGrid::NearestOpen(Vector3 p, int maxRing) const {
    if (Empty()) return -1;
    float cx = std::clamp((p.x - x0_) / kCellSize, 0.0f, width_ - 1e-3f);
    float cz = std::clamp((p.z - z0_) / kCellSize, 0.0f, depth_ - 1e-3f);
    int x = static_cast<int>(cx), z = static_cast<int>(cz);
    if (Open(z * width_ + x)) return z * width_ + x;
    // Ring by ring; within a ring the nearest centre wins, ties by cell number.
    for (int r = 1; r <= maxRing; ++r) {
        int best = -1;
        float bestD = std::numeric_limits<float>::infinity();
        for (int dz = -r; dz <= r; ++dz)
            // Only the ring's own cells: its top and bottom rows whole, the rows between at both ends.
            for (int dx = -r; dx <= r; dx += (dz == -r || dz == r) ? 1 : 2 * r) {
                int nx = x + dx, nz = z + dz;
                if (nx < 0 || nz < 0 || nx >= width_ || nz >= depth_) continue;
                int c = nz * width_ + nx;
                if (!Open(c)) continue;
                const float qx = x0_ + (nx + 0.5f) * kCellSize, qz = z0_ + (nz + 0.5f) * kCellSize;
                float d = (qx - p.x) * (qx - p.x) + (qz - p.z) * (qz - p.z);
                if (d < bestD) bestD = d, best = c;
            }
        if (best >= 0) return best;
    }
    return -1;
}

void NavGrid::Change(const std::vector<int>& cells, int delta, uint64_t version) {
    for (int c : cells) {
        if (c < 0 || static_cast<size_t>(c) >= blocked_.size()) continue;
        uint16_t& b = blocked_[static_cast<size_t>(c)];
        int t = TileOf(c);
        if (delta > 0) {
            if (b++ == 0) {
                ++tileBlocked_[static_cast<size_t>(t)];
                tileClosed_[static_cast<size_t>(t)] = version;
                ++changes_;
            }
        } else if (b > 0 && --b == 0) {
            --tileBlocked_[static_cast<size_t>(t)];
            tileOpened_[static_cast<size_t>(t)] = version;
            ++changes_;
        }
    }
}

uint64_t NavGrid::ChangedAlong(Vector3 a, Vector3 b, bool opened) const {
    if (Empty()) return 0;
    const auto& versions = opened ? tileOpened_ : tileClosed_;
    float tile = kCellSize * kTileCells;
    uint64_t latest = 0;
    WalkGridSquares(a.x - x0_, a.z - z0_, b.x - x0_, b.z - z0_, tile, tilesX_, tilesZ_,
                    [&](int x, int z, float, float) {
                        latest = std::max(latest, versions[static_cast<size_t>(z) * tilesX_ + x]);
                        return true;
                    });
    return latest;
}

bool NavGrid::LineClear(Vector3 a, Vector3 b) const {
    if (!Inside(a) || !Inside(b)) return false;
    // Tile by tile; only tiles with closed cells are walked cell by cell.
    float tile = kCellSize * kTileCells;
    float ax = a.x - x0_, az = a.z - z0_, bx = b.x - x0_, bz = b.z - z0_;
    return WalkGridSquares(ax, az, bx, bz, tile, tilesX_, tilesZ_, [&](int tx, int tz, float t0, float t1) {
        if (tileBlocked_[static_cast<size_t>(tz) * tilesX_ + tx] == 0) return true;
        float px = ax + (bx - ax) * t0, pz = az + (bz - az) * t0;
        float qx = ax + (bx - ax) * t1, qz = az + (bz - az) * t1;
        return WalkGridSquares(px, pz, qx, qz, kCellSize, width_, depth_, [&](int x, int z, float, float) {
            // Only the cells of this tile: the next tile walks its own.
            if (x / kTileCells != tx || z / kTileCells != tz) return true;
            return blocked_[static_cast<size_t>(z) * width_ + x] == 0;
        });
    });
}

void NavGrid::Begin(Search& s, int from, int to) {
    // The lists keep their room from one search to the next.
    s.from = from;
    s.to = to;
    s.done = s.found = false;
    s.open.clear();
    s.cells.clear();
    s.closest = -1;
    s.closestLeft = 0;
    s.expanded = 0;
    s.bound = -1;
    s.nextProof = kFirstProof;
    s.aimed = false;
    if (from < 0 || to < 0 || Empty()) {
        s.done = true;
        return;
    }
    if (++searchStamp_ == 0) {
        for (SearchCell& c : cells_) c.seen = c.closed = 0;
        searchStamp_ = 1;
    }
    SearchCell& start = cells_[static_cast<size_t>(from)];
    start.seen = searchStamp_;
    start.g = 0;
    start.parent = -1;
    s.open.push_back(NavOpenKey(0.0f, from));
}

bool NavGrid::FloodPocket(int seed, int cap, int& flooded, bool anew) {
    flooded = 0;
    if (anew && ++pocketStamp_ == 0) {
        std::fill(pocket_.begin(), pocket_.end(), 0);
        pocketStamp_ = 1;
    }
    // Every cell the goal can be reached from, unless one of them is next to a cell the search
    // saw: a cell it may still expand, so the goal may yet be reached (a seen cell may have
    // closed since; it is expanded all the same).
    if (cells_[static_cast<size_t>(seed)].seen == searchStamp_) return false;
    // Breadth first, so a goal in the open meets the search's cells before the flood goes far.
    pocketQueue_.assign(1, seed);
    pocket_[static_cast<size_t>(seed)] = pocketStamp_;
    for (size_t next = 0; next < pocketQueue_.size(); ++next) {
        if (++flooded > cap) return false;
        const int c = pocketQueue_[next];
        const int x = c % width_, z = c / width_;
        for (int k = 0; k < 8; ++k) {
            const int nx = x + kDx[k], nz = z + kDz[k];
            if (nx < 0 || nz < 0 || nx >= width_ || nz >= depth_) continue;
            if (k >= 4 && (!Open(z * width_ + nx) || !Open(nz * width_ + x))) continue;
            const int n = nz * width_ + nx;
            if (cells_[static_cast<size_t>(n)].seen == searchStamp_) return false;
            if (!Open(n) || pocket_[static_cast<size_t>(n)] == pocketStamp_) continue;
            pocket_[static_cast<size_t>(n)] = pocketStamp_;
            pocketQueue_.push_back(n);
        }
    }
    return true;
}

int NavGrid::Aim(Search& s, int cap) {
    if (s.done) return 0;
    int flooded = 0;
    if (!FloodPocket(s.to, cap, flooded, true)) return flooded;
    // Shut off from the start: the open cell nearest the goal outside its pocket, ring by ring
    // (a ring's cells are at least its number of steps away), the one nearer the start on a tie.
    // Soldiers standing among each other leave many small pockets: one found shut in as well
    // joins the goal's, and the next nearest is tried.
    const int fromX = s.from % width_, fromZ = s.from / width_;
    for (int tries = 0; tries < kAimTries; ++tries) {
        float best = std::numeric_limits<float>::infinity(), bestFrom = 0;
        int aim = -1;
        auto nearer = [&](int n, int dx, int dz) {
            if (!Open(n) || pocket_[static_cast<size_t>(n)] == pocketStamp_) return;
            const float d = NavOctile(dx, dz), dFrom = NavOctile(n % width_ - fromX, n / width_ - fromZ);
            if (d < best || (d == best && dFrom < bestFrom)) best = d, bestFrom = dFrom, aim = n;
        };
        for (int r = 1; r <= kBoundRings && static_cast<float>(r) <= best; ++r)
            if (!EachRingCell(s.to, r, nearer)) break;
        if (aim < 0) break;
        int more = 0;
        const bool shut = FloodPocket(aim, cap, more, false);
        flooded += more;
        if (!shut) {
            s.to = aim, s.aimed = true;
            break;
        }
    }
    return flooded;
}

int NavGrid::Prove(Search& s, int cap) {
    s.bound = -1;
    s.boundAt = changes_;
    int flooded = 0;
    if (!FloodPocket(s.to, cap, flooded, true)) return flooded;
    // Shut off. The search can still expand the cells it saw and not yet expanded, and open
    // cells outside the pocket: ring by ring around the goal, the least estimate among them
    // (a ring's cells are at least its number of steps away).
    float best = std::numeric_limits<float>::infinity();
    auto least = [&](int n, int dx, int dz) {
        const SearchCell& cell = cells_[static_cast<size_t>(n)];
        const bool reachable = (Open(n) && pocket_[static_cast<size_t>(n)] != pocketStamp_) ||
                               (cell.seen == searchStamp_ && cell.closed != searchStamp_);
        if (reachable) best = std::min(best, NavOctile(dx, dz));
    };
    for (int r = 1; r <= kBoundRings && static_cast<float>(r) < best; ++r)
        if (!EachRingCell(s.to, r, least)) break;
    if (best < std::numeric_limits<float>::infinity()) s.bound = best;
    return flooded;
}

void NavGrid::EndShort(Search& s) {
    // The goal can't be reached: the path goes as near as it can.
    s.done = true;
    s.open.clear();
    for (int k = s.closest; k >= 0; k = cells_[static_cast<size_t>(k)].parent) s.cells.push_back(k);
    std::reverse(s.cells.begin(), s.cells.end());
}

int NavGrid::Run(Search& s, int budget) {
    if (s.done) return 0;
    const int toX = s.to % width_, toZ = s.to / width_;
    auto heuristic = [&](int cx, int cz) { return NavOctile(cx - toX, cz - toZ); };
    const std::greater<uint64_t> later;
    const int offset[8] = {1, -1, width_, -width_, width_ + 1, 1 - width_, width_ - 1, -width_ - 1};
    int used = 0;
    // A bound found on other cells holds no more: looked for again.
    if (s.bound >= 0 && s.boundAt != changes_) s.bound = -1, s.nextProof = s.expanded;
    while (!s.open.empty() && used < budget) {
        std::pop_heap(s.open.begin(), s.open.end(), later);
        const int c = static_cast<int>(static_cast<uint32_t>(s.open.back()));
        s.open.pop_back();
        SearchCell& here = cells_[static_cast<size_t>(c)];
        if (here.closed == searchStamp_) continue;
        here.closed = searchStamp_;
        ++used;
        ++s.expanded;
        const int x = c % width_, z = c / width_;
        float left = heuristic(x, z);
        if (s.closest < 0 || left < s.closestLeft) s.closest = c, s.closestLeft = left;
        if (c == s.to) {
            for (int k = c; k >= 0; k = cells_[static_cast<size_t>(k)].parent) s.cells.push_back(k);
            std::reverse(s.cells.begin(), s.cells.end());
            s.done = s.found = true;
            s.open.clear();
            return used;
        }
        // The steps it may take, a bit each in the order of kDx and kDz.
        const int w = width_, to = s.to - c;
        unsigned steps = 0;
        if (x > 0 && z > 0 && x < width_ - 1 && z < depth_ - 1) {
            // Away from the edges: no bounds to check, and the diagonals reuse the sides' cells.
            const uint16_t* b = blocked_.data() + c;
            const bool px = b[1] == 0, mx = b[-1] == 0, pz = b[w] == 0, mz = b[-w] == 0;
            steps = (px || to == 1) | (mx || to == -1) << 1 | (pz || to == w) << 2 | (mz || to == -w) << 3 |
                    (px && pz && (b[w + 1] == 0 || to == w + 1)) << 4 |
                    (px && mz && (b[1 - w] == 0 || to == 1 - w)) << 5 |
                    (mx && pz && (b[w - 1] == 0 || to == w - 1)) << 6 |
                    (mx && mz && (b[-w - 1] == 0 || to == -w - 1)) << 7;
        } else {
            for (int k = 0; k < 8; ++k) {
                const int nx = x + kDx[k], nz = z + kDz[k];
                if (nx < 0 || nz < 0 || nx >= width_ || nz >= depth_) continue;
                const int n = nz * width_ + nx;
                if (!Open(n) && n != s.to) continue;
                // No corner cutting: a diagonal step needs both cells beside it open.
                if (k >= 4 && (!Open(z * width_ + nx) || !Open(nz * width_ + x))) continue;
                steps |= 1u << k;
            }
        }
        const float g = here.g;
        for (; steps != 0; steps &= steps - 1) {
            const int k = std::countr_zero(steps);
            const int n = c + offset[k];
            const float cost = g + (k >= 4 ? 1.41421356f : 1.0f);
            SearchCell& next = cells_[static_cast<size_t>(n)];
            if (next.closed == searchStamp_) continue;
            if (next.seen == searchStamp_ && next.g <= cost) continue;
            next.seen = searchStamp_;
            next.g = cost;
            next.parent = c;
            // The estimate leans on the heuristic: far fewer cells on an open field, paths a
            // little longer before they are pulled tight.
            s.open.push_back(NavOpenKey(cost + 1.5f * heuristic(x + kDx[k], z + kDz[k]), n));
            std::push_heap(s.open.begin(), s.open.end(), later);
        }
        if (s.bound < 0 && s.expanded >= s.nextProof) {
            used += Prove(s, s.nextProof / kProofShare);
            s.nextProof = s.expanded * 4;
        }
        // The nearest cell the whole flood would come to: the one it ends at.
        if (s.closestLeft <= s.bound) {
            EndShort(s);
            return used;
        }
    }
    if (s.open.empty()) EndShort(s);
    return used;
}

}  // namespace engine
