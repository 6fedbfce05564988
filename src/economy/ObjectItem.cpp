/*
 * Draws one industry row from the player's data and turns presses of its single button into
 * progress. The centre is initView: it reads unlock state, level and coins, sets levelUp and
 * levelUpPower for Upgrade, and binds the button to Upgrade, GetThrough or GetRevolution. SetupCap
 * has to run first, because it finds the table row and subscribes initView to power changes;
 * OnDestroy ends that subscription. Deferred callbacks hold a Ref to the row and test it before
 * touching the row. Pictures go through PlayGif, with lastGifFile as the shared record of the file
 * last asked for.
 */
#include "economy/ObjectItem.h"

#include <algorithm>

#include "boot/AssetsManager.h"
#include "cards/CardUtils.h"
#include "core/CustomExtension.h"
#include "core/EnumExtension.h"
#include "core/LogMgr.h"
#include "core/Utils.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/MissionMgr.h"
#include "economy/ObjectCap.h"
#include "economy/ObjectItem_TindelPreview.h"
#include "economy/ObjectLevelAdd.h"
#include "economy/UI_Object.h"
#include "engine/base/NetFormat.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Transform.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Texture2D.h"
#include "hub/UI_Main.h"
#include "platform/TTImpl.h"
#include "tutorial/GuideManager.h"
#include "ui/NewGIFPlay.h"
#include "ui/SoundMgr.h"
#include "ui/UI_2DEffect.h"
#include "ui/UI_RewardPanel.h"

