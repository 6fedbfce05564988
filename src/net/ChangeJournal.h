// The journal of pending server changes: every state-changing request whose effect the device
// also applies goes through here. Its entry (request id, route, body, the device's part) is
// committed to the store with any local spend before the request leaves; it is sent with resend
// on under that one id; on success the device's part is applied and the entry removed in one
// commit, whether or not the screen that asked still exists. Entries are sent one at a time in
// the order they were made, and every start sends the open ones of the account before any new
// change. Only the route's final refusals (the table in the .cpp) drop an entry; a server error,
// a time-out, an unknown code or a 409 keeps it for the next start. An entry older than the
// server's memory of replies is settled by asking the server, never by sending it blind.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "net/Http.h"

struct PendingChange {
    std::string id;       ///< the request id, the same on every send
    std::string account;  ///< the player id the change belongs to
    std::string route;    ///< the game-server path
    nlohmann::ordered_json body;
    std::string action;           ///< the registered device part; empty: the server's change alone
    nlohmann::ordered_json part;  ///< what the action applies (rewards, a chosen card, a price)
    std::int64_t made = 0;        ///< server-clock Unix seconds when the change was made

    nlohmann::ordered_json ToJson() const;
    static bool FromJson(const nlohmann::ordered_json& in, PendingChange& out);
};

class ChangeJournal : public MonoSingleton<ChangeJournal> {
public:
    static constexpr const char* kStoreKey = "PendingChanges";
    // The server keeps its replies this long; an older entry asks before anything is sent.
    static constexpr std::int64_t kServerMemorySeconds = 30 * 24 * 3600;
    static constexpr const char* kStatusRoute = "request/status";

    // The device's part of a change: `success` with the server's reply; false on a final
    // refusal, where an action undoes its local spend. Runs inside the commit that removes the
    // entry, so it only changes records (marking them dirty), screens and changes it submits
    // itself (committed with the removal). False: the records it needs are not there yet, and
    // the entry stays for the next start; it must then have changed nothing.
    using Action = std::function<bool(const PendingChange&, const HttpEnvelope&, bool success)>;
    // The screen's redraw: whether the change was made. A change that stays open for the next start
    // is told as not made (the screen lets its button be pressed again; a press resends it).
    using Done = std::function<void(bool made, const HttpEnvelope&)>;

    // The registry of device parts by name, filled at start-up so that an entry of an earlier run
    // finds its action. Answers true, for static registration.
    static bool RegisterAction(const std::string& name, Action action);

    // A service beside the game server (mail, gift codes) that speaks its own envelope: how an
    // entry of its route is sent under the entry's id, and how its reply text, as the game
    // server's request status keeps it, reads. Both answer the service's own codes; its
    // success code is in the route's row of refusals. Answers true, for static registration.
    struct Peer {
        std::function<void(const PendingChange&, std::function<void(const HttpEnvelope&)>)> send;
        std::function<HttpEnvelope(const nlohmann::ordered_json& reply)> read;
    };
    static bool RegisterPeer(const std::string& route, Peer peer);

    // Records the change, in the same store commit as every record the caller has changed (its
    // local spend), then sends it. Answers the request id.
    std::string Submit(const std::string& route, nlohmann::ordered_json body, const std::string& action = {},
                       nlohmann::ordered_json part = nullptr, Done done = nullptr);
    // Takes over an entry made by an earlier build under its own id (nothing is sent or
    // committed: the caller's commit and ResendOpen follow). An id already kept is left alone.
    void Adopt(PendingChange change);
    // Sends the open entries of the logged-in account again, in order, ahead of any new change:
    // once per start, after the login.
    void ResendOpen();
    // A screen's "again" for its change that a kept failure left open: the open entries are sent
    // again in order, and done hears this one's answer. False: it is not open (settled or dropped).
    bool Retry(const std::string& id, Done done);

    // The entries of the logged-in account, oldest first; All: of every account.
    std::vector<PendingChange> Open() const;
    static std::vector<PendingChange> All();
    // Whether a code answered to the route is one of its final refusals.
    static bool IsFinalRefusal(const std::string& route, int code);

    // The store's journal text, for a wipe of the store that must keep it (an account switch).
    static std::string StoredText();
    static void RestoreText(const std::string& text);

    static void RegisterStateDump();
    static void ResetForTests();

private:
    void Pump();
    void Send(const PendingChange& change);
    void Ask(const PendingChange& change);
    void OnAnswer(const std::string& id, const HttpEnvelope& e);
    // Applies the device's part and removes the entry, in one commit; false when it stays.
    bool Settle(const PendingChange& change, const HttpEnvelope& e, bool success);
    void Finish(const std::string& id, bool made, const HttpEnvelope& e);
    static std::string Account();
    static void Store(const std::vector<PendingChange>& all);

    std::vector<std::string> queue_;  ///< ids to send this run, in order
    bool loaded_ = false;             ///< the open entries of the account are queued
    std::string loadedAccount_;
    std::string sending_;  ///< the id out now; empty: none
    std::map<std::string, Done> done_;
    int settling_ = 0;  ///< an action runs: changes it makes wait for its settle's commit
};
