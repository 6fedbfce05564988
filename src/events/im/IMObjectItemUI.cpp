/*
 * Draws one item row from the state held by IMActivityManager and turns taps into purchases. Init
 * binds the row to an index and starts the animation, while Refresh redraws the numbers and
 * decides whether the button can be pressed. A tap either buys at once or goes through the stage
 * effect, whose frame event makes the purchase; both paths meet in LevelUpStep, which recalculates
 * the output and refreshes the main panel. The animation runs on its own cycle, driven by the
 * player's end-of-pass callback.
 */
#include "events/im/IMObjectItemUI.h"

#include "boot/AssetsManager.h"
#include "cards/CardUtils.h"
#include "core/BigNumber.h"
#include "core/CustomExtension.h"
#include "core/LogMgr.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "engine/base/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/TextAsset.h"
#include "engine/tween/ShortcutExtensions.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Texture2D.h"
#include "events/im/IMActivityManager.h"
#include "events/im/UI_IMMainPanel.h"
#include "platform/TTImpl.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"

namespace {

// A reference that is not set is skipped, so a prefab may leave out widgets. A GameObject is
// switched directly and a component through its owner; the choice has to be made at compile time
// because the two types offer different calls.
template <class T>
void Shown(const engine::Ref<T>& c, bool on) {
    if (!c) return;
    if constexpr (std::is_same_v<T, engine::GameObject>)
        c->SetActive(on);
    else
        c->gameObject()->SetActive(on);
}

void Write(const engine::Ref<engine::Text>& t, const std::string& text) {
    if (t) t->text(text);
}

void Paint(const engine::Ref<engine::Text>& t, engine::Color c) {
    if (t) t->color(c);
}

std::string Sized(const std::string& word) {
    return "<size=33>" + word + "</size>";
}

}  // namespace

// The colour set on powerPer replaces the default from the header, so it must be read before
// DrawUnlocked first paints the text with maxColor.
void IMObjectItemUI::Awake() {
    if (powerPer) defaultColor = powerPer->color();
    if (!upgradeBtn) return;
    engine::Ref<IMObjectItemUI> self(this);
    // Clearing the listeners first keeps one tap from running the handler twice if Awake runs
    // again.
    upgradeBtn->onClick().RemoveAllListeners();
    upgradeBtn->onClick().AddListener([self] {
        if (self) self->OnUpgradeBtnClick();
    });
}

// Returns null when there is no UI manager or the main panel is not found, so callers must test
// the result.
UI_IMMainPanel* IMObjectItemUI::Main() const {
    UIMgr* mgr = UIMgr::HeldInstance();
    return mgr ? mgr->FindUI<UI_IMMainPanel>() : nullptr;
}

bool IMObjectItemUI::HasItem() const {
    return IMActivityManager::Instance()->GetItemConfigByIndex(curItemIndex) != nullptr;
}

// Sets the index that the other methods work with, so it has to run before Refresh or a tap. For
// an unlocked item it fills only the name, the visibility and the animation; level, output and
// price appear with the next Refresh.
void IMObjectItemUI::Init(int itemIndex) {
    curItemIndex = itemIndex;
    IMActivityManager* im = IMActivityManager::Instance();
    if (!HasItem()) {
        Fennick::LogMgr::LogError("IMObjectItemUI: no item " + std::to_string(itemIndex) +
                                  "; the row stays locked");
        DrawLocked();
        return;
    }
    const std::string name = IMActivityManager::GetItemName(itemIndex);
    Write(itemName, name);
    Write(itemName_Lock, name);
    if (im->GetItemLevel(itemIndex) == 0) {
        DrawLocked();
        return;
    }
    Shown(itemName, true);
    Shown(gifPlayer, true);
    Shown(staticImg, true);
    Shown(progress, true);
    Shown(lockCover, false);
    Shown(itemName_Lock, false);
    StartGif();
}

// Level 0 means not yet bought. HasItem is tested first so that an index without a config row
// never reaches GetItemLevel.
void IMObjectItemUI::Refresh() {
    if (!HasItem() || IMActivityManager::Instance()->GetItemLevel(curItemIndex) == 0)
        DrawLocked();
    else
        DrawUnlocked();
}

