/*
 * Drives the battle-pass page from server load to display. Enabling the page starts a coroutine
 * that requests the pass info, then on success the reward table, upgrade conditions, diamond price
 * and missions; once the manager reports success it draws the progress bar and selects the reward
 * tab. Tab switching remembers the last button and page so that the next press can undo them. A
 * second coroutine settles a pass of the old kind, with the record's enterNewBP flag marking that
 * this has been done.
 */
#include "events/passes/UI_Shopping_BattlePass.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/base/NetFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/passes/BattlePassData.h"
#include "events/passes/BattlePassHelper.h"
#include "events/passes/BattlePassMgr.h"
#include "events/passes/Item_BattlePassReward.h"
#include "events/passes/UI_BattlePassInfo.h"
#include "events/passes/UI_BattlePassRewardPanel.h"
#include "shop/UI_Shopping.h"
#include "ui/ButtonClick.h"
#include "ui/UIMgr.h"

namespace {

engine::Text* TextAt(engine::GameObject* root, const char* path) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
}

// A missing owner or child is skipped, so a layout without the dot does not stop the per-frame
// update.
void ShowChild(engine::Component* owner, const char* path, bool shown) {
    if (!owner) return;
    if (engine::Transform* t = owner->transform()->Find(path)) t->gameObject()->SetActive(shown);
}

engine::RectTransform* ListContent(UI_BattlePassReward* tab) {
    return tab && tab->rewardList_srollRect ? tab->rewardList_srollRect->content() : nullptr;
}

}  // namespace

UI_Shopping_BattlePass* UI_Shopping_BattlePass::Find() {
    UI_Shopping* shop = UIMgr::Instance()->FindUI<UI_Shopping>();
    return shop ? shop->shoppingBattlePassPage.get() : nullptr;
}

void UI_Shopping_BattlePass::Awake() {
    UIBase::Awake();
    ReplaceClick(btnTips.get(), [] { UIMgr::Instance()->TryAsyncOpenUI<UI_BattlePassInfo>("", true); });
    engine::Ref<UI_Shopping_BattlePass> self(this);
    ReplaceClick(missionPage_btn.get(), [self] {
        if (self) self->OnMissionPageBtn();
    });
    ReplaceClick(rewardPage_btn.get(), [self] {
        if (self) self->OnRewardPageBtn();
    });
}

void UI_Shopping_BattlePass::OnEnable() {
    Init();
}

void UI_Shopping_BattlePass::Update() {
    // The flags are static on the manager, so a claim made anywhere shows up here on the next
    // frame without an event.
    ShowChild(missionPage_btn.get(), "RDS_img", BattlePassMgr::haveCanClaimMissionReward);
    ShowChild(rewardPage_btn.get(), "RDS_img", BattlePassMgr::haveCanClaimLevelReward);
}

void UI_Shopping_BattlePass::Init(std::function<void()> first) {
    StartCoroutine(InitRoutine(std::move(first)));
}

// The optional step runs before the request goes out. Everything after the wait belongs to this
// coroutine and is dropped if it is stopped, while the server callbacks belong to the manager and
// guard their own use of the page.
engine::Routine UI_Shopping_BattlePass::InitRoutine(std::function<void()> first) {
    if (first) first();
    BattlePassMgr* mgr = BattlePassMgr::Instance();
    engine::Ref<UI_Shopping_BattlePass> self(this);
    mgr->ReadInfo_v1([self](bool ok) {
        // A failed read skips all the follow-up loads; the coroutine below keeps waiting for
        // InitSuccess by itself.
        if (!ok) return;
        BattlePassMgr* live = BattlePassMgr::Instance();
        live->ReadRewardConfig_v1();
        live->ReadUpgradeCond_v1();
        // The price may come after the rows were built: each row shows its cost again.
        live->GetDiamond2BP([self] {
            if (!self || !self->rewardPage) return;
            for (const engine::Ref<Item_BattlePassReward>& row : self->rewardPage->tempList)
                if (row) row->Refresh(row->curLevel);
        });
        // Nothing else loads the period's missions; the record's period is the server's now.
        live->ParseMissionCSV();
    });
    // The bar and the rows read the manager's record and tables, so drawing waits until the
    // manager says they are ready.
    co_yield engine::WaitUntil([] { return BattlePassMgr::Instance()->InitSuccess(); });
    Refresh();
    OnRewardPageBtn();
}

