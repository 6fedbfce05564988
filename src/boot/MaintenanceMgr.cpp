/*
 * Paces, sends and acts on the maintenance check. FixedUpdate decides when a request is due,
 * CheckMaintenanceInfo sends it, ParseAnswer turns the reply into a notice or none, and
 * EnterMaintenance carries a notice out. Two fields tie the steps together: lastSaveTime spaces
 * the requests, and inMaintenance stops the polling once a notice has been taken.
 */
#include "boot/MaintenanceMgr.h"

#include <nlohmann/json.hpp>

#include "core/CustomFennickUtil.h"
#include "core/LogMgr.h"
#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "core/TweenMgr.h"
#include "economy/GameManager.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/Time.h"
#include "net/Http.h"
#include "net/HttpMgr.h"
#include "net/HttpOperate.h"
#include "platform/AppCfg.h"
#include "platform/SdkMgr.h"
#include "ui/UI_Message.h"

namespace {

// Joins base and path with exactly one slash between them: a base ending in "//" loses both before
// "/" is added back.
std::string MaintenanceAddress() {
    std::string base = MaintenanceMgr::url.empty() ? HttpOperate::operateUrl : MaintenanceMgr::url;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/" + MaintenanceMgr::kPath;
}

}  // namespace

std::optional<MaintenanceInfo> MaintenanceMgr::ParseAnswer(const std::string& text) {
    auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    // With exceptions off, a reply that is not JSON comes back as discarded, so it counts as no
    // notice instead of throwing out of the HTTP callback.
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    auto res = json.find("res");
    if (res == json.end() || !res->is_object()) return std::nullopt;
    MaintenanceInfo info;
    engine::json::Read(*res, info, "maintenance notice");
    // Looks for the two characters backslash and n and puts one line break in their place. The
    // search resumes one past that break, so "a\nb" written with four characters ends up with
    // three, and several marks in a row are each replaced.
    for (size_t at = info.content.find("\\n"); at != std::string::npos; at = info.content.find("\\n", at + 1))
        info.content.replace(at, 2, "\n");
    return info;
}

void MaintenanceMgr::CheckMaintenanceInfo(std::function<void(bool)> cb) {
    // Stamped when the request goes out, not when the answer comes, so a slow or failed request is
    // not repeated on the next fixed step but waits a full period.
    lastSaveTime = engine::Time::time();
    const auto& login = Fennick::SdkMgr::Instance()->loginInfo;
    nlohmann::ordered_json query = {{"appid", Fennick::AppCfg::AppId()},
                                    {"openid", login ? login->openId : std::string()},
                                    {"app_version", "1.0.0"}};
    Fennick::HttpParam param;
    param.data = Fennick::CustomFennickUtil::GetGetParamStr(query);
    // The answer can arrive after this object has gone; the callback tests the Ref before using it
    // and then reports false, even if a notice was parsed.
    engine::Ref<MaintenanceMgr> self(this);
    Fennick::HttpMgr::Instance()->Get(MaintenanceAddress(), param,
                                      [self, cb = std::move(cb)](const std::optional<std::string>& answer) {
                                          if (!Fennick::HttpMgr::IsSuccess(answer)) {
                                              Fennick::LogMgr::LogError("维护接口出错");
                                              if (cb) cb(false);
                                              return;
                                          }
                                          std::optional<MaintenanceInfo> info = ParseAnswer(*answer);
                                          if (!info || !self) {
                                              if (cb) cb(false);
                                              return;
                                          }
                                          self->EnterMaintenance(*info);
                                          if (cb) cb(true);
                                      });
}

// The order matters: the flag goes up first to stop polling, and the saves run before the network
// and the stored settings are switched off.
void MaintenanceMgr::EnterMaintenance(const MaintenanceInfo& info) {
    inMaintenance = true;
    auto end = [] { Fennick::SdkMgr::Instance()->killApplication(false); };
    UI_Message::Show(
        info.content,
        [end](bool confirmed) {
            // Closing the message without confirming does nothing here; the timer below still ends
            // the application.
            if (confirmed) end();
        },
        true, "", true);
    Fennick::TweenMgr::Instance()->interval(end, kEndAfterSeconds, true, this);
    engine::Time::timeScale(0);
    // What changed since the last flush is written before writes go off.
    GameManager::Save(true);
    SaveDataMgr::Instance()->WriteDirtyNow();
    Http::SetIsNotNet(true);
    PlayerPrefsExtend::SetIsNotSetData(true);
}

void MaintenanceMgr::FixedUpdate() {
    if (inMaintenance) return;
    double now = engine::Time::time();
    // The first step just stamps the time, so the first automatic request comes a full period
    // later. With a period of 60 and a first step at 2, nothing is sent until game time passes 62.
    if (lastSaveTime == 0) {
        lastSaveTime = now;
        return;
    }
    if (lastSaveTime > 0 &&
        now - lastSaveTime <= Fennick::SdkMgr::Instance()->RemoteCfg().autoReqeustMaintenanceS)
        return;
    Fennick::LogMgr::LogNormal("AutoCheckMaintenanceInfo");
    CheckMaintenanceInfo();
}
