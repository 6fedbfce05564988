// A choice among options: the caption shows the chosen one; a click opens a list built from the
// template (one copy of the template's item per option, over a blocker that closes it); picking
// an item sets `value` and closes the list.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Sprite.h"

namespace engine {

// Forward declarations are enough for the pointers and Ref members below; a file that calls into a
// caption or item must include that type's own header.
class Image;
class Text;
class Toggle;

class Dropdown : public Selectable,
                 public IPointerClickHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
public:
    static constexpr const char* kTypeName = "engine.UI.Dropdown";
    struct OptionData {
        std::string text;
        // Copies of an option share one sprite, while each copy has its own text.
        std::shared_ptr<Sprite> image;
        ENGINE_FIELDS(text, image)
    };

    RectTransform* templateRect() const { return template_.get(); }
    void templateRect(RectTransform* t) { template_ = t; }
    Text* captionText() const { return captionText_.get(); }
    void captionText(Text* t) {
        // The reference is stored before the refresh, so the refresh already works on the new
        // caption.
        captionText_ = t;
        RefreshShownValue();
    }
    Image* captionImage() const { return captionImage_.get(); }
    void captionImage(Image* i) {
        captionImage_ = i;
        RefreshShownValue();
    }
    Text* itemText() const { return itemText_.get(); }
    // Unlike the caption setters, the item setters just store the reference and refresh nothing.
    void itemText(Text* t) { itemText_ = t; }
    Image* itemImage() const { return itemImage_.get(); }
    void itemImage(Image* i) { itemImage_ = i; }
    const std::vector<OptionData>& options() const { return options_; }
    // Replaces the whole list and leaves `value_` as it was: with value 4 and a new list of two
    // options, RefreshShownValue is entered with 4.
    void options(std::vector<OptionData> o) {
        options_ = std::move(o);
        RefreshShownValue();
    }
    int value() const { return value_; }
    // Both public ways to change the value go through Set; the flag is the sole difference, true
    // here and false for the variant without notification.
    void value(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    Event<int>& onValueChanged() { return onValueChanged_; }

    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();
    void RefreshShownValue();
    void Show();
    void Hide();
    // The open state is read from the list reference itself, so there is no separate flag to keep
    // in step.
    bool IsExpanded() const { return static_cast<bool>(list_); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;
    void Start() override;
    void OnDisable() override;

    ENGINE_UI_FIELDS(Dropdown, Selectable, template, captionText, captionImage, itemText, itemImage, options,
                     value)

private:
    void Set(int v, bool send);
    void OnSelectItem(int index);

    Ref<RectTransform> template_;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    Ref<Text> itemText_;
    Ref<Image> itemImage_;
    std::vector<OptionData> options_;
    // Starts at 0 even while there are no options, so it does not prove that an option exists.
    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
    Event<int> onValueChanged_;
};

}  // namespace engine
