// The string-keyed event bus: a dispatcher names an event and passes zero to three typed
// arguments; every handler registered under that name runs at once, in registration order.
//
//   auto* bus = Fennick::EventManager::Instance();
//   bus->RegisterEvent<&NetTime::OnPause>("Custom_OnApplicationPauseEvent", this);
//   bus->DispatchEvent("Custom_OnApplicationPauseEvent", true);
//   bus->RemoveEvent<&NetTime::OnPause>("Custom_OnApplicationPauseEvent", this);
//
// A member handler is identified by its owner and its method, so registering the same pair
// twice is refused and removal finds it again; a bare callable is never equal to another and is
// removed through the handle that registration returns. A handler whose owner is a scene object
// is skipped once that object is destroyed.
//
// A dispatch walks the live list: a handler appended during it runs in it, and removing a
// handler during it shifts the later ones down (the one right after a self-removing handler is
// skipped this time). A handler taking other argument types than the dispatch passes throws
// EventHandlerMismatchError to the dispatcher; a throwing handler ends the dispatch.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/CoreErrors.h"
#include "core/Singleton.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace Fennick {

struct PlatformEventName {
    static constexpr const char* PlatformOnTouchEnd = "PlatformOnTouchEnd";
    static constexpr const char* PlatformOnShow = "PlatformOnShow";
    static constexpr const char* PlatformOnHide = "PlatformOnHide";
    static constexpr const char* ShowModal = "ShowModal";
};

// One registration; removal by handle finds it while it is registered.
struct EventHandle {
    std::string eventName;
    uint64_t id = 0;
    std::string_view method;  ///< the handler's method name, for the log
    explicit operator bool() const { return id != 0; }
};

namespace event_detail {

// Argument types as handlers and dispatches meet: texts of any form travel as std::string.
template <class T>
struct Arg {
    using type = std::decay_t<T>;
};
template <>
struct Arg<const char*> {
    using type = std::string;
};
template <>
struct Arg<char*> {
    using type = std::string;
};
template <>
struct Arg<std::string_view> {
    using type = std::string;
};
template <class T>
using ArgT = typename Arg<std::decay_t<T>>::type;

// One address per argument list, so the kind test of a dispatch is a pointer comparison.
template <class... A>
inline constexpr char kSignature = 0;
// One address per member function.
template <auto M>
inline constexpr char kMethod = 0;

template <auto M>
std::string_view MethodName() {
    std::string_view f = __PRETTY_FUNCTION__;
    size_t start = f.find("M = ");
    if (start == std::string_view::npos) return "handler";
    start += 4;
    std::string_view full = f.substr(start, f.find_first_of(";]", start) - start);
    size_t colons = full.rfind("::");
    return colons == std::string_view::npos ? full : full.substr(colons + 2);
}

template <class T>
std::string ArgName() {
    if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else
        return engine::TypeName<T>();
}
template <class... A>
std::string ArgNames() {
    std::string out;
    ((out += out.empty() ? "" : ", ", out += ArgName<A>()), ...);
    return out;
}

template <class O>
const void* Identity(const O* owner) {
    if constexpr (std::is_polymorphic_v<O>)
        return dynamic_cast<const void*>(owner);
    else
        return owner;
}

template <class F>
struct CallableArgs;
template <class R, class... P>
struct CallableArgs<std::function<R(P...)>> {
    template <class F>
    static std::function<void(const ArgT<P>&...)> Wrap(F&& f) {
        return [f = std::forward<F>(f)](const ArgT<P>&... a) mutable { f(a...); };
    }
    static constexpr const char* signature = &kSignature<ArgT<P>...>;
    static std::string Names() { return ArgNames<ArgT<P>...>(); }
    static constexpr size_t count = sizeof...(P);
};
template <class C, class R, class... P>
struct MemberArgs {
    using Class = C;
    static constexpr const char* signature = &kSignature<ArgT<P>...>;
    static std::string Names() { return ArgNames<ArgT<P>...>(); }
    static constexpr size_t count = sizeof...(P);
    template <auto M>
    static std::function<void(const ArgT<P>&...)> Bind(C* owner) {
        return [owner](const ArgT<P>&... a) { (owner->*M)(a...); };
    }
};
template <class F>
struct MemberArgsOf;
template <class C, class R, class... P>
struct MemberArgsOf<R (C::*)(P...)> {
    using type = MemberArgs<C, R, P...>;
};
template <class C, class R, class... P>
struct MemberArgsOf<R (C::*)(P...) const> {
    using type = MemberArgs<C, R, P...>;
};

}  // namespace event_detail

class EventManager : public Singleton<EventManager> {
public:
    static constexpr const char* kTypeName = "Fennick.EventManager";

    template <class... Args>
    using EventDelegate = std::function<void(Args...)>;

