// Which lifecycle hooks a behaviour class defines, decided once per class from its declarations
// when the class is registered: the frame visits a behaviour only in the phases its class takes
// part in, and skips the calls of the empty hooks it inherits.
#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

class MonoBehaviour;
class Collider;      // engine/physics/Collider.h
struct Collision;    // engine/physics/Collision.h
class Collider2D;    // engine/physics2d/Collider2D.h
struct Collision2D;  // engine/physics2d/Collision2D.h

namespace hooks {
inline constexpr uint32_t kAwake = 1 << 0;
inline constexpr uint32_t kOnEnable = 1 << 1;
inline constexpr uint32_t kStart = 1 << 2;
inline constexpr uint32_t kFixedUpdate = 1 << 3;
inline constexpr uint32_t kUpdate = 1 << 4;
inline constexpr uint32_t kLateUpdate = 1 << 5;
inline constexpr uint32_t kOnDisable = 1 << 6;
inline constexpr uint32_t kOnDestroy = 1 << 7;
inline constexpr uint32_t kOnApplicationPause = 1 << 8;
inline constexpr uint32_t kOnApplicationFocus = 1 << 9;
inline constexpr uint32_t kOnApplicationQuit = 1 << 10;
// Contact messages (engine/physics): only behaviours that take one get it.
inline constexpr uint32_t kOnTriggerEnter = 1 << 11;
inline constexpr uint32_t kOnTriggerStay = 1 << 12;
inline constexpr uint32_t kOnTriggerExit = 1 << 13;
inline constexpr uint32_t kOnCollisionEnter = 1 << 14;
inline constexpr uint32_t kTriggerMessages = kOnTriggerEnter | kOnTriggerStay | kOnTriggerExit;
// The 2D contact messages (engine/physics2d).
inline constexpr uint32_t kOnTriggerEnter2D = 1 << 15;
inline constexpr uint32_t kOnTriggerStay2D = 1 << 16;
inline constexpr uint32_t kOnTriggerExit2D = 1 << 17;
inline constexpr uint32_t kOnCollisionEnter2D = 1 << 18;
inline constexpr uint32_t kOnCollisionExit2D = 1 << 19;
inline constexpr uint32_t kContactMessages2D =
    kOnTriggerEnter2D | kOnTriggerStay2D | kOnTriggerExit2D | kOnCollisionEnter2D | kOnCollisionExit2D;
inline constexpr uint32_t kAll = (1u << 20) - 1;
}  // namespace hooks

namespace detail {

// Naming an inherited member gives a pointer to a member of the class that declares it, so
// &T::Update is a pointer to a MonoBehaviour member only when neither T nor a base between
// defines Update. When the name cannot be taken (an overload, a private override), the hook
// counts as defined.
template <class Signature>
using MonoBehaviourMember = Signature MonoBehaviour::*;

#define ENGINE_HOOK_BIT(hook, Signature, bit) \
    (requires { requires std::is_same_v<decltype(&T::hook), MonoBehaviourMember<Signature>>; } ? 0 : (bit))

template <class T>
constexpr uint32_t HooksOf() {
    return ENGINE_HOOK_BIT(Awake, void(), hooks::kAwake) |
           ENGINE_HOOK_BIT(OnEnable, void(), hooks::kOnEnable) |
           ENGINE_HOOK_BIT(Start, void(), hooks::kStart) |
           ENGINE_HOOK_BIT(FixedUpdate, void(), hooks::kFixedUpdate) |
           ENGINE_HOOK_BIT(Update, void(), hooks::kUpdate) |
           ENGINE_HOOK_BIT(LateUpdate, void(), hooks::kLateUpdate) |
           ENGINE_HOOK_BIT(OnDisable, void(), hooks::kOnDisable) |
           ENGINE_HOOK_BIT(OnDestroy, void(), hooks::kOnDestroy) |
           ENGINE_HOOK_BIT(OnApplicationPause, void(bool), hooks::kOnApplicationPause) |
           ENGINE_HOOK_BIT(OnApplicationFocus, void(bool), hooks::kOnApplicationFocus) |
           ENGINE_HOOK_BIT(OnApplicationQuit, void(), hooks::kOnApplicationQuit) |
           ENGINE_HOOK_BIT(OnTriggerEnter, void(Collider*), hooks::kOnTriggerEnter) |
           ENGINE_HOOK_BIT(OnTriggerStay, void(Collider*), hooks::kOnTriggerStay) |
           ENGINE_HOOK_BIT(OnTriggerExit, void(Collider*), hooks::kOnTriggerExit) |
           ENGINE_HOOK_BIT(OnCollisionEnter, void(const Collision&), hooks::kOnCollisionEnter) |
           ENGINE_HOOK_BIT(OnTriggerEnter2D, void(Collider2D*), hooks::kOnTriggerEnter2D) |
           ENGINE_HOOK_BIT(OnTriggerStay2D, void(Collider2D*), hooks::kOnTriggerStay2D) |
           ENGINE_HOOK_BIT(OnTriggerExit2D, void(Collider2D*), hooks::kOnTriggerExit2D) |
           ENGINE_HOOK_BIT(OnCollisionEnter2D, void(const Collision2D&), hooks::kOnCollisionEnter2D) |
           ENGINE_HOOK_BIT(OnCollisionExit2D, void(const Collision2D&), hooks::kOnCollisionExit2D);
}

#undef ENGINE_HOOK_BIT

}  // namespace detail
}  // namespace engine
