/*
 * Finds the health segment that the boss's current amount falls in and shows how much of it is
 * left as the fill of one picture. SetSetp stores the segments, then each SetCurAmount picks the
 * segment, counts a change of segment and passes picture and fill on to SetFill, which swaps
 * pictures through SetFillImage.
 */
#include "ui/UI_WorldBossBar.h"

#include <algorithm>
#include <string>

#include "battle/BattleManager.h"

void UI_WorldBossBar::SetIcon(std::shared_ptr<engine::Sprite> picture) {
    if (Icon) Icon->sprite(std::move(picture));
}

void UI_WorldBossBar::SetSetp(int stageIndex, const BigNumber& total, std::vector<BigNumber> steps) {
    TotalAmount = total;
    StepAmounts = std::move(steps);
    curAmount = total;
    // Stage 2 with 5 segments stores 9, so the next change of segment shows 10; stage 0 is held at
    // 0.
    TotalChangeCount = std::max(0, stageIndex * static_cast<int>(StepAmounts.size()) - 1);
}

void UI_WorldBossBar::SetCurAmount(const BigNumber& amount) {
    curAmount = amount;
    // At the full total only curAmount is updated; segment, counter and fill stay as they were.
    if (amount == TotalAmount) return;
    const BigNumber zero;
    int segment = -1;
    BigNumber upper, lower;
    BigNumber sum;
    // Sums from the last segment up, since the first is used up first. With steps 30, 20, 50 and
    // amount 60 the sums are 50, then 70, so segment 1 is chosen with bounds 50 and 70 and a fill
    // of 0.5.
    for (int i = static_cast<int>(StepAmounts.size()) - 1; i >= 0; --i) {
        sum += StepAmounts[i];
        // Passing over empty segments also keeps the divisor upper - lower above 0.
        if (StepAmounts[i] <= zero) continue;
        if (sum >= amount) {
            segment = i;
            upper = sum;
            lower = sum - StepAmounts[i];
            break;
        }
    }
    bool full = false;
    if (segment < 0) {
        // Above every segment: the first non-empty one, full.
        for (int i = 0; i < static_cast<int>(StepAmounts.size()) && segment < 0; ++i)
            if (StepAmounts[i] > zero) segment = i;
        if (segment < 0) return;
        full = true;
    }
    if (segment != curStep) {
        curStep = segment;
        ++TotalChangeCount;
        if (box) box->text(std::to_string(TotalChangeCount));
    }
    const int pictures = static_cast<int>(fillImages.size());
    if (pictures == 0) return;
    // Pictures are used from last to first and then repeat: with 3 of them, segments 0, 1, 2, 3
    // take pictures 2, 1, 0, 2.
    int pictureIndex = pictures - 1 - (curStep % pictures);
    float fill = full ? 1.0f : static_cast<float>(((amount - lower) / (upper - lower)).ToDouble());
    SetFill(pictureIndex, fill);
}

void UI_WorldBossBar::SetFill(int pictureIndex, float fill) {
    SetFillImage(pictureIndex);
    if (curImageIndex >= 0 && curImageIndex < static_cast<int>(fillImages.size()) &&
        fillImages[curImageIndex])
        fillImages[curImageIndex]->fillAmount(fill);
}

void UI_WorldBossBar::SetFillImage(int index) {
    if (index == curImageIndex) return;
    const int count = static_cast<int>(fillImages.size());
    if (curImageIndex >= 0 && curImageIndex < count && fillImages[curImageIndex]) {
        // The outgoing picture moves behind its siblings and is refilled, so it stays visible as a
        // full bar beneath the new one.
        fillImages[curImageIndex]->transform()->SetAsFirstSibling();
        fillImages[curImageIndex]->fillAmount(1);
    }
    curImageIndex = index;
    if (index >= 0 && index < count && fillImages[index]) fillImages[index]->gameObject()->SetActive(true);
}

float UI_WorldBossBar::CurrentFill() const {
    if (curImageIndex < 0 || curImageIndex >= static_cast<int>(fillImages.size()) ||
        !fillImages[curImageIndex])
        return 1;
    return fillImages[curImageIndex]->fillAmount();
}

void UI_WorldBossBar::Start() {
    // Clears the counter too, so SetSetp has to come after Start for its count to last.
    curImageIndex = -1;
    TotalChangeCount = -1;
    if (box) box->text("0");
    curStep = -1;
}

void UI_WorldBossBar::Update() {
    if (BattleManager::Instance()->InBattle()) return;
    if (boxEffect) boxEffect->SetActive(false);
    if (boxCanvas) boxCanvas->sortingOrder(-1);
}