namespace {

GameManager* RowRoot() {
    return GameManager::Instance();
}

void RowShow(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Switches the whole game object rather than just the component; a reference that is not set is
// skipped, so a row may lack some of its parts.
template <class T>
void RowShow(const engine::Ref<T>& c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

void RowText(const engine::Ref<engine::Text>& t, const std::string& text) {
    if (t) t->text(text);
}

void RowColor(const engine::Ref<engine::Text>& t, engine::Color c) {
    if (t) t->color(c);
}

// From the parent's centre, whatever the parent's pivot.
void RowPlace(const engine::Ref<engine::Text>& t, engine::Vector3 at) {
    if (!t) return;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(t->transform()))
        rect->anchoredPosition3D(at);
    else
        t->transform()->localPosition(at);
}

// Epoch 2 and industry 5 give "epoch_2/5"; PlayGif puts "NewGIF/" or "StaticFrame/" in front of
// it.
std::string RowEpochFile(int epoch, int id) {
    return engine::NetFormat::Format("epoch_{0}/{1}", epoch, id);
}

}  // namespace

// Ids are 1-based while indexes start at 0, so without a table row index 4 still answers 5.
int ObjectItem::Id() const {
    return cap ? cap->id : index_ + 1;
}

// Walks up the parents once and keeps the result. A failed search is not remembered, so a row that
// is attached to the screen later still finds it; callers must accept null.
UI_Object* ObjectItem::Screen() {
    if (!uiRoot_) {
        for (engine::Transform* t = transform()->parent(); t; t = t->parent())
            if (auto* screen = t->GetComponent<UI_Object>()) {
                uiRoot_.reset(screen);
                break;
            }
    }
    return static_cast<UI_Object*>(uiRoot_.get());
}

void ObjectItem::SetupCap(int index) {
    index_ = index;
    ConfigManager* tables = ConfigManager::Instance();
    // An index outside the table leaves cap null, and initView then returns before drawing
    // anything.
    cap = tables && tables->ObjectCaps && index >= 0 && index < static_cast<int>(tables->ObjectCaps->size())
              ? &(*tables->ObjectCaps)[static_cast<size_t>(index)]
              : nullptr;
    // On a repeated setup the picture has to be started again. PlayGif ignores a file equal to
    // lastGifFile, so the name is saved and the field cleared before the call.
    if (hasCallPlayGif && Gif) {
        const std::string file = lastGifFile;
        lastGifFile.clear();
        Gif->Pause();
        Gif->_gif_path.clear();
        PlayGif(file, true);
    }
    initView();
    // SetupCap can run many times on one row, but only one listener is added. The flag is set only
    // when a GameManager exists, so a setup that came too early can subscribe on the next call.
    if (!listening_) {
        if (GameManager* root = RowRoot()) {
            engine::Ref<ObjectItem> self(this);
            powerListener_ = root->OnPowerChangeCb.AddListener([self](const std::string&) {
                if (self) self->initView();
            });
            listening_ = true;
        }
    }
    if (tindelPreview) tindelPreview->ObjId = index + 1;
}

void ObjectItem::OnDestroy() {
    if (GameManager* root = RowRoot(); root && listening_)
        root->OnPowerChangeCb.RemoveListener(powerListener_);
    listening_ = false;
}

// Old handlers are removed first because initView binds on every redraw; otherwise one press would
// run the action once per redraw so far.
void ObjectItem::BindButton(void (ObjectItem::*press)()) {
    if (!btnUpgrade) return;
    btnUpgrade->onClick().RemoveAllListeners();
    engine::Ref<ObjectItem> self(this);
    btnUpgrade->onClick().AddListener([self, press] {
        if (ObjectItem* item = self.get()) (item->*press)();
    });
}

// Resets the optional parts to hidden, then draws one of three states: locked by a condition, open
// but not yet bought (level 0), or owned. It can be called at any time, since it rebuilds the row
// from current data.
void ObjectItem::initView() {
    GameManager* root = RowRoot();
    if (!root || !root->PlayerData || !cap) return;
    PlayerData& player = *root->PlayerData;
    const int id = Id();
    RowText(unlockSign_txt, LocalizationHelper::GetWord(kLocked));
    // The level 0 branch replaces only the price, so an unlock buys exactly one level.
    levelUp = 1;
    levelUpPower = BigNumber::Zero();
    RowText(IndustryName, cap->getIndustryName());
    RowShow(IndustryName, true);
    RefreshActivity();
    RowShow(LevelText, false);
    RowShow(PowerPer, false);
    RowShow(progress, false);
    RowShow(NameUnlockText, false);
    RowShow(TipText, false);
    RowShow(TipADObject, false);

    const int level = player.getIndustryLevel(id);
    if (!player.GetUnlockState(id)) {
        RowShow(LockCover, true);
        RowShow(Gif, false);
        RowShow(StaticFrame, false);
        RowShow(UpgradeText, true);
        RowText(UpgradeText, "<size=28>" + player.GetUnlockCondition(id) + "</size>");
        RowText(PowerNeed, Utils::GetNumberString(cap->getUpgradePower_New(1), 2));
        RowShow(PowerNeed, false);
        if (btnUpgrade) btnUpgrade->interactable(false);
        RowShow(PowerPer, true);
        RowText(PowerPer, LocalizationHelper::GetWord(kLocked));
        for (auto* t : {&UpgradeText, &PowerNeed, &PowerPer}) RowColor(*t, lockTextColor);
        BindButton(&ObjectItem::Upgrade);
    } else if (level == 0) {
        RowShow(LockCover, true);
        RowShow(Gif, false);
        RowShow(StaticFrame, false);
        const BigNumber price = cap->getUpgradePower_New(1);
        // Holding exactly the price is enough, here and for level purchases below.
        const bool affordable = root->curPower >= price;
        levelUpPower = price;
        if (btnUpgrade) btnUpgrade->interactable(affordable);
        RowShow(UpgradeText, true);
        RowText(UpgradeText,
                "<size=33>" + LocalizationHelper::GetWord(affordable ? "解锁" : kShort) + "</size>");
        RowPlace(UpgradeText, {0, -15, 0});
        RowShow(PowerNeed, true);
        RowText(PowerNeed, Utils::GetNumberString(price, 2));
        RowShow(PowerPer, true);
        RowText(PowerPer, LocalizationHelper::GetWord(kLocked));
        for (auto* t : {&UpgradeText, &PowerNeed, &PowerPer})
            RowColor(*t, affordable ? unlockTextColor : lockTextColor);
        BindButton(&ObjectItem::Upgrade);
    } else {
        RowShow(LockCover, false);
        const bool low = root->LowQualityMark;
        // Shown here directly because PlayGif may not be called below, or may return early for an
        // unchanged file, and the locked states hide the animation.
        if (!low) RowShow(Gif, true);
        RowShow(PowerNeed, true);
        RowPlace(UpgradeText, {0, -15, 0});
        // During a revolution, an industry missing from RevolutionSucCache has not evolved yet and
        // keeps the previous epoch's picture: in epoch 3 it shows a file from "epoch_2". While its
        // own evolution effect runs, the redraw leaves the picture alone, or it would undo the new
        // one that GetRevolution has just put up.
        const bool evolving = player.inRevolution &&
                              std::find(player.RevolutionSucCache.begin(), player.RevolutionSucCache.end(),
                                        id) == player.RevolutionSucCache.end();
        if (evolving) {
            // Outside that case a redraw starts the animation only if none was asked for before,
            // so frequent power changes do not cut off a variant that is playing.
            if (!inRevolutionAnimation) PlayGif(RowEpochFile(player.epoch - 1, id), true);
        } else if (!hasCallPlayGif || lastGifFile.empty()) {
            PlayGif(RowEpochFile(player.epoch, id), true);
        }
        // Hooked once per row; OnGifPlayed counts the finished plays.
        if (!variantHooked_ && Gif) {
            engine::Ref<ObjectItem> self(this);
            Gif->playFinish = [self] {
                if (self) self->OnGifPlayed();
            };
            variantHooked_ = true;
        }
        RowShow(IndustryName, false);
        RowText(NameUnlockText, cap->getIndustryName());
        RowShow(NameUnlockText, true);
        RowShow(LevelText, true);
        RowShow(PowerPer, true);
        RowShow(progress, true);
        const int taken = player.getIndustryUnlock(id);
        ConfigManager* tables = ConfigManager::Instance();
        // Without tables the next milestone is taken + 1, which keeps the slider's range from
        // being empty.
        const int next = tables ? tables->getNextLevel(id, taken) : taken + 1;
        if (progress) {
            // The bar covers only the stretch between two milestones. With 10 taken, 25 next and
            // level 18 it stands at 8 of 15; level 30 is capped to 25 and shows a full bar until
            // the milestone is taken.
            progress->minValue(static_cast<float>(taken));
            progress->maxValue(static_cast<float>(next));
            progress->value(static_cast<float>(std::min(level, next)));
        }
        RowText(LevelText, LocalizationHelper::GetWord("x级", level));
        BigNumber perSec = BigNumber::Zero();
        // An industry with no entry in the map shows zero income.
        if (auto it = root->powerObjectSec.find(id); it != root->powerObjectSec.end()) perSec = it->second;
        RowText(PowerPer, Utils::GetNumberString(perSec, 2) + "/" + LocalizationHelper::GetWord("秒"));

        const auto label = static_cast<AddLable>(cap->getUpgradeLable());
        bool enabled = true;
        // These three labels stand for a step that is taken, not bought: the price is hidden,
        // enabled stays true whatever the coins, and the press goes to GetRevolution or GetThrough
        // instead of Upgrade.
        if (label == AddLable::levelUp || label == AddLable::getThough || label == AddLable::evolution) {
            RowShow(UpgradeText, false);
            RowShow(PowerNeed, false);
            RowShow(TipText, true);
            RowText(TipText, LocalizationHelper::GetWord(EnumExtension::ToDescription(label)));
            RowColor(TipText, unlockTextColor);
            RowPlace(TipText, {0, 0, 0});
            BindButton(label == AddLable::evolution ? &ObjectItem::GetRevolution : &ObjectItem::GetThrough);
        } else {
            RowShow(UpgradeText, true);
            RowShow(PowerNeed, true);
            BigNumber cost;
            // The call returns the number of levels and fills in their total cost, so the label,
            // the price shown and the later spend belong together.
            levelUp = cap->GetMaxLevelUp(cost);
            levelUpPower = cost;
            enabled = root->curPower >= levelUpPower;
            RowText(UpgradeText, enabled
                                     ? "<size=33>" + LocalizationHelper::GetWord("升x级", levelUp) + "</size>"
                                     : LocalizationHelper::GetWord(kShort));
            RowText(PowerNeed, Utils::GetNumberString(levelUpPower, 2));
            BindButton(&ObjectItem::Upgrade);
        }
        if (btnUpgrade) btnUpgrade->interactable(enabled);
        for (auto* t : {&UpgradeText, &PowerNeed}) RowColor(*t, enabled ? unlockTextColor : lockTextColor);
    }
    if (UI_Object* screen = Screen()) screen->RefreshFindTopItem();
}

// The upper bound of Range is exclusive, so the six default sounds give indexes 0 to 5. An empty
// list must return early, as there would be nothing to index.
void ObjectItem::PlaySound() {
    if (sounds.empty()) return;
    SoundMgr::PlaySound(
        sounds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sounds.size())))]);
}

