// The cloud save of AccountManager: pushing and pulling the document of the save records,
// restoring a pulled one, and the automatic push with back-off.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <memory>
#include <nlohmann/json.hpp>
#include <numeric>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "core/CustomFennickUtil.h"
#include "core/LogMgr.h"
#include "core/SaveDataMgr.h"
#include "core/TaskCoroutineManager.h"
#include "core/TimeUtils.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/RegexUnescape.h"
#include "hub/DailyManager.h"
#include "net/AccountInfo.h"
#include "net/AccountManager.h"
#include "net/ApiService.h"
#include "net/MonoExtension.h"
#include "net/NetTime.h"
#include "net/PullSaveDataBody.h"
#include "platform/AnalyticsCtrl.h"
#include "platform/AppCfg.h"
#include "platform/SdkMgr.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_GameArchive.h"
#include "ui/UI_Message.h"

namespace {

constexpr float kTipSeconds = 2.5f;

PlayerData* LivePlayer() {
    GameManager* root = GameManager::Instance();
    return root && root->PlayerData ? root->PlayerData.get() : nullptr;
}

// A pulled document, read and decoded down to its records.
struct PulledArchive {
    AccountInfo info;
    AccountInfo::Records records;
};

// The pulled document: unescaped once, read, and every member decoded and parsed into its
// record. None, logged with the member that failed, when any step fails; nothing is touched.
std::optional<PulledArchive> ReadArchive(const PullSaveDataBody& body) {
    std::optional<std::string> text = engine::RegexUnescape(body.gameArchiveStr);
    std::optional<AccountInfo> info = text ? AccountInfo::FromJson(*text) : std::nullopt;
    if (!info) {
        Fennick::LogMgr::LogError(
            "PullSaveData: the cloud document does not read; every local record is kept");
        return std::nullopt;
    }
    std::string member, error;
    std::optional<AccountInfo::Records> records = info->Decode(member, error);
    if (!records) {
        Fennick::LogMgr::LogError("PullSaveData: the cloud member " + member + " does not read (" + error +
                                  "); every local record is kept");
        return std::nullopt;
    }
    return PulledArchive{std::move(*info), std::move(*records)};
}

// A push reply's stamp is the server's Unix ms; anything else must not replace the last one.
bool IsDecimalStamp(const std::string& stamp) {
    return !stamp.empty() &&
           std::all_of(stamp.begin(), stamp.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The stamp is the server's Unix ms. It is placed on the server clock itself (UTC+8 wall time
// from Unix second 0), not read in the device's zone: outside UTC+8 that reading would make a
// fresh stamp look hours old and push every second. A stamp that is no number is due at once;
// one ahead of the clock waits the whole interval, as a countdown does.
bool PushIsDue(const std::string& pullSaveDataUpdated) {
    const std::string stampS = Fennick::TimeUtils::GetSStrByMsStr(pullSaveDataUpdated);
    int64_t stamp = 0;
    auto [end, ec] = std::from_chars(stampS.data(), stampS.data() + stampS.size(), stamp);
    if (ec != std::errc() || end != stampS.data() + stampS.size()) return true;
    const double elapsed = (NetTime::Now() - NetTime::BaseTime()).TotalSeconds() - static_cast<double>(stamp);
    return elapsed >= Fennick::SdkMgr::Instance()->RemoteCfg().autoPushSaveDataTimeS;
}

// The restore box's confirm: it does not close the box, and until the writing is over it only
// says so (and stays armed for the next press).
UI_Message::Callback WhileWriting(std::shared_ptr<bool> done) {
    return [done](bool confirm) {
        if (!confirm || *done) return;
        TipManager::ShowNotification(LocalizationHelper::GetWord("正在写入！请稍等！"), kTipSeconds);
        if (UI_Message* box = UIMgr::Instance()->FindUI<UI_Message>()) box->callback(WhileWriting(done));
    };
}

}  // namespace

void AccountManager::PushSaveData(bool silence, std::function<void(bool)> onFinish, const std::string& type,
                                  bool /*isEditor*/) {
    PlayerData* player = LivePlayer();
    if (!player || player->ttUserId.empty()) {
        if (onFinish) onFinish(false);
        Fennick::LogMgr::LogNormal("当前为游客账户");
        return;
    }
    if (!firstSeletctPullOver_) {
        if (onFinish) onFinish(false);
        const std::string text = "当前第一次选择拉取未结束无法上传存档";
        Fennick::LogMgr::LogNormal(text);
        Fennick::SdkMgr::Instance()->showGameTips(Fennick::CustomFennickUtil::GetWord(text));
        return;
    }
    // A damaged record would reach the cloud as if it were the player's progress: pushes
    // nobody asked for are skipped, and one the player asked for goes only once confirmed.
    // Once the confirmed push is up, the cloud copy the marks guarded is replaced by the
    // player's choice, and the marks of the records it carried go.
    if (SaveDataMgr::Instance()->HasDamagedRecord()) {
        if (silence) {
            SkipWhileDamaged();
            if (onFinish) onFinish(false);
            return;
        }
        engine::Ref<AccountManager> self(this);
        UI_Message::Show(
            LocalizationHelper::GetWord("存档损坏上传提示"),
            [self, onFinish, type](bool confirm) {
                if (!self || !confirm) {
                    if (onFinish) onFinish(false);
                    return;
                }
                std::set<std::string> accepted = SaveDataMgr::Instance()->DamagedRecords();
                self->SendSaveData(
                    false,
                    [onFinish, accepted](bool ok) {
                        if (ok) SaveDataMgr::Instance()->ClearDamageMarks(accepted);
                        if (onFinish) onFinish(ok);
                    },
                    type);
            },
            false);
        return;
    }
    SendSaveData(silence, std::move(onFinish), type);
}

bool AccountManager::SkipWhileDamaged() {
    const std::set<std::string> damaged = SaveDataMgr::Instance()->DamagedRecords();
    if (damaged.empty()) {
        damagedSkipLogged_ = false;
        return false;
    }
    if (!damagedSkipLogged_) {
        std::string names;
        for (const std::string& name : damaged) names += (names.empty() ? "" : ", ") + name;
        Fennick::LogMgr::LogWaring(
            "PushSaveData: automatic pushes are skipped while these records are damaged: " + names);
        damagedSkipLogged_ = true;
    }
    return true;
}

void AccountManager::SendSaveData(bool silence, std::function<void(bool)> onFinish, const std::string& type) {
    PlayerData* player = LivePlayer();
    std::optional<AccountInfo> info = player ? AccountInfo::getAccountInfo() : std::nullopt;
    if (!info) {
        Fennick::LogMgr::LogError("PushSaveData: the cloud document cannot be built; nothing is sent");
        if (onFinish) onFinish(false);
        return;
    }
    const std::string id = player->ttUserId;
    const int level = std::accumulate(player->objectLevel.begin(), player->objectLevel.end(), 0);
    const std::string document = info->ToJson();
    Fennick::LogMgr::LogNormal("Account: " + id + "\t存档上传 totalLevel: " + std::to_string(level));
    nlohmann::ordered_json data = {{"userId", id}, {"level", std::to_string(level)}, {"saveData", document}};
    MonoExtension::Post<std::string>(
        this, ApiService::UploadSaveData, std::move(data),
        [id, type, onFinish = std::move(onFinish)](const ResponseBody<std::string>& reply) {
            const bool ok = reply.IsSuccess();
            AnalyticsCtrl::Instance()->Track(
                "upload_v2",
                {{"result", ok}, {"code", reply.code}, {"reason", reply.message}, {"type_1", type}});
            if (ok) {
                Fennick::LogMgr::LogNormal("Account: " + id + "\t存档上传成功");
                // A reply that arrives after an account switch belongs to the old account.
                if (PlayerData* live = LivePlayer(); live && live->ttUserId == id) {
                    if (IsDecimalStamp(reply.data))
                        live->pullSaveDataUpdated = reply.data;
                    else
                        Fennick::LogMgr::LogWaring("PushSaveData: the reply's stamp \"" + reply.data +
                                                   "\" is no decimal number; the last one is kept");
                }
                GameManager::Save(true);
            } else if (reply.code == ResultCode::UploadRefused) {
                Fennick::SdkMgr::Instance()->showGameTips(reply.message);
            }
            if (onFinish) onFinish(ok);
        },
        !silence, !silence, false);
}

void AccountManager::PullSaveData(const User& user, LoginChannel loginChannel, bool showSelect,
                                  PullCallback onFinish) {
    Fennick::LogMgr::LogNormal("PullSaveData 1111", user.OpenID);
    PlayerData* player = LivePlayer();
    std::string updated = player && !player->pullSaveDataUpdated.empty() ? player->pullSaveDataUpdated : "-1";
    engine::Ref<AccountManager> self(this);
    MonoExtension::Post<PullSaveDataBody>(
        this, ApiService::PullSaveData, {{"userId", user.OpenID}, {"updated", updated}},
        [self, user, loginChannel, showSelect, onFinish](const ResponseBody<PullSaveDataBody>& reply) {
            if (!self) return;
            if (Fennick::AppCfg::isHttpLog)
                Fennick::LogMgr::LogNormal("savedata/pull_v2:  " + user.OpenID + "\n" +
                                           EnumExtension::GetName(loginChannel) +
                                           "\n存档拉取: " + std::to_string(reply.code));
            int status = PullResStatus_Fail;
            if (reply.code == ResultCode::NoCloudSave) {
                status = PullResStatus_NewUser;
            } else if (reply.IsSuccess()) {
                Fennick::LogMgr::LogNormal("body.data.updated: ", reply.data.updated);
                Fennick::LogMgr::LogNormal("body.data.gameArchiveStrlen: ", reply.data.gameArchiveStr.size());
                status =
                    reply.data.gameArchiveStr.empty() ? PullResStatus_NotNewData : PullResStatus_HasNewData;
            }
            self->OnPullReply(user, loginChannel, showSelect, onFinish, status, reply.data);
        },
        true, true, false);
}

void AccountManager::OnPullReply(const User& user, LoginChannel loginChannel, bool showSelect,
                                 PullCallback onFinish, int status, const PullSaveDataBody& body) {
    Fennick::LogMgr::LogNormal("PullSaveData 22222", status);
    engine::Ref<AccountManager> self(this);
    auto finish = [onFinish](bool isSuc, const std::string& msg) {
        if (onFinish) onFinish(isSuc, msg);
    };
    // A failure keeps every local record; the player retries the same pull or plays on with
    // them, the first choice of the run still unmade, so nothing is pushed.
    auto fail = [self, user, loginChannel, showSelect, finish] {
        if (!self) return;
        self->OnPullFail(
            [self, user, loginChannel, showSelect, finish] {
                if (self) self->PullSaveData(user, loginChannel, showSelect, finish);
            },
            [finish] { finish(false, std::to_string(PullResStatus_Fail)); });
    };
    try {
        switch (status) {
            case PullResStatus_Fail:
                fail();
                return;
            case PullResStatus_NewUser: {
                if (showSelect) {
                    finish(true, std::to_string(PullResStatus_NewUser));
                    return;
                }
                PlayerData* player = LivePlayer();
                const bool hasLocalData = player && player->HasLocalData();
                Fennick::LogMgr::LogNormal("hasLocalData", hasLocalData);
                if (!hasLocalData) {
                    finish(true, std::to_string(PullResStatus_NewUser));
                    return;
                }
                // At start-up, the account this device's data belongs to has lost its cloud save:
                // the device's data is the save, so it goes up instead of being wiped.
                if (!firstSeletctPullOver_ && !user.OpenID.empty() && user.OpenID == accountBeforeLogin_) {
                    Fennick::LogMgr::LogWaring(
                        "PullSaveData: no cloud save for the device's own account, pushing it");
                    OnFirstSeletctPullOver();
                    PushSaveData(true, nullptr, "无云存档");
                    finish(true, std::to_string(PullResStatus_NewUser));
                    return;
                }
                OnPullNewUserHandel(loginChannel, user.OpenID, true);
                Fennick::TaskCoroutineManager::Instance()->WaitSecondTodo(
                    1, [](bool) { RestartGame(); }, {}, {}, engine::Ref<engine::Object>(this));
                finish(true, std::to_string(PullNeedBreak));
                return;
            }
            case PullResStatus_HasNewData: {
                std::optional<PulledArchive> archive = ReadArchive(body);
                if (!archive) {
                    fail();
                    return;
                }
                if (showSelect) {
                    UI_GameArchive::GameArchiveUIData data;
                    data.accountInfo = archive->info;
                    data.cloudUpdateMS = body.updated;
                    data.onSelectEvent = [self, body](int index) {
                        if (!self) return;
                        if (index == 0)
                            self->RefreshGameArchive(&body);
                        else
                            self->OnFirstSeletctPullOver();
                    };
                    UI_GameArchive::Show(std::move(data));
                } else {
                    RestoreArchive(&archive->records, body.updated);
                }
                finish(true, std::to_string(PullNeedBreak));
                return;
            }
            default:
                finish(true, std::to_string(status));
                return;
        }
    } catch (const std::exception& e) {
        Fennick::LogMgr::LogError("PullSaveData 3333333", e.what());
        fail();
    }
}

void AccountManager::RefreshGameArchive(const PullSaveDataBody* saveBody) {
    if (!saveBody) {
        RestoreArchive(nullptr, "");
        return;
    }
    // Decoded to the last record first: a document that does not read must not cost the local
    // records.
    std::optional<PulledArchive> archive = ReadArchive(*saveBody);
    if (!archive) {
        OnPullFail();
        return;
    }
    RestoreArchive(&archive->records, saveBody->updated);
}

void AccountManager::RestoreArchive(const AccountInfo::Records* records, const std::string& updated) {
    ReStart();
    if (records) {
        AccountInfo::LoadSaveData(*records);
        if (!updated.empty()) {
            std::shared_ptr<PlayerData> restored = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
            restored->pullSaveDataUpdated = updated;
            restored->SetDirty();
        }
    }

    auto done = std::make_shared<bool>(false);
    engine::Ref<engine::Object> bind(this);
    auto* tasks = Fennick::TaskCoroutineManager::Instance();
    tasks->WaitSecondTodo(
        0.2f,
        [done](bool) {
            UI_Message::Show(LocalizationHelper::GetWord("拉取存档成功"), WhileWriting(done), true, "",
                             false);
        },
        {}, {}, bind);
    tasks->WaitSecondTodo(
        3,
        [done](bool) {
            *done = true;
            TipManager::ShowNotification(LocalizationHelper::GetWord("写入完成！"), kTipSeconds);
            RestartGame();
            if (UIMgr* ui = UIMgr::HeldInstance()) ui->CloseUI<UI_Message>();
        },
        {}, {}, bind);
}

void AccountManager::OnPullFail(std::function<void()> retry, std::function<void()> onContinue) {
    const std::string text = LocalizationHelper::GetWord("拉取存档失败");
    if (!retry) {
        UI_Message::Show(text, [onContinue](bool) {
            if (onContinue) onContinue();
        });
        return;
    }
    UI_Message::Show(
        text,
        [retry, onContinue](bool confirm) {
            if (confirm)
                retry();
            else if (onContinue)
                onContinue();
        },
        false, LocalizationHelper::GetWord("重试"));
}

void AccountManager::CheckAutoPush(float /*time*/) {
    if (_isAutoPushing || !firstSeletctPullOver_ || _autoPushSaveDataFailCount >= MaxRetryCount) return;
    PlayerData* player = LivePlayer();
    if (!player || SkipWhileDamaged()) return;
    if (_autoPushSaveDataFailCount > 0) {
        const float wait =
            static_cast<float>(std::pow(2.0, _autoPushSaveDataFailCount) * BaseRetryWaitTimeSeconds);
        if (Fennick::TimeUtils::GetCountdownTime(wait, std::to_string(_autoPushSaveDataFailTimeS)) > 0)
            return;
    }
    if (!PushIsDue(player->pullSaveDataUpdated)) return;
    // The stamp is read on the server's clock; when the device's clock runs apart from it (a
    // skewed server, a fast clock) every check would find it old. The interval must also have
    // passed here since the last automatic push went.
    const double localNow = NetTime::realtimeSinceStartup();
    if (_lastAutoPushStartedAt &&
        localNow - *_lastAutoPushStartedAt < Fennick::SdkMgr::Instance()->RemoteCfg().autoPushSaveDataTimeS)
        return;

    _isAutoPushing = true;
    _lastAutoPushStartedAt = localNow;
    Fennick::LogMgr::LogWaring("CheckAutoPush isPush: ", true);
    engine::Ref<AccountManager> self(this);
    PushSaveData(
        true,
        [self](bool ok) {
            if (!self) return;
            self->_isAutoPushing = false;
            if (ok) {
                self->_autoPushSaveDataFailCount = 0;
                Fennick::LogMgr::LogWaring("AutoPushSaveData succeeded.");
                return;
            }
            // A push that failed reached nothing: its retries follow the back-off alone.
            self->_lastAutoPushStartedAt.reset();
            self->_autoPushSaveDataFailTimeS = NetTime::GetNowTimeS();
            ++self->_autoPushSaveDataFailCount;
            Fennick::LogMgr::LogWaring("AutoPushSaveData failed. Retry count: ",
                                       self->_autoPushSaveDataFailCount);
        },
        "");
}

void AccountManager::OnFirstSeletctPullOver() {
    firstSeletctPullOver_ = true;
    DailyManager::Instance()->CheckRefresh();
}

void AccountManager::OnPullNewUser() {
    engine::Ref<AccountManager> self(this);
    UI_Message::Show(
        LocalizationHelper::GetWord("新账户无存档提示"),
        [self](bool confirm) {
            if (!self || !confirm) return;
            self->OnPullNewUserHandel(LoginChannel::None, self->_registerUser.playerId, true);
            UI_Message::Show(LocalizationHelper::GetWord("拉取存档成功"), [](bool) { RestartGame(); });
        },
        false);
}

void AccountManager::OnPullSaveDataError(int code, const std::string& openId, LoginChannel loginChannel,
                                         std::function<void(int)> cb) {
    engine::Ref<AccountManager> self(this);
    if (code == ResultCode::NoCloudSave) {
        UI_Message::Show(
            LocalizationHelper::GetWord("新账户无存档提示"),
            [self, openId, loginChannel, cb](bool confirm) {
                if (!self) return;
                if (!confirm) {
                    self->OnPullNewUserHandel(loginChannel, openId, false);
                    if (cb) cb(PullResStatus_NotEnterNewUser);
                    return;
                }
                self->OnPullNewUserHandel(loginChannel, openId, true);
                UI_Message::Show(LocalizationHelper::GetWord("拉取存档成功"), [](bool) { RestartGame(); });
                if (cb) cb(PullResStatus_NewUser);
            },
            false);
        return;
    }
    if (code == ResultCode::Success) {
        Fennick::LogMgr::LogError("OnPullSaveDataError code 有误!", code);
        return;
    }
    Http::token.clear();
    Http::refreshToken.clear();
    UI_Message::Show(LocalizationHelper::GetWord("拉取存档失败"), [self, cb](bool) {
        if (!self) return;
        self->ReStart();
        if (cb)
            cb(PullResStatus_Fail);
        else
            RestartGame();
    });
}
