#include "devserver/Store.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace devserver {
namespace {

constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS accounts(playerId TEXT PRIMARY KEY, created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS ids(id TEXT PRIMARY KEY, playerId TEXT NOT NULL, kind INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS tokens(digest TEXT PRIMARY KEY, playerId TEXT NOT NULL, refresh INTEGER NOT NULL,
                                  expires INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS account_data(playerId TEXT NOT NULL, name TEXT NOT NULL, value TEXT NOT NULL,
                                        PRIMARY KEY(playerId, name));
CREATE TABLE IF NOT EXISTS server_data(name TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS player_names(name TEXT PRIMARY KEY, playerId TEXT NOT NULL UNIQUE);
CREATE TABLE IF NOT EXISTS robots(id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, arenaId TEXT NOT NULL,
                                  arenaRank INTEGER NOT NULL, arenaScore INTEGER NOT NULL,
                                  arenaPower REAL NOT NULL, detail TEXT NOT NULL, isDeleted INTEGER NOT NULL,
                                  addedBy TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS request_replies(playerId TEXT NOT NULL, requestId TEXT NOT NULL, digest TEXT NOT NULL,
                                           code INTEGER NOT NULL, message TEXT NOT NULL, data TEXT NOT NULL,
                                           kept INTEGER NOT NULL, PRIMARY KEY(playerId, requestId));
CREATE INDEX IF NOT EXISTS request_replies_kept ON request_replies(kept);
CREATE TABLE IF NOT EXISTS applied_ids(playerId TEXT NOT NULL, requestId TEXT NOT NULL, digest TEXT NOT NULL,
                                       kept INTEGER NOT NULL, PRIMARY KEY(playerId, requestId));
CREATE INDEX IF NOT EXISTS applied_ids_kept ON applied_ids(kept);
INSERT OR IGNORE INTO applied_ids SELECT playerId, requestId, digest, kept FROM request_replies WHERE code = 1;
)";

std::string Hex(const unsigned char* bytes, size_t n) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < n; ++i) {
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 15];
    }
    return out;
}

std::string Digest(std::string_view token) {
    unsigned char out[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(), out);
    return Hex(out, sizeof out);
}

std::string RandomHex(size_t bytes) {
    unsigned char buf[64];
    if (bytes > sizeof buf || RAND_bytes(buf, static_cast<int>(bytes)) != 1)
        throw std::runtime_error("no random bytes");
    return Hex(buf, bytes);
}

// One prepared statement with bound parameters.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) Fail();
    }
    ~Statement() { sqlite3_finalize(stmt_); }

    Statement& Bind(std::string_view text) {
        Check(
            sqlite3_bind_text(stmt_, ++index_, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement& Bind(std::int64_t value) {
        Check(sqlite3_bind_int64(stmt_, ++index_, value));
        return *this;
    }
    Statement& Bind(double value) {
        Check(sqlite3_bind_double(stmt_, ++index_, value));
        return *this;
    }
    // True while a row is there.
    bool Step() {
        int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) Fail();
        return false;
    }
    std::string Text(int col) const {
        auto p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
        return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, col))) : std::string();
    }
    std::int64_t Int(int col) const { return sqlite3_column_int64(stmt_, col); }
    double Real(int col) const { return sqlite3_column_double(stmt_, col); }

private:
    void Check(int rc) {
        if (rc != SQLITE_OK) Fail();
    }
    [[noreturn]] void Fail() { throw std::runtime_error(std::string("store: ") + sqlite3_errmsg(db_)); }

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    int index_ = 0;
};

}  // namespace

std::unique_ptr<Store> Store::Open(const std::filesystem::path& dataDir, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    std::string file = (dataDir / "devserver.sqlite").string();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        error = "cannot open " + file + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return nullptr;
    }
    std::unique_ptr<Store> store(new Store(db));
    try {
        sqlite3_busy_timeout(db, 5000);
        store->Exec("PRAGMA journal_mode=WAL");
        store->Exec("PRAGMA synchronous=NORMAL");
        store->Exec(kSchema);
    } catch (const std::exception& e) {
        error = file + ": " + e.what();
        return nullptr;
    }
    return store;
}

Store::~Store() {
    sqlite3_close(db_);
}

void Store::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        throw std::runtime_error(text);
    }
}

Store::Session::Session(Store& store) : lock_(store.mutex_), store_(store) {
    store_.Exec("BEGIN");
}

