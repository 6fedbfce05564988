/*
 * Keeps a static pointer to the label that woke last, so ShowInfo can rewrite the version text
 * without holding a reference to it.
 */
#include "ui/UI_VersionPlatform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "net/DeviceInfo.h"

UI_VersionPlatform* UI_VersionPlatform::Instance = nullptr;

std::string UI_VersionPlatform::InfoText() {
    return DeviceInfo::getAppVersion() + " " + kPlatformName;
}

void UI_VersionPlatform::Awake() {
    Instance = this;
}

void UI_VersionPlatform::OnDestroy() {
    // A destroyed label must not stay reachable through ShowInfo.
    if (Instance == this) Instance = nullptr;
}

void UI_VersionPlatform::SetInfo() {
    // An object without a Text component is left as it is.
    if (auto* label = gameObject()->GetComponent<engine::Text>()) label->text(InfoText());
}

void UI_VersionPlatform::ShowInfo() {
    if (Instance) Instance->SetInfo();
}
