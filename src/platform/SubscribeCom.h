// Subscription messages of the mini-game hosts: the host's prompt for every message template the
// player has not subscribed to in its current cycle, each acceptance turned into a scheduled
// message for the maker's job service, and the acceptances remembered across runs in the
// preference store. Nothing runs while the remote openSubscribe is off.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Reflect.h"
#include "engine/core/Routine.h"
#include "platform/PlatformTypes.h"
#include "platform/RemotePublishCfg.h"

namespace Fennick {

// One scheduled message as the job service takes it.
struct RequestSubEntity {
    std::string appid;
    std::string touser;
    std::string template_id;
    std::string date;  ///< when to send, "yyyy-MM-dd HH:mm:ss"
    engine::OrderedMap<std::string, ValueStr> data;
    ENGINE_FIELDS(appid, touser, template_id, date, data)
};

// One remembered acceptance.
struct SubscribeHistory {
    std::string template_id;
    std::string save_time;    ///< when the job service took it, "yyyy-MM-dd HH:mm:ss" (server clock)
    std::string invoke_time;  ///< the scheduled send time
    ENGINE_FIELDS(template_id, save_time, invoke_time)
};

class SubscribeCom : public Fennick::Singleton<SubscribeCom> {
public:
    static constexpr const char* WX_SUBSCRIBE_RECORD_STORAGE_KEY =
        "onlinetindel_WX_SUBSCRIBE_RECORD_STORAGE_KEY_3";
    static constexpr const char* kJobPath = "/addJob/";

    std::vector<SubscribeHistory> subscribeHistoryList;  ///< the acceptances still current
    std::string openid;                                  ///< the login's originalOpenId at first use

    // The job service's address: the setting's base + "/addJob/".
    static std::string wxSubRequestUrl();
    // The remote subscribeList (the configuration's own list); null when there is none.
    static std::vector<SubEntity>* configSubscribe();

    // Prompts for the configured templates without a current acceptance.
    void Subscribe();
    // Asks the host for the permanent system subscription; cb gets its answer.
    void SubscribeForever(CodeTextCallback cb);
    // Appends the scheduled message of one accepted template to list; other answers add nothing.
    void CheckAndAddSubEntity(const std::string& tmplId, int64_t dateStamp, const std::string& result,
                              std::vector<SubEntity>& list);
    // Sends the list on a later frame; nothing for an empty list.
    void CreateSub(std::vector<SubEntity> list);
    // Sends the list; on the service's code 0 the history takes every entry and is stored.
    engine::Routine SendSubs(std::vector<SubEntity> list);

protected:
    // Reads the stored history and keeps the records whose cycle has not ended.
    void OnGetInstance() override;
};

}  // namespace Fennick