    // A member function of owner as handler; refused with an error line when the same owner and
    // method are already registered under the name (the existing registration's handle is returned).
    template <auto M, class Owner>
    EventHandle RegisterEvent(std::string_view eventName, Owner* owner) {
        using Traits = typename event_detail::MemberArgsOf<decltype(M)>::type;
        using C = typename Traits::Class;
        static_assert(Traits::count <= 3, "an event carries at most three arguments");
        static_assert(std::is_base_of_v<C, Owner>, "the method must belong to the owner's class");
        auto e = std::make_shared<Entry>();
        e->signature = Traits::signature;
        e->argNames = &Traits::Names;
        e->owner = event_detail::Identity(owner);
        e->method = &event_detail::kMethod<M>;
        e->methodName = event_detail::MethodName<M>();
        if constexpr (std::is_base_of_v<engine::Object, Owner>) {
            e->ownerObject = static_cast<engine::Object*>(owner);
            e->ownerIsObject = true;
        }
        e->invoke =
            std::make_shared<decltype(Traits::template Bind<M>(owner))>(Traits::template Bind<M>(owner));
        return Add(eventName, std::move(e));
    }
    // Any callable with zero to three parameters; never equal to another registration.
    template <class F>
    EventHandle RegisterEvent(std::string_view eventName, F&& handler) {
        using Traits = event_detail::CallableArgs<decltype(std::function(handler))>;
        static_assert(Traits::count <= 3, "an event carries at most three arguments");
        auto e = std::make_shared<Entry>();
        e->signature = Traits::signature;
        e->argNames = &Traits::Names;
        e->methodName = "lambda";
        auto fn = Traits::Wrap(std::forward<F>(handler));
        e->invoke = std::make_shared<decltype(fn)>(std::move(fn));
        return Add(eventName, std::move(e));
    }

    // Removes the first equal registration; logs an error when there is none. A name without a
    // list is ignored silently.
    template <auto M, class Owner>
    void RemoveEvent(std::string_view eventName, Owner* owner) {
        RemoveMatching(eventName, event_detail::Identity(owner), &event_detail::kMethod<M>,
                       event_detail::MethodName<M>());
    }
    void RemoveEvent(const EventHandle& handle);
    // Removes the name with its whole list (a running dispatch of it still finishes).
    void RemoveEvent(std::string_view eventName);
    // Removes every registration of owner under every name.
    template <class Owner>
    void RemoveEventsOf(const Owner* owner) {
        RemoveOwner(event_detail::Identity(owner));
    }

    template <class... A>
    void DispatchEvent(std::string_view eventName, A&&... args) {
        static_assert(sizeof...(A) <= 3, "an event carries at most three arguments");
        Dispatch<event_detail::ArgT<A>...>(eventName, event_detail::ArgT<A>(std::forward<A>(args))...);
    }

    // Nothing; the platform layer calls it once the remote configuration has loaded.
    void Test() {}

private:
    struct Entry {
        uint64_t id = 0;
        const char* signature = nullptr;
        std::string (*argNames)() = nullptr;
        const void* owner = nullptr;   ///< null for a bare callable
        const void* method = nullptr;  ///< null for a bare callable
        std::string_view methodName;
        engine::Ref<engine::Object> ownerObject;
        bool ownerIsObject = false;
        std::shared_ptr<void> invoke;  ///< std::function<void(const A&...)> of the entry's arguments
        bool Stale() const { return ownerIsObject && !ownerObject; }
        bool Matches(const void* o, const void* m) const {
            return method && owner == o && method == m && !Stale();
        }
    };
    struct HandlerList {
        std::vector<std::shared_ptr<Entry>> entries;
        int dispatching = 0;
    };
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    class DispatchScope {
    public:
        explicit DispatchScope(HandlerList& l) : list_(l) { ++list_.dispatching; }
        ~DispatchScope() { --list_.dispatching; }
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;

    private:
        HandlerList& list_;
    };

    EventHandle Add(std::string_view eventName, std::shared_ptr<Entry> entry);
    void RemoveMatching(std::string_view eventName, const void* owner, const void* method,
                        std::string_view name);
    void RemoveOwner(const void* owner);
    std::shared_ptr<HandlerList> Find(std::string_view eventName) const;
    [[noreturn]] static void ThrowMismatch(std::string_view eventName, const Entry& e,
                                           const std::string& passed);

    template <class... A>
    void Dispatch(std::string_view eventName, const A&... args) {
        std::shared_ptr<HandlerList> list = Find(eventName);  // keeps a list removed meanwhile
        if (!list) return;
        DispatchScope scope(*list);
        for (size_t i = 0; i < list->entries.size(); ++i) {
            std::shared_ptr<Entry> e = list->entries[i];  // a handler may remove itself
            if (e->signature != &event_detail::kSignature<A...>)
                ThrowMismatch(eventName, *e, event_detail::ArgNames<A...>());
            if (e->Stale()) continue;
            (*static_cast<std::function<void(const A&...)>*>(e->invoke.get()))(args...);
        }
    }

    std::unordered_map<std::string, std::shared_ptr<HandlerList>, NameHash, std::equal_to<>>
        eventListenerDict;
    uint64_t nextId_ = 1;
};

}  // namespace Fennick