Store::Session::~Session() {
    // Still inside the transaction unless it committed, or a failed commit already ended it.
    if (!committed_ && !sqlite3_get_autocommit(store_.db_))
        sqlite3_exec(store_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Store::Session::Commit() {
    // A commit hook that answers non-zero turns the COMMIT into a rollback with an error, the
    // path a full disk or an I/O error takes.
    if (failCommit_)
        sqlite3_commit_hook(
            store_.db_, [](void*) { return 1; }, nullptr);
    char* message = nullptr;
    const int rc = sqlite3_exec(store_.db_, "COMMIT", nullptr, nullptr, &message);
    if (failCommit_) sqlite3_commit_hook(store_.db_, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        committed_ = true;
        return;
    }
    std::string text = std::string("commit failed: ") + (message ? message : sqlite3_errstr(rc));
    sqlite3_free(message);
    // A commit that failed may leave the transaction open: end it so the next request starts clean.
    if (!sqlite3_get_autocommit(store_.db_)) sqlite3_exec(store_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw std::runtime_error(text);
}

std::optional<Store::Session::Id> Store::Session::FindId(std::string_view id) {
    Statement s(store_.db_, "SELECT playerId, kind FROM ids WHERE id = ?");
    s.Bind(id);
    if (!s.Step()) return std::nullopt;
    return Id{s.Text(0), static_cast<IdKind>(s.Int(1))};
}

std::string Store::Session::CreateAccount(std::string_view openId) {
    // Player ids are numbers in text, counting up; an id that some open id already took is skipped.
    std::int64_t next = 10000001;
    {
        Statement count(store_.db_, "SELECT COUNT(*) FROM accounts");
        if (count.Step()) next += count.Int(0);
    }
    std::string playerId;
    do playerId = std::to_string(next++);
    while (FindId(playerId));
    Statement(store_.db_, "INSERT INTO accounts(playerId, created) VALUES(?, strftime('%s','now'))")
        .Bind(playerId)
        .Step();
    AddId(playerId, playerId, IdKind::Player);
    AddId(playerId, openId, IdKind::Register);
    return playerId;
}

void Store::Session::AddId(std::string_view playerId, std::string_view id, IdKind kind) {
    Statement(store_.db_, "INSERT INTO ids(id, playerId, kind) VALUES(?, ?, ?)")
        .Bind(id)
        .Bind(playerId)
        .Bind(static_cast<std::int64_t>(kind))
        .Step();
}

std::vector<std::string> Store::Session::OpenIdsOf(std::string_view playerId) {
    Statement s(store_.db_, "SELECT id FROM ids WHERE playerId = ? AND kind != ?");
    s.Bind(playerId).Bind(static_cast<std::int64_t>(IdKind::Player));
    std::vector<std::string> ids;
    while (s.Step()) ids.push_back(s.Text(0));
    return ids;
}

TokenPair Store::Session::IssueTokens(std::string_view playerId, std::int64_t now, std::int64_t accessTtl,
                                      std::int64_t refreshTtl) {
    Statement(store_.db_, "DELETE FROM tokens WHERE expires <= ?").Bind(now).Step();
    TokenPair pair{RandomHex(32), RandomHex(32)};
    auto put = [&](const std::string& token, bool refresh, std::int64_t ttl) {
        Statement(store_.db_, "INSERT INTO tokens(digest, playerId, refresh, expires) VALUES(?, ?, ?, ?)")
            .Bind(Digest(token))
            .Bind(playerId)
            .Bind(std::int64_t{refresh})
            .Bind(now + ttl)
            .Step();
    };
    put(pair.token, false, accessTtl);
    put(pair.refreshToken, true, refreshTtl);
    return pair;
}

std::optional<std::string> Store::Session::AccountOfToken(std::string_view token, bool refresh,
                                                          std::int64_t now) {
    if (token.empty()) return std::nullopt;
    Statement s(store_.db_, "SELECT playerId FROM tokens WHERE digest = ? AND refresh = ? AND expires > ?");
    s.Bind(Digest(token)).Bind(std::int64_t{refresh}).Bind(now);
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
}

void Store::Session::RevokeToken(std::string_view token) {
    Statement(store_.db_, "DELETE FROM tokens WHERE digest = ?").Bind(Digest(token)).Step();
}

std::optional<std::string> Store::Session::GetData(std::string_view playerId, std::string_view name) {
    Statement s(store_.db_, "SELECT value FROM account_data WHERE playerId = ? AND name = ?");
    s.Bind(playerId).Bind(name);
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
}

void Store::Session::PutData(std::string_view playerId, std::string_view name, std::string_view value) {
    Statement(store_.db_, "INSERT OR REPLACE INTO account_data(playerId, name, value) VALUES(?, ?, ?)")
        .Bind(playerId)
        .Bind(name)
        .Bind(value)
        .Step();
}

std::vector<std::pair<std::string, std::string>> Store::Session::DataOfAll(std::string_view name) {
    Statement s(store_.db_, "SELECT playerId, value FROM account_data WHERE name = ? ORDER BY playerId");
    s.Bind(name);
    std::vector<std::pair<std::string, std::string>> rows;
    while (s.Step()) rows.emplace_back(s.Text(0), s.Text(1));
    return rows;
}

std::optional<std::string> Store::Session::GetServerData(std::string_view name) {
    Statement s(store_.db_, "SELECT value FROM server_data WHERE name = ?");
    s.Bind(name);
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
}

void Store::Session::PutServerData(std::string_view name, std::string_view value) {
    Statement(store_.db_, "INSERT OR REPLACE INTO server_data(name, value) VALUES(?, ?)")
        .Bind(name)
        .Bind(value)
        .Step();
}

std::optional<std::string> Store::Session::NameOf(std::string_view playerId) {
    Statement s(store_.db_, "SELECT name FROM player_names WHERE playerId = ?");
    s.Bind(playerId);
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
}

std::optional<std::string> Store::Session::NameHolder(std::string_view name) {
    Statement s(store_.db_, "SELECT playerId FROM player_names WHERE name = ?");
    s.Bind(name);
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
}

void Store::Session::SetName(std::string_view playerId, std::string_view name) {
    Statement(store_.db_, "DELETE FROM player_names WHERE playerId = ?").Bind(playerId).Step();
    Statement(store_.db_, "INSERT INTO player_names(name, playerId) VALUES(?, ?)")
        .Bind(name)
        .Bind(playerId)
        .Step();
}

std::optional<Store::Session::KeptReply> Store::Session::FindReply(std::string_view playerId,
                                                                   std::string_view requestId,
                                                                   std::string_view request,
                                                                   const Memory& memory) {
    auto kept = ReplyOf(playerId, requestId, memory);
    if (kept) kept->sameRequest = kept->digest == Digest(request);
    return kept;
}

void Store::Session::KeepReply(std::string_view playerId, std::string_view requestId,
                               std::string_view request, const KeptReply& reply, bool applied,
                               const Memory& memory) {
    Statement(store_.db_, "DELETE FROM request_replies WHERE kept < ?").Bind(memory.repliesSince).Step();
    Statement(store_.db_, "DELETE FROM applied_ids WHERE kept < ?").Bind(memory.appliedSince).Step();
    const std::string digest = Digest(request);
    Statement(
        store_.db_,
        "INSERT OR REPLACE INTO request_replies(playerId, requestId, digest, code, message, data, kept) "
        "VALUES(?, ?, ?, ?, ?, ?, ?)")
        .Bind(playerId)
        .Bind(requestId)
        .Bind(digest)
        .Bind(std::int64_t{reply.code})
        .Bind(reply.message)
        .Bind(reply.data)
        .Bind(memory.now)
        .Step();
    if (!applied) return;
    Statement(store_.db_,
              "INSERT OR REPLACE INTO applied_ids(playerId, requestId, digest, kept) VALUES(?, ?, ?, ?)")
        .Bind(playerId)
        .Bind(requestId)
        .Bind(digest)
        .Bind(memory.now)
        .Step();
}

std::optional<Store::Session::KeptReply> Store::Session::ReplyOf(std::string_view playerId,
                                                                 std::string_view requestId,
                                                                 const Memory& memory) {
    // Judged by age, not by whether a prune ran: a reply past its days is gone even while its row
    // waits for the next keep to delete it.
    Statement s(
        store_.db_,
        "SELECT digest, code, message, data FROM request_replies WHERE playerId = ? AND requestId = ? "
        "AND kept >= ?");
    s.Bind(playerId).Bind(requestId).Bind(memory.repliesSince);
    if (s.Step()) return KeptReply{true, false, static_cast<int>(s.Int(1)), s.Text(2), s.Text(3), s.Text(0)};
    Statement a(store_.db_,
                "SELECT digest FROM applied_ids WHERE playerId = ? AND requestId = ? AND kept >= ?");
    a.Bind(playerId).Bind(requestId).Bind(memory.appliedSince);
    if (a.Step()) return KeptReply{true, true, 0, {}, {}, a.Text(0)};
    return std::nullopt;
}

void Store::Session::MarkHandlerStart() {
    store_.Exec("SAVEPOINT handler");
}

void Store::Session::UndoHandler() {
    store_.Exec("ROLLBACK TO handler");
    store_.Exec("RELEASE handler");
}

std::int64_t Store::Session::AddRobot(const Robot& robot) {
    Statement(
        store_.db_,
        "INSERT INTO robots(name, arenaId, arenaRank, arenaScore, arenaPower, detail, isDeleted, addedBy) "
        "VALUES(?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(robot.name)
        .Bind(robot.arenaId)
        .Bind(robot.arenaRank)
        .Bind(robot.arenaScore)
        .Bind(robot.arenaPower)
        .Bind(robot.detail)
        .Bind(std::int64_t{robot.isDeleted})
        .Bind(robot.addedBy)
        .Step();
    return sqlite3_last_insert_rowid(store_.db_);
}

std::vector<Robot> Store::Session::Robots(bool withDeleted) {
    Statement s(
        store_.db_,
        "SELECT id, name, arenaId, arenaRank, arenaScore, arenaPower, detail, isDeleted, addedBy FROM robots "
        "WHERE isDeleted = 0 OR ? ORDER BY id");
    s.Bind(std::int64_t{withDeleted});
    std::vector<Robot> out;
    while (s.Step())
        out.push_back({s.Int(0), s.Text(1), s.Text(2), s.Int(3), s.Int(4), s.Real(5), s.Text(6),
                       s.Int(7) != 0, s.Text(8)});
    return out;
}

bool Store::Session::RemoveRobot(std::int64_t id) {
    Statement(store_.db_, "UPDATE robots SET isDeleted = 1 WHERE id = ? AND isDeleted = 0").Bind(id).Step();
    return sqlite3_changes(store_.db_) > 0;
}

}  // namespace devserver
