/*
 * Implements the rotation, angle, colour and box arithmetic declared in the math header. Rotations
 * are built from AngleAxis through Euler, and eulerAngles undoes that same Y * X * Z order, so the
 * two must change together. Degrees go in and come out; radians stay inside.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <limits>

namespace engine {

// A quaternion holds half the angle: 90 degrees about Y gives (0, 0.707, 0, 0.707).
Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    float half = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward) {
    const float horizontal = std::sqrt(forward.x * forward.x + forward.z * forward.z);
    if (horizontal < 1e-12f && std::fabs(forward.y) < 1e-12f) return identity();
    // The pitch is negated because a positive turn about X tips forward downwards; looking
    // straight up is X = -90. The length of forward does not matter, and roll is zero.
    return Euler(-std::atan2(forward.y, horizontal) * kRad2Deg, std::atan2(forward.x, forward.z) * kRad2Deg,
                 0);
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // Applied to a vector: first Z, then X, then Y, so q = qY * qX * qZ.
    Quaternion qx = AngleAxis(xDeg, Vector3::right());
    Quaternion qy = AngleAxis(yDeg, Vector3::up());
    Quaternion qz = AngleAxis(zDeg, Vector3::forward());
    return qy * qx * qz;
}

namespace {
// Brings an angle into 0..360, so -90 becomes 270. Values within 1e-4 of 360 become 0, so that a
// tiny negative rounding error does not read as almost a full turn.
float wrap360(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    if (a >= 360.0f - 1e-4f) a = 0;
    return a;
}
}  // namespace

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): R = Ry * Rx * Rz.
    float sinX = 2.0f * (w * x - y * z);
    float ex, ey, ez;
    // Near X = 90 or -90 the Y and Z turns share one axis and cannot be told apart, so Y takes the
    // whole turn and Z is 0. This also keeps a sine rounded past 1 away from asin.
    if (std::fabs(sinX) >= 0.9999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRad2Deg;
        ey = -ey;
        ez = 0;
    } else {
        ex = std::asin(sinX) * kRad2Deg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRad2Deg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRad2Deg;
    }
    return {wrap360(ex), wrap360(ey), wrap360(ez)};
}

// q and -q are the same rotation, hence the absolute value. Both must be unit length; the
// tolerance accepts rotations about 0.16 degrees apart.
bool Quaternion::operator==(const Quaternion& o) const {
    float dot = x * o.x + y * o.y + z * o.z + w * o.w;
    return std::fabs(dot) > 1.0f - 1e-6f;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    // In double: float products lose the small angles near 0 and 180.
    auto sqr = [](Vector3 v) {
        return static_cast<double>(v.x) * v.x + static_cast<double>(v.y) * v.y +
               static_cast<double>(v.z) * v.z;
    };
    double denominator = std::sqrt(sqr(from) * sqr(to));
    if (denominator < 1e-15) return 0.0f;
    double dot = static_cast<double>(from.x) * to.x + static_cast<double>(from.y) * to.y +
                 static_cast<double>(from.z) * to.z;
    // Rounding can push the cosine just past 1, where acos would give NaN.
    dot = std::clamp(dot / denominator, -1.0, 1.0);
    return static_cast<float>(std::acos(dot) * (180.0 / 3.14159265358979323846));
}

// The sign is negative when the turn runs against axis; opposite vectors have no cross product and
// give +180.
float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    float angle = Angle(from, to);
    return Dot(axis, Cross(from, to)) < 0 ? -angle : angle;
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    if (dot > 1.0f) dot = 1.0f;
    return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * kRad2Deg;
}

std::optional<Color> Color::FromHex(std::string_view v) {
    auto hex = [](char ch) -> int {
        if (ch >= '0' && ch <= '9') return ch - '0';
        if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
        if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
        return -1;
    };
    // Checking every digit first lets the readers below assume valid ones; a leading # is rejected
    // here too.
    for (char ch : v)
        if (hex(ch) < 0) return std::nullopt;
    auto two = [&](size_t i) { return static_cast<float>(hex(v[i]) * 16 + hex(v[i + 1])) / 255.0f; };
    // Times 17 doubles the digit: 8 becomes 136, the same as 88.
    auto one = [&](size_t i) { return static_cast<float>(hex(v[i]) * 17) / 255.0f; };
    switch (v.size()) {
        case 3:
            return Color{one(0), one(1), one(2), 1};
        case 4:
            return Color{one(0), one(1), one(2), one(3)};
        case 6:
            return Color{two(0), two(2), two(4), 1};
        case 8:
            return Color{two(0), two(2), two(4), two(6)};
        default:
            return std::nullopt;
    }
}

bool Bounds::Contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

// The two extreme corners are enough, as both boxes are aligned to the axes.
void Bounds::Encapsulate(const Bounds& b) {
    Encapsulate(b.min());
    Encapsulate(b.max());
}

Vector3 Bounds::ClosestPoint(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return {std::fmin(std::fmax(p.x, lo.x), hi.x), std::fmin(std::fmax(p.y, lo.y), hi.y),
            std::fmin(std::fmax(p.z, lo.z), hi.z)};
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slabs: the entry is the latest of the three entries, the exit the earliest exit.
    float tmin = 0, tmax = std::numeric_limits<float>::infinity();
    const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const float lo[3] = {center.x - extents.x, center.y - extents.y, center.z - extents.z};
    const float hi[3] = {center.x + extents.x, center.y + extents.y, center.z + extents.z};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this slab would divide by zero; it misses if it starts outside and is
        // otherwise not limited by this axis.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return false;
            continue;
        }
        float t1 = (lo[i] - o[i]) / d[i], t2 = (hi[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::fmax(tmin, t1);
        tmax = std::fmin(tmax, t2);
        if (tmin > tmax) return false;
    }
    // Since tmin starts at 0, an origin inside the box gives 0 and a box behind the ray is a miss.
    // The value counts in lengths of the direction, and a miss leaves distance unchanged.
    distance = tmin;
    return true;
}

}  // namespace engine
