// A UI text that shows the word of its key in the current language and its font, registers
// itself with the localization manager and re-renders when the language changes. With
// dynamicSet other code owns the content, and a refresh applies only the font.
#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Text.h"

class LocalizationtText : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> txt;         ///< the text on the same object, taken at creation
    std::string key;                       ///< the source text to show
    std::vector<std::string> formatValue;  ///< values for the word's "{0}", "{1}" …
    bool dynamicSet = false;
    std::string _key;

    void Awake() override;
    void OnEnable() override { RefreshShow(); }
    void OnDestroy() override;

    void RefreshShow();
    // Shows the new key's word and its font size; the font, formatValue and dynamicSet are left alone.
    void SetKey(const std::string& newKey);

    std::string HashKey() const { return std::to_string(GetInstanceID()); }

    ENGINE_COMPONENT_FIELDS(LocalizationtText, engine::MonoBehaviour, key, formatValue, dynamicSet, _key)
};

class LocalizationEx {
public:
    // The localized text on the text's object, or null.
    static LocalizationtText* GetLocalizationtText(const engine::Text* text);
};
