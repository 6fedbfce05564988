// The devserver's SQLite store: accounts, the ids that name them, tokens and each account's
// data. One lock guards it: a Session holds that lock and one transaction for one request, so a
// request's reads and writes are atomic and requests on cpp-httplib's threads never interleave.
// Only an explicit Commit makes a session's changes durable; a session ended without one (a
// failure, an exception) rolls back, so a reply of success is sent only for what was stored.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace devserver {

// How an id belongs to its account. Only Register and Bind ids are credentials at login.
enum class IdKind { Player, Register, Bind };

struct TokenPair {
    std::string token, refreshToken;
};

// An arena robot: a named army every player can meet in the arena.
struct Robot {
    std::int64_t id = 0;
    std::string name;
    std::string arenaId;
    std::int64_t arenaRank = 0;
    std::int64_t arenaScore = 0;
    double arenaPower = 0;
    std::string detail;  ///< the army JSON
    bool isDeleted = false;
    std::string addedBy;  ///< the player id of the account that added it
};

class Store {
public:
    // Opens (creating when missing) "devserver.sqlite" in dataDir; null with `error` set on failure.
    static std::unique_ptr<Store> Open(const std::filesystem::path& dataDir, std::string& error);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    class Session {
    public:
        Session(Session&&) = delete;
        ~Session();  ///< rolls back unless committed

        // Makes the session's changes durable. Throws when the store cannot (the transaction is
        // then rolled back), so the caller answers a failure rather than a success.
        void Commit();
        // This session's commit will fail as a full disk makes it fail (test scripts only).
        void FailCommit() { failCommit_ = true; }

        struct Id {
            std::string playerId;
            IdKind kind;
        };
        std::optional<Id> FindId(std::string_view id);
        // A new account with a fresh player id, and openId as its registered credential.
        std::string CreateAccount(std::string_view openId);
        void AddId(std::string_view playerId, std::string_view id, IdKind kind);
        // The open ids the account registered or bound with.
        std::vector<std::string> OpenIdsOf(std::string_view playerId);

        // Tokens are kept as SHA-256 digests only; a reply is the one place a token appears.
        TokenPair IssueTokens(std::string_view playerId, std::int64_t now, std::int64_t accessTtl,
                              std::int64_t refreshTtl);
        // The account of a valid (known, unexpired) token of the given kind.
        std::optional<std::string> AccountOfToken(std::string_view token, bool refresh, std::int64_t now);
        void RevokeToken(std::string_view token);

        // Named data of one account; no call reaches another account's rows.
        std::optional<std::string> GetData(std::string_view playerId, std::string_view name);
        void PutData(std::string_view playerId, std::string_view name, std::string_view value);

        // One named value of every account that has it, by player id: for rankings across
        // accounts, which only read.
        std::vector<std::pair<std::string, std::string>> DataOfAll(std::string_view name);
        // Values of the server as a whole (the activity schedule's start, its test dates).
        std::optional<std::string> GetServerData(std::string_view name);
        void PutServerData(std::string_view name, std::string_view value);

        // Player names are unique across accounts: the account that holds a name, and an
        // account's change of name (its old name is freed).
        std::optional<std::string> NameHolder(std::string_view name);
        std::optional<std::string> NameOf(std::string_view playerId);
        void SetName(std::string_view playerId, std::string_view name);

        // The replies of token POSTs by the caller's request id, kept in the transaction of the
        // change they answer, beside a digest of the request (path and body) the id came with.
        // A reply is kept for a number of days, never bounded by count; the id of an applied
        // change (its digest and time, no reply) much longer, so that a question about it can
        // tell "applied, reply gone" from "never seen".
        struct KeptReply {
            bool sameRequest = false;  ///< the request asked now is the one the id first came with
            bool replyGone = false;    ///< applied, but its reply is past its days
            int code = 0;
            std::string message;
            std::string data;  ///< the reply's data part as JSON text
            std::string digest;
        };
        // What the store still answers: replies kept since `repliesSince`, applied ids since
        // `appliedSince` (Unix seconds); older rows are forgotten by the next keep.
        struct Memory {
            std::int64_t now = 0;
            std::int64_t repliesSince = 0;
            std::int64_t appliedSince = 0;
        };
        std::optional<KeptReply> FindReply(std::string_view playerId, std::string_view requestId,
                                           std::string_view request, const Memory& memory);
        // applied: the reply is the change's success, whose id is remembered past the reply.
        void KeepReply(std::string_view playerId, std::string_view requestId, std::string_view request,
                       const KeptReply& reply, bool applied, const Memory& memory);
        // The reply or applied id kept under an id, whatever request it answered.
        std::optional<KeptReply> ReplyOf(std::string_view playerId, std::string_view requestId,
                                         const Memory& memory);

        // Where a handler's writes begin, and the undoing of them (the session goes on).
        void MarkHandlerStart();
        void UndoHandler();

        // The shared robot table. A removed robot stays as a deleted row.
        std::int64_t AddRobot(const Robot& robot);
        std::vector<Robot> Robots(bool withDeleted = false);
        // False when no live robot has that id.
        bool RemoveRobot(std::int64_t id);

    private:
        friend class Store;
        explicit Session(Store& store);
        std::unique_lock<std::mutex> lock_;
        Store& store_;
        bool committed_ = false;
        bool failCommit_ = false;
    };

    Session Begin() { return Session(*this); }

private:
    explicit Store(sqlite3* db) : db_(db) {}
    void Exec(const char* sql);

    std::mutex mutex_;
    sqlite3* db_;
};

}  // namespace devserver
