/*
 * Builds a graphic's mesh lazily, fades its tint and decides whether a point hits it. Changes
 * merely mark the mesh dirty; the next call to mesh() rebuilds it and runs the mesh modifiers. The
 * tint is computed from the clock whenever it is asked for, so a fade needs no update per frame
 * and no rebuild. Hit tests walk up the parents and let groups and filters refuse the point.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/CachedCast.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void Graphic::color(Color c) {
    // Setting the same colour again costs no rebuild; a real change marks the vertices but not the
    // layout.
    if (color_ == c) return;
    color_ = c;
    SetVerticesDirty();
}

Canvas* Graphic::canvas() const {
    return Canvas::Of(gameObject());
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
}

void Graphic::SetVerticesDirty() {
    meshDirty_ = true;
    if (dirtyCallbacks_.empty()) return;
    // Iterates over a copy, because a callback may register or unregister others; one removed
    // midway still runs in this round.
    auto callbacks = dirtyCallbacks_;
    for (auto& [id, fn] : callbacks)
        if (fn) fn();
}

void Graphic::SetLayoutDirty() {
    if (auto* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

int Graphic::RegisterDirtyVerticesCallback(std::function<void()> fn) {
    dirtyCallbacks_.push_back({nextCallback_, std::move(fn)});
    return nextCallback_++;
}

void Graphic::UnregisterDirtyVerticesCallback(int id) {
    std::erase_if(dirtyCallbacks_, [id](auto& p) { return p.first == id; });
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    // Starts from the tint shown right now, so a fade that interrupts another does not jump;
    // channels not asked for stay at this value.
    Color now = tint();
    Color to = now;
    if (useRGB) {
        to.r = target.r;
        to.g = target.g;
        to.b = target.b;
    }
    if (useAlpha) to.a = target.a;
    fade_.from = now;
    fade_.to = to;
    fade_.duration = std::max(0.0f, duration);
    fade_.realtime = ignoreTimeScale;
    // Must be the same clock that tint() reads for this fade, or the elapsed time would be
    // meaningless.
    fade_.start = ignoreTimeScale ? Time::unscaledTime() : Time::time();
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor(Color{1, 1, 1, alpha}, duration, ignoreTimeScale, true, false);
}

Color Graphic::tint() const {
    // Covers the graphic that has never faded, which gives white, and keeps the division below
    // from dividing by zero.
    if (fade_.duration <= 0) return fade_.to;
    double now = fade_.realtime ? Time::unscaledTime() : Time::time();
    float t = static_cast<float>((now - fade_.start) / fade_.duration);
    if (t >= 1) return fade_.to;
    // Fading alpha from 1 to 0 over 2 seconds gives t = 0.25 and alpha 0.75 after half a second.
    return Color::Lerp(fade_.from, fade_.to, std::max(0.0f, t));
}

bool Graphic::Raycast(Vector2 sp, const Canvas* canvas) const {
    if (!isActiveAndEnabled()) return false;
    bool groupsDone = false;
    for (const Transform* t = transform(); t; t = t->parent()) {
        bool stop = false;
        for (auto& c : t->gameObject()->components()) {
            if (c->IsDestroyed()) continue;
            // A canvas with its own sorting ends the walk, but the remaining components of its
            // object are still checked first.
            if (auto* cv = CachedCast<const Canvas>(c.get()); cv && cv->enabled() && cv->overrideSorting())
                stop = true;
            if (auto* g = CachedCast<const CanvasGroup>(c.get())) {
                if (!g->enabled() || groupsDone) continue;
                if (!g->blocksRaycasts()) return false;
                // Groups met after this one no longer count, though raycast filters further up
                // still do.
                if (g->ignoreParentGroups()) groupsDone = true;
                continue;
            }
            if (auto* f = CachedCast<const ICanvasRaycastFilter>(c.get())) {
                if (auto* b = CachedCast<const Behaviour>(c.get()); b && !b->enabled()) continue;
                if (!f->IsRaycastLocationValid(sp, canvas)) return false;
            }
        }
        if (stop) break;
    }
    return true;
}

const VertexHelper& Graphic::mesh() {
    const RectTransform* rt = rectTransform();
    unsigned version = rt ? rt->dimensionsVersion() : 0;
    // The version catches a resize that nobody marked as dirty.
    if (meshDirty_ || rt != meshRect_ || version != meshRectVersion_) {
        // Cleared before building, so a dirty mark set while the mesh is being built survives
        // until the next call.
        meshDirty_ = false;
        meshRect_ = rt;
        meshRectVersion_ = version;
        mesh_.Clear();
        OnPopulateMesh(mesh_);
        for (auto& c : gameObject()->components()) {
            auto* m = CachedCast<IMeshModifier>(c.get());
            if (!m || c->IsDestroyed()) continue;
            if (auto* b = CachedCast<Behaviour>(c.get()); b && !b->enabled()) continue;
            // Modifiers run in component order, each on the result of the one before.
            m->ModifyMesh(mesh_);
        }
    }
    return mesh_;
}

Rect Graphic::GetPixelAdjustedRect() const {
    const RectTransform* rt = rectTransform();
    return rt ? rt->rect() : Rect{};
}

void Graphic::OnEnable() {
    SetAllDirty();
}

void Graphic::OnDisable() {
    // Layout alone is marked, since the space this graphic took may have to be shared out again.
    SetLayoutDirty();
}

void Graphic::AddQuad(VertexHelper& vh, Vector2 min, Vector2 max, Color c, Vector2 uvMin, Vector2 uvMax) {
    // Indices are relative to the vertices already present: with four there, the triangles are 4,
    // 5, 6 and 6, 7, 4.
    int start = vh.currentVertCount();
    vh.AddVert({min.x, min.y, 0}, c, {uvMin.x, uvMin.y});
    vh.AddVert({min.x, max.y, 0}, c, {uvMin.x, uvMax.y});
    vh.AddVert({max.x, max.y, 0}, c, {uvMax.x, uvMax.y});
    vh.AddVert({max.x, min.y, 0}, c, {uvMax.x, uvMin.y});
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    Rect r = GetPixelAdjustedRect();
    // Uses the plain colour without the tint, which is why fades can leave the mesh alone.
    AddQuad(vh, {r.x, r.y}, {r.x + r.width, r.y + r.height}, color_, {0, 0}, {1, 1});
}

}  // namespace engine
