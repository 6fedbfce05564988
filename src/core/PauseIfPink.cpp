/*
 * A coroutine runs from OnEnable to OnDisable, wakes at the end of each frame and counts the pure
 * magenta pixels of the render texture; a frame with none leaves no log line and no request.
 */
#include "core/PauseIfPink.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/LogMgr.h"
#include "engine/ui/Texture2D.h"

bool PauseIfPink::Approximately(float a, float b) {
    // The tolerance is a millionth of the larger value, with a tiny floor for values near zero.
    // One colour step is 1/255, about 0.004, so only the bytes 255, 0, 255 match.
    return std::fabs(b - a) <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8);
}

void PauseIfPink::OnEnable() {
    watch_ = StartCoroutine(AfterEachFrame());
}

void PauseIfPink::OnDisable() {
    StopCoroutine(watch_);
}

engine::Routine PauseIfPink::AfterEachFrame() {
    while (true) {
        co_yield engine::WaitForEndOfFrame{};
        OnPostRender();
    }
}

void PauseIfPink::OnPostRender() {
    if (!renderTexture) return;
    const int width = renderTexture->width(), height = renderTexture->height();
    // The frame copied into 8-bit RGB, as read back from the render target.
    const std::vector<uint8_t>& rgba = renderTexture->pixels();
    // The smaller of the two sizes bounds the scan, so a buffer shorter than width times height is
    // not read past its end.
    const size_t count = std::min(rgba.size() / 4, static_cast<size_t>(width) * static_cast<size_t>(height));
    int found = 0;
    for (size_t i = 0; i < count; ++i) {
        float r = rgba[4 * i] / 255.0f, g = rgba[4 * i + 1] / 255.0f, b = rgba[4 * i + 2] / 255.0f;
        if (Approximately(r, 1) && Approximately(g, 0) && Approximately(b, 1)) ++found;
    }
    if (found == 0) return;
    pauseRequests_ += found;
    Fennick::LogMgr::LogWaring("PauseIfPink: " + std::to_string(found) +
                               " missing-shader pixels, pause requested");
}