void UI_Shopping_BattlePass::ReInit() {
    // The scroll offset is taken before the reload, because Refresh rebuilds the list and then
    // puts this offset back.
    if (engine::RectTransform* content = ListContent(rewardPage.get()))
        initRewardPos = content->anchoredPosition3D();
    // Ends a loading sequence that may still be waiting, which would otherwise refresh the page
    // and select the reward tab a second time.
    StopAllCoroutines();
    Init();
}

void UI_Shopping_BattlePass::Refresh() {
    RefreshProgress();
    if (rewardPage) rewardPage->Refresh();
    // Runs after the rows are refreshed so that the rebuild cannot undo it. Only the vertical
    // offset is restored, x and z become 0. The offset is zero until the first ReInit and is then
    // reused by later loads until the next ReInit replaces it.
    if (engine::RectTransform* content = ListContent(rewardPage.get()))
        content->anchoredPosition3D({0, initRewardPos.y, 0});
}

void UI_Shopping_BattlePass::RefreshProgress() {
    std::shared_ptr<BattlePassData> record = BattlePassMgr::battlePassData();
    const int level = record ? record->level : 0;
    const int point = record ? record->point : 0;
    // A need of -1 means there is no further level: the next-level box is hidden, the points stand
    // alone and the bar is full. Otherwise 50 points with a need of 200 read "50/200" and fill the
    // bar to 0.25. Without a record, level and points count as 0.
    const int need = BattlePassHelper::GetNeedPoint(level);
    engine::GameObject* bar = progress_go.get();
    if (!bar) return;
    if (engine::Text* t = TextAt(bar, "CurLevel_img/CurLevel_txt")) t->text(std::to_string(level));
    if (engine::Text* t = TextAt(bar, "NextLevel_img/NextLevel_txt")) t->text(std::to_string(level + 1));
    if (engine::Transform* box = bar->transform()->Find("NextLevel_img"))
        box->gameObject()->SetActive(need != -1);
    if (engine::Text* t = TextAt(bar, "Point_txt"))
        t->text(need == -1 ? std::to_string(point) : engine::NetFormat::Format("{0}/{1}", point, need));
    if (engine::Transform* fill = bar->transform()->Find("Progress_bg/Progress_filled"))
        if (auto* image = fill->gameObject()->GetComponent<engine::Image>())
            image->fillAmount(need == -1 ? 1.0f : static_cast<float>(static_cast<double>(point) / need));
}

void UI_Shopping_BattlePass::OnMissionPageBtn() {
    OnBtnDown(missionPage_btn.get(), missonPage ? missonPage->gameObject() : nullptr);
}

void UI_Shopping_BattlePass::OnRewardPageBtn() {
    OnBtnDown(rewardPage_btn.get(), rewardPage ? rewardPage->gameObject() : nullptr);
}

// Passing a null page or button is allowed; that part is skipped and null is remembered, so the
// next call has nothing of it to undo.
void UI_Shopping_BattlePass::OnBtnDown(engine::Button* button, engine::GameObject* page) {
    // The old selection is undone before the new one is applied. When the same tab is selected
    // again, as after a reload, the opposite order would leave its page hidden and its button in
    // the idle colour.
    if (preSelectBtn) {
        // The + 1 steps over the '#', so the parser receives "F6EECE"; if it cannot read that, the
        // label turns white.
        if (engine::Text* label = TextAt(preSelectBtn->gameObject(), "txt"))
            label->color(engine::Color::FromHex(kIdleColour + 1).value_or(engine::Color::white()));
        preSelectBtn->interactable(true);
        if (preSelectPage) preSelectPage->SetActive(false);
    }
    if (button) {
        if (engine::Text* label = TextAt(button->gameObject(), "txt"))
            label->color(engine::Color::FromHex(kSelectedColour + 1).value_or(engine::Color::black()));
        // The selected tab's button stays disabled until another tab is chosen, so a click cannot
        // select it twice.
        button->interactable(false);
    }
    if (page) page->SetActive(true);
    preSelectBtn = button;
    preSelectPage = page;
}

void UI_Shopping_BattlePass::Reset() {
    if (rewardPage) rewardPage->ClearRows();
    if (missonPage) missonPage->ResetAll();
}

