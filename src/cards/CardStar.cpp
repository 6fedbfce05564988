/*
 * Draws a card's level as a row of stars by cloning a template under a layout. Both public calls
 * end in Show, which clears the previous row and builds a new one each time, so it can be called
 * repeatedly on the same object.
 */
#include "cards/CardStar.h"

#include <string>

#include "cards/CardUtils.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

void CardStar::ShowStar(int curLevel, int maxLevel, int starSize, int spacing) {
    Show(curLevel, maxLevel, starSize, spacing, false);
}

void CardStar::ShowGodStar(int curLevel, int maxLevel, int starSize, int spacing) {
    Show(curLevel, maxLevel, starSize, spacing, true);
}

void CardStar::Show(int curLevel, int maxLevel, int starSize, int spacing, bool god) {
    if (!layoutRoot || !starObj || maxLevel < 1) return;
    // With maxLevel 5, level 7 gives r 2, so two stars in colour 2; level 10 gives r 0, so all
    // five in colour 2. Level 0 lights all five with colour 0.
    const int r = curLevel % maxLevel;
    const int colour = curLevel / maxLevel + (r > 0 ? 1 : 0);
    const int lit = r > 0 ? r : maxLevel;
    // Walks from the back because each removal shortens the child list at once; child 0, the
    // template, stays.
    for (int i = layoutRoot->childCount() - 1; i >= 1; --i)
        engine::Object::DestroyImmediate(layoutRoot->GetChild(i)->gameObject());
    starList.clear();
    // The template is hidden and sized before cloning, so the copies start hidden and are shown
    // once their fill is set.
    starObj->SetActive(false);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(starObj->transform()))
        rect->sizeDelta({static_cast<float>(starSize), static_cast<float>(starSize)});
    if (auto* layout = layoutRoot->gameObject()->GetComponent<engine::HorizontalLayoutGroup>())
        layout->spacing(static_cast<float>(spacing));
    const std::string path = god ? "Sprites/Card/GiantList_Detail/giantdetail_star_unlock"
                                 : "Sprites/Card/Star/" + std::to_string(colour);
    std::shared_ptr<engine::Sprite> sprite = CardUtils::LoadSprite(path);
    for (int i = 0; i < maxLevel; ++i) {
        engine::GameObject* star = engine::Instantiate(starObj.get(), layoutRoot.get(), false);
        starList.emplace_back(star);
        if (star->transform()->childCount() > 0) {
            engine::GameObject* filled = star->transform()->GetChild(0)->gameObject();
            filled->SetActive(i < lit);
            if (i < lit)
                if (auto* image = filled->GetComponent<engine::Image>()) image->sprite(sprite);
        }
        star->SetActive(true);
    }
}
