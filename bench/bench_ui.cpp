// UI hot paths: copying a large screen template and throwing it away, and hit-testing and
// scrolling a long list.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiRoot.h"

namespace {

using namespace engine;

// A screen of 30 rows of 10 nodes (a row, its icon, labels and a button with its label): 301 nodes.
std::string ThreeHundredNodes() {
    std::string rows;
    for (int i = 0; i < 30; ++i) {
        // The comma goes before each row but the first, as JSON allows none after the last
        // element.
        if (i) rows += ",";
        // The raw string is broken off twice to put in the row's number and its y position. Rows
        // are 100 high and 110 apart, so row 2 sits at -220 and row 29 at -3190.
        rows += R"({"name": "Row)" + std::to_string(i) +
                R"(", "rect": {"anchor": "top-stretch", "pos": [0, )" + std::to_string(-i * 110) +
                R"(], "size": [0, 100]},
          "components": {"Image": {"color": "#2F4058"}},
          "children": [
            {"name": "Icon", "rect": {"anchor": "left", "pos": [10, 0], "size": [80, 80]}, "components": {"Image": {}}},
            {"name": "Frame", "rect": {"anchor": "left", "pos": [5, 0], "size": [90, 90]}, "components": {"Image": {"type": "Sliced"}}},
            {"name": "Name", "rect": {"anchor": "left", "pos": [110, 20], "size": [300, 40]}, "components": {"Text": {"text": "金币 ×1000", "fontSize": 28}}},
            {"name": "Desc", "rect": {"anchor": "left", "pos": [110, -20], "size": [300, 40]}, "components": {"Text": {"text": "每秒产出", "fontSize": 22}}},
            {"name": "Badge", "rect": {"anchor": "top-right", "size": [30, 30]}, "components": {"Image": {"color": "#FF3030"}}},
            {"name": "Btn", "rect": {"anchor": "right", "pos": [-10, 0], "size": [150, 70]},
             "components": {"Image": {}, "Button": {}},
             "children": [
               {"name": "Label", "rect": {"anchor": "stretch"}, "components": {"Text": {"text": "领取", "alignment": "MiddleCenter"}}},
               {"name": "Shine", "rect": {"anchor": "stretch"}, "components": {"Image": {"color": "#FFFFFF40", "raycastTarget": false}}},
               {"name": "Lock", "active": false, "components": {"Image": {}}}
             ]}
          ]})";
    }
    return R"({"name": "UI_Big", "rect": {"anchor": "stretch"}, "components": {"Image": {}}, "children": [)" +
           rows + "]}";
}

void BM_InstantiateAndDestroy300NodeTemplate(benchmark::State& state) {
    Debug::SetEcho(false);
    Runtime runtime;
    UiRoot root = UiRoot::Create();
    // The template is parsed once and stays outside the canvas; only its copies are placed under
    // it.
    GameObject* original = PrefabLoader::Parse(ThreeHundredNodes(), "Prefabs/UI/UI_Big.json");
    int nodes = 0;
    // A std::function rather than auto, because the lambda has to call itself by name. The count
    // is taken before the timed loop and only feeds the "nodes" counter.
    std::function<void(Transform*)> count = [&](Transform* t) {
        ++nodes;
        for (Transform* k : t->children()) count(k);
    };
    count(original->transform());
    for (auto _ : state) {
        GameObject* copy = Instantiate(original, root.canvas->transform());
        benchmark::DoNotOptimize(copy);
        // Destroyed at once, within the round: no frame runs in this loop, so a destruction put
        // off to the end of a frame would let 1,000 copies pile up under the canvas.
        Object::DestroyImmediate(copy);
    }
    state.counters["nodes"] = nodes;
}
BENCHMARK(BM_InstantiateAndDestroy300NodeTemplate)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// One frame of a drag over a list of 1,000 rows (each a row image, a label and a button): the hit
// test of the pointer, the drag moving the content, the list's own update; and a wheel step.
void BM_ScrollViewOf1000RowsHitTestAndScroll(benchmark::State& state) {
    Debug::SetEcho(false);
    Runtime runtime;
    UiRoot root = UiRoot::Create();
    GameObject* view = GameObject::CreateWith<RectTransform>("List", root.canvas->transform());
    view->transformAs<RectTransform>()->sizeDelta({700, 1200});
    view->AddComponent<Image>();
    auto* content =
        GameObject::CreateWith<RectTransform>("Content", view->transform())->transformAs<RectTransform>();
    // Content hangs from the top edge of the view and stretches across its width. With the pivot
    // at the top, its height of 110,000 extends downwards.
    content->anchorMin({0, 1});
    content->anchorMax({1, 1});
    content->pivot({0.5f, 1});
    content->sizeDelta({0, 1000 * 110});
    for (int i = 0; i < 1000; ++i) {
        auto* row = GameObject::CreateWith<RectTransform>("Row", content)->transformAs<RectTransform>();
        row->anchorMin({0, 1});
        row->anchorMax({1, 1});
        row->pivot({0.5f, 1});
        row->sizeDelta({0, 100});
        // Measured down from the top of the content: row 3 covers -330 to -430, followed by a gap
        // of 10. The last row starts at -109,890 and ends at -109,990, just inside the content.
        row->anchoredPosition({0, -110.0f * i});
        row->gameObject()->AddComponent<Image>();
        auto* label = GameObject::CreateWith<RectTransform>("Label", row);
        // Not a raycast target, so the pointer test passes over the label; the row's and the
        // button's images keep the default.
        label->AddComponent<Image>()->raycastTarget(false);
        auto* btn = GameObject::CreateWith<RectTransform>("Btn", row);
        btn->AddComponent<Image>();
    }
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content(content);
    scroll->horizontal(false);
    // Without limits the content can follow the drag however many rounds the benchmark runs. A
    // clamped or elastic list would stop or pull back at its end, and later rounds would measure
    // something else.
    scroll->movementType(ScrollRect::MovementType::Unrestricted);
    // The finished list gets one frame before any input, so this first frame is not part of the
    // timing.
    runtime.RunFrames(1);
    Vector2 center{540, 960};
    Input::QueueMouseMove(center);
    // The press gets a frame of its own, at the point where the drag begins. The button is never
    // released, so each later move continues the same drag.
    Input::QueueMouseButton(0, true);
    runtime.RunFrames(1);
    float y = 0;
    for (auto _ : state) {
        // y is the total distance from the centre, not a step: the pointer is 3 further up each
        // round, 300 after 100 rounds. Both inputs are queued before RunFrames so that the frame
        // being timed handles them.
        y += 3;
        Input::QueueMouseMove(center + Vector2{0, y});
        Input::QueueScroll({0, -0.01f});
        runtime.RunFrames(1);
    }
    benchmark::DoNotOptimize(content->anchoredPosition());
    state.counters["rows"] = 1000;
}
BENCHMARK(BM_ScrollViewOf1000RowsHitTestAndScroll)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
