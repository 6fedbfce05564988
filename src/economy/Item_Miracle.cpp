/*
 * Draws a miracle card in one of three states, owned, ready to activate or locked, and runs the
 * reroll of its skill lines. SetMiracle redraws the whole card from the player's lists and the
 * saved entity; activation and a paid reroll both come back through it. OpenBaptism and
 * CloseBaptism handle the expanding panel, with the owner screen remembering the one card that is
 * open. Lock toggles write to the saved lines and change the diamond price, which OnBaptism checks
 * before it rolls and pays. MiracleSkills and the entity's SKills share their indexes, so views
 * must be added in the order of the saved lines.
 */
#include "economy/Item_Miracle.h"

#include <algorithm>
#include <string>

#include "core/LogMgr.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/MiracleUpgradeConfig.h"
#include "economy/EquipmentManager.h"
#include "economy/GameManager.h"
#include "economy/Item_MiracleSkill.h"
#include "economy/PlotManager.h"
#include "economy/UI_Miracle.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Resources.h"
#include "engine/ui/Sprite.h"
#include "ui/SoundMgr.h"
#include "ui/TipManager.h"
#include "ui/UI_Message.h"

namespace {

// A price of 50 with 30 in hand comes out red; with exactly 50 it stays plain.
std::string ItemMiracleCost(int cost, int have) {
    const std::string text = std::to_string(cost);
    return have < cost ? "<color=red>" + text + "</color>" : text;
}

::PlayerData* ItemMiraclePlayer() {
    GameManager* root = GameManager::Instance();
    return root ? root->PlayerData.get() : nullptr;
}

}  // namespace

// The relic price is read once here, while the diamond price is worked out again whenever a lock
// changes.
void Item_Miracle::Awake() {
    if (std::shared_ptr<::Config> config = ConfigManager::GetConfig()) baptismRelic = config->washCost;
    if (skillTemplate) skillTemplate->SetActive(false);
}

// Looked up at each use instead of being kept, so a card does not hold a pointer into the save
// between calls. Callers must expect null.
MiracleEntity* Item_Miracle::Entity() const {
    GameManager* root = GameManager::Instance();
    if (!root || !root->MiracleSaveData) return nullptr;
    return root->MiracleSaveData->GetMiracleEntity(miracleId);
}

// baseSkill is a fixed part of the card that also sits in MiracleSkills, so it is left alive; the
// other views are copies made by AddSkillView and would pile up on each redraw.
void Item_Miracle::ClearSkillViews() {
    for (engine::Ref<Item_MiracleSkill>& view : MiracleSkills)
        if (view && view != baseSkill) engine::Object::Destroy(view->gameObject());
    for (engine::Ref<Item_MiracleSkill>& view : LockedMiracleSkills)
        if (view) engine::Object::Destroy(view->gameObject());
    MiracleSkills.clear();
    LockedMiracleSkills.clear();
}

Item_MiracleSkill* Item_Miracle::AddSkillView() {
    if (!skillTemplate || !skillContent) return nullptr;
    engine::GameObject* row = engine::Instantiate(skillTemplate.get(), skillContent.get());
    // The template is kept inactive, so its copy has to be switched on.
    row->SetActive(true);
    return row->GetComponent<Item_MiracleSkill>();
}

void Item_Miracle::Relayout() {
    if (owner) owner->ResetContentSizeFitter();
}

