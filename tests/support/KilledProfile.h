// A profile folder as a kill would leave it, for tests of two starts on one store: its files
// copied while the first start still runs, so the copy holds what the preference store has
// committed and the files written so far, and nothing the process held only in memory. The
// second start runs on the copy. Header-only.
#pragma once

#include <filesystem>
#include <string>

#include "engine/prefs/PrefsStore.h"

namespace testsupport {

// Copies the folder `from` into `to`, leaving out the profile's lock and the SQLite WAL index,
// which a killed process leaves behind for the next opener to rebuild.
inline void CopyAsKilled(const std::filesystem::path& from, const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
        const fs::path target = to / fs::relative(entry.path(), from);
        const std::string name = entry.path().filename().string();
        if (entry.is_directory()) {
            fs::create_directories(target);
        } else if (name != engine::PrefsStore::kLockName && !name.ends_with("-shm")) {
            fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
        }
    }
}

}  // namespace testsupport