// Grows the level text and shrinks it back. The return scale is a fixed 1 rather than the current
// one, so a press that interrupts a running pulse still ends at normal size. The reset time is
// copied because the row may be gone when the first tween completes.
void ObjectItem::PulseLevel() {
    if (LevelText) {
        engine::Transform* t = LevelText->transform();
        engine::DOKill(t);
        engine::Vector3 back{1, 1, 1};
        const float reset = resetTime;
        engine::DOScale(t, scaleMax, maxTime)
            ->OnComplete([held = engine::Ref<engine::Transform>(t), back, reset] {
                if (held) engine::DOScale(held.get(), back, reset);
            });
    }
    if (UI_Main* main = UI_Main::Find()) main->PulsePowerPer();
}

// Levels of an owned industry and the first unlock both pay through CostPower, and the goods are
// handed over in its callback. They differ in show: a purchase pulses the text at once, while an
// unlock plays the evolution effect.
void ObjectItem::Upgrade() {
    GameManager* root = RowRoot();
    if (!root || !root->PlayerData || !cap) return;
    if (btnUpgrade) CustomExtension::ShowScaleEffect(btnUpgrade->transform());
    PlaySound();
    // Blocks a second press on the same offer; initView decides again whether the button is
    // usable.
    if (btnUpgrade) btnUpgrade->interactable(false);
    const int id = Id();
    engine::Ref<ObjectItem> self(this);
    if (root->PlayerData->getIndustryLevel(id) >= 1) {
        root->CostPower(
            levelUpPower,
            [self, id] {
                ObjectItem* item = self.get();
                GameManager* r = RowRoot();
                if (!item || !r) return;
                const int bought = item->levelUp;
                if (r->UpgradeObjectLevel(id, bought))
                    if (UI_Object* screen = item->Screen()) screen->ShowUpgradeEffect(item->btnUpgrade.get());
                MissionMgr::Instance()->UpdateProgress(MissionType::今日项目升级, bought);
                item->PulseLevel();
                r->PlayerData->RecordUnlockState();
            },
            "产业升级");
        return;
    }
    // The level is taken inside the spend, so the one save holds both; the effect only shows it.
    const int bought = levelUp;
    root->CostPower(
        levelUpPower,
        [self, id, bought] {
            GameManager* r = RowRoot();
            if (!r) return;
            // The level is granted and recorded before the row is tested, so a row destroyed in
            // the meantime costs the player only the show.
            const bool milestone = r->UpgradeObjectLevel(id, bought);
            r->PlayerData->RecordUnlockState();
            ObjectItem* item = self.get();
            if (!item) return;
            // Clicks stay ignored and inUnlockItemAnima stays set until UnlockAtLastFrame clears
            // both.
            UI_RewardPanel::IgnoreAllClick(true);
            SoundMgr::PlaySound("LevelUp");
            if (UI_Main* main = UI_Main::Find()) main->inUnlockItemAnima = true;
            item->RunEvolutionEffect(
                [self, milestone] {
                    if (self) self->UnlockAtFrame33(milestone);
                },
                [self] {
                    if (self) self->UnlockAtLastFrame();
                });
        },
        "产业升级");
}

