/*
 * Keeps the handler lists behind the event names: registration, the ways of removal and the
 * mismatch error. Dispatch, in the header, walks the same shared lists by index while these
 * methods may change them. Lists are created by the first registration under a name and stay, even
 * when emptied, until the name itself is removed.
 */
#include "core/EventManager.h"

#include <algorithm>

#include "core/LogMgr.h"

namespace Fennick {

std::shared_ptr<EventManager::HandlerList> EventManager::Find(std::string_view eventName) const {
    auto it = eventListenerDict.find(eventName);
    return it == eventListenerDict.end() ? nullptr : it->second;
}

EventHandle EventManager::Add(std::string_view eventName, std::shared_ptr<Entry> entry) {
    auto it = eventListenerDict.find(eventName);
    if (it == eventListenerDict.end())
        it = eventListenerDict.emplace(std::string(eventName), std::make_shared<HandlerList>()).first;
    HandlerList& list = *it->second;
    // Entries of destroyed owners do nothing; they go when no dispatch walks the list.
    if (list.dispatching == 0) std::erase_if(list.entries, [](const auto& e) { return e->Stale(); });
    // Erasing during a dispatch would shift entries under its index and make it skip live
    // handlers.
    if (entry->method) {
        for (const auto& e : list.entries) {
            // Matches rejects stale entries, so a new object at a destroyed owner's address can
            // still register.
            if (!e->Matches(entry->owner, entry->method)) continue;
            LogMgr::LogError("AddDelegate Contains: ", eventName, "handler: ", entry->methodName);
            return EventHandle{std::string(eventName), e->id, e->methodName};
        }
    }
    // Ids start at 1 and rise across all names, so 0 marks an empty handle.
    entry->id = nextId_++;
    list.entries.push_back(entry);
    return EventHandle{std::string(eventName), entry->id, entry->methodName};
}

void EventManager::RemoveMatching(std::string_view eventName, const void* owner, const void* method,
                                  std::string_view name) {
    std::shared_ptr<HandlerList> list = Find(eventName);
    if (!list) return;
    auto& entries = list->entries;
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const auto& e) { return e->Matches(owner, method); });
    if (it == entries.end()) {
        LogMgr::LogError("RemoveDelegate notContains: ", eventName, "handler: ", name);
        return;
    }
    entries.erase(it);
}

// Goes by id alone, so it also finds bare callables and entries whose owner is destroyed, which
// RemoveMatching passes over.
void EventManager::RemoveEvent(const EventHandle& handle) {
    std::shared_ptr<HandlerList> list = Find(handle.eventName);
    if (!list) return;
    auto& entries = list->entries;
    auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e->id == handle.id; });
    if (it == entries.end()) {
        LogMgr::LogError("RemoveDelegate notContains: ", handle.eventName, "handler: ", handle.method);
        return;
    }
    entries.erase(it);
}

void EventManager::RemoveEvent(std::string_view eventName) {
    auto it = eventListenerDict.find(eventName);
    // A registration made after this starts a new list, which a dispatch still walking the old one
    // does not see.
    if (it != eventListenerDict.end()) eventListenerDict.erase(it);
}

void EventManager::RemoveOwner(const void* owner) {
    // Bare callables are stored with a null owner; without this check a null argument would remove
    // them all.
    if (!owner) return;
    for (auto& [name, list] : eventListenerDict)
        std::erase_if(list->entries, [&](const auto& e) { return e->owner == owner; });
}

void EventManager::ThrowMismatch(std::string_view eventName, const Entry& e, const std::string& passed) {
    throw EventHandlerMismatchError("DispatchEvent " + std::string(eventName) + ": a handler takes (" +
                                    e.argNames() + ") but the dispatch passes (" + passed + ")");
}

}  // namespace Fennick
