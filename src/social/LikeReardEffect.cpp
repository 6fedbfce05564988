/*
 * Plays the like effect as one sequence after putting all parts back to their starting state. The
 * reset comes first because a new like may interrupt a running effect, or follow a finished one
 * that left its parts raised and transparent. With the default 0.6 s and all parts present, the
 * steps take 0.6 + 0.3 + 0.6 + 0.3 = 1.8 s.
 */
#include "social/LikeReardEffect.h"

#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/ui/TweenUi.h"

namespace {

// Restores only the alpha, which a finished fade leaves at 0; the colour set in the template
// stays.
void LikeEffectOpaque(engine::Graphic* g) {
    if (!g) return;
    engine::Color c = g->color();
    c.a = 1;
    g->color(c);
}

}  // namespace

void LikeReardEffect::PlayLikeRewardEffect(engine::Vector3 targetPos) {
    transform()->position(targetPos);
    if (LikeAddNum_text) LikeAddNum_text->text("+1");
    if (GiantPoint_txt) GiantPoint_txt->text("+10");
    for (const engine::Object* target : {static_cast<const engine::Object*>(LikeAddNum_text.get()),
                                         static_cast<const engine::Object*>(GiantPoint_txt.get()),
                                         static_cast<const engine::Object*>(GiantPoint_img.get())})
        if (target) engine::DOTween::Kill(target);
    if (LikeAddNum_text) {
        // The rise is a tween on the transform and the fade one on the graphic, so each target
        // needs its own Kill.
        engine::DOTween::Kill(LikeAddNum_text->transform());
        LikeAddNum_text->transform()->localPosition({0, 0, 0});
        LikeEffectOpaque(LikeAddNum_text.get());
    }
    if (GiantPoint) {
        engine::DOTween::Kill(GiantPoint->transform());
        GiantPoint->transform()->localPosition({0, 0, 0});
    }
    if (GiantPoint_img) GiantPoint_img->color(engine::Color{1, 1, 1, 1});
    LikeEffectOpaque(GiantPoint_txt.get());
    // Stays hidden during the first phase; the callback between the phases shows it.
    if (GiantPoint) GiantPoint->SetActive(false);
    gameObject()->SetActive(true);

    if (effectSeq) effectSeq->Kill();
    effectSeq = engine::DOTween::Sequence();
    engine::Ref<LikeReardEffect> self(this);
    if (LikeAddNum_text) {
        effectSeq->Append(engine::DOLocalMoveY(LikeAddNum_text->transform(), MoveY, MoveYDuration));
        effectSeq->Append(engine::DOFade(LikeAddNum_text.get(), 0, MoveYDuration * 0.5f));
    }
    effectSeq->AppendCallback([self] {
        if (self && self->GiantPoint) self->GiantPoint->SetActive(true);
    });
    if (GiantPoint) effectSeq->Append(engine::DOLocalMoveY(GiantPoint->transform(), MoveY, MoveYDuration));
    if (GiantPoint_img) effectSeq->Append(engine::DOFade(GiantPoint_img.get(), 0, MoveYDuration * 0.5f));
    if (GiantPoint_txt) {
        auto fade = engine::DOFade(GiantPoint_txt.get(), 0, MoveYDuration * 0.5f);
        // Hiding the whole object hangs on this last fade.
        fade->OnComplete([self] {
            if (self) self->gameObject()->SetActive(false);
        });
        // Join starts the text's fade together with the image's. Without an image it would join
        // the rise instead, so the fade is appended.
        if (GiantPoint_img)
            effectSeq->Join(fade);
        else
            effectSeq->Append(fade);
    }
    effectSeq->Play();
}
