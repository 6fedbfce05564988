#include "ui/LowQualityAdapt.h"

#include "engine/core/GameObject.h"
#include "ui/NewGIFPlay.h"

void LowQualityAdapt::Awake() {
    if (!LowQualityMark) return;
    if (auto* gif = gameObject()->GetComponent<NewGIFPlay>()) {
        gif->Pause();
        gif->UnloadAsset();
        gif->enabled(false);
    }
    if (render) render->sizeDelta(size);
}
