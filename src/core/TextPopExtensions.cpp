/*
 * Chains a swell, a callback and a shrink in one tween sequence, so the text changes between the
 * two scalings.
 */
#include "core/TextPopExtensions.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/ui/Text.h"

void TextPopExtensions::DoBigger(engine::Text* text, std::string str) {
    if (!engine::IsAlive(text)) return;
    engine::Transform* t = text->transform();
    engine::Ref<engine::Text> label(text);
    auto seq = engine::DOTween::Sequence();
    seq->Append(engine::DOScale(t, engine::Vector3(2, 2, 0), 0.1f));
    // The label is tested again because the callback runs 0.1 s later, when the text may be gone.
    seq->AppendCallback([label, str = std::move(str)] {
        if (label && !str.empty()) label->text(str);
    });
    seq->Append(engine::DOScale(t, engine::Vector3(1, 1, 1), 0.1f));
}
