// A 4×4 transformation matrix (column vectors: m[row][col], points multiply on the right), as
// mesh merging needs it: placements of transforms and their inverses.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Transform;

struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 identity() { return {}; }
    // Translation × rotation × scale.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    // The inverse; the identity for a singular matrix (a zero scale).
    Matrix4x4 inverse() const;

    // A transform's space to the world's, through its parents.
    static Matrix4x4 LocalToWorld(const Transform& t);
    static Matrix4x4 WorldToLocal(const Transform& t) { return LocalToWorld(t).inverse(); }
};

}  // namespace engine
