// The walkable plane of a navigation surface as square cells (0.25 m): which cells obstacles
// close (a count per cell, so overlapping obstacles open cells only once all are gone), straight
// walks across it and A* searches over its cells that can stop when their budget runs out and go
// on later. Cells are grouped in tiles (4 m) that remember when they last changed, so paths can
// tell cheaply whether they crossed a change.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class NavGrid {
public:
    static constexpr float kCellSize = 0.25f;
    static constexpr int kTileCells = 16;

    // A plane of `sizeX` by `sizeZ` metres whose lower corner is (x0, z0), at height `y`.
    void Reset(float x0, float z0, float sizeX, float sizeZ, float y);
    bool Empty() const { return width_ == 0; }
    int width() const { return width_; }
    int depth() const { return depth_; }
    float height() const { return y_; }

    // Inline: the agents' moves ask these several times each a frame.
    bool Inside(Vector3 p) const {
        return p.x >= x0_ && p.z >= z0_ && p.x < x0_ + width_ * kCellSize && p.z < z0_ + depth_ * kCellSize;
    }
    int CellOf(Vector3 p) const {  ///< -1 outside
        if (!Inside(p)) return -1;
        int x = std::min(width_ - 1, static_cast<int>((p.x - x0_) / kCellSize));
        int z = std::min(depth_ - 1, static_cast<int>((p.z - z0_) / kCellSize));
        return z * width_ + x;
    }
    Vector3 CenterOf(int cell) const;
    bool Open(int cell) const { return cell >= 0 && blocked_[static_cast<size_t>(cell)] == 0; }
    bool Walkable(Vector3 p) const {
        if (!Inside(p)) return false;
        const int x = std::min(width_ - 1, static_cast<int>((p.x - x0_) / kCellSize));
        const int z = std::min(depth_ - 1, static_cast<int>((p.z - z0_) / kCellSize));
        // A tile without closed cells answers for its cells: the tiles' counts are a small table
        // that stays in the cache, where the cells of a wide field do not.
        if (tileBlocked_[static_cast<size_t>(z / kTileCells) * tilesX_ + x / kTileCells] == 0) return true;
        return blocked_[static_cast<size_t>(z) * width_ + x] == 0;
    }
    // The open cell nearest to p within `maxRing` cells (p's own when open); -1 when none.
    int NearestOpen(Vector3 p, int maxRing = 64) const;

    // The cells whose centres lie in the x-z box from lo to hi and pass keep(centre).
    template <class F>
    std::vector<int> CellsIn(Vector3 lo, Vector3 hi, F&& keep) const {
        std::vector<int> out;
        CellsIn(lo, hi, keep, out);
        return out;
    }
    // The same into `out`, which keeps its room.
    template <class F>
    void CellsIn(Vector3 lo, Vector3 hi, F&& keep, std::vector<int>& out) const {
        out.clear();
        if (Empty()) return;
        int ix0 = std::max(0, static_cast<int>(std::ceil((lo.x - x0_) / kCellSize - 0.5f)));
        int iz0 = std::max(0, static_cast<int>(std::ceil((lo.z - z0_) / kCellSize - 0.5f)));
        int ix1 = std::min(width_ - 1, static_cast<int>(std::floor((hi.x - x0_) / kCellSize - 0.5f)));
        int iz1 = std::min(depth_ - 1, static_cast<int>(std::floor((hi.z - z0_) / kCellSize - 0.5f)));
        // Room for the whole box at once, rather than growing step by step; one cell wider either
        // way, as the same box covers a row or column more or less wherever it stands.
        if (ix1 >= ix0 && iz1 >= iz0 && out.capacity() < static_cast<size_t>(ix1 - ix0 + 1) * (iz1 - iz0 + 1))
            out.reserve(static_cast<size_t>(ix1 - ix0 + 2) * (iz1 - iz0 + 2));
        for (int z = iz0; z <= iz1; ++z)
            for (int x = ix0; x <= ix1; ++x)
                if (keep(Vector3{x0_ + (x + 0.5f) * kCellSize, y_, z0_ + (z + 0.5f) * kCellSize}))
                    out.push_back(z * width_ + x);
    }
    // Closes (+1) or opens (-1) cells; counts the change in their tiles.
    void Change(const std::vector<int>& cells, int delta, uint64_t version);
    // The last version that closed or opened a cell of a tile crossed by segment ab.
    uint64_t ChangedAlong(Vector3 a, Vector3 b, bool opened) const;
    // True when segment ab stays on open cells (both ends inside the plane).
    bool LineClear(Vector3 a, Vector3 b) const;

    // A search from cell `from` toward `to`; Run expands at most `budget` cells and answers
    // the cells it used. Done() once it found a path (Cells()) or proved there is none.
    struct Search {
        int from = -1, to = -1;
        bool done = false, found = false;
        // Heap of the estimate's bits (a float at or above 0 orders as its bits) over the cell:
        // least estimate first, equal ones by cell number, so runs repeat exactly.
        std::vector<uint64_t> open;
        std::vector<int> cells;  ///< the path's cells, start to goal
        int closest = -1;        ///< the cell seen nearest the goal, for a partial path
        float closestLeft = 0;
        int expanded = 0;  ///< cells expanded so far, over every run
        // Once the goal is shown shut off, the least estimate left among the cells the search
        // could still expand (-1 while unknown): reaching it, no later cell comes nearer.
        float bound = -1;
        uint64_t boundAt = 0;  ///< the cells' changes the bound was found on
        int nextProof = 0;     ///< the expansions after which the goal's pocket is looked at
        // True once the goal was found shut off from the start at the outset and `to` moved to
        // the nearest open cell outside its pocket: a path found there still ends short.
        bool aimed = false;
    };
    void Begin(Search& s, int from, int to);
    // Floods from the goal over open cells, at most `cap` of them; when the flood ends without
    // meeting the start, the goal cannot be reached and the search aims at the open cell nearest
    // it outside its pocket instead (nearer the start on a tie). Answers the cells flooded.
    int Aim(Search& s, int cap);
    int Run(Search& s, int budget);
    // Ends a search short: its path leads to the cell it saw nearest the goal.
    void EndShort(Search& s);

