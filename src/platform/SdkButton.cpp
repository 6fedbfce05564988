/*
 * Turns each button operation into a run over its hook list, in list order and with the same
 * arguments for each hook. Empty functions are skipped, and an operation without hooks does
 * nothing.
 */
#include "platform/SdkButton.h"

namespace Fennick {
namespace {

template <class List, class... Args>
void RunSdkButtonHooks(const List& hooks, const Args&... args) {
    // A copy: a hook may change the lists.
    const List copy = hooks;
    // A hook added during the run waits for the next one; a hook removed during it is still
    // called.
    for (const auto& hook : copy)
        if (hook) hook(args...);
}

}  // namespace

void SdkButton::CreateButton(const engine::Rect& rect, const std::string& data) {
    RunSdkButtonHooks(createButtonFunc, rect, data);
}
void SdkButton::ShowButton() {
    RunSdkButtonHooks(showButtonFunc);
}
void SdkButton::HideButton() {
    RunSdkButtonHooks(hideButtonFunc);
}
void SdkButton::DestroyButton() {
    RunSdkButtonHooks(destroyButtonFunc);
}
void SdkButton::OnTap(const TextCallback& callback) {
    RunSdkButtonHooks(onTapFunc, callback);
}
void SdkButton::OffTap() {
    RunSdkButtonHooks(OffTapFunc);
}
void SdkButton::SetActive(bool active) {
    if (active)
        ShowButton();
    else
        HideButton();
}

}  // namespace Fennick
