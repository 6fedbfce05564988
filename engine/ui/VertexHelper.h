// The mesh a graphic draws: vertices with colour and texture coordinates, and triangles.
// Mesh effects (outlines, shadows, the game's own) edit it between building and drawing.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_ = 0, float w_ = 0) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(Vector2 v) : x(v.x), y(v.y) {}
    constexpr bool operator==(const Vector4&) const = default;
};

struct UIVertex {
    Vector3 position;
    Vector3 normal{0, 0, -1};
    Vector4 tangent{1, 0, 0, -1};
    Color color = Color::white();
    Vector4 uv0, uv1, uv2, uv3;  ///< uv0.xy samples the graphic's texture (0,0 lower-left)
};

class VertexHelper {
public:
    int currentVertCount() const { return static_cast<int>(verts_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }
    void Clear() {
        verts_.clear();
        indices_.clear();
    }
    void AddVert(Vector3 position, Color color, Vector2 uv0) {
        UIVertex v;
        v.position = position;
        v.color = color;
        v.uv0 = uv0;
        verts_.push_back(v);
    }
    void AddVert(const UIVertex& v) { verts_.push_back(v); }
    void AddTriangle(int a, int b, int c) {
        indices_.push_back(a);
        indices_.push_back(b);
        indices_.push_back(c);
    }
    // Four vertices (lower-left, upper-left, upper-right, lower-right) as two triangles.
    void AddUIVertexQuad(const UIVertex (&quad)[4]) {
        int start = currentVertCount();
        for (const UIVertex& v : quad) verts_.push_back(v);
        AddTriangle(start, start + 1, start + 2);
        AddTriangle(start + 2, start + 3, start);
    }
    void PopulateUIVertex(UIVertex& v, int i) const { v = verts_[static_cast<size_t>(i)]; }
    void SetUIVertex(const UIVertex& v, int i) { verts_[static_cast<size_t>(i)] = v; }
    // Every triangle's three vertices in order (what mesh effects walk).
    void GetUIVertexStream(std::vector<UIVertex>& stream) const {
        stream.clear();
        for (int i : indices_) stream.push_back(verts_[static_cast<size_t>(i)]);
    }
    // Replaces the mesh by a triangle stream.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
        int start = currentVertCount();
        for (size_t i = 0; i < stream.size(); ++i) {
            verts_.push_back(stream[i]);
            indices_.push_back(start + static_cast<int>(i));
        }
    }

    const std::vector<UIVertex>& vertices() const { return verts_; }
    const std::vector<int>& indices() const { return indices_; }

private:
    std::vector<UIVertex> verts_;
    std::vector<int> indices_;
};

}  // namespace engine
