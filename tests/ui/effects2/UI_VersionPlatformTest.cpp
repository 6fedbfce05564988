/*
 * Checks the label that shows the app version and platform, and the static Instance through which
 * ShowInfo reaches it. Adding the component sets Instance at once, while the text is written by
 * the first frame or by ShowInfo.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"
#include "net/DeviceInfo.h"
#include "ui/UI_VersionPlatform.h"

namespace ui_version_platform_test {

namespace {

class UI_VersionPlatform : public uitest::UiTest {};

TEST_F(UI_VersionPlatform, LabelShowsVersionAndPlatformOnFirstFrame) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("VersionPlatform", canvas());
    auto* label = go->AddComponent<engine::Text>();
    auto* v = go->AddComponent<::UI_VersionPlatform>();
    EXPECT_EQ(::UI_VersionPlatform::Instance, v);
    Frames(1);
    EXPECT_EQ(label->text(), DeviceInfo::getAppVersion() + " LinuxPlayer");

    // Cleared so that the text below can only come from ShowInfo, not from the first frame.
    label->text("");
    ::UI_VersionPlatform::ShowInfo();
    // The version is spelled out here, so this line has to change along with the app version.
    EXPECT_EQ(label->text(), "1.0.11 LinuxPlayer");
}

TEST_F(UI_VersionPlatform, InstanceIsTheLastCreatedAndClearsOnDestroy) {
    auto* first = engine::GameObject::CreateWith<engine::RectTransform>("a", canvas());
    first->AddComponent<engine::Text>();
    first->AddComponent<::UI_VersionPlatform>();
    auto* second = engine::GameObject::CreateWith<engine::RectTransform>("b", canvas());
    second->AddComponent<engine::Text>();
    auto* v2 = second->AddComponent<::UI_VersionPlatform>();
    EXPECT_EQ(::UI_VersionPlatform::Instance, v2);

    engine::Object::DestroyImmediate(second);
    // Instance does not fall back to the first component, although that one still exists.
    EXPECT_EQ(::UI_VersionPlatform::Instance, nullptr);
    ::UI_VersionPlatform::ShowInfo();  // nothing to show on, nothing to crash on
}

}  // namespace

}  // namespace ui_version_platform_test