// The label is a word key, not finished text: it is translated here and then wrapped in the size
// tag.
void IMObjectItemUI::DrawCost(bool affordable, const std::string& label) {
    if (upgradeBtn) upgradeBtn->interactable(affordable);
    Write(upgradeTex, Sized(LocalizationHelper::GetWord(label)));
    for (const auto* t : {&upgradeTex, &upgradeCostTex})
        Paint(*t, affordable ? unlockTextColor : lockTextColor);
}

void IMObjectItemUI::DrawLocked() {
    Shown(itemName_Lock, true);
    Shown(lockCover, true);
    for (const auto* t : {&itemName, &level, &additionTex, &revolutionTex}) Shown(*t, false);
    Shown(progress, false);
    Shown(gifPlayer, false);
    Shown(staticImg, false);
    Shown(upgradeTex, true);
    Shown(upgradeCostTex, true);
    // The label is placed by its anchored position when it has a RectTransform, and by its local
    // position otherwise.
    if (upgradeTex) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(upgradeTex->transform()))
            rect->anchoredPosition3D({0, -15, 0});
        else
            upgradeTex->transform()->localPosition({0, -15, 0});
    }
    Write(powerPer, LocalizationHelper::GetWord("未解锁"));
    if (!HasItem()) {
        // Past the ten items: nothing to buy.
        if (upgradeBtn) upgradeBtn->interactable(false);
        Write(upgradeTex, "");
        Write(upgradeCostTex, "");
        return;
    }
    IMActivityManager* im = IMActivityManager::Instance();
    int n = 1;
    const BigNumber cost = im->GetLevelUpCost(curItemIndex, n);
    // Holding exactly the price is enough, here as well as in DrawUnlocked.
    const bool affordable = im->TotalPower >= cost;
    DrawCost(affordable, affordable ? "解锁" : "银币不足");
    Write(upgradeCostTex, Utils::GetNumberString(cost, 1));
}

void IMObjectItemUI::DrawUnlocked() {
    IMActivityManager* im = IMActivityManager::Instance();
    int n = 1;
    const BigNumber cost = im->GetLevelUpCost(curItemIndex, n);
    // Stored for the next tap: OnUpgradeBtnClick branches on this value instead of asking the
    // manager again.
    canRevolution = im->CheckCanRevolution(curItemIndex);
    Paint(powerPer, im->MaxOutputObjItem == curItemIndex ? maxColor : defaultColor);
    Shown(itemName, true);
    Shown(itemName_Lock, false);
    Shown(lockCover, false);
    Shown(level, true);
    Write(level, LocalizationHelper::GetWord("x级", im->GetItemLevel(curItemIndex)));
    const BigNumber addition = im->GetNextLevelUpAddition(curItemIndex);
    Shown(additionTex, addition > BigNumber::Zero());
    if (addition > BigNumber::Zero()) Write(additionTex, "x" + Utils::GetNumberString0(addition));
    Shown(powerPer, true);
    // Looked up with find so that drawing adds no entry to the shared map; an item without an
    // entry shows an output of zero.
    auto it = im->ItemOutputShowDict.find(curItemIndex);
    const BigNumber output = it != im->ItemOutputShowDict.end() ? it->second : BigNumber::Zero();
    Write(powerPer, Utils::GetNumberString(output, 1) + "/" + LocalizationHelper::GetWord("秒"));
    if (progress) progress->value(im->GetItemProgress(curItemIndex));
    Shown(progress, true);
    // A stage that is ready replaces the purchase: price and label are hidden, and the button is
    // enabled whatever the balance is.
    if (canRevolution) {
        Shown(upgradeCostTex, false);
        Shown(upgradeTex, false);
        Shown(revolutionTex, true);
        if (upgradeBtn) upgradeBtn->interactable(true);
        return;
    }
    Shown(revolutionTex, false);
    Shown(upgradeTex, true);
    Shown(upgradeCostTex, true);
    Write(upgradeCostTex, Utils::GetNumberString(cost, 1));
    const bool affordable = im->TotalPower >= cost;
    if (upgradeBtn) upgradeBtn->interactable(affordable);
    Write(upgradeTex, affordable ? Sized(LocalizationHelper::GetWord("升x级", n))
                                 : Sized(LocalizationHelper::GetWord("银币不足")));
    for (const auto* t : {&upgradeTex, &upgradeCostTex})
        Paint(*t, affordable ? unlockTextColor : lockTextColor);
}

