#include "core/CustomExtension.h"

#include <string>

#include "engine/base/Debug.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/ShortcutExtensions.h"

void CustomExtension::Increase(std::vector<double>& d1, const std::vector<double>& d2) {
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

void CustomExtension::ShowScaleEffect(engine::Transform* transform) {
    if (!transform) return;
    auto seq = engine::DOTween::Sequence();
    seq->Append(engine::DOScale(transform, engine::Vector3(1.2f, 0.8f, 0), 0.1f));
    seq->Append(engine::DOScale(transform, engine::Vector3(0.9f, 1.1f, 0), 0.1f));
    seq->Append(engine::DOScale(transform, engine::Vector3(1, 1, 1), 0.1f));
}
