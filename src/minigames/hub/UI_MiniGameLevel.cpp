/*
 * Shows one page of the running game's levels and starts the level that is pressed. The game is
 * not stored here: the small getters ask the hub for CurRunMiniGameCfgId and its data on each
 * call, so a refresh shows the present counts and progress. Awake collects the parts and wires the
 * buttons, OnView draws, and the arrow buttons change _currPage and draw again. A level press sets
 * SelectLevel, spends a play and then announces the start on the event bus.
 */
#include "minigames/hub/UI_MiniGameLevel.h"

#include <string>

#include "core/CustomFennickUtil.h"
#include "core/EventManager.h"
#include "core/LogMgr.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "minigames/hub/MiniGameManager.h"

namespace {

// Locked levels are greyed.
constexpr engine::Color kLevelLockedTint{150.0f / 255, 150.0f / 255, 150.0f / 255, 1};

// Accepts a null root and answers null when the child or the component is missing, so callers test
// the result instead of the path.
template <class T>
T* LevelPart(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

void ShowLevelMark(engine::GameObject* row, const char* name, bool visible) {
    if (engine::Transform* t = row->transform()->Find(name)) t->gameObject()->SetActive(visible);
}

}  // namespace

int UI_MiniGameLevel::_curCfgId() const {
    return MiniGameManager::Instance()->CurRunMiniGameCfgId;
}

MiniGameData* UI_MiniGameLevel::_miniGameData() const {
    return MiniGameManager::Instance()->GetMiniGameDataByCfgId(_curCfgId());
}

// Without data for the running game the level counts as 1, while RefreshUI takes 0 as the maximum
// and so hides the rows.
int UI_MiniGameLevel::_currLevel() const {
    MiniGameData* data = _miniGameData();
    return data ? data->MiniGameNetData.CurrentLevel : 1;
}

// Rounds up: with 12 a page, 24 levels give 35 / 12 = 2 pages and 25 give 36 / 12 = 3. A game
// without levels still has one page, which keeps the page label and the wrap-around at 1.
// _pageSize must not be 0.
int UI_MiniGameLevel::MaxPage() const {
    MiniGameData* data = _miniGameData();
    const int maxLevel = data ? data->Cfg.MaxLevel : 0;
    if (maxLevel < 1) return 1;
    return (maxLevel + _pageSize - 1) / _pageSize;
}

void UI_MiniGameLevel::Awake() {
    engine::Transform* root = transform();
    if (engine::Transform* scroll = root->Find("Scroll")) {
        _sv = scroll->gameObject()->GetComponent<engine::ScrollRect>();
        if (_sv && _sv->content() && _sv->content()->childCount() > 0)
            _itemPrefab = _sv->content()->GetChild(0)->gameObject();
    }
    _teCount = LevelPart<engine::Text>(root, "LeftPlayTime/TeCount");
    _tePage = LevelPart<engine::Text>(root, "Page/TePage");
    _btnLeft = LevelPart<engine::Button>(root, "Page/BtnLeft");
    _btnRight = LevelPart<engine::Button>(root, "Page/BtnRight");
    engine::Ref<UI_MiniGameLevel> self(this);
    if (_btnLeft)
        _btnLeft->onClick().AddListener([self] {
            if (self) self->OnBtnLeftClick();
        });
    if (_btnRight)
        _btnRight->onClick().AddListener([self] {
            if (self) self->OnBtnRightClick();
        });
    if (auto* close = LevelPart<engine::Button>(root, "BtnClose"))
        close->onClick().AddListener([] { MiniGameManager::Instance()->BackToMain(); });
}

void UI_MiniGameLevel::OnView() {
    UIBase::OnView();
    RefreshUI();
}

void UI_MiniGameLevel::RefreshUI() {
    MiniGameData* data = _miniGameData();
    if (!_sv || !_sv->content() || !_itemPrefab) return;
    const int maxLevel = data ? data->Cfg.MaxLevel : 0;
    const int current = _currLevel();
    engine::Ref<UI_MiniGameLevel> self(this);
    for (int k = 0; k < _pageSize; ++k) {
        // Pages count from 1 and so do levels: on page 2, row 0 is 0 + 12 * 1 + 1 = 13.
        const int level = k + _pageSize * (_currPage - 1) + 1;
        engine::GameObject* row =
            Fennick::CustomFennickUtil::GetChildByIndex(_sv->content(), k, _itemPrefab.get());
        if (!row) continue;
        // On the last page the rows past the end are hidden. With 30 levels, page 3 covers 25 to
        // 36 and shows 25 to 30.
        row->SetActive(level <= maxLevel);
        row->name(std::to_string(level));
        auto* title = LevelPart<engine::Text>(row->transform(), "TeName");
        if (title) title->text(level < 10 ? engine::NetFormat::Format("0{0}", level) : std::to_string(level));
        // The three tests exclude each other, so a row shows one mark at most. Once current is
        // above maxLevel, the visible rows are all finished.
        ShowLevelMark(row, "ImgFinish", level < current);
        ShowLevelMark(row, "ImgCurrent", level == current);
        ShowLevelMark(row, "ImgLock", level > current);
        const engine::Color tint = level > current ? kLevelLockedTint : engine::Color::white();
        if (title) title->color(tint);
        auto* button = LevelPart<engine::Button>(row->transform(), "BtnStart");
        if (!button) continue;
        if (auto* image = button->gameObject()->GetComponent<engine::Image>()) image->color(tint);
        // Cleared levels stay playable along with the current one; just the locked ones refuse a
        // press.
        button->interactable(level <= current);
        // The same row stands for another level after a page change, so the listener with the old
        // level has to go first.
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([self, level] {
            if (self) self->OnItemBtnStartClick(level);
        });
    }
    if (_teCount && data)
        _teCount->text(engine::NetFormat::Format("{0}/{1}", data->RemainCount(), data->Cfg.MaxCount));
    if (_tePage) _tePage->text(engine::NetFormat::Format("{0}/{1}", _currPage, MaxPage()));
}

void UI_MiniGameLevel::OnBtnLeftClick() {
    // Paging wraps around: left from page 1 leads to the last page, and with a single page it
    // stays on 1.
    _currPage = _currPage <= 1 ? MaxPage() : _currPage - 1;
    RefreshUI();
}

void UI_MiniGameLevel::OnBtnRightClick() {
    _currPage = _currPage >= MaxPage() ? 1 : _currPage + 1;
    RefreshUI();
}

void UI_MiniGameLevel::OnItemBtnStartClick(int level) {
    MiniGameManager* hub = MiniGameManager::Instance();
    // The level is set before the event goes out, so that a listener can read it at once.
    // EDGame::WinGame later compares it with the reached level.
    hub->SelectLevel = level;
    // The play is taken here, and the start is announced just when that succeeds; otherwise the
    // screen stays and a warning is logged.
    if (hub->ChangeCount(_curCfgId(), -1)) {
        Fennick::EventManager::Instance()->DispatchEvent(MiniGameManager::kStartOverEvent);
        return;
    }
    Fennick::LogMgr::LogWaring(MiniGameManager::kNoPlaysWarning, _curCfgId());
}
