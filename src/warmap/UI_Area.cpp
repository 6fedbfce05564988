/*
 * Sets a tile's picture and switches its neighbour sign.
 */
#include "warmap/UI_Area.h"

#include "warmap/WarManager.h"

void UI_Area::SetAreaBg(const std::string& id) {
    if (engine::Image* image = GetComponent<engine::Image>()) image->sprite(WarManager::GetAreaSprte(id));
}

void UI_Area::UpdateSignImageShow(bool b) {
    if (!sign_img) return;
    // Off first in both cases, so a sign already showing is switched off and on again.
    sign_img->gameObject()->SetActive(false);
    if (b) {
        sign_img->gameObject()->SetActive(true);
        return;
    }
    engine::Color c = sign_img->color();
    c.a = 0;
    sign_img->color(c);
}
