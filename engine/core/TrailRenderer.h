// A trail behind a moving object: the points it passed in the last `time` seconds of game time,
// drawn as a line whose width and colour run from the newest point to the oldest. It records in
// LateUpdate, a new point once the object has moved `minVertexDistance` from the last one.
#pragma once

#include <vector>

#include "engine/core/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    static constexpr const char* kTypeName = "engine.TrailRenderer";

    float time() const { return time_; }  ///< seconds a point lives, game time
    void time(float t) { time_ = t; }
    float minVertexDistance() const { return minVertexDistance_; }
    void minVertexDistance(float d) { minVertexDistance_ = d; }
    bool emitting() const { return emitting_; }
    void emitting(bool e) { emitting_ = e; }
    float startWidth() const { return startWidth_; }
    void startWidth(float w) { startWidth_ = w; }
    float endWidth() const { return endWidth_; }
    void endWidth(float w) { endWidth_ = w; }
    Color startColor() const { return startColor_; }
    void startColor(Color c) { startColor_ = c; }
    Color endColor() const { return endColor_; }
    void endColor(Color c) { endColor_ = c; }

    // Forgets every point (a projectile taken from its pool starts without the old trail).
    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    // Point `index` in world space, 0 the oldest; the origin outside 0..positionCount-1.
    Vector3 GetPosition(int index) const;
    float WidthAt(float share) const;  ///< 0 newest .. 1 oldest
    Color ColorAt(float share) const;
    Bounds bounds() const override;

    void LateUpdate() override;
    void OnDisable() override { Clear(); }

    ENGINE_COMPONENT_MEMBERS(TrailRenderer, Renderer, time, minVertexDistance, emitting, startWidth, endWidth,
                             startColor, endColor)

private:
    struct Point {
        Vector3 position;
        double born;  ///< game time
    };
    float time_ = 5;
    float minVertexDistance_ = 0.1f;
    bool emitting_ = true;
    float startWidth_ = 1, endWidth_ = 1;
    Color startColor_ = Color::white(), endColor_ = Color::white();
    std::vector<Point> points_;
};

}  // namespace engine
