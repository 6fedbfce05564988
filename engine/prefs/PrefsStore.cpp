/*
 * Keeps preferences in a map in memory and mirrors the changes to SQLite. Opening goes through
 * lock, open, check, load and statement preparation in that order; a failure on the way closes the
 * file and leaves db_ null, which turns the store into one in memory only. Set and Delete change
 * the map and note the key in dirty_, and Commit later writes the current state of the noted keys
 * in one transaction. EndFrame decides when a waiting change is committed, and the destructor
 * commits a last time.
 */
#include "engine/prefs/PrefsStore.h"

#include <sqlite3.h>

#include <bit>
#include <filesystem>
#include <type_traits>
#include <vector>

#include "engine/base/Debug.h"

namespace engine {
namespace {

// Marks the file as ours ("Tndl"); a file with other tables and another id is left alone.
constexpr int64_t kApplicationId = 0x546E646C;
constexpr int64_t kSchemaVersion = 1;

// Floats are kept as their 32-bit pattern so that NaN, infinities and -0 come back unchanged
// (SQLite turns a NaN REAL into NULL); strings are blobs so any bytes survive.
enum class ValueType : int { Int = 0, Float = 1, String = 2 };
// Commit writes value.index() into the type column and Load casts it back to ValueType, so
// reordering the variant would make rows already on disk read as the wrong type.
static_assert(std::is_same_v<std::variant_alternative_t<0, PrefsStore::Value>, int32_t> &&
                  std::is_same_v<std::variant_alternative_t<1, PrefsStore::Value>, float> &&
                  std::is_same_v<std::variant_alternative_t<2, PrefsStore::Value>, std::string>,
              "the type column is the value's variant index");

// The value column has no declared type, so SQLite stores integers and blobs as they are bound,
// without converting them.
constexpr const char* kCreateSchema =
    "CREATE TABLE prefs ("
    "key TEXT PRIMARY KEY NOT NULL, "
    "type INTEGER NOT NULL CHECK (type IN (0, 1, 2)), "
    "value NOT NULL)";

bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    // SQLite allocates the message, so it is copied and then freed; the connection's own text
    // stands in when there is none.
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

// Runs a query and collects its first column as text, one entry per row.
bool QueryColumn(sqlite3* db, const char* sql, std::vector<std::string>& rows, std::string& error) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        sqlite3_finalize(stmt);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    // The error text belongs to the connection and later calls may replace it, so it is copied
    // before the statement is finalized.
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

bool QueryInt(sqlite3* db, const char* sql, int64_t& out, std::string& error) {
    std::vector<std::string> rows;
    if (!QueryColumn(db, sql, rows, error)) return false;
    // A query without rows counts as 0. Otherwise the first row must be integer text, since stoll
    // throws on anything else.
    out = rows.empty() ? 0 : std::stoll(rows.front());
    return true;
}

// Runs a prepared statement that yields no rows and readies it for the next use. Clearing the
// bindings also drops the borrowed pointers to the caller's key and value bytes.
bool Step(sqlite3* db, sqlite3_stmt* stmt, std::string& error) {
    int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE;
}

// SQLITE_STATIC makes SQLite borrow the bytes instead of copying them, so the key must stay alive
// and unchanged until Step has run.
void BindKey(sqlite3_stmt* stmt, const std::string& key) {
    sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

PrefsStore::PrefsStore(const std::string& profileDir) {
    if (!profileDir.empty()) Open(profileDir);
}

PrefsStore::~PrefsStore() {
    if (db_) Commit();
    CloseFile(false);
}

// The lock is taken before the database is opened or created, so two holders never check or set up
// the same file at once. Every failure after that leaves through reject, which undoes whatever was
// already opened.
bool PrefsStore::Open(const std::string& profileDir) {
    namespace fs = std::filesystem;
    const std::string file = (fs::path(profileDir) / kFileName).string();
    // The reason arrives as a string already copied from SQLite's message, so it outlives the
    // connection closed here.
    auto reject = [&](const std::string& why) {
        CloseFile(true);
        problem_ = "cannot use " + file + " (" + why + ")";
        Debug::LogError("PlayerPrefs: " + problem_ + "; nothing is written there");
        return false;
    };

    std::error_code ec;
    fs::create_directories(profileDir, ec);
    if (ec) return reject("cannot create its folder: " + ec.message());

    const std::string lockFile = (fs::path(profileDir) / kLockName).string();
    std::string why;
    if (!lock_.TryAcquire(lockFile, why)) return reject("lock " + lockFile + " " + why);

    int rc = sqlite3_open_v2(file.c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // A failed open usually still yields a handle, which carries the message and has to be closed;
    // it is null only when SQLite could not allocate one.
    if (rc != SQLITE_OK) return reject(db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    // SQLite can fall back to read-only access and still report success, so the mode is asked for
    // explicitly.
    if (sqlite3_db_readonly(db_, "main") == 1) return reject("the file is read-only");

    if (!CheckAndPrepare(why)) return reject(why);
    if (!Load(why)) return reject(why);

    const char* upsert = "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)";
    const char* erase = "DELETE FROM prefs WHERE key = ?1";
    const char* eraseAll = "DELETE FROM prefs";
    if (sqlite3_prepare_v2(db_, upsert, -1, &upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, erase, -1, &erase_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, eraseAll, -1, &eraseAll_, nullptr) != SQLITE_OK)
        return reject(sqlite3_errmsg(db_));
    // Set only after the last step that can fail, so a rejected store keeps an empty path.
    path_ = file;
    return true;
}

// Reads only, until the file is known to be sound and ours (or empty); then sets it up.
bool PrefsStore::CheckAndPrepare(std::string& reason) {
    std::vector<std::string> check;
    if (!QueryColumn(db_, "PRAGMA quick_check", check, reason)) return false;
    // A sound file answers with the single row "ok"; otherwise the rows describe problems and the
    // first one becomes the reason.
    if (check.size() != 1 || check.front() != "ok") {
        reason = "integrity check failed: " + (check.empty() ? std::string("no answer") : check.front());
        return false;
    }

    int64_t appId = 0, version = 0, objects = 0;
    if (!QueryInt(db_, "PRAGMA application_id", appId, reason) ||
        !QueryInt(db_, "PRAGMA user_version", version, reason) ||
        !QueryInt(db_, "SELECT count(*) FROM sqlite_master", objects, reason))
        return false;
    // A file the open has just created has no objects and both ids at 0. One with a table but both
    // ids at 0 gives objects == 1, is not fresh, and is turned down below for its id.
    const bool fresh = objects == 0 && appId == 0 && version == 0;
    if (!fresh) {
        std::vector<std::string> columns;
        if (!QueryColumn(db_, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid", columns, reason))
            return false;
        if (appId != kApplicationId || version != kSchemaVersion ||
            columns != std::vector<std::string>{"key", "type", "value"}) {
            reason = "not a preference store of this program";
            return false;
        }
    }

    // WAL keeps a commit atomic and lets a reader look while we write; FULL syncs every commit,
    // which is cheap since commits come at most about once a second or on an explicit Save.
    std::vector<std::string> mode;
    // Switching to WAL changes the file, so it has to wait until the checks above have passed.
    if (!QueryColumn(db_, "PRAGMA journal_mode = WAL", mode, reason)) return false;
    if (!Exec(db_, "PRAGMA synchronous = FULL", reason)) return false;
    if (!fresh) return true;

    // The table and both ids go into one transaction, so an interrupted setup leaves either a
    // fresh file or a complete one, never a table without its id.
    std::string create = std::string("BEGIN; ") + kCreateSchema +
                         "; PRAGMA application_id = " + std::to_string(kApplicationId) +
                         "; PRAGMA user_version = " + std::to_string(kSchemaVersion) + "; COMMIT;";
    if (Exec(db_, create.c_str(), reason)) return true;
    // Execution stops at the first failing statement, which may leave the transaction open;
    // autocommit is off just while one is.
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

bool PrefsStore::Load(std::string& reason) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &stmt, nullptr) != SQLITE_OK) {
        reason = sqlite3_errmsg(db_);
        sqlite3_finalize(stmt);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        auto keyText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // The text is fetched before its length, so the byte count is that of the UTF-8 form.
        std::string key(keyText ? keyText : "", sqlite3_column_bytes(stmt, 0));
        switch (static_cast<ValueType>(sqlite3_column_int(stmt, 1))) {
            case ValueType::Int:
                values_[key] = static_cast<int32_t>(sqlite3_column_int64(stmt, 2));
                break;
            case ValueType::Float:
                // Undoes the bit pattern written by Commit: 1.0f is stored as the integer
                // 1065353216 and comes back as exactly 1.0f.
                values_[key] = std::bit_cast<float>(static_cast<uint32_t>(sqlite3_column_int64(stmt, 2)));
                break;
            case ValueType::String: {
                auto bytes = static_cast<const char*>(sqlite3_column_blob(stmt, 2));
                // SQLite returns a null pointer for an empty blob; with a length of 0 that becomes
                // an empty string.
                values_[key] = std::string(bytes ? bytes : "", sqlite3_column_bytes(stmt, 2));
                break;
            }
        }
    }
    if (rc != SQLITE_DONE) reason = sqlite3_errmsg(db_);
    sqlite3_finalize(stmt);
    // A read that broke off midway must not leave part of the table behind as if it were
    // everything.
    if (rc != SQLITE_DONE) values_.clear();
    return rc == SQLITE_DONE;
}

// Works after a partly finished Open too, since finalizing a null statement does nothing.
// Statements go before the connection, which would otherwise linger until they were finalized. The
// lock goes last, so no other holder gets in while the connection is still closing.
void PrefsStore::CloseFile(bool rejected) {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    sqlite3_finalize(eraseAll_);
    upsert_ = erase_ = eraseAll_ = nullptr;
    if (db_) {
        // A file we turned down keeps its bytes: no checkpoint of someone else's log into it.
        if (rejected) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    path_.clear();
    lock_.Release();
}

// The pointer leads into the map: it stays valid until the key is deleted or the map cleared, and
// a later Set of the key changes the value behind it.
const PrefsStore::Value* PrefsStore::Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void PrefsStore::Set(const std::string& key, Value value) {
    // The same value again: the file holds it already, or a pending write of the key will.
    // Floats by their bits, so -0 over 0 is still written.
    auto same = [](const Value& a, const Value& b) {
        const float* fa = std::get_if<float>(&a);
        const float* fb = std::get_if<float>(&b);
        // If either side is a float, both must be. Comparing bits also makes a NaN equal to the
        // same NaN, which == would not, so setting it again causes no write.
        if (fa || fb) return fa && fb && std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(*fb);
        return a == b;
    };
    if (auto it = values_.find(key); it != values_.end() && same(it->second, value)) return;
    values_[key] = std::move(value);
    // Without a file no keys are noted, so they do not pile up and HasPending() stays false.
    if (db_) dirty_.insert(key);
}

// The key is noted even if the map did not hold it; the DELETE then matches no row. Commit
// recognizes a deletion by a noted key that is missing from the map.
void PrefsStore::Delete(const std::string& key) {
    values_.erase(key);
    if (db_) dirty_.insert(key);
}

void PrefsStore::DeleteAll() {
    values_.clear();
    // Keys noted earlier need no writes of their own, as the wipe covers their rows. After Set a,
    // DeleteAll, Set b, the commit empties the table and then writes only b.
    dirty_.clear();
    if (db_) clearAll_ = true;
}

bool PrefsStore::Commit() {
    // Reset even if the commit then fails, so the next automatic try comes after another full
    // delay instead of on every frame.
    pendingSince_.reset();
    if (!HasPending() || !db_) return true;

    std::string error;
    // IMMEDIATE takes the write lock up front, so a conflict with another writer shows here,
    // before any row is touched.
    bool ok = Exec(db_, "BEGIN IMMEDIATE", error);
    // The wipe has to precede the loop, or it would delete the rows just written.
    if (ok && clearAll_) ok = Step(db_, eraseAll_, error);
    for (auto key = dirty_.begin(); ok && key != dirty_.end(); ++key) {
        auto it = values_.find(*key);
        if (it == values_.end()) {
            BindKey(erase_, *key);
            ok = Step(db_, erase_, error);
            continue;
        }
        BindKey(upsert_, *key);
        const Value& value = it->second;
        sqlite3_bind_int(upsert_, 2, static_cast<int>(value.index()));
        if (auto i = std::get_if<int32_t>(&value)) {
            sqlite3_bind_int64(upsert_, 3, *i);
        } else if (auto f = std::get_if<float>(&value)) {
            // Going through uint32_t keeps the stored integer non-negative: -0.0f has the bits
            // 0x80000000 and is stored as 2147483648.
            sqlite3_bind_int64(upsert_, 3, std::bit_cast<uint32_t>(*f));
        } else {
            const auto& s = std::get<std::string>(value);
            sqlite3_bind_blob64(upsert_, 3, s.data(), s.size(), SQLITE_STATIC);
        }
        ok = Step(db_, upsert_, error);
    }
    if (ok) ok = Exec(db_, "COMMIT", error);
    if (!ok) {
        // Some errors make SQLite roll back by itself; autocommit is then on again and there is
        // nothing left to undo.
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        if (!failing_) Debug::LogError("PlayerPrefs: cannot write " + path_ + " (" + error + "); will retry");
        failing_ = true;
        return false;
    }
    // Reached only after COMMIT succeeded. Until then dirty_ and clearAll_ stay whole for the
    // retry, and clearing failing_ lets a later failure be logged again.
    dirty_.clear();
    clearAll_ = false;
    failing_ = false;
    return true;
}

void PrefsStore::EndFrame(double unscaledNow) {
    if (!HasPending()) {
        pendingSince_.reset();
        return;
    }
    // Later changes do not restart the wait, so steady writing cannot put the commit off forever.
    // Changes first seen at 10.0 are committed at the first frame end from about 11.0 on.
    if (!pendingSince_) {
        pendingSince_ = unscaledNow;
        return;
    }
    // A little slack, since a second of 1/60 s frames may add up to just under 1.0.
    if (unscaledNow - *pendingSince_ >= kCommitDelay - 1e-6) Commit();
}

}  // namespace engine