void ObjectItem::UnlockAtFrame33(bool milestone) {
    GameManager* root = RowRoot();
    if (!root || !root->PlayerData) return;
    if (milestone)
        if (UI_Object* screen = Screen()) screen->ShowUpgradeEffect(btnUpgrade.get());
    PulseLevel();
    if (root->LowQualityMark) GifFileName = RowEpochFile(root->PlayerData->epoch, Id());
}

void ObjectItem::UnlockAtLastFrame() {
    if (UI_Main* main = UI_Main::Find()) main->inUnlockItemAnima = false;
    UI_RewardPanel::IgnoreAllClick(false);
    // Comes after the click block is lifted, so that a guide step is not shown while presses are
    // ignored.
    GuideManager::Instance()->ShowGuide();
}

// Runs two steps in time with the screen's shared evolution effect, or straight away, in the same
// order, when there is no effect.
void ObjectItem::RunEvolutionEffect(std::function<void()> atFrame33, std::function<void()> atLastFrame) {
    UI_Object* screen = Screen();
    UI_2DEffect* effect = screen ? screen->GetUIEnvotionEffect() : nullptr;
    if (!effect || effect->TotalFrameCount < UI_Object::kMinEvolutionFrames) {
        // Too short to reach its events: the steps still run, so nothing stays paid or blocked.
        if (atFrame33) atFrame33();
        if (atLastFrame) atLastFrame();
        return;
    }
    // The effect serves every row of the screen, so events left from an earlier run must go, or
    // that row's steps would run again.
    effect->ClearFrameEvents();
    effect->RegisterFrameEvent(UI_Object::kUnlockFrame, [atFrame33](int) {
        if (atFrame33) atFrame33();
    });
    effect->RegisterFrameEvent(effect->TotalFrameCount, [atLastFrame](int) {
        if (atLastFrame) atLastFrame();
    });
    screen->ShowUIEffect(EffectPoint ? EffectPoint->transform()->position() : transform()->position());
}

