/*
 * Puts a key's word, the language's font and the word's font size on the text component beside it.
 * Awake fetches that component before registering, and RefreshShow and SetKey leave the display
 * alone while it is null.
 */
#include "data/LocalizationtText.h"

#include "data/LocalizationHelper.h"
#include "data/LocalizationManager.h"
#include "engine/core/GameObject.h"

void LocalizationtText::Awake() {
    txt = GetComponent<engine::Text>();
    LocalizationManager::Instance();
    LocalizationManager::AddToTextHash(HashKey(), this);
}

void LocalizationtText::OnDestroy() {
    LocalizationManager::RemoveFromTextHash(HashKey());
}

void LocalizationtText::RefreshShow() {
    engine::Text* text = txt.get();
    if (!text) return;
    text->font(LocalizationHelper::GetFont());
    if (dynamicSet) return;
    if (!formatValue.empty()) {
        // The values fill the placeholders by position: the word "{0}/{1}" with "3" and "5" shows
        // "3/5".
        std::vector<engine::NetFormat::Arg> args(formatValue.begin(), formatValue.end());
        text->text(engine::NetFormat::FormatList(LocalizationHelper::GetWord(key), args));
    } else {
        text->text(LocalizationHelper::GetWord(key));
    }
    // A size of -1 keeps the present size, even one set for an earlier key.
    if (int size = LocalizationHelper::GetFontSize(key); size != -1) text->fontSize(size);
}

void LocalizationtText::SetKey(const std::string& newKey) {
    // Stored before the null test, so a later refresh uses the new key.
    key = newKey;
    engine::Text* text = txt.get();
    if (!text) return;
    text->text(LocalizationHelper::GetWord(key));
    if (int size = LocalizationHelper::GetFontSize(key); size != -1) text->fontSize(size);
}

LocalizationtText* LocalizationEx::GetLocalizationtText(const engine::Text* text) {
    return text ? text->GetComponent<LocalizationtText>() : nullptr;
}
