// Walking a square grid along a segment in the x-z plane (Amanatides and Woo): the navigation's
// sight lines and the physics' rays.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// Visits the squares of a grid (size `cell`, `nx` by `nz` from the origin) that segment ab
// crosses, in order (ends outside the grid are taken at its edge), with the part [t0, t1] of the
// segment inside each; visit answers false to stop. Answers false when a visit stopped it.
template <class F>
inline bool WalkGridSquares(float ax, float az, float bx, float bz, float cell, int nx, int nz, F&& visit) {
    float dx = bx - ax, dz = bz - az;
    int x = static_cast<int>(std::floor(ax / cell)), z = static_cast<int>(std::floor(az / cell));
    int ex = static_cast<int>(std::floor(bx / cell)), ez = static_cast<int>(std::floor(bz / cell));
    x = std::clamp(x, 0, nx - 1), z = std::clamp(z, 0, nz - 1);
    ex = std::clamp(ex, 0, nx - 1), ez = std::clamp(ez, 0, nz - 1);
    constexpr float kInf = std::numeric_limits<float>::infinity();
    int sx = dx > 0 ? 1 : -1, sz = dz > 0 ? 1 : -1;
    float tx = std::fabs(dx) < 1e-12f ? kInf : ((x + (sx > 0 ? 1 : 0)) * cell - ax) / dx;
    float tz = std::fabs(dz) < 1e-12f ? kInf : ((z + (sz > 0 ? 1 : 0)) * cell - az) / dz;
    float ddx = std::fabs(dx) < 1e-12f ? kInf : cell / std::fabs(dx);
    float ddz = std::fabs(dz) < 1e-12f ? kInf : cell / std::fabs(dz);
    float t = 0;
    for (int guard = 0; guard < (nx + nz) * 2 + 4; ++guard) {
        float next = std::min({tx, tz, 1.0f});
        if (!visit(x, z, t, next)) return false;
        if ((x == ex && z == ez) || next >= 1.0f) return true;
        t = next;
        if (tx < tz) {
            x += sx;
            tx += ddx;
        } else {
            z += sz;
            tz += ddz;
        }
        if (x < 0 || x >= nx || z < 0 || z >= nz) return true;
    }
    return true;
}

}  // namespace engine
