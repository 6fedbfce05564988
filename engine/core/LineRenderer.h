// Draws a polyline through its points with a width and a colour that run from the first point
// to the last; points are in world space, or in the object's own space without useWorldSpace.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

namespace engine {

class LineRenderer : public Behaviour {
public:
    static constexpr const char* kTypeName = "engine.LineRenderer";

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points are at the origin; extra ones are dropped.
    void positionCount(int count);
    // An index outside 0..positionCount-1 is an error and changes nothing.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& GetPositions() const { return positions_; }

    float startWidth() const { return startWidth_; }
    void startWidth(float w) { startWidth_ = w; }
    float endWidth() const { return endWidth_; }
    void endWidth(float w) { endWidth_ = w; }
    float widthMultiplier() const { return widthMultiplier_; }
    void widthMultiplier(float m) { widthMultiplier_ = m; }
    Color startColor() const { return startColor_; }
    void startColor(Color c) { startColor_ = c; }
    Color endColor() const { return endColor_; }
    void endColor(Color c) { endColor_ = c; }
    bool useWorldSpace() const { return useWorldSpace_; }
    void useWorldSpace(bool w) { useWorldSpace_ = w; }
    bool loop() const { return loop_; }  ///< joins the last point to the first
    void loop(bool l) { loop_ = l; }
    int numCornerVertices() const { return numCornerVertices_; }
    void numCornerVertices(int n) { numCornerVertices_ = n < 0 ? 0 : n; }
    int sortingOrder() const { return sortingOrder_; }
    void sortingOrder(int order) { sortingOrder_ = order; }

    // The width and colour at a share (0 first point .. 1 last point) of the line.
    float WidthAt(float share) const;
    Color ColorAt(float share) const;
    // Point `index` in world space, whichever space the points are kept in.
    Vector3 WorldPosition(int index) const;

    template <class V>
    void VisitFields(V&& v) {
        Behaviour::VisitFields(v);
        VisitOwn(*this, v);
    }
    template <class V>
    void VisitFields(V&& v) const {
        Behaviour::VisitFields(v);
        VisitOwn(*this, v);
    }
    std::unique_ptr<Component> NewSameType() const override { return std::make_unique<LineRenderer>(); }
    void CopyFieldsFrom(const Component& src, CloneMap& map) override {
        detail::CopyFields(*this, static_cast<const LineRenderer&>(src), map);
    }

private:
    template <class Self, class V>
    static void VisitOwn(Self& self, V& v) {
        v("positions", self.positions_);
        v("startWidth", self.startWidth_);
        v("endWidth", self.endWidth_);
        v("widthMultiplier", self.widthMultiplier_);
        v("startColor", self.startColor_);
        v("endColor", self.endColor_);
        v("useWorldSpace", self.useWorldSpace_);
        v("loop", self.loop_);
        v("numCornerVertices", self.numCornerVertices_);
        v("sortingOrder", self.sortingOrder_);
    }

    std::vector<Vector3> positions_;
    float startWidth_ = 1, endWidth_ = 1, widthMultiplier_ = 1;
    Color startColor_ = Color::white(), endColor_ = Color::white();
    bool useWorldSpace_ = true;
    bool loop_ = false;
    int numCornerVertices_ = 0;
    int sortingOrder_ = 0;
};

}  // namespace engine