private:
    int TileOf(int cell) const;
    bool ChangedTile(int tile, uint64_t since) const;
    // Floods back from the goal over open cells, at most `cap` of them; when the flood ends
    // without meeting a cell the search saw, the goal is out of its reach and s.bound is set.
    // Answers the cells flooded.
    int Prove(Search& s, int cap);
    // Floods the pocket of `seed` (pocket_ marks it; `anew` forgets the marks of the last flood),
    // at most `cap` cells; true when it closed before meeting a cell the search saw. `flooded`
    // counts the cells.
    bool FloodPocket(int seed, int cap, int& flooded, bool anew);
    // Calls f(cell, dx, dz) for each cell of the grid on the square ring `r` steps round cell
    // `at`; false when the ring lies wholly outside the grid (and every wider one too).
    template <class F>
    bool EachRingCell(int at, int r, F&& f) const {
        const int atX = at % width_, atZ = at / width_;
        if (r > std::max({atX, width_ - 1 - atX, atZ, depth_ - 1 - atZ})) return false;
        for (int dz = -r; dz <= r; ++dz) {
            const int nz = atZ + dz;
            if (nz < 0 || nz >= depth_) continue;
            for (int dx = -r; dx <= r; dx += (dz == -r || dz == r) ? 1 : 2 * r) {
                const int nx = atX + dx;
                if (nx < 0 || nx >= width_) continue;
                f(nz * width_ + nx, dx, dz);
            }
        }
        return true;
    }

    float x0_ = 0, z0_ = 0, y_ = 0;
    int width_ = 0, depth_ = 0, tilesX_ = 0, tilesZ_ = 0;
    std::vector<uint16_t> blocked_;
    std::vector<int> tileBlocked_;  ///< closed cells per tile
    std::vector<uint64_t> tileClosed_, tileOpened_;
    // The search in progress owns these (one search at a time), side by side per cell so an
    // expansion reads one cache line a neighbour.
    struct SearchCell {
        float g = 0;
        int parent = -1;
        uint32_t seen = 0, closed = 0;  ///< the search stamp that saw or closed it
    };
    std::vector<SearchCell> cells_;
    uint32_t searchStamp_ = 0;
    uint64_t changes_ = 0;          ///< cells closed or opened, ever
    std::vector<uint32_t> pocket_;  ///< the stamp of the proof that flooded a cell
    std::vector<int> pocketQueue_;
    uint32_t pocketStamp_ = 0;
};

}  // namespace engine
