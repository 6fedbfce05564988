/*
 * Builds each tween from a pair of lambdas, one reading a property of a component and one writing
 * it, and hands them to DOTween::To with the end value and duration. The component is then set as
 * the tween's target and the tweener returned to the caller. The lambdas capture the bare pointer
 * and use it unchecked, so the component must not be null and must still exist whenever the tween
 * reads or writes it.
 */
#include "engine/ui/TweenUi.h"

#include "engine/core/SpriteRenderer.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

std::shared_ptr<Tweener> DOAnchorPos(RectTransform* rt, Vector2 endValue, float duration) {
    return DOTween::To<Vector2>([rt] { return rt->anchoredPosition(); },
                                [rt](Vector2 v) { rt->anchoredPosition(v); }, endValue, duration)
        ->SetTarget(rt);
}

// Reads y afresh at each write, so an X tween and a Y tween can run on one rectangle together:
// with y at 40, a step to x = 10 writes (10, 40).
std::shared_ptr<Tweener> DOAnchorPosX(RectTransform* rt, float endValue, float duration) {
    return DOTween::To<float>([rt] { return rt->anchoredPosition().x; },
                              [rt](float x) {
                                  rt->anchoredPosition({x, rt->anchoredPosition().y});
                              },
                              endValue, duration)
        ->SetTarget(rt);
}

std::shared_ptr<Tweener> DOAnchorPosY(RectTransform* rt, float endValue, float duration) {
    return DOTween::To<float>([rt] { return rt->anchoredPosition().y; },
                              [rt](float y) {
                                  rt->anchoredPosition({rt->anchoredPosition().x, y});
                              },
                              endValue, duration)
        ->SetTarget(rt);
}

// Replaces only the alpha in a fresh copy of the colour, so red, green and blue changed meanwhile
// by other code are kept.
std::shared_ptr<Tweener> DOFade(Graphic* g, float endValue, float duration) {
    return DOTween::To<float>([g] { return g->color().a; },
                              [g](float a) {
                                  Color c = g->color();
                                  c.a = a;
                                  g->color(c);
                              },
                              endValue, duration)
        ->SetTarget(g);
}

// Moves one number for a whole subtree: the canvas walk multiplies it into the items below, except
// under a group that ignores its parents.
std::shared_ptr<Tweener> DOFade(CanvasGroup* group, float endValue, float duration) {
    return DOTween::To<float>([group] { return group->alpha(); }, [group](float a) { group->alpha(a); },
                              endValue, duration)
        ->SetTarget(group);
}

// Writes all four channels, so this and a DOFade running on the same graphic would overwrite each
// other's alpha.
std::shared_ptr<Tweener> DOColor(Graphic* g, Color endValue, float duration) {
    return DOTween::To<Color>([g] { return g->color(); }, [g](Color c) { g->color(c); }, endValue, duration)
        ->SetTarget(g);
}

std::shared_ptr<Tweener> DOFade(SpriteRenderer* sr, float endValue, float duration) {
    return DOTween::To<float>([sr] { return sr->color().a; },
                              [sr](float a) {
                                  Color c = sr->color();
                                  c.a = a;
                                  sr->color(c);
                              },
                              endValue, duration)
        ->SetTarget(sr);
}

std::shared_ptr<Tweener> DOColor(SpriteRenderer* sr, Color endValue, float duration) {
    return DOTween::To<Color>([sr] { return sr->color(); }, [sr](Color c) { sr->color(c); }, endValue,
                              duration)
        ->SetTarget(sr);
}

std::shared_ptr<Tweener> DOFillAmount(Image* image, float endValue, float duration) {
    return DOTween::To<float>([image] { return image->fillAmount(); },
                              [image](float v) { image->fillAmount(v); }, endValue, duration)
        ->SetTarget(image);
}

std::shared_ptr<Tweener> DOText(Text* text, std::string endValue, float duration, bool richTextEnabled) {
    return DOTween::To([text] { return text->text(); }, [text](std::string s) { text->text(std::move(s)); },
                       std::move(endValue), duration, richTextEnabled)
        ->SetTarget(text);
}

}  // namespace engine