void UI_Shopping_BattlePass::OldPassRewards(const BattlePassInfoBody& info,
                                            const BattlePassMgr::RewardTable& table,
                                            std::vector<RewardConfig>& freeList,
                                            std::vector<RewardConfig>& goldList) {
    // The claim maps are keyed by the level as decimal text, and a level with no entry counts as
    // unclaimed.
    auto unclaimed = [](const engine::OrderedMap<std::string, bool>& map, int level) {
        auto it = map.find(std::to_string(level));
        return it == map.end() || !it->second;
    };
    const int levels = static_cast<int>(table.size());
    // Levels are expected to run from 1 without gaps, since the table's size is the upper bound.
    // Each track is judged alone: if level 3 has "3" set to true in the free map and no entry in
    // the gold map, only its gold reward is added. Results are appended, so the caller passes
    // empty lists.
    for (int level = 1; level <= levels; ++level) {
        auto row = table.find(level);
        if (row == table.end()) continue;
        auto freeCell = row->second.find(static_cast<int>(BattlePassType::Free));
        if (freeCell != row->second.end() && unclaimed(info.freeLevelRewardMap, level))
            freeList.push_back(freeCell->second);
        auto goldCell = row->second.find(static_cast<int>(BattlePassType::Gold));
        if (goldCell != row->second.end() && unclaimed(info.goldLevelRewardMap, level))
            goldList.push_back(goldCell->second);
    }
}

void UI_Shopping_BattlePass::InitForOldBP() {
    std::shared_ptr<BattlePassData> record = BattlePassMgr::battlePassData();
    if (!record || record->enterNewBP) return;
    // On the shop screen: the page's own loading sequence may be stopped meanwhile.
    UI_Shopping* shop = UIMgr::Instance()->FindUI<UI_Shopping>();
    // The page itself runs the coroutine only when no shop screen is found.
    engine::MonoBehaviour* host = shop ? static_cast<engine::MonoBehaviour*>(shop) : this;
    host->StartCoroutine(OldBPRoutine());
}

engine::Routine UI_Shopping_BattlePass::OldBPRoutine() {
    // The results live in shared pointers because the callbacks may still fire after this
    // coroutine has been stopped and its locals are gone.
    auto info = std::make_shared<std::optional<BattlePassInfoBody>>();
    auto table = std::make_shared<std::optional<BattlePassMgr::RewardTable>>();
    auto heard = std::make_shared<bool>(false);
    // The second read starts even when the first brought nothing, and only its callback sets
    // heard, so one flag covers both answers and the wait below does not hang on an empty info.
    BattlePassMgr::Instance()->ReadInfo([info, table, heard](const std::optional<BattlePassInfoBody>& body) {
        *info = body;
        BattlePassMgr::Instance()->ReadRewardConfig(
            [table, heard](const std::optional<BattlePassMgr::RewardTable>& rows) {
                *table = rows;
                *heard = true;
            });
    });
    // A failed read ends here; the next selection of the tab asks again.
    while (!*heard) co_yield nullptr;
    // The record is fetched after the wait, not before it, since it may have been replaced or
    // already settled while the answers were on their way.
    std::shared_ptr<BattlePassData> record = BattlePassMgr::battlePassData();
    if (!info->has_value() || !table->has_value() || !record || record->enterNewBP) co_return;
    std::vector<RewardConfig> freeList, goldList;
    // A pass that was not gold leaves both lists empty, so it is marked as settled at once and no
    // panel opens.
    if ((*info)->gold) OldPassRewards(**info, **table, freeList, goldList);
    if (freeList.empty() && goldList.empty()) {
        record->enterNewBP = true;
        BattlePassMgr::Save();
        co_return;
    }
    // The panel's claim settles the record before it grants (UI_BattlePassRewardPanel).
    UIMgr::Instance()->TryAsyncOpenUI<UI_BattlePassRewardPanel>(
        "", true, [freeList, goldList](UI_BattlePassRewardPanel* panel) {
            if (!panel) return;
            // The flag is set only in the callback handed to the panel. Until that runs the record
            // stays unsettled, and a later InitForOldBP offers the same rewards again. The lists
            // are captured by value because the coroutine may end before the panel opens.
            panel->SetUp(freeList, goldList, [] {
                if (std::shared_ptr<BattlePassData> live = BattlePassMgr::battlePassData()) {
                    live->enterNewBP = true;
                    BattlePassMgr::Save();
                }
            });
        });
}
