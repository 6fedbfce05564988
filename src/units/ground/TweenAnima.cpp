#include "units/ground/TweenAnima.h"

#include "core/LogMgr.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShortcutExtensions.h"

void TweenAnima::DoAnima(float startValue, const std::vector<float>& values,
                         const std::vector<float>& durations) {
    if (values.size() != durations.size()) {
        Fennick::LogMgr::LogError("动画参数数量不匹配");
        return;
    }
    engine::Transform* t = transform();
    engine::DOTween::Kill(t);
    t->localScale(engine::Vector3::one() * startValue);
    std::shared_ptr<engine::Sequence> sequence = engine::DOTween::Sequence();
    for (size_t i = 0; i < values.size(); ++i) sequence->Append(engine::DOScale(t, values[i], durations[i]));
    sequence->SetTarget(t);
}