// Can be called again at any time for the same or another id. An id in equipmentDic counts as
// owned even if it is in unlockEquipDic too, since that list is tested first. A missing config is
// logged and the drawing goes on, with each later use of info guarded.
void Item_Miracle::SetMiracle(int id) {
    miracleId = id;
    ClearSkillViews();
    info = EquipmentManager::Instance()->GetMiracle(id);
    if (!info) Fennick::LogMgr::LogError(engine::NetFormat::Format("未找到{0} 对应配置", id));
    ::PlayerData* player = ItemMiraclePlayer();
    auto listed = [](const std::vector<int>& ids, int wanted) {
        return std::find(ids.begin(), ids.end(), wanted) != ids.end();
    };
    const std::string name = info ? LocalizationHelper::GetWord(info->Name) : std::string();
    auto setIcon = [this](const std::string& path) {
        if (imgIcon) imgIcon->sprite(engine::Resources::Load<engine::Sprite>(path));
    };
    if (player && listed(player->equipmentDic, id)) {
        // Has to run before the entity is read, so that whatever a gain of 0 settles in the save
        // shows in this same drawing.
        EquipmentManager::Instance()->GainMiracleExp(id, 0, "");
        if (baptismPanel) baptismPanel->SetActive(false);
        if (btnActive) btnActive->gameObject()->SetActive(false);
        if (btnExpand) btnExpand->gameObject()->SetActive(true);
        MiracleEntity* entity = Entity();
        if (!entity) Fennick::LogMgr::LogError(engine::NetFormat::Format("未找到{0} 对应存档数据", id));
        // One line still marked new is enough for the red dot; OpenBaptism clears the marks.
        bool fresh = false;
        if (entity)
            for (const MiracleSKill& line : entity->SKills) fresh = fresh || line.isN == 1;
        if (redPoint) redPoint->SetActive(fresh);
        const int level = entity ? entity->level : 1;
        if (tvName) tvName->text(name + engine::NetFormat::Format("(Lv.{0})", level));
        if (info) setIcon(info->icon);
        if (btnExpand) {
            engine::Ref<Item_Miracle> self(this);
            btnExpand->onClick().RemoveAllListeners();
            btnExpand->onClick().AddListener([self] {
                if (!self) return;
                if (self->isExpand)
                    self->CloseBaptism();
                else
                    self->OpenBaptism();
            });
        }
        // The number of skills doubles as the top level. With skillCount 5, level 3 shows progress
        // from Lv.3 to Lv.4, and level 5 hides the bar.
        const int skillCount = info ? info->skillCount : 0;
        if (progress) progress->SetActive(level < skillCount);
        if (level < skillCount) {
            auto upgrade = EquipmentManager::Instance()->GetMiracleUpgradeConfig();
            const int need = upgrade ? upgrade->Get_exp(level) : 0;
            const int exp = GameManager::Instance()->MiracleSaveData->GetMiracleExp(id);
            // The cast keeps the division from truncating to 0: 30 of 120 fills a quarter. A need
            // of 0 would divide by zero, so the bar is shown full instead.
            if (progressFill) progressFill->fillAmount(need > 0 ? static_cast<float>(exp) / need : 1.f);
            if (tvProgress) tvProgress->text(engine::NetFormat::Format("{0}/{1}", exp, need));
            if (tvCurLevel) tvCurLevel->text(engine::NetFormat::Format("Lv.{0}", level));
            if (tvNextLevel) tvNextLevel->text(engine::NetFormat::Format("Lv.{0}", level + 1));
        }
        engine::Ref<Item_Miracle> self(this);
        // Makes one toggle callback per line, each carrying the line's index in the saved list.
        auto handler = [self](size_t i) {
            return [self, i](bool on) {
                if (self) self->OnToggleValueChanged(i, on);
            };
        };
        // The first saved line goes into the fixed baseSkill view; the loop below starts at 1 and
        // makes a copy for each further one.
        if (entity && !entity->SKills.empty() && baseSkill) {
            baseSkill->SetSkill(entity->SKills[0], handler(0));
            MiracleSkills.push_back(baseSkill);
        }
        if (entity)
            for (size_t i = 1; i < static_cast<size_t>(skillCount) && i < entity->SKills.size(); ++i)
                if (Item_MiracleSkill* view = AddSkillView()) {
                    view->SetSkill(entity->SKills[i], handler(i));
                    MiracleSkills.emplace_back(view);
                }
        if (btnBaptism) {
            btnBaptism->onClick().RemoveAllListeners();
            btnBaptism->onClick().AddListener([self] {
                if (self) self->OnBaptism();
            });
        }
        // The steps above closed the panel and destroyed the locked rows, so a card that was open,
        // as after a reroll, is opened again here. isExpand still holds the state from before the
        // redraw.
        if (isExpand) OpenBaptism();
        return;
    }
    if (baptismPanel) baptismPanel->SetActive(false);
    if (btnExpand) btnExpand->gameObject()->SetActive(false);
    if (progress) progress->SetActive(false);
    // Unlocked but not yet activated: there are no saved lines to draw, so the base skill comes
    // from the config.
    if (player && listed(player->unlockEquipDic, id)) {
        if (redPoint) redPoint->SetActive(true);
        if (btnActive) {
            btnActive->gameObject()->SetActive(true);
            engine::Ref<Item_Miracle> self(this);
            btnActive->onClick().RemoveAllListeners();
            btnActive->onClick().AddListener([self] {
                if (self) self->ActiveMiracle();
            });
        }
        if (tvName) tvName->text(name);
        if (info) setIcon(info->icon);
        if (baseSkill && info)
            baseSkill->SetBaseSkill(static_cast<int>(info->baseSkill.type), info->baseSkill.fixCoe);
        return;
    }
    if (redPoint) redPoint->SetActive(false);
    if (btnActive) btnActive->gameObject()->SetActive(false);
    if (tvName) tvName->text(LocalizationHelper::GetWord("未解锁"));
    setIcon(kLockedIcon);
    if (baseSkill) baseSkill->SetLockText();
}

