/*
 * Keeps the enabled canvases, runs the UI update pass over the root ones and serves the draw list
 * kept between frames. Adding or removing a canvas notes a draw change, which makes the next
 * DrawList() build in full. When only moves were counted, DrawList() tries a refresh and falls
 * back to a build if that fails.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/DrawMarks.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Screen.h"

namespace engine {

UiSystem& UiSystem::Get() {
    return Runtime::Current().Module<UiSystem>();
}

UiSystem::UiSystem() {
    RegisterUiComponents();
    hook_ = Runtime::Current().AddUpdateHook([this] { Update(); });
}

UiSystem::~UiSystem() = default;

void UiSystem::Add(Canvas* c) {
    // A canvas added twice is kept once, so it is not placed twice in a pass; the draw change is
    // noted either way.
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
    Transform::NoteDrawChange();
}

void UiSystem::Remove(Canvas* c) {
    std::erase(canvases_, c);
    Transform::NoteDrawChange();
}

void UiSystem::Update() {
    // A placement or layout that calls back into Update() returns here, so roots_ is not refilled
    // while it is being walked.
    if (updating_) return;
    updating_ = true;
    // A placement may add or remove a canvas: the roots are walked from a copy.
    roots_.clear();
    for (Canvas* c : canvases_)
        if (!c->IsDestroyed() && c->isActiveAndEnabled() && c->isRootCanvas()) roots_.push_back(c);
    // Layouts run after the placements, so what a placement leaves pending is handled in the same
    // pass.
    for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->PlaceOnScreen();
    LayoutRebuilder::RebuildPending();
    updating_ = false;
}

namespace {

// Compares bytes, not values: 0.0 and -0.0 differ, while a NaN equals a NaN of the same bits.
bool SameBits(const void* a, const void* b, size_t n) {
    return std::memcmp(a, b, n) == 0;
}

bool SameItem(const UiDrawItem& a, const UiDrawItem& b) {
    // The clip counts only when the items are clipped; otherwise its contents are not used and may
    // differ.
    return a.graphic == b.graphic && a.canvas == b.canvas && SameBits(&a.alpha, &b.alpha, sizeof a.alpha) &&
           a.clipped == b.clipped && (!a.clipped || SameBits(&a.clip, &b.clip, sizeof a.clip)) &&
           a.visible == b.visible && a.facesAway == b.facesAway &&
           SameBits(&a.origin, &b.origin, sizeof a.origin) && SameBits(&a.axisX, &b.axisX, sizeof a.axisX) &&
           SameBits(&a.axisY, &b.axisY, sizeof a.axisY);
}

// Where the kept list differs from a fresh one; empty when it does not.
std::string Difference(const std::vector<UiCanvasBatch>& kept, const std::vector<UiCanvasBatch>& fresh) {
    if (kept.size() != fresh.size())
        return std::to_string(kept.size()) + " batches kept, " + std::to_string(fresh.size()) + " now";
    for (size_t b = 0; b < kept.size(); ++b) {
        const UiCanvasBatch &k = kept[b], &f = fresh[b];
        if (k.canvas != f.canvas || k.camera != f.camera)
            return "batch " + std::to_string(b) + " canvas or camera";
        if (k.items.size() != f.items.size())
            return "batch " + std::to_string(b) + ": " + std::to_string(k.items.size()) + " items kept, " +
                   std::to_string(f.items.size()) + " now";
        for (size_t i = 0; i < k.items.size(); ++i)
            if (!SameItem(k.items[i], f.items[i]))
                return "batch " + std::to_string(b) + " item " + std::to_string(i) + " (" +
                       (f.items[i].graphic ? f.items[i].graphic->name() : std::string("?")) + ")";
    }
    return {};
}

bool CheckKeptLists() {
    // The environment is read once, at the first call. Unset, empty or starting with '0' means
    // off, so "01" is off too.
    static const bool check = [] {
        const char* v = std::getenv("TINDELS_CHECK_DRAW_LIST");
        return v && *v && *v != '0';
    }();
    return check;
}

}  // namespace

const std::vector<UiCanvasBatch>& UiSystem::DrawList() {
    const int w = Screen::width(), h = Screen::height();
    // False at the first call, because drawListKept_ starts false, so the list is built before it
    // is ever returned.
    const bool same = drawListKept_ && drawListChanges_ == Transform::drawChanges();
    // Switches are asked only while nothing was destroyed; forgotten either way.
    bool switchesUndone = false;
    if (same)
        switchesUndone = TakeSwitchesUndone();
    else
        ForgetSwitches();
    // A new screen size forces a full build even when no change was counted.
    if (same && switchesUndone && drawListWidth_ == w && drawListHeight_ == h) {
        if (drawListMoves_ != DrawnMoves()) {
            // A failed refresh leaves the list half done, so the full build must follow before the
            // list is returned.
            if (drawList_.Refresh()) {
                ++drawListRefreshes_;
            } else {
                drawList_.Build();
                ++drawListBuilds_;
            }
            // Noted after the work, so a next call that finds the same count reuses the list as it
            // is.
            drawListMoves_ = DrawnMoves();
        }
        if (CheckKeptLists()) {
            const std::string diff = Difference(drawList_.batches(), UiDrawList::Build());
            if (!diff.empty()) {
                std::fprintf(stderr, "UI: the kept draw list is out of date: %s\n", diff.c_str());
                std::abort();
            }
        }
        return drawList_.batches();
    }
    drawList_.Build();
    drawListKept_ = true;
    drawListChanges_ = Transform::drawChanges();
    drawListMoves_ = DrawnMoves();
    drawListWidth_ = w;
    drawListHeight_ = h;
    ++drawListBuilds_;
    // The reference is to the kept list itself, which a later call may rebuild in place.
    return drawList_.batches();
}

}  // namespace engine
