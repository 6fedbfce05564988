#include "events/goblins/GoblinsDrawCardItem.h"

#include <string>

#include "data/LocalizationHelper.h"
#include "events/goblins/GoblinsCardArt.h"
#include "events/goblins/GoblinsExtManager.h"

namespace {

void Shown(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
void Shown(engine::Component* part, bool on) {
    if (part) part->gameObject()->SetActive(on);
}
void Write(engine::Text* text, const std::string& value) {
    if (text) text->text(value);
}

}  // namespace

void GoblinsDrawCardItem::Show(int id, int count) {
    currentId_ = id;
    currentCount_ = count;
    if (id < 0) {
        curCardInfo = nullptr;
        Shown(icon.get(), false);
        Shown(expPoint.get(), true);
        if (frame) frame->sprite(GoblinsCardArt::Frame(kExperienceFrame));
        Write(giant_name_text.get(), LocalizationHelper::GetWord("经验点"));
        Shown(bottom_bar.get(), false);
        Write(cardCountTex.get(), "");
        Write(expPointTex.get(), "+" + std::to_string(count));
        return;
    }
    Write(expPointTex.get(), "");
    curCardInfo = GoblinsExtManager::Instance()->GetTindelInfoById(id);
    if (icon) icon->sprite(GoblinsCardArt::Picture(id));
    Write(giant_name_text.get(), curCardInfo ? curCardInfo->CardName() : std::string());
    Shown(icon.get(), true);
    Shown(expPoint.get(), false);
    if (frame && curCardInfo) frame->sprite(GoblinsCardArt::Frame(curCardInfo->rare));
    ShowCount(count);
}

void GoblinsDrawCardItem::ShowCount(int count) {
    GoblinsExtManager* ext = GoblinsExtManager::Instance();
    const int have = ext->GetTindelCardCount(currentId_);
    const int need = ext->GetTindellevelUpCondition(currentId_).cardCount;
    float fill = 1;
    if (need < 1) {
        Write(slice_text.get(), std::to_string(have));
    } else {
        Write(slice_text.get(), std::to_string(have) + "/" + std::to_string(need));
        fill = static_cast<float>(have) / static_cast<float>(need);
    }
    if (slice_fill) slice_fill->fillAmount(fill);
    Shown(up_arrow.get(), fill >= 1 && need > 0);
    Write(cardCountTex.get(), "x" + std::to_string(count));
    Write(expPointTex.get(), "");
    Shown(bottom_bar.get(), true);
    Shown(slice_text.get(), true);
}
