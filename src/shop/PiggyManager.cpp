/*
 * Keeps the client's copy of the piggy bank in step with the server: opening a bank or submitting
 * an activity leads to a detail fetch, and a successful fetch replaces CurPiggy. The new state is
 * a new object, so a holder of the earlier pointer keeps the earlier figures. Callbacks hold a Ref
 * to the manager and test it, since an answer may come after the manager is gone.
 */
#include "shop/PiggyManager.h"

#include <algorithm>

#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "hub/UI_Main.h"
#include "net/ApiService.h"
#include "net/MonoExtension.h"
#include "shop/UI_PiggyUnlockPanel.h"
#include "ui/UIMgr.h"

void PiggyManager::RegisterPiggy() {
    if (CurPiggy && CurPiggy->openState) return;
    GameManager* root = GameManager::Instance();
    // Without player data the announced check is skipped and the request still goes out.
    if (root && root->PlayerData) {
        const auto& announced = root->PlayerData->UnlockedFunc;
        if (std::find(announced.begin(), announced.end(), kFuncName) != announced.end()) return;
    }
    engine::Ref<PiggyManager> self(this);
    MonoExtension::PostRaw(
        this, ApiService::OpenPiggy, nlohmann::ordered_json::object(),
        [self](const HttpEnvelope&) {
            UIMgr::TryAsyncOpen<UI_PiggyUnlockPanel>();
            if (self) self->GetActivityDetail();
        },
        true, false, true);
}

void PiggyManager::GetActivityDetail(std::function<void(std::shared_ptr<PiggyInfo>)> ctx) {
    ++detailRequests;
    engine::Ref<PiggyManager> self(this);
    // Neither the loading veil nor the retry dialog: the main screen fetches the bank as it
    // opens, and either would hold the screen's clicks for a bank the player did not ask for;
    // a failed fetch reports null, which every caller handles.
    MonoExtension::Get<PiggyInfo>(
        this, ApiService::LoadPiggyInfo, nlohmann::ordered_json::object(),
        [self, ctx](const ResponseBody<PiggyInfo>& r) {
            if (!r.IsSuccess()) {
                if (ctx) ctx(nullptr);
                return;
            }
            auto info = std::make_shared<PiggyInfo>(r.data);
            if (self) self->CurPiggy = info;
            if (ctx) ctx(info);
            if (UI_Main* main = UIMgr::Instance()->FindUI<UI_Main>()) main->RefreshPiggyButton();
        },
        false, false, false);
}

void PiggyManager::SubmitActivityData(ActivityType type, std::function<void(int)> callback) {
    ++submissions;
    auto answer = [callback](int added) {
        if (callback) callback(added);
    };
    // A closed or unknown bank answers 0 at once and sends nothing, though the submission is
    // already counted.
    if (!CurPiggy || !CurPiggy->openState) {
        answer(0);
        return;
    }
    engine::Ref<PiggyManager> self(this);
    MonoExtension::Post<PiggyAddCount>(
        this, ApiService::SubmitPiggy, {{"type", static_cast<int>(type)}},
        [self, answer](const ResponseBody<PiggyAddCount>& r) {
            if (!r.IsSuccess() || !self) {
                answer(0);
                return;
            }
            const int added = r.data.addCount;
            // The gain is told only after the reload, so a listener finds CurPiggy already
            // refreshed; a gain of 50 whose reload fails is answered as 0.
            self->GetActivityDetail(
                [answer, added](std::shared_ptr<PiggyInfo> info) { answer(info ? added : 0); });
        },
        true, false, true);
}
