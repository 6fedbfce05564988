// Typed preference values held in memory and committed to one SQLite file per profile.
// The map in memory is the truth; the file follows it one transaction at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "engine/prefs/ProfileLock.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsStore {
public:
    using Value = std::variant<int32_t, float, std::string>;

    static constexpr const char* kFileName = "prefs.sqlite";
    static constexpr const char* kLockName = "prefs.lock";
    static constexpr double kCommitDelay = 1.0;  ///< seconds a change may wait for the end-of-frame commit

    // An empty `profileDir` keeps everything in memory. Otherwise the store locks the profile,
    // opens (or creates) its file and loads it. When the profile is locked elsewhere, or the file
    // cannot be opened, fails its check or is not ours, it logs one error naming the file, keeps
    // everything in memory and never writes the file; Problem() then says why.
    explicit PrefsStore(const std::string& profileDir);
    ~PrefsStore();  ///< commits what is pending and closes the file
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    bool Persistent() const { return db_ != nullptr; }
    const std::string& FilePath() const { return path_; }  ///< empty for a store in memory only
    // Why the profile's file is not used ("cannot use DIR/prefs.sqlite (lock … held by another
    // process)"); empty when it is, or when no profile was given.
    const std::string& Problem() const { return problem_; }

    const Value* Find(const std::string& key) const;
    void Set(const std::string& key, Value value);
    void Delete(const std::string& key);
    // Clears the map now; the file drops its rows in the same transaction as the writes that follow.
    void DeleteAll();

    bool HasPending() const { return clearAll_ || !dirty_.empty(); }
    // Writes every pending change in one transaction. False when it failed; the changes stay
    // pending and the next commit tries again.
    bool Commit();
    // Called at the end of each frame with the unscaled clock: commits once changes have waited
    // kCommitDelay seconds, counted from the end of the first frame that saw them.
    void EndFrame(double unscaledNow);

private:
    bool Open(const std::string& profileDir);
    bool CheckAndPrepare(std::string& reason);
    bool Load(std::string& reason);
    void CloseFile(bool rejected);

    std::string path_;
    std::string problem_;
    ProfileLock lock_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* eraseAll_ = nullptr;

    std::unordered_map<std::string, Value> values_;
    std::unordered_set<std::string> dirty_;  ///< keys written or deleted since the last commit
    bool clearAll_ = false;                  ///< DeleteAll since the last commit
    std::optional<double> pendingSince_;  ///< unscaled time of the first frame end that saw pending changes
    bool failing_ = false;                ///< the last commit failed (its error is logged once)
};

}  // namespace engine
