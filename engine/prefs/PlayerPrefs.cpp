/*
 * Serves the static calls, other than Close, through Store(), which opens the current runtime's
 * store on first use and hooks its end-of-frame commit. Reads and writes then work on the store's
 * map in memory, and Save commits it at once. Close drops the store but leaves the module and its
 * hook in place.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {
namespace {

// Per-runtime state: the store opens on first use and commits when the runtime is destroyed.
struct PrefsModule {
    std::unique_ptr<PrefsStore> store;
    bool hooked = false;
};

PrefsStore& Store() {
    Runtime& rt = Runtime::Current();
    PrefsModule& m = rt.Module<PrefsModule>();
    if (!m.store) m.store = std::make_unique<PrefsStore>(rt.ProfileDir());
    // One hook per runtime: the flag outlives Close, so a reopened store is served by the same
    // hook instead of a second one.
    if (!m.hooked) {
        m.hooked = true;
        rt.AddFrameEndHook([&m] {
            if (m.store) m.store->EndFrame(Time::realtimeSinceStartup());
        });
    }
    return *m.store;
}

template <class T>
T Get(const std::string& key, T defaultValue) {
    // The stored type must match exactly and nothing is converted: an int 3 read through GetFloat
    // gives the default, not 3.0.
    const PrefsStore::Value* v = Store().Find(key);
    const T* typed = v ? std::get_if<T>(v) : nullptr;
    return typed ? *typed : std::move(defaultValue);
}

}  // namespace

void PlayerPrefs::SetInt(const std::string& key, int32_t value) {
    Store().Set(key, value);
}
int32_t PlayerPrefs::GetInt(const std::string& key, int32_t defaultValue) {
    return Get(key, defaultValue);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Store().Set(key, value);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Get(key, defaultValue);
}
void PlayerPrefs::SetString(const std::string& key, std::string value) {
    Store().Set(key, std::move(value));
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, defaultValue);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return Store().Find(key) != nullptr;
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    Store().Delete(key);
}
void PlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}
void PlayerPrefs::Save() {
    Store().Commit();
}

std::string PlayerPrefs::Problem() {
    return Store().Problem();
}

void PlayerPrefs::Close() {
    // FindModule avoids opening a store just to close it. The reset runs the store's destructor,
    // which commits pending changes and releases the profile lock.
    if (auto* m = Runtime::Current().FindModule<PrefsModule>()) m->store.reset();
}

}  // namespace engine
