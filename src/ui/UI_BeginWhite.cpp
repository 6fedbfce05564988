/*
 * Begin fixes the start, middle and end times of the flash, and Update derives the image's alpha
 * from the clock against them until End hides everything.
 */
#include "ui/UI_BeginWhite.h"

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "net/NetTime.h"

void UI_BeginWhite::Begin(float time) {
    double now = NetTime::realtimeSinceStartup();
    s_time = now;
    h_time = now + time / 2;
    e_time = now + time;
    totalTime = time;
    begin = true;
    gameObject()->SetActive(true);
    if (image) {
        image->color({1, 1, 1, 0});
        image->enabled(true);
    }
    engine::Debug::Log("begin");
}

void UI_BeginWhite::Update() {
    if (!begin) return;
    double now = NetTime::realtimeSinceStartup();
    float alpha;
    if (now < h_time) {
        // Begin(2) at time 10 puts the middle at 11: alpha is 0.5 at 10.5 and again at 11.5. A
        // zero length goes straight to End, so halfTime never divides as zero.
        alpha = static_cast<float>((now - s_time) / halfTime());
    } else if (now < e_time) {
        alpha = static_cast<float>(1 - (now - h_time) / halfTime());
    } else {
        End();
        return;
    }
    if (image) image->color({1, 1, 1, alpha});
}

void UI_BeginWhite::End() {
    begin = false;
    if (image) image->enabled(false);
    gameObject()->SetActive(false);
}