// An expired event stops the tap before anything is played or bought. After that the stored level
// and canRevolution choose between unlocking, taking a stage and a plain purchase.
void IMObjectItemUI::OnUpgradeBtnClick() {
    UI_IMMainPanel* main = Main();
    if (main && !main->CheckActivityExpireTime()) return;
    if (!HasItem()) return;
    if (upgradeBtn) CustomExtension::ShowScaleEffect(upgradeBtn->transform());
    // The result is used as an index, so the range has to exclude its upper bound: the six default
    // names need 0 to 5. An empty list plays nothing.
    if (!sounds.empty())
        SoundMgr::PlaySound(
            sounds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sounds.size())))]);
    // Switched off before any purchase so that a second tap during the stage effect cannot start
    // another one. The draw methods decide again whether it can be pressed.
    if (upgradeBtn) upgradeBtn->interactable(false);
    IMActivityManager* im = IMActivityManager::Instance();
    if (im->GetItemLevel(curItemIndex) == 0) {
        RunStageEffect();
    } else if (canRevolution) {
        im->RevolutionItem(curItemIndex);
        RunStageEffect();
        if (main) main->RefreshAll();
    } else {
        LevelUpStep();
    }
}

// Splits the work over the effect: the purchase, the removal of the cover and the new animation
// wait for kUnlockFrame, and the sound stops at the last frame. With 40 frames these are frames 33
// and 39.
void IMObjectItemUI::RunStageEffect() {
    SoundMgr::PlaySound("LevelUp");
    IMActivityManager::Instance()->RevolutionItem(curItemIndex);
    engine::Ref<IMObjectItemUI> self(this);
    auto atUnlockFrame = [self] {
        // The effect may outlive the row, so the reference is tested before use.
        if (!self) return;
        self->LevelUpStep();
        Shown(self->lockCover, false);
        // StartGif returns early while this flag is set; clearing it makes the file name be built
        // again from the item's current stage.
        self->hasCallPlayGif = false;
        self->StartGif();
    };
    auto atLastFrame = [] {
        if (SoundMgr* sound = SoundMgr::HeldInstance()) sound->StopSound();
    };
    // An effect of 33 frames ends at frame 32 and would never reach the unlock event at 33. A
    // missing effect takes the same direct path.
    if (!evoEffect || evoEffect->TotalFrameCount < kMinEvolutionFrames) {
        // Too short to reach its events: both steps at once, so the unlock still happens.
        atUnlockFrame();
        atLastFrame();
        return;
    }
    // Events left from an earlier run would call LevelUpStep a second time, so they are cleared
    // before new ones are registered.
    evoEffect->ClearFrameEvents();
    evoEffect->RegisterFrameEvent(kUnlockFrame, [atUnlockFrame](int) { atUnlockFrame(); });
    evoEffect->RegisterFrameEvent(evoEffect->TotalFrameCount - 1, [atLastFrame](int) { atLastFrame(); });
    evoEffect->gameObject()->SetActive(true);
    evoEffect->Play();
}

// Makes one purchase and updates all that depends on it. The level is read before and after
// because a single purchase may raise it by more than one.
void IMObjectItemUI::LevelUpStep() {
    IMActivityManager* im = IMActivityManager::Instance();
    const int before = im->GetItemLevel(curItemIndex);
    bool bought = false;
    // The flag is a local captured by reference and is read right after the call, so LevelUpItem
    // has to run the callback before it returns. Without it nothing counts as bought and the rest
    // is skipped.
    im->LevelUpItem(curItemIndex, [&bought] { bought = true; });
    if (!bought) return;
    const int after = im->GetItemLevel(curItemIndex);
    if (auto it = im->IMObjectItemConfigDict.find(curItemIndex);
        it != im->IMObjectItemConfigDict.end() && it->second)
        for (const IMObjectItemConfigItem& row : it->second->itemList)
            if (before < row.addLevel && row.addLevel <= after) {
                // Plays for a milestone crossed by this purchase: going from 24 to 26 crosses 25,
                // while starting at 25 does not count it again. The break keeps it to one play
                // when several milestones are crossed.
                if (upgradeEffect) {
                    upgradeEffect->gameObject()->SetActive(true);
                    upgradeEffect->Play();
                }
                break;
            }
    PopLevel();
    // Runs before the panel refresh so that the rows are redrawn with the new output.
    im->RecalOutputPerSec();
    // Tests the level before the purchase: buying from 200 sends nothing, buying from 201 does.
    if (before > kSubmitAboveLevel) im->SendObjectLevelResult();
    if (UI_IMMainPanel* main = Main()) main->RefreshAll();
}

