/*
 * Spaces tips out through a timed queue: ShowLuckyTips adds an event, Update advances the queue by
 * the frame time, and the event's ShowTip puts a banner under the UI root. When the banner
 * finishes, or could not be made, OnTipFinished removes an event and, once the queue is empty,
 * resets the clock.
 */
#include "ui/TipsMgr.h"

#include "core/LogMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "ui/Item_LuckyTips.h"
#include "ui/UIMgr.h"

void TipsMgr::ShowLuckyTips(const std::string& str, const CardCache& cache, bool haveMask,
                            const std::function<void()>& onFinish) {
    // Comes before the record and onFinish, so a request without a card id reaches neither.
    if (cache.id.empty()) return;
    queued_.push_back({str, cache.id});
    TipsMgr* mgr = Instance();
    engine::Ref<TipsMgr> self(mgr);
    mgr->luckyTipsSeq.AddEvent(mgr->luckyTipsTime, [self, str, cache, haveMask] {
        if (self) self->ShowTip(str, cache, haveMask);
    });
    // Three tips raised on an empty queue get the times 0, 1 and 2.
    mgr->luckyTipsTime += 1;
    if (onFinish) onFinish();
}

void TipsMgr::ClearTips() {
    Instance()->luckyTipsSeq.ClearCache();
}

void TipsMgr::Update() {
    updating_ = true;
    luckyTipsSeq.Update(engine::Time::deltaTime());
    updating_ = false;
    // A tip that failed while its event ran: its event only counts as run once Update is over.
    if (finishDue_) {
        finishDue_ = false;
        OnTipFinished();
    }
}

void TipsMgr::ShowTip(const std::string& str, const CardCache& cache, bool haveMask) {
    auto tpl = engine::Resources::Load<engine::GameObject>(TipPath);
    UIMgr* ui = UIMgr::Instance();
    engine::GameObject* go =
        tpl && ui->UIRoot ? engine::Instantiate(tpl.get(), ui->UIRoot->transform()) : nullptr;
    Item_LuckyTips* tip = go ? go->GetComponent<Item_LuckyTips>() : nullptr;
    engine::Ref<TipsMgr> self(this);
    // Passed to the banner as its end callback. An end outside Update counts at once; one inside
    // it is put off through finishDue_.
    auto finished = [self] {
        if (!self) return;
        if (self->updating_)
            self->finishDue_ = true;
        else
            self->OnTipFinished();
    };
    if (!tip) {
        // Without a tip to show, the queue still has to move on.
        Fennick::LogMgr::LogError(std::string("no lucky tip template at ") + TipPath);
        // An instance without the Item_LuckyTips component would otherwise stay under the UI root.
        if (go) engine::Object::Destroy(go);
        finished();
        return;
    }
    go->transform()->SetAsLastSibling();
    tip->Set(str, cache, haveMask, finished, 200, 1);
}

void TipsMgr::OnTipFinished() {
    luckyTipsSeq.DelEvent();
    // Without the reset, the next burst would be timed behind the tips already shown.
    if (luckyTipsSeq.Count() == 0) luckyTipsTime = 0;
}
