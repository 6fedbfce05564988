// Pending layouts. Marking a rectangle finds its layout root (the topmost of an unbroken chain of
// layout groups above it) and queues it; the UI update pass rebuilds queued roots: sizes bottom
// up, then rectangles top down, horizontally first, then vertically.
#pragma once

#include <cstddef>
#include <functional>

namespace engine {

class Component;
class RectTransform;

class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Rebuilds the layout below `rect` now.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // Rebuilds every queued root (the UI update pass).
    static void RebuildPending();
    static bool IsRebuilding();

    // Layout controllers watch the inputs that no setter reports (their own size, their list of
    // children and which are active): when `signature` changes between passes, `rect` is marked.
    static void Watch(Component* owner, RectTransform* rect, std::function<size_t()> signature);
    static void Unwatch(Component* owner);
};

}  // namespace engine