// Takes a milestone without spending: zero levels are passed to UpgradeObjectLevel. As no
// CostPower call is made here, the row redraws itself.
void ObjectItem::GetThrough() {
    GameManager* root = RowRoot();
    if (!root) return;
    if (btnUpgrade) CustomExtension::ShowScaleEffect(btnUpgrade->transform());
    PlaySound();
    root->UpgradeObjectLevel(Id(), 0);
    initView();
    if (UI_Object* screen = Screen()) screen->ShowUpgradeEffect(btnUpgrade.get());
}

// Moves this industry to the current epoch. The first step swaps the picture in the middle of the
// effect; the second records the evolution and redraws.
void ObjectItem::GetRevolution() {
    GameManager* root = RowRoot();
    if (!root || !root->PlayerData) return;
    if (btnUpgrade) CustomExtension::ShowScaleEffect(btnUpgrade->transform());
    SoundMgr::PlaySound("LevelUp");
    UI_RewardPanel::IgnoreAllClick(true);
    inRevolutionAnimation = true;
    engine::Ref<ObjectItem> self(this);
    RunEvolutionEffect(
        [self] {
            ObjectItem* item = self.get();
            GameManager* r = RowRoot();
            if (item && r && r->PlayerData)
                item->PlayGif(RowEpochFile(r->PlayerData->epoch, item->Id()), true);
        },
        [self] {
            ObjectItem* item = self.get();
            GameManager* r = RowRoot();
            if (!item || !r || !r->PlayerData) return;
            if (SoundMgr* sound = SoundMgr::HeldInstance()) sound->StopSound();
            // The order matters: the player's record is refreshed and the animation flag cleared
            // before initView, which chooses the picture from both. Power is recalculated last.
            r->PlayerData->RefreshIndustryRevolution(item->Id());
            item->inRevolutionAnimation = false;
            UI_RewardPanel::IgnoreAllClick(false);
            item->initView();
            r->ReCalculatePower();
        });
}

void ObjectItem::RefreshActivity() {
    // Everything is hidden first, so decorations of a set that is no longer active disappear on
    // the next redraw.
    for (auto* d : {&LeftPao, &RightPao, &LeftHua, &RightHua, &RightYanzi, &leftSpider, &rightSpider,
                    &rightSpider1, &leftChristmas, &rightChristmas})
        RowShow(*d, false);
    TTImpl* tt = TTImpl::Instance.get();
    const int set = tt ? tt->GetCurActivity() : 0;
    const int id = Id();
    auto in = [id](const std::vector<int>& ids) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    switch (set) {
        case 1:
            RowShow(LeftPao, in(leftIndex));
            RowShow(RightPao, in(rightIndex));
            break;
        case 2:
            // The remainders spread the decorations down the list: of ids 1 to 10, the left one
            // goes to 1, 5 and 9, the right ones to 2, 6 and 10 and to 4 and 8.
            RowShow(LeftHua, id % 4 == 1);
            RowShow(RightYanzi, id % 4 == 2);
            RowShow(RightHua, id % 4 == 0);
            break;
        case 3:
            // Of ten industries this picks 1 and 9.
            RowShow(leftSpider, id % 8 == 1);
            if (id == 6) {
                RowShow(rightSpider, true);
                RowShow(rightSpider1, true);
                if (rightSpider1) {
                    engine::Transform* t = rightSpider1->transform();
                    // Killing the tween leaves the spider wherever it was. Its height is therefore
                    // remembered the first time and restored on each redraw; taking the current
                    // height as the base would let it creep upwards.
                    engine::DOKill(t);
                    // Every redraw restarts the bob from the same place.
                    if (!spiderRestY_) spiderRestY_ = t->localPosition().y;
                    engine::Vector3 rest = t->localPosition();
                    rest.y = *spiderRestY_;
                    t->localPosition(rest);
                    engine::DOLocalMoveY(t, *spiderRestY_ + 8, 1)
                        ->SetEase(engine::Ease::OutBounce)
                        ->SetLoops(-1);
                }
            }
            break;
        case 4:
            RowShow(leftChristmas, id % 4 == 1);
            RowShow(rightChristmas, id % 4 == 2);
            break;
        default:
            break;
    }
}