// The miracle is not gained here but in the plot's callback, through ShowEquipGet.
void Item_Miracle::ActiveMiracle() {
    if (redPoint) redPoint->SetActive(false);
    engine::Ref<Item_Miracle> self(this);
    PlotManager::Instance()->ShowPlot(std::to_string(miracleId), false, [self] {
        if (self) self->ShowEquipGet();
    });
}

void Item_Miracle::ShowEquipGet() {
    SoundMgr::PlaySound(kActivateSound);
    // The gain must come before SetMiracle, which reads the player's lists to choose the state it
    // draws.
    if (GameManager* root = GameManager::Instance()) root->gainEquipment(miracleId);
    SetMiracle(miracleId);
    Relayout();
}

// Also called by SetMiracle on a card already open, so it must stand repetition: old locked rows
// are destroyed before new ones are made, and the toggles are set again from the save.
void Item_Miracle::OpenBaptism() {
    RefreshBaptismButton();
    if (redPoint) redPoint->SetActive(false);
    isExpand = true;
    if (btnExpand) btnExpand->transform()->localEulerAngles({0, 0, 180});
    if (baptismPanel) baptismPanel->SetActive(true);
    MiracleEntity* entity = Entity();
    // Opening the panel counts as having seen the new lines, so the next redraw leaves the red dot
    // off.
    if (entity)
        for (MiracleSKill& line : entity->SKills) line.isN = 0;
    for (engine::Ref<Item_MiracleSkill>& view : LockedMiracleSkills)
        if (view) engine::Object::Destroy(view->gameObject());
    LockedMiracleSkills.clear();
    const size_t lines = entity ? entity->SKills.size() : 0;
    const size_t skillCount = info ? static_cast<size_t>(info->skillCount) : 0;
    // Adds a placeholder for each line still to come. With 2 saved lines and skillCount 5, i runs
    // 2, 3, 4 and the rows are labelled 3, 4, 5. The minimum of 1 leaves the first place to
    // baseSkill, even when no line is saved.
    for (size_t i = std::max<size_t>(lines, 1); i < skillCount; ++i)
        if (Item_MiracleSkill* view = AddSkillView()) {
            view->SetLockedStr(static_cast<int>(i) + 1);
            LockedMiracleSkills.emplace_back(view);
        }
    for (size_t i = 0; i < MiracleSkills.size(); ++i)
        if (MiracleSkills[i])
            MiracleSkills[i]->EnableToggle(entity && i < lines && entity->SKills[i].lockd == 1);
    // Keeps one card open per screen. The earlier card closes first and clears the owner's
    // reference itself, and only then does this card enter its own; in the other order the earlier
    // card would no longer find itself recorded there.
    if (owner) {
        if (owner->lastExpandMiracle && owner->lastExpandMiracle.get() != this)
            owner->lastExpandMiracle->CloseBaptism();
        owner->lastExpandMiracle = engine::Ref<Item_Miracle>(this);
    }
    Relayout();
}

void Item_Miracle::CloseBaptism() {
    // Clears the reference only if it is this card, so closing one card does not forget another
    // that is open.
    if (owner && owner->lastExpandMiracle.get() == this) owner->lastExpandMiracle = nullptr;
    isExpand = false;
    if (btnExpand) btnExpand->transform()->localEulerAngles({0, 0, 0});
    if (baptismPanel) baptismPanel->SetActive(false);
    for (engine::Ref<Item_MiracleSkill>& view : MiracleSkills)
        if (view) view->DisableToggle();
    for (engine::Ref<Item_MiracleSkill>& view : LockedMiracleSkills)
        if (view) engine::Object::Destroy(view->gameObject());
    LockedMiracleSkills.clear();
    Relayout();
}

void Item_Miracle::OnToggleValueChanged(size_t index, bool on) {
    MiracleEntity* entity = Entity();
    // The index was fixed when the view was made, so it is checked against the lines as they are
    // now.
    if (!entity || index >= entity->SKills.size()) return;
    entity->SKills[index].lockd = on ? 1 : 0;
    GameManager::Instance()->MiracleSaveData->SetDirty();
    // The diamond price depends on how many lines are locked, so each toggle has to recompute it.
    RefreshBaptismButton();
}

