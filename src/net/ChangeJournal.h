// The journal of pending server changes: every state-changing request whose effect the device
// also applies goes through here. Its entry (request id, account, route, body, the device's part)
// is committed to the store with any local spend before the request leaves; it is sent with
// resend on under that one id; on success the device's part is applied and the entry removed in
// one commit, whether or not the screen that asked still exists. Only the route's final refusals
// (the table in the .cpp) drop an entry; a server error, a time-out, an unknown code or a 409
// keeps it for the next start.
//
// Order: entries are sent one at a time in the order they were made, and every start sends the
// open ones of the account before any new change. An entry that a kept failure leaves open does
// not hold the later ones: they are sent and settled in this run, and it settles at the next
// start or a retry, after them. So settlements follow the order of making except behind a kept
// failure; a change that needs an earlier one settled first (a draw's points step after its
// price) is made by that one's action, and so always follows it.
//
// Horizons, on the server's clock (the server keeps each reply 60 days by age and each applied
// id 400 days): an entry younger than 30 days is sent blind; an older one, or any entry of an
// earlier run while the server clock is not known yet, asks the server's request status first.
// A kept reply settles it as that reply said; "applied, reply gone" applies the device's part
// without the reply; "never seen" sends it while it is younger than 60 days by the server's
// clock, and past that gives it up as refused: it is never sent again.
//
// Each entry belongs to the account that made it: it is sent only while that account's record
// is loaded and its token is the login's, and its answer is settled only into that record; after
// a switch it waits for that account's return.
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
    // The backup of damaged journal text, beside the records' backups.
    static constexpr const char* kBackupName = "PendingChanges";
    // Younger than this an entry is sent blind; older, it asks the server first.
    static constexpr std::int64_t kBlindResendSeconds = 30 * 24 * 3600;
    // The server's memory of replies: an entry the server never saw is sent while younger.
    static constexpr std::int64_t kServerMemorySeconds = 60 * 24 * 3600;
    static constexpr const char* kStatusRoute = "request/status";
    static constexpr const char* kReplyGone = "applied; the reply is gone";

    // The device's part of a change: `success` with the server's reply; false on a final
    // refusal, where an action undoes its local spend. A change the server applied whose reply
    // it no longer keeps succeeds with an envelope of no data (message kReplyGone): an action
    // applies what the entry's part holds and skips what only the reply names. Runs inside the commit that
    // removes the entry, so it only changes records (marking them dirty), screens and changes it submits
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

    // An account switch dropped the timers, and with them the resend of the entry out now: the
    // journal stops waiting for it and loads the next account's entries.
    void OnAccountSwitch();

    static void RegisterStateDump();
    static void ResetForTests();

private:
    void Pump();
    void Send(const PendingChange& change);
    void Ask(const PendingChange& change);
    void OnStatus(const std::string& id, const HttpEnvelope& e);
    void OnAnswer(const std::string& id, const HttpEnvelope& e);
    // The server applied it and keeps no reply: the device's part without the reply.
    void OnAppliedReplyGone(const PendingChange& change);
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
    int settling_ = 0;                   ///< an action runs: changes it makes wait for its settle's commit
    std::set<std::string> madeThisRun_;  ///< their stamps came from this run's clock
};
