// Tween shortcuts for UI components (this file belongs to the tween engine's owner; the rest of
// engine/ui is the toolkit's). Each tweens one property of the component, has the component as
// its target and starts from the property's value when it first plays; the transform
// shortcuts are in engine/tween/ShortcutExtensions.h.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class SpriteRenderer;
class Text;

std::shared_ptr<Tweener> DOAnchorPos(RectTransform* rt, Vector2 endValue, float duration);
std::shared_ptr<Tweener> DOAnchorPosX(RectTransform* rt, float endValue, float duration);
std::shared_ptr<Tweener> DOAnchorPosY(RectTransform* rt, float endValue, float duration);

// The alpha of a graphic's colour (images, texts) or of a whole group.
std::shared_ptr<Tweener> DOFade(Graphic* g, float endValue, float duration);
std::shared_ptr<Tweener> DOFade(CanvasGroup* group, float endValue, float duration);
std::shared_ptr<Tweener> DOColor(Graphic* g, Color endValue, float duration);
std::shared_ptr<Tweener> DOFillAmount(Image* image, float endValue, float duration);
// The same for a sprite drawn in the world.
std::shared_ptr<Tweener> DOFade(SpriteRenderer* sr, float endValue, float duration);
std::shared_ptr<Tweener> DOColor(SpriteRenderer* sr, Color endValue, float duration);

// Types endValue into the label over its present text, character by character (UTF-16 units,
// as the game counts them). With rich text, tags appear whole, take no time and are closed at
// the cut, so a half-typed label is still well formed.
std::shared_ptr<Tweener> DOText(Text* text, std::string endValue, float duration,
                                bool richTextEnabled = true);

}  // namespace engine
