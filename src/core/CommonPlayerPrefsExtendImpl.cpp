/*
 * Passes preference calls straight to the static engine::PlayerPrefs and adds no state of its own,
 * so separate instances work on the same keys. Setting or deleting does not call Save here; that
 * remains a separate step for the caller.
 */
#include "core/CommonPlayerPrefsExtendImpl.h"

#include "engine/prefs/PlayerPrefs.h"

using engine::PlayerPrefs;

bool CommonPlayerPrefsExtendImpl::SetInt(const std::string& key, int32_t value) {
    PlayerPrefs::SetInt(key, value);
    // A constant: the store's call is not checked, so true only says that the value was handed
    // over.
    return true;
}
int32_t CommonPlayerPrefsExtendImpl::GetInt(const std::string& key, int32_t defaultValue) {
    return PlayerPrefs::GetInt(key, defaultValue);
}
void CommonPlayerPrefsExtendImpl::SetFloat(const std::string& key, float value) {
    PlayerPrefs::SetFloat(key, value);
}
float CommonPlayerPrefsExtendImpl::GetFloat(const std::string& key, float defaultValue) {
    return PlayerPrefs::GetFloat(key, defaultValue);
}
void CommonPlayerPrefsExtendImpl::SetString(const std::string& key, const std::string& value) {
    PlayerPrefs::SetString(key, value);
}
std::string CommonPlayerPrefsExtendImpl::GetString(const std::string& key, const std::string& defaultValue) {
    return PlayerPrefs::GetString(key, defaultValue);
}
void CommonPlayerPrefsExtendImpl::DeleteKey(const std::string& key) {
    PlayerPrefs::DeleteKey(key);
}
// The flag is left unnamed because both values lead to the same deletion.
void CommonPlayerPrefsExtendImpl::DeleteAll(bool) {
    PlayerPrefs::DeleteAll();
}
void CommonPlayerPrefsExtendImpl::Save() {
    PlayerPrefs::Save();
}
bool CommonPlayerPrefsExtendImpl::HasKey(const std::string& key) {
    return PlayerPrefs::HasKey(key);
}
