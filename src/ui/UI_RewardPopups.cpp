/*
 * Builds one row per reward from a template, then waits for the timer or the per-frame sibling
 * check to close the screen. Both ways end in Close, which runs the caller's callback once and
 * disposes the screen.
 */
#include "ui/UI_RewardPopups.h"

#include "core/MonoTimer.h"
#include "economy/RewardH.h"
#include "engine/base/NetFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void UI_RewardPopups::Refresh(const std::vector<RewardConfig>& list, engine::Transform* showPos,
                              float destroyTime, std::function<void()> close) {
    curRewardList = list;
    onClose = std::move(close);
    // Rows of an earlier list go first, so a repeated Refresh does not mix two lists.
    DestroyAll();
    if (showPos) transform()->position(showPos->position());
    for (const RewardConfig& reward : list) {
        // Without a template or container no rows appear, but the timer below still closes the
        // screen.
        if (!rewardItem_go || !rewardItem_content) break;
        engine::GameObject* row = engine::Instantiate(rewardItem_go.get(), rewardItem_content.get());
        row->SetActive(true);
        if (engine::Transform* icon = row->transform()->Find("Icon_img"))
            if (auto* img = icon->gameObject()->GetComponent<engine::Image>())
                img->sprite(RewardH::GetIcon(reward, UISystemType::Common));
        if (engine::Transform* amount = row->transform()->Find("Amount_txt"))
            if (auto* txt = amount->gameObject()->GetComponent<engine::Text>())
                txt->text(engine::NetFormat::Format("x{0}", reward.amount));
        tempList.push_back(row);
    }
    MonoTimer* timer = gameObject()->GetComponent<MonoTimer>();
    if (!timer) timer = gameObject()->AddComponent<MonoTimer>();
    engine::Ref<UI_RewardPopups> self = this;
    timer->RegisterTimer(destroyTime, [self] {
        if (self) self->Close();
    });
}

void UI_RewardPopups::DestroyAll() {
    for (auto it = tempList.rbegin(); it != tempList.rend(); ++it)
        if (*it) engine::Object::Destroy(it->get());
    tempList.clear();
}

void UI_RewardPopups::Update() {
    engine::Transform* parent = transform()->parent();
    // The last sibling lies on top, so any other object in that place means something has opened
    // above this one.
    if (parent && parent->GetChild(parent->childCount() - 1) != transform()) Close();
}

void UI_RewardPopups::Close() {
    // Closing disposes the screen; a second request in the same frame finds it gone.
    if (!gameObject()->activeSelf()) return;
    // The callback is moved out before it runs, so a Close made from inside it cannot run it
    // twice.
    auto close = std::move(onClose);
    onClose = nullptr;
    if (close) close();
    Dispose();
}
