/*
 * Builds world-space boxes and capsules and answers nearest point, ray entry and overlap for them.
 * The two factories fill the fields of their kind and the enclosing bounds; the queries branch on
 * the kind. Box queries project points onto the box's axes, so they work on an axis-aligned box
 * around the origin, while capsule queries compare a distance from the segment with the radius.
 * Containment follows from the nearest point, and a ray is refused first if its origin is
 * contained.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

Vector3 ShapeClosestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
    Vector3 ab = b - a;
    float len2 = ab.sqrMagnitude();
    // Ends that meet, as in a sphere, would make the division below 0 / 0.
    if (len2 < 1e-12f) return a;
    // p's projection as a fraction of the segment: a = (0,0,0), b = (4,0,0), p = (6,1,0) gives 24
    // / 16 = 1.5, clamped to 1, so b is nearest.
    float t = std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// Squared distance between segments p1q1 and p2q2.
float ShapeSegmentDistance2(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = d1.sqrMagnitude(), e = d2.sqrMagnitude(), f = Vector3::Dot(d2, r);
    float s = 0, t = 0;
    constexpr float kEps = 1e-12f;
    if (a <= kEps && e <= kEps) return r.sqrMagnitude();
    if (a <= kEps) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = Vector3::Dot(d1, r);
        if (e <= kEps) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = Vector3::Dot(d1, d2), denom = a * e - b * b;
            // Parallel segments bring denom near 0. Any s serves as a start then, since t follows
            // from it and the clamps below correct s.
            s = denom > kEps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // t fell off the second segment: it is pinned to that end and s solved again for the
            // pinned point, or the pair would not be the nearest.
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).sqrMagnitude();
}

Vector3 ShapeClampToBox(Vector3 local, Vector3 half) {
    return {std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y),
            std::clamp(local.z, -half.z, half.z)};
}

// Squared distance from segment ab (in the box's own space) to the box of half size `half`.
float ShapeSegmentBoxDistance2(Vector3 a, Vector3 b, Vector3 half) {
    // The segment crosses the box: distance 0.
    float t0 = 0, t1 = 1;
    Vector3 d = b - a;
    bool crosses = true;
    for (int i = 0; i < 3 && crosses; ++i) {
        float o = a[i], di = d[i], h = half[i];
        if (std::fabs(di) < 1e-12f) {
            crosses = o >= -h && o <= h;
            continue;
        }
        // Where the segment enters and leaves this pair of faces, as fractions of its length: o =
        // -3, di = 6, h = 1 gives 1/3 and 2/3. It crosses the box only if the spans of the three
        // axes share a point.
        float u = (-h - o) / di, v = (h - o) / di;
        if (u > v) std::swap(u, v);
        t0 = std::max(t0, u);
        t1 = std::min(t1, v);
        crosses = t0 <= t1;
    }
    if (crosses) return 0;
    // Otherwise the distance along the segment is convex: a golden-section search finds its least.
    auto f = [&](float t) {
        Vector3 p = a + d * t;
        return (ShapeClampToBox(p, half) - p).sqrMagnitude();
    };
    // Each round keeps 0.618 of the interval and reuses one of its two samples, so 24 rounds
    // narrow it to about 0.00001 of the segment at one new evaluation each.
    constexpr float kPhi = 0.6180339887f;
    float lo = 0, hi = 1;
    float x1 = hi - kPhi * (hi - lo), x2 = lo + kPhi * (hi - lo);
    float f1 = f(x1), f2 = f(x2);
    for (int i = 0; i < 24; ++i) {
        if (f1 < f2) {
            hi = x2, x2 = x1, f2 = f1;
            x1 = hi - kPhi * (hi - lo);
            f1 = f(x1);
        } else {
            lo = x1, x1 = x2, f1 = f2;
            x2 = lo + kPhi * (hi - lo);
            f2 = f(x2);
        }
    }
    // The search closes in on the ends without sampling them, and the least may lie there.
    return std::min({f(0), f(1), f1, f2});
}

// Solves |m + t * direction| = r with the leading coefficient taken as 1, so the direction must
// have unit length. For m = (-5,0,0), direction (1,0,0) and r = 1: bq = -5, cq = 24, disc = 1, t =
// 4.
bool ShapeRaySphere(const Ray& ray, Vector3 c, float r, float& t) {
    Vector3 m = ray.origin - c;
    float bq = Vector3::Dot(m, ray.direction), cq = m.sqrMagnitude() - r * r;
    if (cq > 0 && bq > 0) return false;
    float disc = bq * bq - cq;
    if (disc < 0) return false;
    t = -bq - std::sqrt(disc);
    return t >= 0;
}

}  // namespace

ColliderShape ColliderShape::Box(Vector3 center, Quaternion rotation, Vector3 halfSize) {
    ColliderShape s;
    s.kind = Kind::Box;
    s.center = center;
    s.axes[0] = rotation * Vector3::right();
    s.axes[1] = rotation * Vector3::up();
    s.axes[2] = rotation * Vector3::forward();
    s.half = halfSize;
    Vector3 ext;
    // The extent along a world axis sums what each box axis reaches along it: half sizes of 1
    // turned 45 degrees about y give 0.707 + 0.707 = 1.414 in x.
    for (int i = 0; i < 3; ++i) {
        Vector3 ax = s.axes[i] * halfSize[i];
        ext += {std::fabs(ax.x), std::fabs(ax.y), std::fabs(ax.z)};
    }
    s.bounds = Bounds(center, ext * 2.0f);
    return s;
}

ColliderShape ColliderShape::Capsule(Vector3 a, Vector3 b, float radius) {
    ColliderShape s;
    s.kind = Kind::Capsule;
    s.a = a;
    s.b = b;
    s.center = (a + b) * 0.5f;
    s.radius = radius;
    Bounds box(a, Vector3::zero());
    box.Encapsulate(b);
    box.extents += {radius, radius, radius};
    s.bounds = box;
    return s;
}

Vector3 ColliderShape::ClosestPoint(Vector3 p) const {
    if (kind == Kind::Box) {
        Vector3 r = p - center;
        Vector3 local{Vector3::Dot(r, axes[0]), Vector3::Dot(r, axes[1]), Vector3::Dot(r, axes[2])};
        Vector3 c = ShapeClampToBox(local, half);
        // Handing back p itself, not a point rebuilt from the axes, keeps rounding out of the
        // comparison in Contains.
        if (c == local) return p;
        return center + axes[0] * c.x + axes[1] * c.y + axes[2] * c.z;
    }
    Vector3 q = ShapeClosestOnSegment(a, b, p);
    Vector3 out = p - q;
    float d = out.magnitude();
    // This also keeps d = 0, a point on the segment, from the division below.
    if (d <= radius) return p;
    return q + out * (radius / d);
}

bool ColliderShape::Contains(Vector3 p) const {
    return ClosestPoint(p) == p;
}

bool ColliderShape::Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const {
    if (ray.direction.sqrMagnitude() < 1e-12f || Contains(ray.origin)) return false;
    float best = std::numeric_limits<float>::infinity();
    if (kind == Kind::Box) {
        Vector3 r = ray.origin - center;
        float o[3] = {Vector3::Dot(r, axes[0]), Vector3::Dot(r, axes[1]), Vector3::Dot(r, axes[2])};
        float d[3] = {Vector3::Dot(ray.direction, axes[0]), Vector3::Dot(ray.direction, axes[1]),
                      Vector3::Dot(ray.direction, axes[2])};
        float tmin = 0, tmax = std::numeric_limits<float>::infinity();
        int entryAxis = -1;
        for (int i = 0; i < 3; ++i) {
            float h = half[i];
            if (std::fabs(d[i]) < 1e-12f) {
                if (o[i] < -h || o[i] > h) return false;
                continue;
            }
            float t1 = (-h - o[i]) / d[i], t2 = (h - o[i]) / d[i];
            if (t1 > t2) std::swap(t1, t2);
            // The last pair of faces entered holds the face that is hit. With half sizes of 1, o =
            // (-4,0.5,0) and d = (1,0,0), x gives 3 to 5 and the other axes are parallel, so the
            // hit is at 3 with normal -axes[0].
            if (t1 > tmin) tmin = t1, entryAxis = i;
            tmax = std::min(tmax, t2);
            if (tmin > tmax) return false;
        }
        if (entryAxis < 0) return false;
        best = tmin;
        normal = axes[entryAxis] * (d[entryAxis] > 0 ? -1.0f : 1.0f);
    } else {
        float t;
        Vector3 axis = b - a;
        float len = axis.magnitude();
        if (len > 1e-6f) {
            Vector3 u = axis / len;
            Vector3 m = ray.origin - a;
            float md = Vector3::Dot(m, u), dd = Vector3::Dot(ray.direction, u);
            // Without their parts along the axis, the ray and origin pose a flat circle problem
            // for the capsule's side. A near 0 means a ray along the axis, which can enter only
            // through an end.
            Vector3 dp = ray.direction - u * dd, mp = m - u * md;
            float A = dp.sqrMagnitude(), B = Vector3::Dot(mp, dp), C = mp.sqrMagnitude() - radius * radius;
            float disc = B * B - A * C;
            if (A > 1e-12f && disc >= 0) {
                t = (-B - std::sqrt(disc)) / A;
                float s = md + t * dd;
                if (t >= 0 && s >= 0 && s <= len) {
                    best = t;
                    Vector3 p = ray.GetPoint(t);
                    normal = (p - (a + u * s)).normalized();
                }
            }
        }
        // Both end spheres lie wholly inside the capsule, so testing them whole is harmless: the
        // nearest of the hits is the entry.
        for (Vector3 c : {a, b})
            if (ShapeRaySphere(ray, c, radius, t) && t < best) {
                best = t;
                normal = (ray.GetPoint(t) - c).normalized();
            }
    }
    // The infinity test is needed because maxDistance may itself be infinite, and a miss would
    // then pass the comparison. On failure distance is untouched, though normal may have been
    // written.
    if (std::isinf(best) || !(best <= maxDistance)) return false;
    distance = best;
    return true;
}

bool ColliderShape::Overlap(const ColliderShape& s, const ColliderShape& t) {
    if (s.kind == Kind::Capsule && t.kind == Kind::Capsule) {
        float r = s.radius + t.radius;
        return ShapeSegmentDistance2(s.a, s.b, t.a, t.b) <= r * r;
    }
    if (s.kind == Kind::Box && t.kind == Kind::Capsule) return Overlap(t, s);
    if (s.kind == Kind::Capsule) {
        auto local = [&](Vector3 p) {
            Vector3 r = p - t.center;
            return Vector3{Vector3::Dot(r, t.axes[0]), Vector3::Dot(r, t.axes[1]),
                           Vector3::Dot(r, t.axes[2])};
        };
        return ShapeSegmentBoxDistance2(local(s.a), local(s.b), t.half) <= s.radius * s.radius;
    }
    // Two boxes: separating axes (the 3 + 3 face normals and their 9 cross products).
    float R[3][3], AbsR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = Vector3::Dot(s.axes[i], t.axes[j]);
            // Parallel edges have a cross product near zero, where both sides of the test are
            // nearly 0; the small addition stops rounding from reporting a gap.
            AbsR[i][j] = std::fabs(R[i][j]) + 1e-6f;
        }
    Vector3 d = t.center - s.center;
    float tr[3] = {Vector3::Dot(d, s.axes[0]), Vector3::Dot(d, s.axes[1]), Vector3::Dot(d, s.axes[2])};
    float ea[3] = {s.half.x, s.half.y, s.half.z}, eb[3] = {t.half.x, t.half.y, t.half.z};
    for (int i = 0; i < 3; ++i) {
        float ra = ea[i], rb = eb[0] * AbsR[i][0] + eb[1] * AbsR[i][1] + eb[2] * AbsR[i][2];
        if (std::fabs(tr[i]) > ra + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ea[0] * AbsR[0][j] + ea[1] * AbsR[1][j] + ea[2] * AbsR[2][j], rb = eb[j];
        if (std::fabs(tr[0] * R[0][j] + tr[1] * R[1][j] + tr[2] * R[2][j]) > ra + rb) return false;
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // The axis is s.axes[i] x t.axes[j]. It is perpendicular to both edges, so only the
            // other two half sizes of each box count in ra and rb.
            int i1 = (i + 1) % 3, i2 = (i + 2) % 3, j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = ea[i1] * AbsR[i2][j] + ea[i2] * AbsR[i1][j];
            float rb = eb[j1] * AbsR[i][j2] + eb[j2] * AbsR[i][j1];
            if (std::fabs(tr[i2] * R[i1][j] - tr[i1] * R[i2][j]) > ra + rb) return false;
        }
    return true;
}

}  // namespace engine
