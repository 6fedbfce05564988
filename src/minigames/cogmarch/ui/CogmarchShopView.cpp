/*
 * Builds the shop panel in code as a tree of named objects and puts the shop component on its
 * root. The names are a contract: UI_CogmarchShop looks up its buttons, slots, price texts and row
 * template by these exact strings, so a renamed object is simply not found. Place creates every
 * node, and Label, AddButton and RowTemplate add their components on top of it.
 */
#include "minigames/cogmarch/ui/CogmarchShopView.h"

#include <string>

#include "data/LocalizationtText.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/cogmarch/board/GearShopItem.h"

namespace MiniGame::Cogmarch::CogmarchShopView {

namespace {

// Distance between slot centres; slots are 200 wide, which leaves a gap of 20.
constexpr float kSlotPitch = 220;
constexpr float kRowSize = 120;

// Creates the object with a RectTransform from the start, since the position and size below are
// set through it.
engine::RectTransform* Place(engine::Transform* parent, const std::string& name, engine::Vector2 pos,
                             engine::Vector2 size) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* rt = go->transformAs<engine::RectTransform>();
    rt->anchoredPosition(pos);
    rt->sizeDelta(size);
    return rt;
}

engine::Text* Label(engine::Transform* parent, const std::string& name, engine::Vector2 pos, int size) {
    auto* text = Place(parent, name, pos, {200, 40})->gameObject()->AddComponent<engine::Text>();
    text->fontSize(size);
    text->alignment(engine::TextAnchor::MiddleCenter);
    text->color(engine::Color::white());
    return text;
}

// caption is a word list key.
void AddButton(engine::Transform* parent, const std::string& name, const std::string& caption, float x,
               bool priced) {
    engine::RectTransform* rt = Place(parent, name, {x, -160}, {180, 70});
    auto* bg = rt->gameObject()->AddComponent<engine::Image>();
    bg->color({0.3f, 0.25f, 0.2f, 1});
    rt->gameObject()->AddComponent<engine::Button>()->targetGraphic(bg);
    // A priced button lifts its caption to 12 to make room for the price at -18; an unpriced one
    // keeps it centred.
    engine::Text* label = Label(rt, "TeName", {0, priced ? 12.0f : 0.0f}, 26);
    auto* word = label->gameObject()->AddComponent<LocalizationtText>();
    // The text is bound before the key is set, so the component already knows its target when the
    // key arrives.
    word->txt.reset(label);
    word->SetKey(caption);
    if (priced) Label(rt, "TePrice", {0, -18}, 22)->text("0");
}

// The shop clones this row for each offer it shows, with ImgGear, ImgIcon and TeNum as its
// children.
engine::GameObject* RowTemplate(engine::Transform* parent) {
    engine::RectTransform* rt = Place(parent, "slotGearTemplate", {}, {kRowSize, kRowSize});
    auto* hit = rt->gameObject()->AddComponent<engine::Image>();
    hit->color({1, 1, 1, 0});  // the row's press area
    Place(rt, "ImgGear", {}, {kRowSize, kRowSize})->gameObject()->AddComponent<engine::Image>();
    Place(rt, "ImgIcon", {}, {60, 60})->gameObject()->AddComponent<engine::Image>();
    Label(rt, "TeNum", {}, 36);
    rt->gameObject()->AddComponent<GearShopItem>();
    // The template itself stays hidden, so a clone has to be activated by whoever makes it, as
    // InitShopItem does.
    rt->gameObject()->SetActive(false);
    return rt->gameObject();
}

}  // namespace

UI_CogmarchShop* Build(engine::Transform* parent) {
    // The bottom of the screen below the lane, the buttons inside the screen.
    engine::RectTransform* panel = Place(parent, "gearShop", {0, -467}, {720, 400});
    auto* bg = panel->gameObject()->AddComponent<engine::Image>();
    bg->color({0.15f, 0.12f, 0.1f, 0.9f});
    engine::RectTransform* list = Place(panel, "gearList", {0, 50}, {720, 300});
    // Slots are numbered from 1 to match the names "gear1" to "gear3". The offset i - 2 centres
    // the middle one: x is -220, 0 and 220.
    for (int i = 1; i <= UI_CogmarchShop::kSlotCount; ++i) {
        engine::RectTransform* slot =
            Place(list, "gear" + std::to_string(i), {kSlotPitch * static_cast<float>(i - 2), 0}, {200, 280});
        // The empty holder for the offer's row; its 120 by 120 rect is also the area tested when a
        // drag starts.
        Place(slot, "gear", {0, 40}, {kRowSize, kRowSize});
        engine::RectTransform* other = Place(slot, "Other", {0, -70}, {200, 80});
        Label(other, "TeName", {0, 15}, 24);
        Label(other, "TePrice", {0, -15}, 24);
        engine::RectTransform* buy = Place(slot, "buyinfo", {0, -115}, {200, 40});
        engine::GameObject* video = Place(buy, "video_icon", {}, {40, 40})->gameObject();
        video->AddComponent<engine::Image>();
        // BuyGear reads this icon's active state: while it is hidden the offer costs meat.
        video->SetActive(false);
    }
    // The four buttons are 180 wide and 180 apart, so they run from -360 to 360 and fill the 720
    // wide panel without overlapping.
    AddButton(panel, "btnRefresh", "刷新", -270, true);
    AddButton(panel, "btnPayVideo", "免费", -90, false);
    AddButton(panel, "btnUpgrade", "升级", 90, true);
    AddButton(panel, "btnPlay", "开始战斗", 270, false);
    RowTemplate(panel);
    // Added last because its Awake finds the buttons, the list and the template by name, so they
    // must already exist.
    return panel->gameObject()->AddComponent<UI_CogmarchShop>();
}

}  // namespace MiniGame::Cogmarch::CogmarchShopView
