// The red-dot names: a badge position each; "parent|TAG" is a tab badge inside the parent's screen.
#pragma once

namespace RedDotSystem::RedDotNames {

inline constexpr const char* MAIN_UI_NEW_FUNC1 = "MAIN_UI_NEW_FUNC1";
inline constexpr const char* MAIN_UI_WELFARECENTER = "MAIN_UI_WELFARECENTER";
inline constexpr const char* MAIN_UI_FIRSTCHARGE = "MAIN_UI_FIRSTCHARGE";
inline constexpr const char* WELFARECENTER_UI_SIDEBAR_TAG = "MAIN_UI_WELFARECENTER|SIDEBAR_TAG";
inline constexpr const char* WELFARECENTER_UI_SHORTCUT_TAG = "MAIN_UI_WELFARECENTER|SHORTCUT_TAG";
inline constexpr const char* FIRSTCHARGE_UI_DAY_1_TAG = "MAIN_UI_FIRSTCHARGE|DAY_1_TAG";
inline constexpr const char* FIRSTCHARGE_UI_DAY_2_TAG = "MAIN_UI_FIRSTCHARGE|DAY_2_TAG";
inline constexpr const char* FIRSTCHARGE_UI_DAY_3_TAG = "MAIN_UI_FIRSTCHARGE|DAY_3_TAG";

}  // namespace RedDotSystem::RedDotNames
