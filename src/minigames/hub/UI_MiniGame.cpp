/*
 * Fills the menu from the hub's MiniGameList and passes the chosen game back to the hub. Awake
 * finds the scroll content and takes its first child as the row template; OnView then calls
 * RefreshUI, which rewrites the rows from the list. A start button carries just the game's id, and
 * OnItemBtnStartClick looks the game up again before it calls StartMiniGame.
 */
#include "minigames/hub/UI_MiniGame.h"

#include <string>

#include "core/CustomFennickUtil.h"
#include "core/LogMgr.h"
#include "data/LocalizationHelper.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "minigames/hub/MiniGameManager.h"
#include "ui/UIMgr.h"

namespace {

// A row without that child, or a child without a Text, is left as it is, so a template may omit a
// field.
void SetMenuRowText(engine::GameObject* row, const char* path, const std::string& value) {
    engine::Transform* t = row->transform()->Find(path);
    if (auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr) text->text(value);
}

}  // namespace

void UI_MiniGame::Awake() {
    if (engine::Transform* scroll = transform()->Find("Scroll")) {
        _sv = scroll->gameObject()->GetComponent<engine::ScrollRect>();
        if (_sv && _sv->content() && _sv->content()->childCount() > 0)
            _itemPrefab = _sv->content()->GetChild(0)->gameObject();
    }
    // The listener holds a Ref instead of a bare this, and tests it before use, because the
    // button's callback may run when the screen is gone.
    engine::Ref<UI_MiniGame> self(this);
    if (engine::Transform* close = transform()->Find("BtnClose"))
        if (auto* button = close->gameObject()->GetComponent<engine::Button>())
            button->onClick().AddListener([self] {
                if (self) UIMgr::Instance()->DisposeUI(self.get());
            });
}

void UI_MiniGame::OnView() {
    UIBase::OnView();
    RefreshUI();
}

void UI_MiniGame::RefreshUI() {
    if (!_sv || !_sv->content() || !_itemPrefab) return;
    std::vector<MiniGameData>& games = MiniGameManager::Instance()->MiniGameList;
    engine::Ref<UI_MiniGame> self(this);
    for (int k = 0; k < static_cast<int>(games.size()); ++k) {
        MiniGameData& data = games[k];
        // This writes into the hub's own entry, as games is a reference to its list and not a
        // copy.
        data.Index = k;
        engine::GameObject* row =
            Fennick::CustomFennickUtil::GetChildByIndex(_sv->content(), k, _itemPrefab.get());
        if (!row) continue;
        row->name(std::to_string(data.Cfg.Id));
        row->SetActive(true);
        SetMenuRowText(row, "TeName", LocalizationHelper::GetWord(data.Cfg.Name));
        SetMenuRowText(row, "TeDesc", LocalizationHelper::GetWord(data.Cfg.Desc));
        SetMenuRowText(row, "TeCount",
                       engine::NetFormat::Format("{0}/{1}", data.RemainCount(), data.Cfg.MaxCount));
        engine::Transform* start = row->transform()->Find("BtnStart");
        auto* button = start ? start->gameObject()->GetComponent<engine::Button>() : nullptr;
        if (!button) continue;
        // The id is copied for the listener; a reference to data would dangle once the hub
        // rebuilds its list.
        const int cfgId = data.Cfg.Id;
        // Rows are reused by later refreshes. Without this, a second refresh would leave two
        // listeners and one press would start the game twice.
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([self, cfgId] {
            if (self) self->OnItemBtnStartClick(cfgId);
        });
    }
    // Rows left from a longer list (or the bare template) show no game.
    engine::Transform* content = _sv->content();
    for (int k = static_cast<int>(games.size()); k < content->childCount(); ++k)
        content->GetChild(k)->gameObject()->SetActive(false);
}

void UI_MiniGame::OnItemBtnStartClick(int cfgId) {
    MiniGameData* data = MiniGameManager::Instance()->GetMiniGameDataByCfgId(cfgId);
    if (data && data->RemainCount() > 0) {
        MiniGameManager::Instance()->StartMiniGame(cfgId);
        return;
    }
    Fennick::LogMgr::LogWaring(MiniGameManager::kNoPlaysWarning, cfgId);
}