void Item_Miracle::RefreshBaptismButton() {
    MiracleEntity* entity = Entity();
    int locked = 0;
    size_t lines = 0;
    if (entity) {
        lines = entity->SKills.size();
        for (const MiracleSKill& line : entity->SKills) locked += line.lockd == 1 ? 1 : 0;
    }
    // With every line locked there is nothing to reroll, so the prices are hidden and the button
    // is off. A card without saved lines ends here too, as 0 equals 0.
    if (static_cast<size_t>(locked) == lines) {
        if (relicCost) relicCost->SetActive(false);
        if (diamondCostGroup) diamondCostGroup->SetActive(false);
        if (tvBaptism) tvBaptism->text(LocalizationHelper::GetWord("已全部锁定"));
        if (btnBaptism) btnBaptism->interactable(false);
        return;
    }
    if (btnBaptism) btnBaptism->interactable(true);
    if (tvBaptism) tvBaptism->text(LocalizationHelper::GetWord("刷新"));
    if (relicCost) relicCost->SetActive(true);
    auto upgrade = EquipmentManager::Instance()->GetMiracleUpgradeConfig();
    // The price is looked up by the number of locked lines: one lock among four lines asks for
    // Get_lockNeed(1). A result of 0 hides the diamond part.
    diamondCost = upgrade ? upgrade->Get_lockNeed(locked) : 0;
    if (diamondCostGroup) diamondCostGroup->SetActive(diamondCost > 0);
}

// Rewritten each frame while the panel is open, so a price turns red or plain as soon as the
// balance changes, with no event needed.
void Item_Miracle::Update() {
    if (!isExpand) return;
    ::PlayerData* player = ItemMiraclePlayer();
    if (!player) return;
    if (tvRelicCost) tvRelicCost->text(ItemMiracleCost(baptismRelic, player->alogyRelic));
    if (diamondCost > 0 && tvDiamondCost) tvDiamondCost->text(ItemMiracleCost(diamondCost, player->diamond));
}

// Both balances are checked before the warning, so the player is not asked to confirm a reroll
// they cannot pay for.
void Item_Miracle::OnBaptism() {
    ::PlayerData* player = ItemMiraclePlayer();
    MiracleEntity* entity = Entity();
    if (!player || !entity) return;
    if (player->alogyRelic < baptismRelic) {
        TipManager::ShowNotification(LocalizationHelper::GetWord("文物不足"), 2.5f);
        return;
    }
    if (player->diamond < diamondCost) {
        TipManager::ShowNotification(LocalizationHelper::GetWord("钻石不足"), 2.5f);
        return;
    }
    bool warn = false;
    // An unlocked line of rarity 4 asks for confirmation; the same line locked, or an unlocked one
    // of rarity 3, does not.
    for (const MiracleSKill& line : entity->SKills) warn = warn || (line.lockd != 1 && line.skillRarity > 3);
    engine::Ref<Item_Miracle> self(this);
    // Shared by the direct path and the dialog. The dialog keeps its own copy, because its answer
    // can come after this method has returned.
    auto go = [self] {
        if (!self) return;
        // Rolled before paying: a refused roll costs nothing.
        std::optional<MiracleBaptism> rolled = EquipmentManager::Instance()->RollBaptism(self->miracleId);
        if (rolled) self->Pay(*rolled);
    };
    if (!warn) {
        go();
        return;
    }
    // Declining ends the matter: at that point nothing has been rolled or paid.
    UI_Message::Show(
        LocalizationHelper::GetWord("高级词条锁定提示"),
        [go](bool confirmed) {
            if (confirmed) go();
        },
        true, LocalizationHelper::GetWord("刷新"), true);
}

void Item_Miracle::Pay(const MiracleBaptism& rolled) {
    const std::string reason = (info ? LocalizationHelper::GetWord(info->Name) : std::string()) + "洗炼";
    engine::Ref<Item_Miracle> self(this);
    // The journal applies the paid roll, whether or not the card is still there; the card redraws.
    EquipmentManager::Instance()->PayBaptism(rolled, baptismRelic, diamondCost, reason, [self](bool applied) {
        if (applied && self) self->Redraw();
    });
}

// isExpand is left as it was, so a card rerolled with its panel open shows the new lines with the
// panel still open.
void Item_Miracle::Redraw() {
    SetMiracle(miracleId);
    Relayout();
}