void IMObjectItemUI::PopLevel() {
    if (!level) return;
    engine::Transform* t = level->transform();
    // Quick purchases would otherwise leave two scale tweens working on the same text. Both
    // targets are absolute, so a pop that was cut short still ends at scale 1.
    engine::DOKill(t);
    engine::DOScale(t, engine::Vector3{2, 2, 1}, 0.1f)
        ->OnComplete([held = engine::Ref<engine::Transform>(t)] {
            if (held) engine::DOScale(held.get(), engine::Vector3{1, 1, 1}, 0.1f);
        });
}

// Hooks the end-of-pass callback once, then starts the normal animation once until hasCallPlayGif
// is cleared. Stage 2 of item 3 gives "epoch_2/3".
void IMObjectItemUI::StartGif() {
    if (!gifHooked_ && gifPlayer) {
        engine::Ref<IMObjectItemUI> self(this);
        gifPlayer->playFinish = [self] {
            if (self) self->OnGifPass();
        };
        gifHooked_ = true;
    }
    if (hasCallPlayGif) return;
    hasCallPlayGif = true;
    GifFileName = engine::NetFormat::Format(
        "epoch_{0}/{1}", IMActivityManager::Instance()->GetItemStage(curItemIndex), curItemIndex);
    PlayGif(GifFileName, true);
}

// Asking for the file that is already playing does nothing, so the animation is not restarted. Low
// quality shows a still frame instead and leaves lastGif as it was.
void IMObjectItemUI::PlayGif(const std::string& file, bool unloadLast) {
    if (file == lastGif) return;
    GameManager* root = GameManager::Instance();
    if (root && root->LowQualityMark) {
        Shown(gifPlayer, false);
        Shown(staticImg, true);
        engine::Ref<IMObjectItemUI> self(this);
        AssetsManager::Instance()->GetStaticFrame("StaticFrame/" + file,
                                                  [self, file](std::shared_ptr<engine::Texture2D> texture) {
                                                      if (!texture) {
                                                          Fennick::LogMgr::LogError("Can't Find " + file);
                                                          return;
                                                      }
                                                      // The texture arrives through a callback, so both
                                                      // the row and its image are tested again.
                                                      if (self && self->staticImg)
                                                          self->staticImg->texture(texture);
                                                  });
        return;
    }
    Shown(gifPlayer, true);
    Shown(staticImg, false);
    lastGif = file;
    if (!gifPlayer) return;
    // Has to come before the new path is set. OnGifPass passes false when it enters the special
    // variant and true when it returns to the normal loop.
    if (unloadLast) gifPlayer->UnloadAsset();
    gifPlayer->GIFPath("NewGIF/" + file);
    gifPlayer->Play(true);
}

bool IMObjectItemUI::JapaneseResources() {
    return TTImpl::GetResSuffix() == "_JA" || CardUtils::GetResSuffix() == "_JA";
}

// Counts passes and inserts the variant for one of them. If the first pass draws 6, the variant
// starts when the count reaches 6; the next pass makes it 7, which resets both counters and brings
// back the normal file. The pass after that draws a new number.
void IMObjectItemUI::OnGifPass() {
    ++gifPlayCount;
    if (change2s == 1) change2s = engine::Random::Range(5, 8);
    if (gifPlayCount == change2s) {
        // Leaving here still lets the cycle go on: the next pass exceeds change2s and resets the
        // counters.
        if (JapaneseResources()) return;
        const std::string variant = engine::NetFormat::Format(
            "epoch_{0}s/{1}", IMActivityManager::Instance()->GetItemStage(curItemIndex), curItemIndex);
        // The variant's config asset is probed first, so an item without one simply keeps its
        // current loop.
        if (engine::Resources::Load<engine::TextAsset>("NewGIF/" + variant + "_config"))
            PlayGif(variant, false);
    } else if (gifPlayCount > change2s) {
        change2s = 1;
        gifPlayCount = 0;
        PlayGif(GifFileName, true);
    }
}
