/*
 * Builds placement matrices from position, rotation and scale, chains them through the parents,
 * and inverts them. LocalToWorld composes TRS results with the product, and inverse() turns that
 * around. Each operation returns a new matrix and leaves its operands alone.
 */
#include "engine/core/Matrix4x4.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

// The columns are the rotated axes, each scaled, then the position; the bottom row keeps the
// default 0, 0, 0, 1. Unrotated, with scale 2 and position 5 on x, a point at x = 1 lands at 7.
Matrix4x4 Matrix4x4::TRS(Vector3 p, Quaternion q, Vector3 s) {
    Vector3 ax = q * Vector3(1, 0, 0), ay = q * Vector3(0, 1, 0), az = q * Vector3(0, 0, 1);
    Matrix4x4 r;
    r.m[0][0] = ax.x * s.x, r.m[0][1] = ay.x * s.y, r.m[0][2] = az.x * s.z, r.m[0][3] = p.x;
    r.m[1][0] = ax.y * s.x, r.m[1][1] = ay.y * s.y, r.m[1][2] = az.y * s.z, r.m[1][3] = p.y;
    r.m[2][0] = ax.z * s.x, r.m[2][1] = ay.z * s.y, r.m[2][2] = az.z * s.z, r.m[2][3] = p.z;
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += m[i][k] * o.m[k][j];
            r.m[i][j] = sum;
        }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Matrix4x4 Matrix4x4::inverse() const {
    // Gauss-Jordan elimination with partial pivoting, in double.
    double a[4][8];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            a[i][j] = m[i][j];
            a[i][j + 4] = i == j ? 1 : 0;
        }
    for (int c = 0; c < 4; ++c) {
        int pivot = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
        if (std::fabs(a[pivot][c]) < 1e-12) return identity();
        for (int j = 0; j < 8; ++j) std::swap(a[c][j], a[pivot][j]);
        // Saved first, because the loop turns a[c][c] into 1 while later columns still need the
        // old value.
        double d = a[c][c];
        for (int j = 0; j < 8; ++j) a[c][j] /= d;
        for (int r = 0; r < 4; ++r) {
            if (r == c) continue;
            double f = a[r][c];
            for (int j = 0; j < 8; ++j) a[r][j] -= f * a[c][j];
        }
    }
    Matrix4x4 out;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) out.m[i][j] = static_cast<float>(a[i][j + 4]);
    return out;
}

Matrix4x4 Matrix4x4::LocalToWorld(const Transform& t) {
    Matrix4x4 local = TRS(t.localPosition(), t.localRotation(), t.localScale());
    const Transform* parent = t.parent();
    // The parent goes on the left so that the local matrix acts first: under an unrotated parent
    // at x = 10 with scale 2, a child at x = 3 ends at 16.
    return parent ? LocalToWorld(*parent) * local : local;
}

}  // namespace engine
