/*
 * Adds number lists together, removes list elements and plays short scale bounces on UI
 * transforms. Both ShowScaleEffect forms build their animation with ScaleBounce; the button form
 * also clears older tweens and can report the end.
 */
#include "core/CustomExtension.h"

#include <stdexcept>
#include <string>

#include "engine/base/Debug.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/ui/Button.h"

void CustomExtension::Increase(std::vector<double>& d1, const std::vector<double>& d2) {
    // With d1 {1, 2} and d2 {10, 20, 30} the result is {11, 22, 30}. Appending lands at index i,
    // because d1 has exactly i values by then.
    for (size_t i = 0; i < d2.size(); ++i) {
        if (i < d1.size())
            d1[i] += d2[i];
        else
            d1.push_back(d2[i]);
    }
}

std::vector<double> CustomExtension::RemoveAt(const std::vector<double>& objects, int index) {
    if (index < 0 || static_cast<size_t>(index) >= objects.size()) {
        engine::Debug::LogError("object[] RemoveAt " + std::to_string(index) + " 超出长度");
        return objects;
    }
    std::vector<double> out = objects;
    out.erase(out.begin() + index);
    return out;
}

std::shared_ptr<engine::Sequence> CustomExtension::ScaleBounce(engine::Transform* transform,
                                                               const engine::Vector3& first,
                                                               const engine::Vector3& second, float step) {
    auto seq = engine::DOTween::Sequence();
    seq->Append(engine::DOScale(transform, first, step));
    seq->Append(engine::DOScale(transform, second, step));
    // The last step goes to a scale of 1, not to the scale found at the start, so a transform that
    // normally has another scale does not get it back.
    seq->Append(engine::DOScale(transform, engine::Vector3(1, 1, 1), step));
    return seq;
}

void CustomExtension::ShowScaleEffect(engine::Transform* transform) {
    if (!transform) return;
    ScaleBounce(transform, engine::Vector3(1.2f, 0.8f, 0), engine::Vector3(0.9f, 1.1f, 0));
}

void CustomExtension::ShowScaleEffect(engine::Button* button, std::function<void()> onFinish) {
    if (!engine::IsAlive(button)) {
        engine::Debug::LogException(std::runtime_error("ShowScaleEffect: the button is gone"));
        return;
    }
    try {
        engine::Transform* t = button->transform();
        // Without this, a second press during the bounce would leave two sequences writing the
        // same scale.
        engine::DOKill(t, false);
        auto seq = ScaleBounce(t, engine::Vector3(1.1f, 0.9f, 0), engine::Vector3(0.9f, 1.1f, 0));
        // An empty function is not attached, since calling one throws std::bad_function_call.
        if (onFinish) seq->OnComplete(std::move(onFinish));
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    }
}
