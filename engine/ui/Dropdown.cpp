/*
 * Shows the chosen option in a caption and, on click or submit, opens a list cloned from a
 * template with one toggle row per option. Picking a row sets the value and then hides the list,
 * while a click on the full-screen blocker behind it only hides. Value changes and option edits go
 * through RefreshShownValue, so the caption follows the data.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/base/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

// The path of `t` below `root` ("" for the root itself), or nothing when it isn't below it.
bool PathBelow(const Transform* root, const Transform* t, std::string& path) {
    // Names are gathered from the bottom up and joined in reverse, giving a path such as
    // Content/Item.
    std::vector<std::string> parts;
    for (; t && t != root; t = t->parent()) parts.push_back(t->gameObject()->name());
    // The climb passed the top without meeting the root; the path is left untouched.
    if (t != root) return false;
    path.clear();
    for (size_t i = parts.size(); i-- > 0;) path += (path.empty() ? "" : "/") + parts[i];
    return true;
}

}  // namespace

void Dropdown::Start() {
    if (template_) template_->gameObject()->SetActive(false);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // The blocker hangs under the root canvas, not under this object, so it could outlive the
    // dropdown's own disabling.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Set(int v, bool send) {
    // Setting the current value again sends nothing, so picking the chosen row just closes the
    // list.
    if (options_.empty() || v == value_) return;
    // With three options, 7 selects index 2 and a negative value selects 0.
    value_ = std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
    RefreshShownValue();
    if (send) onValueChanged_.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options_.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // An index outside the options, as after ClearOptions, shows an empty caption and no image.
    const OptionData* o = value_ >= 0 && value_ < static_cast<int>(options_.size())
                              ? &options_[static_cast<size_t>(value_)]
                              : nullptr;
    if (Text* t = captionText_.get()) t->text(o ? o->text : std::string());
    if (Image* i = captionImage_.get()) {
        i->sprite(o ? o->image : nullptr);
        i->enabled(o && o->image);
    }
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    Show();
}

void Dropdown::OnSubmit(BaseEventData&) {
    Show();
}

void Dropdown::OnCancel(BaseEventData&) {
    Hide();
}

void Dropdown::Show() {
    // A set list_ means the list is already open; going on would stack a second one.
    if (!IsActive() || !IsInteractable() || list_) return;
    RectTransform* tmpl = template_.get();
    Text* itemText = itemText_.get();
    Toggle* itemToggle = itemText ? itemText->GetComponentInParent<Toggle>() : nullptr;
    // The item references point into the template, not into its clone, so their paths are recorded
    // here to find the matching objects in the copy.
    std::string itemPath, textPath, imagePath;
    // An empty item path means the template itself is the toggle, which leaves no separate row to
    // clone.
    if (!tmpl || !itemToggle || !PathBelow(tmpl, itemToggle->transform(), itemPath) ||
        !PathBelow(itemToggle->transform(), itemText->transform(), textPath) || itemPath.empty()) {
        Debug::LogError("Dropdown " + name() +
                        ": the template needs an item with a Toggle above its item text");
        return;
    }
    bool hasImage = itemImage_ && PathBelow(itemToggle->transform(), itemImage_->transform(), imagePath);
    Canvas* root = Canvas::Of(gameObject());
    root = root ? root->rootCanvas() : nullptr;

    // Over everything while open: its own sorting and hit tests.
    GameObject* list = Instantiate(tmpl->gameObject(), tmpl->parent(), false);
    list->name("Dropdown List");
    list->SetActive(true);
    auto* canvas = list->GetComponent<Canvas>() ? list->GetComponent<Canvas>() : list->AddComponent<Canvas>();
    canvas->overrideSorting(true);
    // One above the blocker's order, so the rows get clicks before it does.
    canvas->sortingOrder(30000);
    if (!list->GetComponent<GraphicRaycaster>()) list->AddComponent<GraphicRaycaster>();
    list_ = list;

    Transform* itemTemplate = list->transform()->Find(itemPath);
    auto* itemRect = dynamic_cast<RectTransform*>(itemTemplate);
    RectTransform* content = itemRect ? dynamic_cast<RectTransform*>(itemRect->parent()) : nullptr;
    if (!itemRect || !content) {
        Debug::LogError("Dropdown " + name() + ": the template's item needs a rectangle and a parent");
        Object::Destroy(list);
        list_ = nullptr;
        return;
    }
    // Stays in the clone as the hidden source of the rows.
    itemTemplate->gameObject()->SetActive(false);
    float itemHeight = itemRect->rect().height;
    for (size_t i = 0; i < options_.size(); ++i) {
        GameObject* item = Instantiate(itemTemplate->gameObject(), content, false);
        item->name("Item " + std::to_string(i) + ": " + options_[i].text);
        item->SetActive(true);
        auto* rt = item->transformAs<RectTransform>();
        // Rows run downward from the item's own place: at height 40 with the first at -20, row 2
        // sits at -100.
        rt->anchoredPosition(
            {rt->anchoredPosition().x, itemRect->anchoredPosition().y - itemHeight * static_cast<float>(i)});
        if (Transform* t = item->transform()->Find(textPath))
            if (auto* label = t->gameObject()->GetComponent<Text>()) label->text(options_[i].text);
        if (hasImage)
            if (Transform* t = item->transform()->Find(imagePath))
                if (auto* img = t->gameObject()->GetComponent<Image>()) {
                    img->sprite(options_[i].image);
                    img->enabled(options_[i].image != nullptr);
                }
        auto* toggle = item->GetComponent<Toggle>();
        // Set without notifying and before the listener is added, so building the list cannot
        // count as a choice.
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
        int index = static_cast<int>(i);
        // The bool is ignored, so a click that turns the current row off still counts as picking
        // it and closes the list.
        toggle->onValueChanged().AddListener([this, index](bool) { OnSelectItem(index); });
    }
    if (content) {
        Vector2 sd = content->sizeDelta();
        // Five rows of height 40 make the content 200 high.
        sd.y = itemHeight * static_cast<float>(options_.size());
        content->sizeDelta(sd);
    }

    // A click anywhere else closes the list.
    if (root) {
        GameObject* blocker = GameObject::CreateWith<RectTransform>("Blocker", root->transform());
        auto* brt = blocker->transformAs<RectTransform>();
        // Anchors at opposite corners with no extra size stretch the blocker over the whole root
        // canvas.
        brt->anchorMin({0, 0});
        brt->anchorMax({1, 1});
        brt->sizeDelta({0, 0});
        auto* bc = blocker->AddComponent<Canvas>();
        bc->overrideSorting(true);
        bc->sortingOrder(29999);
        blocker->AddComponent<GraphicRaycaster>();
        auto* img = blocker->AddComponent<Image>();
        // The image is there to be hit, not seen.
        img->color(Color::clear());
        blocker->AddComponent<Button>()->onClick().AddListener([this] { Hide(); });
        blocker_ = blocker;
    }
}

void Dropdown::Hide() {
    if (list_) Object::Destroy(list_.get());
    if (blocker_) Object::Destroy(blocker_.get());
    // Cleared at once, so Show can open a new list without waiting for the old one to be
    // destroyed.
    list_ = nullptr;
    blocker_ = nullptr;
    // Hands the selection back to the dropdown, unless it is being hidden because it was disabled.
    if (isActiveAndEnabled()) Select();
}

void Dropdown::OnSelectItem(int index) {
    // Listeners run while list_ is still set, so a Show call from one of them returns early.
    Set(index, true);
    Hide();
}

}  // namespace engine
