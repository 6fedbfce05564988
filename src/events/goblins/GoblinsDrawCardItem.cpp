/*
 * Fills a card slot's engine parts from an id and a count. Show takes one of two paths: a negative
 * id gives the experience look and returns early, while other ids look the card up and end in
 * ShowCount, which reads the held and needed copies from GoblinsExtManager. A slot can be shown
 * again with other content, so each path also hides or blanks what the other one displays.
 */
#include "events/goblins/GoblinsDrawCardItem.h"

#include <string>

#include "data/LocalizationHelper.h"
#include "events/goblins/GoblinsCardArt.h"
#include "events/goblins/GoblinsExtManager.h"

namespace {

void DrawShown(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
void DrawShown(engine::Component* part, bool on) {
    if (part) part->gameObject()->SetActive(on);
}
void DrawWrite(engine::Text* text, const std::string& value) {
    if (text) text->text(value);
}

}  // namespace

void GoblinsDrawCardItem::Show(int id, int count) {
    currentId_ = id;
    currentCount_ = count;
    if (id < 0) {
        curCardInfo = nullptr;
        DrawShown(icon.get(), false);
        DrawShown(expPoint.get(), true);
        if (frame) frame->sprite(GoblinsCardArt::Frame(kExperienceFrame));
        DrawWrite(giant_name_text.get(), LocalizationHelper::GetWord("经验点"));
        DrawShown(bottom_bar.get(), false);
        DrawWrite(cardCountTex.get(), "");
        DrawWrite(expPointTex.get(), "+" + std::to_string(count));
        return;
    }
    DrawWrite(expPointTex.get(), "");
    curCardInfo = GoblinsExtManager::Instance()->GetTindelInfoById(id);
    if (icon) icon->sprite(GoblinsCardArt::Picture(id));
    DrawWrite(giant_name_text.get(), curCardInfo ? curCardInfo->CardName() : std::string());
    DrawShown(icon.get(), true);
    DrawShown(expPoint.get(), false);
    // An id without card info keeps the frame sprite of the previous Show.
    if (frame && curCardInfo) frame->sprite(GoblinsCardArt::Frame(curCardInfo->rare));
    ShowCount(count);
}

// Works on the id Show stored. With 3 copies held and 5 needed it writes "3/5", fills the bar to
// 0.6 and hides the arrow; a need below 1 means there is nothing to collect for, so the bar is
// full but the arrow stays hidden.
void GoblinsDrawCardItem::ShowCount(int count) {
    GoblinsExtManager* ext = GoblinsExtManager::Instance();
    const int have = ext->GetTindelCardCount(currentId_);
    const int need = ext->GetTindellevelUpCondition(currentId_).cardCount;
    float fill = 1;
    if (need < 1) {
        DrawWrite(slice_text.get(), std::to_string(have));
    } else {
        DrawWrite(slice_text.get(), std::to_string(have) + "/" + std::to_string(need));
        fill = static_cast<float>(have) / static_cast<float>(need);
    }
    if (slice_fill) slice_fill->fillAmount(fill);
    DrawShown(up_arrow.get(), fill >= 1 && need > 0);
    DrawWrite(cardCountTex.get(), "x" + std::to_string(count));
    DrawWrite(expPointTex.get(), "");
    DrawShown(bottom_bar.get(), true);
    DrawShown(slice_text.get(), true);
}
