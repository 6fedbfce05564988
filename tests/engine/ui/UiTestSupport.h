// A runtime with the standard UI root on a 1080 x 1920 screen, and pointer helpers that go
// through Input like the window does.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/base/Debug.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRoot.h"
#include "support/EngineFixture.h"

namespace uitest {

class UiTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Debug::ClearCapture();
        engine::Screen::SetResolution(1080, 1920);
        root = engine::UiRoot::Create();
    }

    engine::Transform* canvas() { return root.canvas->transform(); }

    engine::GameObject* Open(const std::string& path) {
        engine::GameObject* go = engine::PrefabLoader::Instantiate(path, canvas());
        Frames(1);
        return go;
    }

    // An image of `size` centred at `pos` (canvas units from the parent's centre).
    engine::GameObject* Box(const std::string& name, engine::Transform* parent, engine::Vector2 pos,
                            engine::Vector2 size) {
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
        auto* rt = go->transformAs<engine::RectTransform>();
        rt->sizeDelta(size);
        rt->anchoredPosition(pos);
        go->AddComponent<engine::Image>();
        return go;
    }

    // The screen pixel at the centre of an object's rectangle.
    engine::Vector2 Center(engine::GameObject* go) {
        engine::Vector2 q[4];
        engine::RectTransformUtility::ScreenCorners(go->transformAs<engine::RectTransform>(), root.camera, q);
        return (q[0] + q[2]) * 0.5f;
    }

    void Press(engine::Vector2 at, int button = 0) {
        engine::Input::QueueMouseMove(at);
        engine::Input::QueueMouseButton(button, true);
        Frames(1);
    }
    void Release(engine::Vector2 at, int button = 0) {
        engine::Input::QueueMouseMove(at);
        engine::Input::QueueMouseButton(button, false);
        Frames(1);
    }
    void Click(engine::Vector2 at, int button = 0) {
        Press(at, button);
        Release(at, button);
    }
    void Click(engine::GameObject* go, int button = 0) { Click(Center(go), button); }
    // Presses at `from`, moves in `steps` frames to `to` and releases there.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 10) {
        Press(from);
        for (int i = 1; i <= steps; ++i) {
            engine::Input::QueueMouseMove(from + (to - from) * (static_cast<float>(i) / steps));
            Frames(1);
        }
        Release(to);
    }

    engine::UiRoot root;
};

}  // namespace uitest
