/*
 * Tracks which message templates the player has accepted, has the host prompt for the others and
 * books a message with the job service for the accepted ones. OnGetInstance fills
 * subscribeHistoryList from the preference store; Subscribe leaves those templates out and passes
 * the host's answer through CheckAndAddSubEntity to CreateSub, which starts the SendSubs
 * coroutine. History and store are updated only after the service answers code 0, so a failed post
 * leaves its templates open for the next prompt. openid is read once, so the login must be known
 * before first use.
 */
#include "platform/SubscribeCom.h"

#include <nlohmann/json.hpp>

#include "core/LogMgr.h"
#include "core/PlayerPrefsExtend.h"
#include "core/TaskCoroutineManager.h"
#include "core/TimeUtils.h"
#include "engine/base/DateTime.h"
#include "engine/base/JsonReflect.h"
#include "engine/base/Random.h"
#include "net/NetTime.h"
#include "platform/SdkMgr.h"
#include "platform/SideService.h"

namespace Fennick {
namespace {

constexpr const char* kSubscribeDateFormat = "yyyy-MM-dd HH:mm:ss";

// The first entry with the id wins. The pointer leads into the live remote configuration, so it
// must not be kept past a change of that list. Without a match the result is null and *index keeps
// the caller's value.
const SubEntity* FindSubTemplate(const std::string& id, int* index = nullptr) {
    std::vector<SubEntity>* config = SubscribeCom::configSubscribe();
    if (!config) return nullptr;
    for (size_t i = 0; i < config->size(); ++i) {
        if ((*config)[i].template_id != id) continue;
        if (index) *index = static_cast<int>(i);
        return &(*config)[i];
    }
    return nullptr;
}

// The date under `what`; false with the reason in `why` when it does not read.
bool ParseSubscribeDate(const std::string& text, const char* what, engine::DateTime& out, std::string& why) {
    if (engine::DateTime::TryParse(text, out)) return true;
    why = std::string(what) + " does not read: " + text;
    return false;
}

}  // namespace

std::string SubscribeCom::wxSubRequestUrl() {
    return SideService::SettingUrl(SideService::kSubscribeJobSetting, kJobPath);
}

std::vector<SubEntity>* SubscribeCom::configSubscribe() {
    auto& cfg = SdkMgr::Instance()->remotePublishCfg;
    return cfg && cfg->subscribeList ? &*cfg->subscribeList : nullptr;
}

void SubscribeCom::OnGetInstance() {
    const auto& login = SdkMgr::Instance()->loginInfo;
    openid = login ? login->originalOpenId : std::string();
    const engine::DateTime now = NetTime::Now();
    LogMgr::LogNormal("nowDay", now.ToString(kSubscribeDateFormat));
    const std::string text = PlayerPrefsExtend::GetString(WX_SUBSCRIBE_RECORD_STORAGE_KEY, "");
    if (text.empty()) return;
    // A failure stops the reading; the records kept so far stay.
    std::vector<SubscribeHistory> stored;
    if (engine::JsonResult r = engine::FromJson(text, stored, "SubscribeHistory"); !r) {
        LogMgr::LogError("WeChatSubscribeCom Init " + r.error);
        return;
    }
    for (const SubscribeHistory& record : stored) {
        engine::DateTime expiry, start, saved;
        std::string why;
        // A configured template sets the expiry from its present start_date and cycle_time
        // together with the record's save_time, so new remote values change how long an old
        // acceptance counts. The record's own invoke_time decides only when the template has left
        // the configuration.
        if (const SubEntity* tmpl = FindSubTemplate(record.template_id)) {
            if (!ParseSubscribeDate(tmpl->start_date, "start_date", start, why) ||
                !ParseSubscribeDate(record.save_time, "save_time", saved, why)) {
                LogMgr::LogError("WeChatSubscribeCom Init " + why);
                return;
            }
            expiry =
                TimeUtils::FindNearestTime(start, engine::TimeSpan::FromSeconds(tmpl->cycle_time), saved);
        } else if (!ParseSubscribeDate(record.invoke_time, "invoke_time", expiry, why)) {
            LogMgr::LogError("WeChatSubscribeCom Init " + why);
            return;
        }
        LogMgr::LogNormal("checkaddToHistoryList 111: " + expiry.ToString(kSubscribeDateFormat));
        // A record that expires exactly now is dropped. Only the list changes here: the stored
        // text stays until SendSubs next writes the whole list over it.
        if (now < expiry) {
            LogMgr::LogNormal("checkaddToHistoryList 222: add");
            subscribeHistoryList.push_back(record);
        }
    }
}

void SubscribeCom::Subscribe() {
    if (!SdkMgr::Instance()->RemoteCfg().openSubscribe) return;
    std::vector<std::string> candidates;
    if (std::vector<SubEntity>* config = configSubscribe()) {
        // Templates A and B with a history of A alone give the candidates {B}.
        for (const SubEntity& tmpl : *config) {
            if (tmpl.template_id.empty()) continue;
            bool had = false;
            for (const SubscribeHistory& record : subscribeHistoryList)
                had = had || record.template_id == tmpl.template_id;
            if (!had) candidates.push_back(tmpl.template_id);
        }
    }
    if (candidates.empty()) {
        LogMgr::LogNormal("没有配置订阅id或已经订阅过了, 不弹出订阅弹窗。");
        return;
    }
    RequestSubscribeParam param;
    param.type = 0;
    param.strList = candidates;
    // Only code 1 goes on to booking. The lambda captures nothing and asks for Instance() when the
    // answer comes.
    SdkMgr::Instance()->requestSubscribe(param, [](int code, const std::optional<std::string>& text) {
        if (code != 1) return;
        LogMgr::LogNormal("订阅弹出成功:", text.value_or(""));
        const int64_t dayStamp = TimeUtils::DateStamp();
        nlohmann::ordered_json answers;
        if (!text || !engine::ParseJson(*text, answers) || !answers.is_object()) {
            LogMgr::LogError("Subscribe: the host's answer is no JSON object");
            return;
        }
        std::vector<SubEntity> list;
        // The answer maps template ids to verdicts: {"A":"accept","B":"reject"} books A alone. A
        // verdict that is not a string is passed on as an empty one, which fails the accept test.
        for (auto it = answers.begin(); it != answers.end(); ++it)
            Instance()->CheckAndAddSubEntity(it.key(), dayStamp,
                                             it->is_string() ? it->get<std::string>() : "", list);
        Instance()->CreateSub(std::move(list));
    });
}

void SubscribeCom::SubscribeForever(CodeTextCallback cb) {
    RequestSubscribeParam param;
    param.type = 1;
    param.strList = {"SYS_MSG_TYPE_WHATS_NEW"};
    SdkMgr::Instance()->requestSubscribe(param, std::move(cb));
}

void SubscribeCom::CheckAndAddSubEntity(const std::string& tmplId, int64_t dateStamp,
                                        const std::string& result, std::vector<SubEntity>& list) {
    if (!result.starts_with("accept")) return;
    int index = -1;
    const SubEntity* tmpl = FindSubTemplate(tmplId, &index);
    // An accepted id that the configuration lacks is still booked, with the fallback date and no
    // data; the log then shows index -1.
    if (!tmpl) {
        std::vector<SubEntity>* config = configSubscribe();
        LogMgr::LogWaring("CheckAndAddSubEntity configSub == null tmplId:" + tmplId +
                          " configlen: " + std::to_string(config ? config->size() : 0));
    }
    LogMgr::LogNormal("CheckAndAddSubEntity tmplIndex:" + std::to_string(index) + " tmplId: " + tmplId +
                      "dateStamp: " + std::to_string(dateStamp));
    // A configured template brings its own send time. The fallback adds to dateStamp, which must
    // therefore be the start of a day: 12:25 is 44,700 seconds in, one day more is 86,400, and the
    // random part spreads the sends by up to a minute either way.
    std::string date;
    if (tmpl) {
        date = tmpl->invoke_time.ToString(kSubscribeDateFormat);
    } else {
        // Tomorrow about 12:25, in device-local time.
        const int64_t at =
            dateStamp + TimeUtils::GetSecondByHM(12, 25) + engine::Random::Range(-60, 60) + TimeUtils::OneDay;
        date = TimeUtils::ParseTime(at, "");
    }
    LogMgr::LogNormal("CheckAndAddSubEntity date:" + date);
    SubEntity entry;
    entry.template_id = tmplId;
    entry.date = date;
    if (tmpl) entry.data = tmpl->data;
    list.push_back(std::move(entry));
}

void SubscribeCom::CreateSub(std::vector<SubEntity> list) {
    LogMgr::LogNormal("创建订阅实体:" + std::to_string(list.size()));
    if (list.empty()) return;
    TaskCoroutineManager::CustomStartCoroutine(SendSubs(std::move(list)));
}

// Takes the list by value because the coroutine outlives the call: a reference would dangle after
// the first yield.
engine::Routine SubscribeCom::SendSubs(std::vector<SubEntity> list) {
    co_yield nullptr;
    std::vector<RequestSubEntity> requests;
    for (SubEntity& entry : list) {
        entry.appid = SideService::HostAppId();
        entry.touser = openid;
        requests.push_back({entry.appid, entry.touser, entry.template_id, entry.date, entry.data});
    }
    LogMgr::LogNormal("发送订阅请求:" + openid + " " + std::to_string(list.size()));
    // Shared with the post's callback, so the slot lives as long as either side needs it; it stays
    // empty until the callback stores a text.
    auto reply = std::make_shared<std::optional<std::string>>();
    engine::Routine post =
        SideService::PostEnumerator(wxSubRequestUrl(), engine::json::Write(requests),
                                    [reply](const std::optional<std::string>& text) { *reply = text; });
    co_yield std::move(post);
    if (!HttpMgr::IsSuccess(*reply)) {
        LogMgr::LogError("请求订阅接口出错");
        co_return;
    }
    if (SideService::Code(*reply) != 0) {
        LogMgr::LogError("请求订阅接口返回出错");
        co_return;
    }
    LogMgr::LogNormal("请求订阅接口返回正常");
    const std::string savedAt = NetTime::Now().ToString(kSubscribeDateFormat);
    // An existing record is renewed in place and a new template gets one appended. The pointer is
    // looked up afresh for each entry because push_back may move the vector's storage.
    for (const SubEntity& entry : list) {
        SubscribeHistory* record = nullptr;
        for (SubscribeHistory& h : subscribeHistoryList)
            if (h.template_id == entry.template_id) record = &h;
        if (!record) {
            subscribeHistoryList.push_back({entry.template_id, "", ""});
            record = &subscribeHistoryList.back();
        }
        record->save_time = savedAt;
        record->invoke_time = entry.date;
    }
    PlayerPrefsExtend::SetString(WX_SUBSCRIBE_RECORD_STORAGE_KEY, engine::ToJson(subscribeHistoryList));
}

}  // namespace Fennick