// Shows a file as an animation, or as a still frame in low quality. Asking again for the current
// file does nothing, which lets initView call it freely.
void ObjectItem::PlayGif(const std::string& file, bool unloadLast) {
    if (file == lastGifFile) return;
    GameManager* root = RowRoot();
    hasCallPlayGif = true;
    GifFileName = file;
    if (root && root->LowQualityMark) {
        RowShow(Gif, false);
        RowShow(StaticFrame, true);
        // Noted before the texture arrives, so a redraw in between does not request the same frame
        // again.
        lastGifFile = file;
        engine::Ref<ObjectItem> self(this);
        AssetsManager::Instance()->GetStaticFrame("StaticFrame/" + file,
                                                  [self, file](std::shared_ptr<engine::Texture2D> texture) {
                                                      if (!texture) {
                                                          // The row keeps the picture it had.
                                                          Fennick::LogMgr::LogError("Can't Find " + file);
                                                          return;
                                                      }
                                                      if (self && self->StaticFrame)
                                                          self->StaticFrame->texture(texture);
                                                  });
        return;
    }
    RowShow(StaticFrame, false);
    RowShow(Gif, true);
    lastGifFile = file;
    if (!Gif) return;
    // Must precede the new path, while the player still points at the old file.
    if (unloadLast) Gif->UnloadAsset();
    Gif->GIFPath("NewGIF/" + file);
    Gif->Play(true);
}

// Restarts the last requested file without PlayGif's check for an unchanged name.
void ObjectItem::ForcePlayGif() {
    if (GifFileName.empty() || !Gif) return;
    Gif->GIFPath("NewGIF/" + GifFileName);
    Gif->Play(true);
}

// Swaps in a variant animation now and then. If 6 is drawn, the sixth finished play starts the
// variant, and the seventh resets the counters and returns to the normal file.
void ObjectItem::OnGifPlayed() {
    GameManager* root = RowRoot();
    if (!root || !root->PlayerData) return;
    ++gifPlayCount;
    // The value 1 means "not drawn yet". The draw gives 5, 6 or 7, so it cannot be mistaken for
    // that mark.
    if (change2s == 1) change2s = engine::Random::Range(5, 8);
    if (gifPlayCount == change2s) {
        const std::string variant =
            engine::NetFormat::Format("epoch_{0}s/{1}", root->PlayerData->epoch, Id());
        // If the suffixes or the config asset do not match, the normal animation goes on; the
        // later PlayGif call then finds its file unchanged and does nothing.
        if (TTImpl::GetResSuffix() == "_JA" && CardUtils::GetResSuffix() == "_JA" &&
            engine::Resources::Load<engine::TextAsset>("NewGIF/" + variant + "_config")) {
            inPlayVariant = true;
            PlayGif(variant, false);
        }
    } else if (gifPlayCount > change2s) {
        inPlayVariant = false;
        change2s = 1;
        gifPlayCount = 0;
        PlayGif(RowEpochFile(root->PlayerData->epoch, Id()), true);
    }
}

// For an owned industry initView leaves this text's colour alone, so the highlight survives until
// the next call here.
void ObjectItem::RefreshByTop(bool isTop) {
    RowColor(PowerPer, isTop ? maxColor : engine::Color::black());
}

// Puts the row back to its locked look without reading the player's data; the next initView draws
// the real state again.
void ObjectItem::ReStore() {
    RowShow(Gif, false);
    RowShow(StaticFrame, false);
    RowShow(LockCover, true);
    RowShow(UpgradeText, true);
    RowPlace(UpgradeText, {0, 0, 0});
    RowShow(TipText, false);
    RowShow(PowerNeed, false);
    if (cap) RowText(PowerNeed, Utils::GetNumberString(cap->getUpgradePower_New(1), 2));
    if (btnUpgrade) btnUpgrade->interactable(false);
    BindButton(&ObjectItem::Upgrade);
    RowText(PowerPer, LocalizationHelper::GetWord(kLocked));
    for (auto* t : {&UpgradeText, &PowerNeed, &PowerPer}) RowColor(*t, lockTextColor);
    RowShow(IndustryName, true);
    for (auto* t : {&NameUnlockText, &PowerPer, &LevelText}) RowShow(*t, false);
    RowShow(progress, false);
}
