/*
 * Loads, caches, stacks and closes the game's screens. UICaches holds them by key; OpenScreen,
 * GetScreenAsync and MakeChild fill it, while CloseUI and DisposeUI hide or destroy screens,
 * deepest child first. The order of UIRoot's children is the stacking order: FindTopUI derives
 * TopUI from it, and PressBack walks it to choose which screen the back key leaves. overGuide_ and
 * lentParts_ remember which screens lie above a tutorial guide and which parts are on loan to
 * another screen. onGetInstance has to run first, as it registers the component classes and finds
 * the canvas.
 */
#include "ui/UIMgr.h"

#include <algorithm>
#include <regex>

#include "battle/BaseSoldier.h"
#include "battle/BaseWeapon.h"
#include "boot/AssetsLoadConfig.h"
#include "boot/AssetsLoaderMgr.h"
#include "boot/BoxPanel.h"
#include "boot/LoadingSceneCtrl.h"
#include "boot/LowEndDeviceAdapter.h"
#include "boot/MeshCombineHelper.h"
#include "boot/MeshCombineHelperEX.h"
#include "boot/UI_LoadScene.h"
#include "cards/CardStar.h"
#include "cards/ChociePropResultItem.h"
#include "cards/ChoicePropItem.h"
#include "cards/DrawActivityItem.h"
#include "cards/ItemCard.h"
#include "cards/LinkageDrawActivityItem.h"
#include "cards/PropPackageItem.h"
#include "cards/PropRewardItem.h"
#include "cards/SuperCardConvertItem.h"
#include "cards/SuperCardPage.h"
#include "cards/TindelHeader.h"
#include "cards/UI_AwakeGiantDetail.h"
#include "cards/UI_Card.h"
#include "cards/UI_CardAddition.h"
#include "cards/UI_CardBack.h"
#include "cards/UI_CardFront.h"
#include "cards/UI_CardPreview.h"
#include "cards/UI_CardSlot.h"
#include "cards/UI_ChoiceProp.h"
#include "cards/UI_ChoiceProp_Confirm.h"
#include "cards/UI_ChooseAdditionGiantPage.h"
#include "cards/UI_DrawCard.h"
#include "cards/UI_Giant.h"
#include "cards/UI_GiantAddition.h"
#include "cards/UI_GiantDetail.h"
#include "cards/UI_GiantGroup.h"
#include "cards/UI_GiantGroupItem.h"
#include "cards/UI_GiantGroupItem2.h"
#include "cards/UI_GiantItem_Addition.h"
#include "cards/UI_GiantList.h"
#include "cards/UI_GiantPropPackage.h"
#include "cards/UI_HalloweenDrawCard.h"
#include "cards/UI_LinkSuperCard.h"
#include "cards/UI_LockCardPreview.h"
#include "cards/UI_PropCard.h"
#include "cards/UI_PropCardItem.h"
#include "cards/UI_PropDetail.h"
#include "cards/UI_PropListReward.h"
#include "cards/UI_SuperCardConvertSuccess.h"
#include "cards/UI_SuperCardDetail.h"
#include "data/LocalizationtText.h"
#include "economy/EffectItem.h"
#include "economy/EquipmentItem.h"
#include "economy/IndustryPage.h"
#include "economy/IntensifyItem.h"
#include "economy/Item_Miracle.h"
#include "economy/Item_MiracleSkill.h"
#include "economy/MedicineItem.h"
#include "economy/ObjectItem.h"
#include "economy/ObjectItem_TindelPreview.h"
#include "economy/RevolutionPage.h"
#include "economy/RevolutionTindelItem.h"
#include "economy/UI_AlogyAgentList.h"
#include "economy/UI_AlogyCondItem.h"
#include "economy/UI_AlogyDispatch.h"
#include "economy/UI_AlogyMissionItem.h"
#include "economy/UI_DoubleOfflineReward.h"
#include "economy/UI_EpochEvolve.h"
#include "economy/UI_History.h"
#include "economy/UI_Intensify.h"
#include "economy/UI_MMItem1.h"
#include "economy/UI_MMItem2.h"
#include "economy/UI_MainMission.h"
#include "economy/UI_Medicine.h"
#include "economy/UI_Miracle.h"
#include "economy/UI_Object.h"
#include "economy/UI_Offline.h"
#include "economy/UI_Plot.h"
#include "economy/UI_RevolutionChoosePanel.h"
#include "economy/UI_RevolutionSuccess.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TemplateFields.h"
#include "events/goblins/GoblinsDrawCardItem.h"
#include "events/goblins/ItemActivity_Goblins.h"
#include "events/goblins/UI_GCard.h"
#include "events/goblins/UI_Goblins_Auto.h"
#include "events/goblins/UI_Goblins_OpenTreasurePanel.h"
#include "events/goblins/UI_Goblins_RankPanel.h"
#include "events/goblins/UI_Goblins_Reward.h"
#include "events/goblins/UI_Goblins_RewardPanel.h"
#include "events/goblins/UI_Goblins_StorePanel.h"
#include "events/goblins/UI_Goblins_Store_FundPanel.h"
#include "events/goblins/UI_Goblins_Store_GiftPanel.h"
#include "events/goblins/UI_Goblins_TindelPanel.h"
#include "events/goblins/UI_Goblins_TreasureInfoPanel.h"
#include "events/goblins/UI_Goblins_TurntablePanel.h"
#include "events/im/IMItem_ActivityRank.h"
#include "events/im/IMMissionItemUI.h"
#include "events/im/IMObjectItemUI.h"
#include "events/im/IMRewardItem.h"
#include "events/im/IMTindelCardItem.h"
#include "events/im/ItemActivity_IM.h"
#include "events/im/UI_IMActivityReward.h"
#include "events/im/UI_IMCardDetail.h"
#include "events/im/UI_IMCheatPanel.h"
#include "events/im/UI_IMDrawCardPanel.h"
#include "events/im/UI_IMMainPanel.h"
#include "events/im/UI_IMOffline.h"
#include "events/im/UI_IMRankPanel.h"
#include "events/im/UI_IMStorePanel.h"
#include "events/im/UI_IMTindelPanel.h"
#include "events/passes/ItemActivity_Boss.h"
#include "events/passes/ItemActivity_Festival.h"
#include "events/passes/ItemActivity_Halloween.h"
#include "events/passes/Item_ActivityRank.h"
#include "events/passes/Item_BattlePassMission.h"
#include "events/passes/Item_BattlePassReward.h"
#include "events/passes/Item_BattlePassRewardItem.h"
#include "events/passes/Item_BossSkill.h"
#include "events/passes/Item_Linkage.h"
#include "events/passes/LinkageMissionItem.h"
#include "events/passes/UI_ActivityNotification.h"
#include "events/passes/UI_ActivityRank.h"
#include "events/passes/UI_ActivityResult.h"
#include "events/passes/UI_ActivityTips.h"
#include "events/passes/UI_BP_BuyLevel.h"
#include "events/passes/UI_BattlePassInfo.h"
#include "events/passes/UI_BattlePassMission.h"
#include "events/passes/UI_BattlePassReward.h"
#include "events/passes/UI_BattlePassRewardPanel.h"
#include "events/passes/UI_Boss.h"
#include "events/passes/UI_FestivalBattlePass.h"
#include "events/passes/UI_GainRewardHint.h"
#include "events/passes/UI_HalloweenBattlePass.h"
#include "events/passes/UI_Linkage.h"
#include "events/passes/UI_LinkageComic.h"
#include "events/passes/UI_LinkagePrebattle.h"
#include "events/passes/UI_LinkageTips.h"
#include "events/passes/UI_UpgradeBattlePass.h"
#include "events/passes/UI_UpgradeBattlePassPeriod.h"
#include "hub/Item_Redeem.h"
#include "hub/UI_BindSuccess.h"
#include "hub/UI_DailyMission.h"
#include "hub/UI_Email.h"
#include "hub/UI_Exchange.h"
#include "hub/UI_Feedback.h"
#include "hub/UI_Info.h"
#include "hub/UI_Info_Addition.h"
#include "hub/UI_Main.h"
#include "hub/UI_Name.h"
#include "hub/UI_SelectPortrait.h"
#include "hub/UI_SelectShowGiant.h"
#include "hub/UI_ShowGiantItem.h"
#include "hub/UI_Signin.h"
#include "hub/UI_Turntable.h"
#include "military/ExpeditionLossItem.h"
#include "military/ExpeditionRewardItem.h"
#include "military/ExpeditionShopItem.h"
#include "military/ExpeditionSoldierItem.h"
#include "military/LevelItem.h"
#include "military/MilitaryTindelItem.h"
#include "military/Pop_ExpeditionReward.h"
#include "military/SelectDifficultyPanel.h"
#include "military/SelectSoldierPanel.h"
#include "military/UI_BuffOverview.h"
#include "military/UI_Expedition.h"
#include "military/UI_ExpeditionFormation.h"
#include "military/UI_ExpeditionLose.h"
#include "military/UI_ExpeditionSelectDifficulty.h"
#include "military/UI_ExpeditionSelectEpoch.h"
#include "military/UI_ExpeditionShop.h"
#include "military/UI_ExpeditionWin.h"
#include "military/UI_IronBlockPanel.h"
#include "military/UI_Military.h"
#include "military/UI_Military_PanelLock.h"
#include "military/UI_Military_PanelUnlock.h"
#include "military/UI_Military_SoldierItem.h"
#include "military/UI_Military_TindelList.h"
#include "military/UI_SoldierEvolve.h"
#include "minigames/cogmarch/gears/UI_CogmarchDrag.h"
#include "minigames/cogmarch/ui/CogmarchRunPanels.h"
#include "minigames/hub/UI_MiniGame.h"
#include "minigames/hub/UI_MiniGameLevel.h"
#include "minigames/zizuzevur/UI_ZizUzevur.h"
#include "minigames/zizuzevur/UI_ZizUzevurResurgence.h"
#include "platform/ADBtn.h"
#include "platform/ADSprite.h"
#include "platform/OpenAbility.h"
#include "shop/Item_MicroPayment.h"
#include "shop/Item_Reward_Common.h"
#include "shop/PiggyAddPanel.h"
#include "shop/ShopWidgets.h"
#include "shop/UI_ADTicket_2.h"
#include "shop/UI_ADTicket_Use.h"
#include "shop/UI_ChoiceCard.h"
#include "shop/UI_DiamondPop.h"
#include "shop/UI_VIP_Pop.h"
#include "social/ArenaRankItem.h"
#include "social/ArenaStoreItem.h"
#include "social/CommonRankItem.h"
#include "social/Item_ECRank.h"
#include "social/LikeReardEffect.h"
#include "social/RankRewardItem.h"
#include "social/TFMissions.h"
#include "social/TotalRankItem.h"
#include "social/UI_Arena.h"
#include "social/UI_ArenaCardDetail.h"
#include "social/UI_ArenaChallenge.h"
#include "social/UI_ArenaResult.h"
#include "social/UI_ArenaReward.h"
#include "social/UI_ArenaStore.h"
#include "social/UI_ArenaTicket.h"
#include "social/UI_BattleRankList.h"
#include "social/UI_DiamondTicket.h"
#include "social/UI_EpochCompetition.h"
#include "social/UI_Friend.h"
#include "social/UI_FriendScreens.h"
#include "social/UI_PlayerInfo.h"
#include "social/UI_RankReward.h"
#include "social/UI_RookieRankList.h"
#include "social/UI_RookieRankReward.h"
#include "social/UI_Teacher.h"
#include "social/UI_TeacherFriend.h"
#include "social/UI_TindelRankList.h"
#include "social/UI_TotalRankList.h"
#include "tutorial/UI_Guide1.h"
#include "tutorial/UI_Guide10.h"
#include "tutorial/UI_Guide2.h"
#include "tutorial/UI_Guide3.h"
#include "tutorial/UI_Guide4.h"
#include "tutorial/UI_Guide5.h"
#include "tutorial/UI_Guide6.h"
#include "tutorial/UI_Guide7.h"
#include "tutorial/UI_Guide8.h"
#include "tutorial/UI_Guide8_1.h"
#include "tutorial/UI_Guide9.h"
#include "tutorial/UI_Guide_IM.h"
#include "ui/AlignCenterTextImage.h"
#include "ui/AlwaysTop.h"
#include "ui/ButtonShake.h"
#include "ui/CToggle.h"
#include "ui/DiamondBtnScaleEffect.h"
#include "ui/DontDestroySelf.h"
#include "ui/DynamicTextLayout.h"
#include "ui/ImageWithMask.h"
#include "ui/InputAdaptation.h"
#include "ui/Item_EmailReward.h"
#include "ui/Item_LuckyTips.h"
#include "ui/Item_Reward.h"
#include "ui/Item_RewardStickyNote.h"
#include "ui/LowQualityAdapt.h"
#include "ui/NoBreakingSpaceTextComponent.h"
#include "ui/PopupsClose.h"
#include "ui/RedDot/Item_RedDot.h"
#include "ui/RewardListItem.h"
#include "ui/RewardListView.h"
#include "ui/TextOutline.h"
#include "ui/Tips.h"
#include "ui/TouchInputOverride.h"
#include "ui/UIAdaptation.h"
#include "ui/UIDrawLine.h"
#include "ui/UIEventListener.h"
#include "ui/UIFellowSize.h"
#include "ui/UI_2DEffect.h"
#include "ui/UI_Announcement.h"
#include "ui/UI_BeginWhite.h"
#include "ui/UI_BombHint.h"
#include "ui/UI_ComicsPlay.h"
#include "ui/UI_Complain.h"
#include "ui/UI_ConfirmAgain.h"
#include "ui/UI_FadeOut.h"
#include "ui/UI_GameArchive.h"
#include "ui/UI_GlobalMask.h"
#include "ui/UI_LuckyPopups_New.h"
#include "ui/UI_Message.h"
#include "ui/UI_Network.h"
#include "ui/UI_PressBtn.h"
#include "ui/UI_Punch.h"
#include "ui/UI_Retry.h"
#include "ui/UI_Reward.h"
#include "ui/UI_RewardPanel.h"
#include "ui/UI_RewardPopups.h"
#include "ui/UI_RewardShow.h"
#include "ui/UI_RewardTips.h"
#include "ui/UI_RewardTips2.h"
#include "ui/UI_Rotate.h"
#include "ui/UI_Shake.h"
#include "ui/UI_VersionPlatform.h"
#include "ui/UI_Warn.h"
#include "ui/UI_WorldBossBar.h"
#include "warmap/Item_WarMiracle.h"
#include "warmap/MainFoodItem.h"
#include "warmap/Popups_DiamondCarrot.h"
#include "warmap/ShaderExtension.h"
#include "warmap/UI_Area.h"
#include "warmap/UI_ArriveLimitTip.h"
#include "warmap/UI_BattleTest.h"
#include "warmap/UI_ClickArea.h"
#include "warmap/UI_DiamondCarrot.h"
#include "warmap/UI_DiamondMinePopups.h"
#include "warmap/UI_Enemy.h"
#include "warmap/UI_Farm.h"
#include "warmap/UI_Food.h"
#include "warmap/UI_FoodDoublePopups.h"
#include "warmap/UI_FoodPopups.h"
#include "warmap/UI_FoodPourPopups.h"
#include "warmap/UI_FoodTimePopups.h"
#include "warmap/UI_IronMinePopups.h"
#include "warmap/UI_LuckyPopups.h"
#include "warmap/UI_MainFoodPopups.h"
#include "warmap/UI_Mask.h"
#include "warmap/UI_Meal.h"
#include "warmap/UI_MiraclePopups.h"
#include "warmap/UI_PassLevelPopups.h"
#include "warmap/UI_Player.h"
#include "warmap/UI_Popups.h"
#include "warmap/UI_War.h"
#include "warmap/UI_World.h"

// Finds the scene's "Canvas" once and keeps it, with its camera, across scene loads. If there is
// none, UIRoot stays empty and a later call can look again; the methods that use UIRoot test for
// that case. Registration comes before the UIRoot check, so it takes place even when no canvas is
// found.
void UIMgr::onGetInstance() {
    RegisterComponents();
    if (UIRoot) return;
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    if (!canvas) return;
    UIRoot = canvas;
    // A scene change would otherwise destroy the canvas and with it the screens below it that
    // UICaches refers to.
    engine::Object::DontDestroyOnLoad(canvas);
    UIRoot_Rect = canvas->transformAs<engine::RectTransform>();
    // The guides' hint placement measures its offsets on "Ref".
    if (!canvas->transform()->Find("Ref"))
        engine::GameObject::CreateWith<engine::RectTransform>("Ref", canvas->transform());
    if (auto* c = canvas->GetComponent<engine::Canvas>()) {
        uiCamera = c->worldCamera();
        // WorldToUIPoint and ReachableWayBack convert with this camera, so it has to outlive the
        // scene just as the canvas does.
        if (uiCamera) engine::Object::DontDestroyOnLoad(uiCamera->gameObject());
    }
    // Called directly so that canvasWidth and canvasHeight are measured before this returns;
    // UIDrawLine, for one, scales its strip by canvasHeight.
    Start();
}

void UIMgr::Start() {
    if (engine::RectTransform* rect = UIRoot_Rect.get()) {
        engine::Rect r = rect->rect();
        // A rect that has no size yet leaves the former values in place, rather than storing a
        // zero that users of canvasHeight would multiply by.
        if (r.width > 0 && r.height > 0) {
            canvasWidth = r.width;
            canvasHeight = r.height;
        }
    }
}

void UIMgr::LateUpdate() {
    // After every Update: the main screen has answered the key on its page first.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) PressBack();
    // Disposals only set disposeDirty, so ten screens disposed in one frame cost a single
    // UnloadUnusedAssets. The back key is handled above this check, so what its click disposes is
    // unloaded in the same pass.
    if (!disposeDirty) return;
    engine::Resources::UnloadUnusedAssets();
    disposeDirty = false;
}

// Looks up without adding a key, as operator[] would. Null means either that the key is unknown or
// that its Ref has become empty, and callers treat both as not loaded.
UIBase* UIMgr::Cached(const std::string& key) const {
    auto it = UICaches.find(key);
    return it == UICaches.end() ? nullptr : it->second.get();
}

// Gives the transform a new screen goes under. For inRoot that is the canvas itself; otherwise it
// is "MainContainer" inside UI_Main, which is opened first if it is not on top. That inner
// OpenScreen passes true for inRoot and so gets the root straight away, which ends the recursion
// after one step. Without a UI_Main the root serves, and without the container UI_Main's own
// transform.
engine::Transform* UIMgr::GetParentTF(bool inRoot) {
    engine::Transform* root = UIRoot ? UIRoot->transform() : nullptr;
    if (inRoot) return root;
    if (!TopUI || TopUI->Identity != "UI_Main") OpenScreen("UI_Main", true, {});
    UIBase* main = Cached("UI_Main");
    if (!main) return root;
    engine::Transform* container = main->transform()->Find("MainContainer");
    return container ? container : main->transform();
}

// Loads the template for uiName from below UI_Root_Path, asynchronously if AssetsLoadConfig says
// so for that path. In the other case callBack runs before this method returns, so callers must
// have everything it needs in place beforehand. The template can be null, which the callbacks
// passed in here check.
void UIMgr::TryAsyncLoadGO(const std::string& uiName, TemplateCallback callBack) {
    std::string path = UI_Root_Path + uiName;
    if (AssetsLoadConfig::GetIsAsync(path, AssetsFromType::UI)) {
        AssetsLoaderMgr::Instance()->LoadAssetAsyncFromResources<engine::GameObject>(
            path, [callBack](std::shared_ptr<engine::GameObject> tpl) {
                if (callBack) callBack(std::move(tpl));
            });
        return;
    }
    if (callBack) callBack(AssetsLoaderMgr::Instance()->LoadAssetFromResources<engine::GameObject>(path));
}

// Shows the screen for key, loading it synchronously when it is not cached. An empty typing
// accepts any UIBase; typing.is tests a cached screen and typing.component fetches the wanted type
// from a new copy. Null is returned for a failed load, for a screen of another type, and when
// OnView got rid of the screen. The parent is resolved first, so a call with inRoot false can
// bring up UI_Main before key is even looked up.
UIBase* UIMgr::OpenScreen(const std::string& key, bool inRoot, const Typing& typing) {
    engine::Transform* parent = GetParentTF(inRoot);
    UIBase* ui = Cached(key);
    if (ui) {
        // A cached screen of another type is left as it is: neither shown nor replaced.
        if (typing.is && !typing.is(ui)) return nullptr;
    } else {
        auto tpl =
            AssetsLoaderMgr::Instance()->LoadAssetFromResources<engine::GameObject>(UI_Root_Path + key);
        engine::GameObject* copy = tpl ? engine::Instantiate(tpl.get(), parent) : nullptr;
        ui = copy ? (typing.component ? typing.component(copy) : copy->GetComponent<UIBase>()) : nullptr;
        if (!ui) {
            // The copy already hangs under parent, so a failed open removes it at once instead of
            // leaving an object that no key leads to.
            if (copy) engine::Object::DestroyImmediate(copy);
            engine::Debug::LogError("Can't Find UI by Name = " + key);
            return nullptr;
        }
        // Both are set before OnView, so code run from there already finds the screen by its key
        // and can close or dispose it.
        ui->Identity = key;
        UICaches[key] = ui;
    }
    // A cached screen stays under its old parent; the index is clamped to that parent's children.
    if (parent)
        ui->transform()->SetSiblingIndex(parent->childCount() - 1);
    else
        ui->transform()->SetAsLastSibling();
    // OnView may dispose the very screen it shows. The Ref then turns empty, so nothing touches
    // the dead object and the caller gets null. FindTopUI runs either way, since the stack may
    // have changed.
    engine::Ref<UIBase> keep(ui);
    ui->OnView();
    if (keep) NoteOverGuide(keep.get());
    FindTopUI();
    return keep.get();
}

// Lists the buttons of screen that may lead out of it, best guess first. The name is searched
// without regard to case and at any place in it: "Btn_Close" counts as named, "Mask" as
// background, and "CloseMask", which fits both, as named because kBack is tried first. Background
// also takes a button with a PopupsClose and one on the screen's own object. Hidden and
// non-interactable buttons are dropped; a null screen gives an empty list.
std::vector<engine::Button*> UIMgr::WaysBack(UIBase* screen) {
    static const std::regex kBack("close|back|return|exit|cancel|quit", std::regex::icase);
    static const std::regex kBackground("mask|bg", std::regex::icase);
    std::vector<engine::Button*> named, background;
    if (!screen) return named;
    for (engine::Button* b : screen->gameObject()->GetComponentsInChildren<engine::Button>(false)) {
        if (!b->gameObject()->activeInHierarchy() || !b->IsInteractable()) continue;
        const std::string& name = b->gameObject()->name();
        if (std::regex_search(name, kBack))
            named.push_back(b);
        else if (std::regex_search(name, kBackground) || b->GetComponent<PopupsClose>() ||
                 b->gameObject() == screen->gameObject())
            background.push_back(b);
    }
    // Appending keeps explicit close buttons ahead of backgrounds, so ReachableWayBack tries a
    // background only when no named button can be reached.
    named.insert(named.end(), background.begin(), background.end());
    return named;
}

// Tells whether a click at the given screen point would end up at button. Only the front hit
// counts, so a button under another window fails. From that hit the search goes up to the nearest
// click handler, which lets a label or icon lying on the button pass as the button itself. Without
// a hit or an event system the answer is false.
bool UIMgr::ClickReaches(engine::Button* button, engine::Vector2 at) {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!button || !events) return false;
    engine::PointerEventData data(events);
    data.position = at;
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(data, hits);
    return !hits.empty() && engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(
                                hits.front().gameObject.get()) == button->gameObject();
}

// Returns the first button of WaysBack that a click can really reach, and writes the point that
// worked to at, if given. For a button with corners at (0, 0) and (200, 100) it tries the middle
// (100, 50) first, then a point 6% of the way in from each corner, such as (6, 3) and (194, 97).
// Points off the screen are skipped; width and height themselves already lie outside. When the
// result is null, at stays untouched.
engine::Button* UIMgr::ReachableWayBack(UIBase* screen, engine::Vector2* at) const {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    for (engine::Button* button : WaysBack(screen)) {
        auto* rect = button->gameObject()->transformAs<engine::RectTransform>();
        if (!rect) continue;
        engine::Vector2 q[4];
        engine::RectTransformUtility::ScreenCorners(rect, uiCamera.get(), q);
        // Its middle, else just inside its corners: a background closer is covered in the middle
        // by the body it frames.
        const engine::Vector2 mid = (q[0] + q[2]) * 0.5f;
        std::vector<engine::Vector2> points{mid};
        for (const engine::Vector2& corner : q) points.push_back(corner + (mid - corner) * 0.06f);
        for (const engine::Vector2& p : points) {
            if (p.x < 0 || p.y < 0 || p.x >= width || p.y >= height || !ClickReaches(button, p)) continue;
            if (at) *at = p;
            return button;
        }
    }
    return nullptr;
}

// Answers the back key by clicking a screen's own way out, so the screen closes through its normal
// button code. Returns true only when a click was sent. Nothing happens unless UI_Main is cached
// and visible. The text field test includes canceledThisFrame because the field may already have
// given up focus on this same key press, and the press would then also close the screen around it.
bool UIMgr::PressBack() {
    auto* main = dynamic_cast<UI_Main*>(Cached(GetUIName<UI_Main>()));
    if (!UIRoot || !main || !main->gameObject()->activeInHierarchy()) return false;
    // While a text field is edited the key is the field's: it cancels the edit.
    if (engine::EventSystem* events = engine::EventSystem::current())
        if (engine::GameObject* selected = events->currentSelectedGameObject())
            if (auto* field = selected->GetComponent<engine::InputField>();
                field && (field->isFocused() || field->canceledThisFrame()))
                return false;
    // Read once before the walk: with a guide on show, the loop may only leave screens noted in
    // overGuide_.
    const bool guided = ShownGuide() != nullptr;
    const std::vector<engine::Transform*>& children = UIRoot->transform()->children();
    // From the last child, which is drawn on top, down to the first.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        engine::GameObject* go = (*it)->gameObject();
        // Destroy takes effect at the end of the frame, so an object already given up can still be
        // in the list.
        if (go->IsDestroyed() || !go->activeSelf()) continue;
        UIBase* ui = go->GetComponent<UIBase>();
        if (!ui) continue;
        // The walk ends at the main screen, at the page named by LastOpenIdentify and at a guide,
        // so the key closes none of these and nothing that lies below them.
        if (ui == main || ui->Identity == main->LastOpenIdentify() || ui->Identity.starts_with("Guide/"))
            return false;
        // Under a guide only a screen that its step did not ask for is left by the key.
        if (guided && std::none_of(overGuide_.begin(), overGuide_.end(),
                                   [ui](const OverGuide& o) { return o.screen.get() == ui; }))
            return false;
        engine::Vector2 at;
        engine::Button* button = ReachableWayBack(ui, &at);
        // A screen with no reachable way out does not stop the walk. What lies below is considered
        // next, but ClickReaches still demands that its button be the front hit, so a covered one
        // is not pressed.
        if (!button) continue;
        engine::EventSystem* events = engine::EventSystem::current();
        // The point in at is one that ClickReaches accepted, and it accepts none without a current
        // event system, so events is not null here. Both positions are set alike, as in a tap
        // without movement.
        engine::PointerEventData click(events);
        click.position = at;
        click.pressPosition = at;
        engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(
            button->gameObject(), click,
            [](engine::IPointerClickHandler* h, engine::PointerEventData& d) { h->OnPointerClick(d); });
        return true;
    }
    return false;
}

// Finds a tutorial screen by the "Guide/" prefix of its cache key. A guide that is cached but
// hidden does not count, and null means that no guide is on show. Should several be visible, the
// first in the order of UICaches is returned.
UIBase* UIMgr::ShownGuide() const {
    for (const auto& [key, screen] : UICaches)
        if (key.starts_with("Guide/") && screen && screen->gameObject()->activeInHierarchy())
            return screen.get();
    return nullptr;
}

// Remembers a screen that was opened while a guide is on show, with the frame it happened in.
// RaiseGuide uses the frame to tell what has just been opened from what was there before. Guides
// are not noted, and a screen already noted keeps its first entry and frame. The argument must not
// be null; OpenScreen checks that before the call.
void UIMgr::NoteOverGuide(UIBase* ui) {
    if (ui->Identity.starts_with("Guide/") || !ShownGuide()) return;
    for (const OverGuide& o : overGuide_)
        if (o.screen.get() == ui) return;
    overGuide_.push_back({engine::Ref<UIBase>(ui), engine::Time::frameCount()});
}

// Puts guide above the ordinary screens and the noted ones above it again, in the order they were
// noted. With claimOpened, screens noted in this very frame lose their entry and end up below the
// guide. Say the children are main, guide, mail, shop, with mail noted at frame 90 and shop at
// frame 100. In frame 100 shop's entry goes, the guide is moved last and then mail, which gives
// main, shop, guide, mail.
void UIMgr::RaiseGuide(UIBase* guide, bool claimOpened) {
    if (!guide) return;
    const long now = engine::Time::frameCount();
    // Dead and hidden screens are dropped first, so each entry left can be dereferenced in the
    // loop below.
    std::erase_if(overGuide_, [&](const OverGuide& o) {
        return !o.screen || !o.screen->gameObject()->activeInHierarchy() || (claimOpened && o.frame == now);
    });
    guide->transform()->SetAsLastSibling();
    for (const OverGuide& o : overGuide_) o.screen->transform()->SetAsLastSibling();
    FindTopUI();
}

// Lets the guide cover the screen that contains part. The loop climbs from part until the parent
// is UIRoot: from root/shop/panel/button it stops at shop. If shop is noted in overGuide_, the
// entry is removed and the guide raised over it; if not, the order stays as it is.
void UIMgr::ClaimForGuide(engine::Transform* part) {
    engine::Transform* root = UIRoot ? UIRoot->transform() : nullptr;
    while (part && part->parent() && part->parent() != root) part = part->parent();
    if (!part) return;
    const size_t claimed = std::erase_if(
        overGuide_, [&](const OverGuide& o) { return o.screen && o.screen->transform() == part; });
    // Passing false keeps the other screens opened in this frame above the guide, since only the
    // one holding part was claimed.
    if (claimed) RaiseGuide(ShownGuide(), false);
}

void UIMgr::GetScreenAsync(const std::string& key, engine::Transform* parent, Typing typing,
                           std::function<void(UIBase*)> callBack) {
    if (UIBase* ui = Cached(key)) {
        if (callBack) callBack(typing.is(ui) ? ui : nullptr);
        return;
    }
    // The load may finish after the manager or the parent is gone. The lambda therefore holds
    // Refs, which turn empty, and not raw pointers.
    engine::Ref<UIMgr> self(this);
    engine::Ref<engine::Transform> parentRef(parent);
    // Tells two cases apart that both look empty later: a caller that asked for no parent, whose
    // screen is still made, and a parent that was destroyed during the load, which makes the call
    // fail.
    bool hadParent = parent != nullptr;
    TryAsyncLoadGO(
        key, [self, key, parentRef, hadParent, typing, callBack](std::shared_ptr<engine::GameObject> tpl) {
            if (!self || (hadParent && !parentRef)) {
                if (callBack) callBack(nullptr);
                return;
            }
            engine::GameObject* copy = tpl ? engine::Instantiate(tpl.get(), parentRef.get()) : nullptr;
            UIBase* ui = copy ? typing.component(copy) : nullptr;
            if (!ui) {
                if (copy) engine::Object::DestroyImmediate(copy);
                engine::Debug::LogError("Can't Find UI by Name = " + key);
                if (callBack) callBack(nullptr);
                return;
            }
            ui->Identity = key;
            // Asked again, as the lookup at the top dates from before the load.
            if (self->Cached(key)) {
                // Two overlapping opens of one key: the first copy to arrive is the screen.
                engine::Object::DestroyImmediate(copy);
                ui = self->Cached(key);
            } else {
                self->UICaches[key] = ui;
            }
            if (callBack) callBack(ui);
        });
}

// Common last step of CreateUI and TryAsyncCreateUI: makes the copy, names it and files it under
// uiName. A parent name that is not cached fails the call before anything is created, while an
// empty one means no parent. An entry already stored under uiName is replaced, so a caller that
// wants to reuse it has to look first, as OpenChild does. OnView is not called.
bool UIMgr::MakeChild(const std::shared_ptr<engine::GameObject>& tpl, const std::string& uiName,
                      const std::string& uiParentName, engine::Transform* cParent) {
    if (!tpl) {
        engine::Debug::LogError(std::string("UI预制体不存在：") + UI_Root_Path + uiName);
        return false;
    }
    UIBase* parentUi = uiParentName.empty() ? nullptr : Cached(uiParentName);
    if (!uiParentName.empty() && !parentUi) {
        engine::Debug::LogError("UI父结点不存在：" + uiParentName);
        return false;
    }
    engine::Transform* container = cParent;
    // The choice goes from cParent to the parent screen to the canvas. With none of them the
    // container is null and the copy is created without a parent.
    if (!container) container = parentUi ? parentUi->transform() : (UIRoot ? UIRoot->transform() : nullptr);
    engine::GameObject* copy = engine::Instantiate(tpl.get(), container);
    UIBase* ui = copy ? copy->GetComponent<UIBase>() : nullptr;
    if (!ui) {
        if (copy) engine::Object::DestroyImmediate(copy);
        engine::Debug::LogError(std::string("UI预制体不存在：") + UI_Root_Path + uiName);
        return false;
    }
    // ClearAllUI compares object names with ignoreView, so the copy carries exactly the key as its
    // name.
    copy->name(uiName);
    // A child screen disposes itself by its key too (a timed popup's Dispose).
    ui->Identity = uiName;
    // Recorded even when cParent put the copy elsewhere in the tree: FindChild goes by this name,
    // not by transforms, so closing the parent screen still closes this one.
    ui->uiParentName = uiParentName;
    UICaches[uiName] = ui;
    return true;
}

// Loads and creates in one go, so the screen is in UICaches when this returns true.
bool UIMgr::CreateUI(const std::string& uiName, const std::string& uiParentName, engine::Transform* cParent) {
    return MakeChild(
        AssetsLoaderMgr::Instance()->LoadAssetFromResources<engine::GameObject>(UI_Root_Path + uiName),
        uiName, uiParentName, cParent);
}

// Same result as CreateUI, but reported through cb, which may run before this method returns or
// after a load. It gets false when the manager is gone or MakeChild fails. If cParent has vanished
// meanwhile, parentRef gives null and MakeChild picks the container by uiParentName or UIRoot.
void UIMgr::TryAsyncCreateUI(const std::string& uiName, const std::string& uiParentName,
                             engine::Transform* cParent, std::function<void(bool)> cb) {
    engine::Ref<UIMgr> self(this);
    engine::Ref<engine::Transform> parentRef(cParent);
    TryAsyncLoadGO(uiName,
                   [self, uiName, uiParentName, parentRef, cb](std::shared_ptr<engine::GameObject> tpl) {
                       bool ok = self && self->MakeChild(tpl, uiName, uiParentName, parentRef.get());
                       if (cb) cb(ok);
                   });
}

// Opens key as a child of another screen, so that it is closed together with that one. A cached
// child takes on the new parent name and is moved only if cParent is given; without it, it stays
// where it hangs. Unlike OpenScreen, this neither updates TopUI nor notes the screen as lying over
// a guide.
UIBase* UIMgr::OpenChild(const std::string& key, const std::string& uiParentName,
                         engine::Transform* cParent) {
    UIBase* ui = Cached(key);
    if (ui) {
        ui->uiParentName = uiParentName;
        if (cParent) ui->transform()->SetParent(cParent, false);
    } else {
        if (!CreateUI(key, uiParentName, cParent)) return nullptr;
        ui = Cached(key);
    }
    // Guards against an OnView that disposes its own screen, as in OpenScreen. The move to the
    // front comes after OnView, so it also puts the child above siblings that OnView added.
    engine::Ref<UIBase> keep(ui);
    ui->OnView();
    if (keep) keep->transform()->SetAsLastSibling();
    return keep.get();
}

// Sets TopUI to the frontmost active screen directly under UIRoot. Children without a UIBase are
// passed over, and so is UI_RewardPanel: with main, shop and UI_RewardPanel on the canvas, shop
// counts as top. When no child qualifies, TopUI keeps its last value. It has to run after a change
// of the stack, because GetParentTF decides by TopUI whether UI_Main must be opened.
void UIMgr::FindTopUI() {
    if (!UIRoot) return;
    const auto& children = UIRoot->transform()->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        engine::GameObject* go = (*it)->gameObject();
        if (go->IsDestroyed() || !go->activeSelf()) continue;
        UIBase* ui = go->GetComponent<UIBase>();
        if (!ui || ui->Identity == "UI_RewardPanel") continue;
        TopUI = ui;
        return;
    }
}

// Collects the keys of the screens below uiName, by uiParentName and through all levels. A
// screen's own descendants are put in before it: if gift names shop as its parent and hint names
// gift, the call for shop gives hint, gift. Callers dispose in this order, so a child is gone
// before the parent object that may contain it.
std::vector<std::string> UIMgr::FindChild(const std::string& uiName) const {
    std::vector<std::string> out;
    for (const auto& [key, screen] : UICaches) {
        // The last test stops a screen that names itself as parent from recursing forever. Beyond
        // that, the recursion relies on parent names forming no loop.
        if (!screen || screen->uiParentName != uiName || key == uiName) continue;
        std::vector<std::string> deeper = FindChild(key);
        out.insert(out.end(), deeper.begin(), deeper.end());
        out.push_back(key);
    }
    return out;
}

// Moves part from its home into screen and notes where to put it back. Passing home as screen
// returns it at once and leaves no note. A part has at most one note. Say it is child 2 of home
// and is lent to shop, then to mail: at the second call its parent is shop, so index starts at -1,
// the old note supplies 2, and the new one still leads back to place 2.
void UIMgr::LendPart(engine::Transform* part, engine::Transform* home, engine::Transform* screen) {
    if (!part || !home || !screen) return;
    // The part's place among its home's children, so that it goes back under the same siblings.
    int index = part->parent() == home ? part->GetSiblingIndex() : -1;
    for (auto it = lentParts_.begin(); it != lentParts_.end();) {
        // Notes of other living parts stay; those of this part and of destroyed ones are erased on
        // the way.
        if (it->part && it->part.get() != part) {
            ++it;
            continue;
        }
        if (it->part && index < 0) index = it->index;
        it = lentParts_.erase(it);
    }
    if (screen == home) {
        part->SetParent(home, false);
        if (index >= 0) part->SetSiblingIndex(index);
        return;
    }
    // The false keeps the local position and scale, so the part is laid out relative to its new
    // parent instead of holding its place in the world.
    part->SetParent(screen, false);
    part->SetAsLastSibling();
    lentParts_.push_back({engine::Ref<engine::Transform>(part), engine::Ref<engine::Transform>(home), index});
}

// Sends home each lent part that lies anywhere inside screen. This has to happen before the screen
// is destroyed, because destroying an object takes its children along and the part would be lost
// to its home. Notes whose part or home no longer exists are removed; parts on loan to other
// screens are left there.
void UIMgr::ReturnLentParts(UIBase* screen) {
    if (!screen) return;
    engine::Transform* tf = screen->transform();
    for (auto it = lentParts_.begin(); it != lentParts_.end();) {
        engine::Transform* part = it->part.get();
        bool inside = false;
        // Starts at the part's parent and climbs, so a part nested several levels down inside the
        // screen is found too.
        for (engine::Transform* p = part ? part->parent() : nullptr; p && !inside; p = p->parent())
            inside = p == tf;
        if (!part || !it->home) {
            it = lentParts_.erase(it);
        } else if (inside) {
            part->SetParent(it->home.get(), false);
            // An index of -1 means the place was not known; the part then stays where SetParent
            // put it.
            if (it->index >= 0) part->SetSiblingIndex(it->index);
            it = lentParts_.erase(it);
        } else {
            ++it;
        }
    }
}

// Hides a screen and its descendants for CloseUI and DisposeUI. Lent parts go home first, for the
// whole group, so that they are back in place before the first OnDisView runs. Then OnDisView is
// called from the deepest child up to the screen itself. The keys are returned so that the callers
// can dispose the same set.
std::vector<std::string> UIMgr::DisViewWithChildren(const std::string& uiName,
                                                    const engine::Ref<UIBase>& ui) {
    std::vector<std::string> descendants = FindChild(uiName);
    for (const auto& key : descendants) ReturnLentParts(Cached(key));
    ReturnLentParts(ui.get());
    // Each key is looked up again, since one screen's OnDisView may have disposed another on the
    // list.
    for (const auto& key : descendants)
        if (UIBase* child = Cached(key)) child->OnDisView();
    if (ui) ui->OnDisView();
    return descendants;
}

// Hides uiName and its descendants. Without Destroy they stay in UICaches, and the next OpenScreen
// shows the same objects again. With it the descendants are destroyed at once, but the screen
// itself through Object::Destroy, which waits until the end of the frame, so click code on the
// screen that called this can still finish on a live object. An unknown key does nothing.
void UIMgr::CloseUI(const std::string& uiName, bool Destroy) {
    UIBase* ui = Cached(uiName);
    if (!ui) return;
    // The screen's OnDisView may already dispose it; keep is then empty and the Destroy below is
    // left out.
    engine::Ref<UIBase> keep(ui);
    std::vector<std::string> descendants = DisViewWithChildren(uiName, keep);
    if (Destroy) {
        // Runs in the order FindChild gave, deepest first, while the screen itself is still in the
        // cache.
        for (const auto& key : descendants) DisposeSingle(key);
        UICaches.erase(uiName);
        if (keep) engine::Object::Destroy(keep->gameObject());
    }
    FindTopUI();
}

// Removes uiName and its descendants at once, whether or not they are shown, and has LateUpdate
// unload their assets. After the call, pointers to these screens are invalid, so a screen that
// disposes itself must not use its members afterwards. An unknown key does nothing, so a second
// call has no further effect.
void UIMgr::DisposeUI(const std::string& uiName) {
    UIBase* ui = Cached(uiName);
    if (!ui) return;
    engine::Ref<UIBase> keep(ui);
    std::vector<std::string> descendants = DisViewWithChildren(uiName, keep);
    for (const auto& key : descendants) DisposeSingle(key);
    // The key goes first, so code that runs during destruction no longer finds the screen in the
    // cache.
    UICaches.erase(uiName);
    if (keep) engine::Object::DestroyImmediate(keep->gameObject());
    disposeDirty = true;
    FindTopUI();
}

// Derives the key from the object's real class, not from its Identity. If the type name contains
// dots, the part after the last one is kept: "Game.UI_Name" has its dot at 4, and substr(5) gives
// "UI_Name". This fits screens cached under their class name; one with another key, such as a
// "Guide/" key, has to be disposed by that key.
void UIMgr::DisposeUI(UIBase* uibase) {
    // Needed before the typeid below, which would throw std::bad_typeid on a dereferenced null
    // pointer.
    if (!uibase) return;
    std::string name = engine::TypeNameOf(typeid(*uibase));
    size_t dot = name.rfind('.');
    DisposeUI(dot == std::string::npos ? name : name.substr(dot + 1));
}

// Destroys one screen that CloseUI or DisposeUI has already hidden; OnDisView and the search for
// children belong to DisViewWithChildren. The key is erased even if its Ref is empty, which clears
// entries whose object has gone.
void UIMgr::DisposeSingle(const std::string& uiName) {
    UIBase* ui = Cached(uiName);
    UICaches.erase(uiName);
    if (!ui) return;
    // Asked once more, because an OnDisView run since the first round may have lent this screen a
    // part.
    ReturnLentParts(ui);
    engine::Object::DestroyImmediate(ui->gameObject());
    disposeDirty = true;
    FindTopUI();
}

// Empties the canvas except for objects whose name is in ignoreView, and forgets the cached
// screens. This is a bulk reset: no OnDisView is called from here and lent parts are not sent
// home. Objects spared by ignoreView stay on the canvas, but their keys leave the cache like the
// others. overGuide_ is not touched; RaiseGuide drops its dead entries.
void UIMgr::ClearAllUI() {
    if (UIRoot) {
        // A copy of the list, unlike the references taken in FindTopUI and PressBack, so that
        // destroying children cannot disturb the loop.
        auto children = UIRoot->transform()->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            engine::GameObject* go = (*it)->gameObject();
            bool keep = false;
            for (const auto& name : ignoreView) keep |= go->name() == name;
            if (!keep) engine::Object::Destroy(go);
        }
    }
    UICaches.clear();
    lentParts_.clear();
    TopUI.reset();
}

// Turns touch on the canvas off or on through its raycaster, leaving the state of single buttons
// alone. Requests are not counted: after two calls with true, one with false opens the canvas
// again. A repeat of the present state returns early. Without a canvas only the flag is kept.
void UIMgr::SetBlockTouch(bool block) {
    if (block == blockTouch) return;
    blockTouch = block;
    if (!UIRoot) return;
    if (auto* raycaster = UIRoot->GetComponent<engine::GraphicRaycaster>()) raycaster->enabled(!block);
}

// The value -1 stands for a screen that is not cached. The index counts within the screen's own
// parent, so comparing two screens tells which is in front only if they share one.
int UIMgr::SiblingIndexOf(const std::string& key) const {
    UIBase* ui = Cached(key);
    return ui ? ui->transform()->GetSiblingIndex() : -1;
}

// The camera to pass is the one that views the world point, not uiCamera, which comes in only in
// WorldToUIPoint.
engine::Vector2 UIMgr::WorldToScreenPoint(const engine::Camera* camera,
                                          engine::Vector3 transformPosition) const {
    return engine::RectTransformUtility::WorldToScreenPoint(camera, transformPosition);
}

// Converts in two steps with two cameras: the given camera takes the world point to the screen,
// then uiCamera takes the screen point into rectTransform's local space. The result is therefore
// relative to that rectangle and means nothing in another one.
engine::Vector2 UIMgr::WorldToUIPoint(const engine::Camera* camera, engine::Vector3 transformPosition,
                                      engine::RectTransform* rectTransform) const {
    engine::Vector2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        rectTransform, WorldToScreenPoint(camera, transformPosition), uiCamera.get(), local);
    return local;
}

// Tells PrefabLoader the component classes that prefabs may carry. The done flag makes this run
// once per process, also when onGetInstance is called again. A new component class needs its line
// here or in one of the helper functions called below, and it must be in place before the first
// prefab using it is loaded; onGetInstance sees to that by calling this first.
void UIMgr::RegisterComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::PrefabLoader::RegisterComponent<UIBase>();
    engine::PrefabLoader::RegisterComponent<PopupsClose>();
    engine::PrefabLoader::RegisterComponent<UI_Message>();
    engine::PrefabLoader::RegisterComponent<UI_ConfirmAgain>();
    engine::PrefabLoader::RegisterComponent<UI_Retry>();
    engine::PrefabLoader::RegisterComponent<UI_Network>();
    engine::PrefabLoader::RegisterComponent<UI_Warn>();
    engine::PrefabLoader::RegisterComponent<UI_GlobalMask>();
    engine::PrefabLoader::RegisterComponent<UI_FadeOut>();
    engine::PrefabLoader::RegisterComponent<UI_BombHint>();
    engine::PrefabLoader::RegisterComponent<UI_RewardPanel>();
    engine::PrefabLoader::RegisterComponent<LocalizationtText>();
    engine::PrefabLoader::RegisterComponent<UI_Main>();
    engine::PrefabLoader::RegisterComponent<UI_War>();
    engine::PrefabLoader::RegisterComponent<UI_Player>();
    // An enum is registered as pairs of text and value. The strings do not follow a renamed
    // enumerator by themselves, so a new or renamed DisappearType value has to be entered here by
    // hand.
    engine::PrefabLoader::RegisterEnum<DisappearType>({{"Null", DisappearType::Null},
                                                       {"Dissolve", DisappearType::Dissolve},
                                                       {"Fade", DisappearType::Fade}});
    engine::PrefabLoader::RegisterComponent<UI_Area>();
    engine::PrefabLoader::RegisterComponent<UI_ClickArea>();
    engine::PrefabLoader::RegisterComponent<UI_Mask>();
    engine::PrefabLoader::RegisterComponent<UI_Enemy>();
    engine::PrefabLoader::RegisterComponent<Item_WarMiracle>();
    engine::PrefabLoader::RegisterComponent<ShaderExtension>();
    engine::PrefabLoader::RegisterComponent<UI_Popups>();
    engine::PrefabLoader::RegisterComponent<UI_ArriveLimitTip>();
    engine::PrefabLoader::RegisterComponent<UI_BattleTest>();
    engine::PrefabLoader::RegisterComponent<UI_DiamondMinePopups>();
    engine::PrefabLoader::RegisterComponent<UI_IronMinePopups>();
    engine::PrefabLoader::RegisterComponent<UI_FoodTimePopups>();
    engine::PrefabLoader::RegisterComponent<UI_FoodDoublePopups>();
    engine::PrefabLoader::RegisterComponent<UI_MiraclePopups>();
    engine::PrefabLoader::RegisterComponent<UI_PassLevelPopups>();
    engine::PrefabLoader::RegisterComponent<UI_Food>();
    engine::PrefabLoader::RegisterComponent<UI_Farm>();
    engine::PrefabLoader::RegisterComponent<UI_FoodPopups>();
    engine::PrefabLoader::RegisterComponent<UI_FoodPourPopups>();
    engine::PrefabLoader::RegisterComponent<UI_DiamondCarrot>();
    engine::PrefabLoader::RegisterComponent<Popups_DiamondCarrot>();
    engine::PrefabLoader::RegisterComponent<UI_LuckyPopups>();
    engine::PrefabLoader::RegisterComponent<MainFoodItem>();
    engine::PrefabLoader::RegisterComponent<UI_Meal>();
    engine::PrefabLoader::RegisterComponent<UI_MainFoodPopups>();
    engine::PrefabLoader::RegisterComponent<UI_World>();
    engine::PrefabLoader::RegisterComponent<ItemActivity_Boss>();
    engine::PrefabLoader::RegisterComponent<ItemActivity_IM>();
    engine::PrefabLoader::RegisterComponent<ItemActivity_Goblins>();
    engine::PrefabLoader::RegisterComponent<UI_Goblins_Reward>();
    engine::PrefabLoader::RegisterComponent<UI_Goblins_RankPanel>();
    engine::PrefabLoader::RegisterComponent<GoblinsDrawCardItem>();
    engine::PrefabLoader::RegisterComponent<UI_Goblins_TreasureInfoPanel>();
    engine::PrefabLoader::RegisterComponent<UI_Goblins_OpenTreasurePanel>();
    engine::PrefabLoader::RegisterComponent<UI_GCard>();
    engine::PrefabLoader::RegisterComponent<UI_Goblins_Auto>();
    engine::PrefabLoader::RegisterComponent<GoblinsTindelUIItem>();
    engine::PrefabLoader::RegisterComponent<UI_Goblins_TindelPanel>();
    engine::PrefabLoader::RegisterComponent<UI_Goblins_CardDetail>();
    engine::PrefabLoader::RegisterComponent<UI_GoblinCardAddition>();
    engine::PrefabLoader::RegisterComponent<IMItem_ActivityRank>();
    engine::PrefabLoader::RegisterComponent<UI_IMRankPanel>();
    engine::PrefabLoader::RegisterComponent<ItemActivity_Halloween>();
    engine::PrefabLoader::RegisterComponent<ItemActivity_Festival>();
    engine::PrefabLoader::RegisterComponent<UI_FestivalBattlePass>();
    engine::PrefabLoader::RegisterComponent<FestivalBPRewardItem>();
    engine::PrefabLoader::RegisterComponent<UI_Festival_BP_BuyLevel>();
    engine::PrefabLoader::RegisterComponent<UI_HalloweenBattlePass>();
    engine::PrefabLoader::RegisterComponent<HalloweenBPRewardItem>();
    engine::PrefabLoader::RegisterComponent<UI_Halloween_BP_BuyLevel>();
    engine::PrefabLoader::RegisterComponent<Item_Linkage>();
    engine::PrefabLoader::RegisterComponent<UI_Arena>();
    engine::PrefabLoader::RegisterComponent<UI_TeacherFriend>();
    engine::PrefabLoader::RegisterComponent<UI_Friend>();
    engine::PrefabLoader::RegisterComponent<FriendItem>();
    engine::PrefabLoader::RegisterComponent<Item_FriendMission>();
    engine::PrefabLoader::RegisterComponent<Item_TeacherMission>();
    engine::PrefabLoader::RegisterComponent<UI_ClaimReward_FriendMission>();
    engine::PrefabLoader::RegisterComponent<UI_ClaimReward_TeacherMission>();
    engine::PrefabLoader::RegisterComponent<UI_DeleteFriend>();
    engine::PrefabLoader::RegisterComponent<UI_AddFriend>();
    engine::PrefabLoader::RegisterComponent<UI_FriendApplyList>();
    engine::PrefabLoader::RegisterComponent<FriendApplyItem>();
    engine::PrefabLoader::RegisterComponent<UI_Teacher>();
    engine::PrefabLoader::RegisterComponent<DiscipleItem>();
    engine::PrefabLoader::RegisterComponent<TeacherRewardItem>();
    engine::PrefabLoader::RegisterComponent<UI_TeacherApplyList>();
    engine::PrefabLoader::RegisterComponent<TeacherApplyItem>();
    engine::PrefabLoader::RegisterComponent<UI_AddTeacher>();
    engine::PrefabLoader::RegisterComponent<UI_EpochCompetition>();
    engine::PrefabLoader::RegisterComponent<Item_ECRank>();
    engine::PrefabLoader::RegisterComponent<UI_Boss>();
    engine::PrefabLoader::RegisterComponent<Item_BossSkill>();
    engine::PrefabLoader::RegisterComponent<UI_Linkage>();
    engine::PrefabLoader::RegisterComponent<UI_LinkagePrebattle>();
    engine::PrefabLoader::RegisterComponent<LinkageMissionItem>();
    engine::PrefabLoader::RegisterComponent<UI_LinkageComic>();
    engine::PrefabLoader::RegisterComponent<UI_LinkageTips>();
    engine::PrefabLoader::RegisterComponent<UI_GainRewardHint>();
    engine::PrefabLoader::RegisterComponent<UI_Expedition>();
    engine::PrefabLoader::RegisterComponent<UI_ExpeditionFormation>();
    engine::PrefabLoader::RegisterComponent<UI_ExpeditionWin>();
    engine::PrefabLoader::RegisterComponent<UI_ExpeditionLose>();
    engine::PrefabLoader::RegisterComponent<UI_Military>();
    engine::PrefabLoader::RegisterComponent<UI_Military_PanelLock>();
    engine::PrefabLoader::RegisterComponent<UI_Military_PanelUnlock>();
    engine::PrefabLoader::RegisterComponent<UI_Military_SoldierItem>();
    engine::PrefabLoader::RegisterComponent<UI_SoldierEvolve>();
    engine::PrefabLoader::RegisterComponent<UI_IronBlockPanel>();
    engine::PrefabLoader::RegisterComponent<UI_Military_TindelList>();
    engine::PrefabLoader::RegisterComponent<MilitaryTindelItem>();
    engine::PrefabLoader::RegisterComponent<UI_Shake>();
    engine::PrefabLoader::RegisterComponent<UI_Rotate>();
    engine::PrefabLoader::RegisterComponent<LevelItem>();
    engine::PrefabLoader::RegisterComponent<Pop_ExpeditionReward>();
    engine::PrefabLoader::RegisterComponent<UI_ExpeditionSelectDifficulty>();
    engine::PrefabLoader::RegisterComponent<UI_ExpeditionSelectEpoch>();
    engine::PrefabLoader::RegisterComponent<SelectDifficultyPanel>();
    engine::PrefabLoader::RegisterComponent<UI_BuffOverview>();
    engine::PrefabLoader::RegisterComponent<UI_ExpeditionShop>();
    engine::PrefabLoader::RegisterComponent<ExpeditionShopItem>();
    engine::PrefabLoader::RegisterComponent<ExpeditionSoldierItem>();
    engine::PrefabLoader::RegisterComponent<ExpeditionRewardItem>();
    engine::PrefabLoader::RegisterComponent<ExpeditionLossItem>();
    engine::PrefabLoader::RegisterComponent<SelectSoldierPanel>();
    engine::PrefabLoader::RegisterComponent<UI_ArenaResult>();
    engine::PrefabLoader::RegisterComponent<UI_ArenaChallenge>();
    engine::PrefabLoader::RegisterComponent<UI_DiamondTicket>();
    engine::PrefabLoader::RegisterComponent<DiamondNumObject>();
    engine::PrefabLoader::RegisterComponent<UI_ArenaTicket>();
    engine::PrefabLoader::RegisterComponent<UI_ArenaStore>();
    engine::PrefabLoader::RegisterComponent<ArenaStoreItem>();
    engine::PrefabLoader::RegisterComponent<UI_ArenaCardDetail>();
    engine::PrefabLoader::RegisterComponent<UI_ArenaReward>();
    engine::PrefabLoader::RegisterComponent<ArenaRankItem>();
    engine::PrefabLoader::RegisterComponent<UI_ActivityResult>();
    engine::PrefabLoader::RegisterComponent<ItemCard>();
    engine::PrefabLoader::RegisterComponent<PiggyAddPanel>();
    engine::PrefabLoader::RegisterComponent<Item_RewardStickyNote>();
    engine::PrefabLoader::RegisterComponent<UI_Offline>();
    engine::PrefabLoader::RegisterComponent<UI_DoubleOfflineReward>();
    engine::PrefabLoader::RegisterComponent<UI_Intensify>();
    engine::PrefabLoader::RegisterComponent<IntensifyItem>();
    engine::PrefabLoader::RegisterComponent<RevolutionPage>();
    engine::PrefabLoader::RegisterComponent<UI_RevolutionChoosePanel>();
    engine::PrefabLoader::RegisterComponent<UI_RevolutionSuccess>();
    engine::PrefabLoader::RegisterComponent<RevolutionTindelItem>();
    engine::PrefabLoader::RegisterComponent<TindelHeader>();
    engine::PrefabLoader::RegisterComponent<CardStar>();
    engine::PrefabLoader::RegisterComponent<UI_AwakeGiantDetail>();
    engine::PrefabLoader::RegisterComponent<UI_CardPreview>();
    engine::PrefabLoader::RegisterComponent<UI_Giant>();
    engine::PrefabLoader::RegisterComponent<UI_Card>();
    engine::PrefabLoader::RegisterComponent<DrawActivityItem>();
    engine::PrefabLoader::RegisterComponent<UI_DrawCard>();
    engine::PrefabLoader::RegisterComponent<UI_CardBack>();
    engine::PrefabLoader::RegisterComponent<UI_CardFront>();
    engine::PrefabLoader::RegisterComponent<UI_PropCard>();
    engine::PrefabLoader::RegisterComponent<UI_PropCardItem>();
    engine::PrefabLoader::RegisterComponent<UI_HalloweenDrawCard>();
    engine::PrefabLoader::RegisterComponent<UI_LinkSuperCard>();
    engine::PrefabLoader::RegisterComponent<UI_DiamondPop>();
    engine::PrefabLoader::RegisterComponent<UI_Guide8_1>();
    engine::PrefabLoader::RegisterComponent<UI_LockCardPreview>();
    engine::PrefabLoader::RegisterComponent<UI_CardAddition>();
    engine::PrefabLoader::RegisterComponent<UI_GiantDetail>();
    engine::PrefabLoader::RegisterComponent<UI_SuperCardDetail>();
    engine::PrefabLoader::RegisterComponent<UI_GiantList>();
    engine::PrefabLoader::RegisterComponent<UI_GiantGroup>();
    engine::PrefabLoader::RegisterComponent<UI_GiantGroupItem>();
    engine::PrefabLoader::RegisterComponent<UI_GiantGroupItem2>();
    engine::PrefabLoader::RegisterComponent<UI_GiantAddition>();
    engine::PrefabLoader::RegisterComponent<UI_CardSlot>();
    engine::PrefabLoader::RegisterComponent<UI_ChooseAdditionGiantPage>();
    engine::PrefabLoader::RegisterComponent<UI_GiantItem_Addition>();
    engine::PrefabLoader::RegisterComponent<AlignCenterTextImage>();
    engine::PrefabLoader::RegisterComponent<UI_History>();
    engine::PrefabLoader::RegisterComponent<EquipmentItem>();
    engine::PrefabLoader::RegisterComponent<IndustryPage>();
    engine::PrefabLoader::RegisterComponent<EffectItem>();
    engine::PrefabLoader::RegisterComponent<Item_MicroPayment>();
    engine::PrefabLoader::RegisterComponent<UI_MainMission>();
    engine::PrefabLoader::RegisterComponent<UI_MMItem1>();
    engine::PrefabLoader::RegisterComponent<UI_MMItem2>();
    engine::PrefabLoader::RegisterComponent<UI_EpochEvolve>();
    engine::PrefabLoader::RegisterComponent<UI_Plot>();
    engine::PrefabLoader::RegisterComponent<UI_Miracle>();
    engine::PrefabLoader::RegisterComponent<UI_AlogyMission>();
    engine::PrefabLoader::RegisterComponent<UI_AlogyMissionItem>();
    engine::PrefabLoader::RegisterComponent<UI_AlogyDispatch>();
    engine::PrefabLoader::RegisterComponent<UI_AlogyAgentList>();
    engine::PrefabLoader::RegisterComponent<UI_AlogyCondItem>();
    engine::PrefabLoader::RegisterComponent<Item_Miracle>();
    engine::PrefabLoader::RegisterComponent<Item_MiracleSkill>();
    engine::PrefabLoader::RegisterComponent<UI_ActivityTips>();
    engine::PrefabLoader::RegisterComponent<Item_BattlePassRewardItem>();
    engine::PrefabLoader::RegisterComponent<Item_BattlePassReward>();
    engine::PrefabLoader::RegisterComponent<UI_BattlePassReward>();
    engine::PrefabLoader::RegisterComponent<UI_BP_BuyLevel>();
    engine::PrefabLoader::RegisterComponent<Item_BattlePassMission>();
    engine::PrefabLoader::RegisterComponent<UI_BattlePassMission>();
    engine::PrefabLoader::RegisterComponent<UI_BattlePassInfo>();
    engine::PrefabLoader::RegisterComponent<UI_BattlePassRewardPanel>();
    engine::PrefabLoader::RegisterComponent<UI_UpgradeBattlePass>();
    engine::PrefabLoader::RegisterComponent<UI_UpgradeBattlePassPeriod>();
    engine::PrefabLoader::RegisterComponent<UI_ActivityNotification>();
    engine::PrefabLoader::RegisterComponent<UI_ActivityRank>();
    engine::PrefabLoader::RegisterComponent<Item_ActivityRank>();
    engine::PrefabLoader::RegisterComponent<UI_2DEffect>();
    engine::PrefabLoader::RegisterComponent<UI_ChoiceCard>();
    engine::PrefabLoader::RegisterComponent<UI_Object>();
    engine::PrefabLoader::RegisterComponent<ObjectItem>();
    engine::PrefabLoader::RegisterComponent<ObjectItem_TindelPreview>();
    engine::PrefabLoader::RegisterComponent<ObjectItem_TindelItem>();
    engine::PrefabLoader::RegisterComponent<UI_Medicine>();
    engine::PrefabLoader::RegisterComponent<MedicineItem>();
    engine::PrefabLoader::RegisterComponent<Tips>();
    engine::PrefabLoader::RegisterComponent<CToggle>();
    engine::PrefabLoader::RegisterComponent<UIAdaptation>();
    // UIEventListener::Get adds this class from code, but its mScrollRect and CanScrollRect are
    // component fields too, so a prefab can also carry a listener that is set up beforehand.
    engine::PrefabLoader::RegisterComponent<UIEventListener>();
    engine::PrefabLoader::RegisterComponent<InputAdaptation>();
    engine::PrefabLoader::RegisterComponent<ButtonShake>();
    engine::PrefabLoader::RegisterComponent<NoBreakingSpaceTextComponent>();
    engine::PrefabLoader::RegisterComponent<Game::TextOutline>();
    engine::PrefabLoader::RegisterComponent<ImageWithMask>();
    engine::PrefabLoader::RegisterComponent<AlwaysTop>();
    engine::PrefabLoader::RegisterComponent<UIFellowSize>();
    engine::PrefabLoader::RegisterComponent<DynamicTextLayout>();
    engine::PrefabLoader::RegisterComponent<DontDestroySelf>();
    engine::PrefabLoader::RegisterComponent<TouchInputOverride>();
    engine::PrefabLoader::RegisterComponent<Item_LuckyTips>();
    engine::PrefabLoader::RegisterComponent<UI_Announcement>();
    engine::PrefabLoader::RegisterComponent<UI_Complain>();
    engine::PrefabLoader::RegisterComponent<Item_Reward>();
    engine::PrefabLoader::RegisterComponent<UI_RewardShow>();
    engine::PrefabLoader::RegisterComponent<UI_RewardTips>();
    engine::PrefabLoader::RegisterComponent<UI_RewardTips2>();
    engine::PrefabLoader::RegisterComponent<UI_RewardPopups>();
    engine::PrefabLoader::RegisterComponent<RewardListView>();
    engine::PrefabLoader::RegisterComponent<RewardListItem>();
    engine::PrefabLoader::RegisterComponent<UI_Reward>();
    engine::PrefabLoader::RegisterComponent<Item_EmailReward>();
    engine::PrefabLoader::RegisterComponent<UI_LuckyPopups_New>();
    engine::PrefabLoader::RegisterComponent<RedDotSystem::Item_RedDot>();
    engine::PrefabLoader::RegisterComponent<UI_VersionPlatform>();
    engine::PrefabLoader::RegisterComponent<LowQualityAdapt>();
    engine::PrefabLoader::RegisterComponent<DiamondBtnScaleEffect>();
    engine::PrefabLoader::RegisterComponent<UIDrawLine>();
    engine::PrefabLoader::RegisterComponent<UI_PressBtn>();
    engine::PrefabLoader::RegisterComponent<UI_BeginWhite>();
    engine::PrefabLoader::RegisterComponent<UI_WorldBossBar>();
    engine::PrefabLoader::RegisterComponent<UI_GameArchive>();
    engine::PrefabLoader::RegisterComponent<NewGIFPlay>();
    engine::PrefabLoader::RegisterComponent<UI_LoadScene>();
    engine::PrefabLoader::RegisterComponent<LoadingSceneCtrl>();
    engine::PrefabLoader::RegisterComponent<BoxPanel>();
    engine::PrefabLoader::RegisterComponent<ImageBoxCustom>();
    engine::PrefabLoader::RegisterComponent<BaseWeapon>();
    engine::PrefabLoader::RegisterComponent<Tolvex::LowEndDeviceAdapter>();
    engine::PrefabLoader::RegisterComponent<MeshCombineHelper>();
    engine::PrefabLoader::RegisterComponent<MeshCombineHelperEX>();
    engine::PrefabLoader::RegisterComponent<UI_ADTicket_Use>();
    engine::PrefabLoader::RegisterComponent<UI_ADTicket_2>();
    engine::PrefabLoader::RegisterComponent<ADBtn>();
    engine::PrefabLoader::RegisterComponent<ADSprite>();
    engine::PrefabLoader::RegisterComponent<UI_BindSuccess>();
    engine::PrefabLoader::RegisterComponent<UI_SelectPortrait>();
    engine::PrefabLoader::RegisterComponent<PortraitItem>();
    engine::PrefabLoader::RegisterComponent<UI_Info>();
    engine::PrefabLoader::RegisterComponent<UI_Info_Addition>();
    engine::PrefabLoader::RegisterComponent<UI_SelectShowGiant>();
    engine::PrefabLoader::RegisterComponent<UI_ShowGiantItem>();
    engine::PrefabLoader::RegisterComponent<PortraitFrameItem>();
    engine::PrefabLoader::RegisterComponent<UI_Name>();
    engine::PrefabLoader::RegisterComponent<UI_Feedback>();
    engine::PrefabLoader::RegisterComponent<UI_Email>();
    engine::PrefabLoader::RegisterComponent<UI_Exchange>();
    engine::PrefabLoader::RegisterComponent<Item_Redeem>();
    engine::PrefabLoader::RegisterComponent<UI_VIP_Pop>();
    engine::PrefabLoader::RegisterComponent<Item_Reward_Common>();
    // Like the calls to RegisterComponents further down, this leaves registration to a function of
    // its own, so a class not listed here may be registered there.
    RegisterShopWidgets();
    engine::PrefabLoader::RegisterComponent<UI_ChoiceProp>();
    engine::PrefabLoader::RegisterComponent<ChoicePropItem>();
    engine::PrefabLoader::RegisterComponent<UI_ChoiceProp_Confirm>();
    engine::PrefabLoader::RegisterComponent<ChociePropResultItem>();
    engine::PrefabLoader::RegisterComponent<UI_PropListReward>();
    engine::PrefabLoader::RegisterComponent<PropRewardItem>();
    engine::PrefabLoader::RegisterComponent<UI_GiantPropPackage>();
    engine::PrefabLoader::RegisterComponent<SuperCardPage>();
    engine::PrefabLoader::RegisterComponent<UI_SuperCardConvertSuccess>();
    engine::PrefabLoader::RegisterComponent<SuperCardConvertItem>();
    engine::PrefabLoader::RegisterComponent<LinkageDrawActivityItem>();
    engine::PrefabLoader::RegisterComponent<PropPackageItem>();
    engine::PrefabLoader::RegisterComponent<UI_PropDetail>();
    engine::PrefabLoader::RegisterComponent<UI_Guide3>();
    engine::PrefabLoader::RegisterComponent<UI_Guide1>();
    engine::PrefabLoader::RegisterComponent<UI_Guide2>();
    engine::PrefabLoader::RegisterComponent<UI_Guide_IM>();
    engine::PrefabLoader::RegisterComponent<UI_Guide4>();
    engine::PrefabLoader::RegisterComponent<UI_Guide5>();
    engine::PrefabLoader::RegisterComponent<UI_Guide6>();
    engine::PrefabLoader::RegisterComponent<UI_Guide7>();
    engine::PrefabLoader::RegisterComponent<UI_Guide8>();
    engine::PrefabLoader::RegisterComponent<UI_Guide9>();
    engine::PrefabLoader::RegisterComponent<UI_Movement>();
    engine::PrefabLoader::RegisterComponent<UI_Punch>();
    // This and the other qualified calls are static functions of those classes. They share only
    // the name of this method, not its done flag; it is the check at the top that keeps this list
    // from calling them twice.
    UI_ComicsPlay::RegisterComponents();
    engine::PrefabLoader::RegisterComponent<UI_MiniGame>();
    engine::PrefabLoader::RegisterComponent<UI_MiniGameLevel>();
    engine::PrefabLoader::RegisterComponent<UI_ZizUzevur>();
    engine::PrefabLoader::RegisterComponent<UI_ZizUzevurResurgence>();
    OpenAbility::RegisterComponents();
    BaseSoldier::RegisterComponents();
    UI_DailyMission::RegisterComponents();
    UI_Signin::RegisterComponents();
    UI_Turntable::RegisterComponents();
    engine::PrefabLoader::RegisterComponent<CommonRankItem>();
    engine::PrefabLoader::RegisterComponent<LikeReardEffect>();
    engine::PrefabLoader::RegisterComponent<RankRewardItem>();
    engine::PrefabLoader::RegisterComponent<TotalRankItem>();
    engine::PrefabLoader::RegisterComponent<UI_BattleRankList>();
    engine::PrefabLoader::RegisterComponent<UI_PlayerInfo>();
    engine::PrefabLoader::RegisterComponent<UI_RankReward>();
    engine::PrefabLoader::RegisterComponent<UI_RookieRankList>();
    engine::PrefabLoader::RegisterComponent<UI_RookieRankReward>();
    engine::PrefabLoader::RegisterComponent<UI_TindelRankList>();
    engine::PrefabLoader::RegisterComponent<UI_TotalRankList>();
    engine::PrefabLoader::RegisterComponent<UI_IMActivityReward>();
    engine::PrefabLoader::RegisterComponent<UI_IMCheatPanel>();
    UI_IMStorePanel::RegisterComponents();
    engine::PrefabLoader::RegisterComponent<UI_Goblins_StorePanel>();
    engine::PrefabLoader::RegisterComponent<UI_Goblins_Store_FundPanel>();
    engine::PrefabLoader::RegisterComponent<GblItem_BattlePass>();
    engine::PrefabLoader::RegisterComponent<GblItem_BattlePassReward>();
    engine::PrefabLoader::RegisterComponent<UI_Goblins_Store_GiftPanel>();
    engine::PrefabLoader::RegisterComponent<GoblinsGiftItem>();
    engine::PrefabLoader::RegisterComponent<GoblinsPurchaseGiftItem>();
    engine::PrefabLoader::RegisterComponent<UI_Goblins_RewardPanel>();
    engine::PrefabLoader::RegisterComponent<UI_Goblins_TurntablePanel>();
    engine::PrefabLoader::RegisterComponent<GoblinsTurntableItem>();
    engine::PrefabLoader::RegisterComponent<UI_IMMainPanel>();
    engine::PrefabLoader::RegisterComponent<IMObjectItemUI>();
    engine::PrefabLoader::RegisterComponent<IMMissionItemUI>();
    engine::PrefabLoader::RegisterComponent<IMTindelCardItem>();
    engine::PrefabLoader::RegisterComponent<IMTindelItemUI>();
    engine::PrefabLoader::RegisterComponent<IMRewardItem>();
    engine::PrefabLoader::RegisterComponent<UI_IMOffline>();
    engine::PrefabLoader::RegisterComponent<UI_IMTindelPanel>();
    engine::PrefabLoader::RegisterComponent<UI_IMCardDetail>();
    engine::PrefabLoader::RegisterComponent<UI_IMCardDetail_CardPanel>();
    engine::PrefabLoader::RegisterComponent<UI_Guide10>();
    // The class is passed as a type, so nested namespaces need full qualification, but no string
    // has to be kept in step with the class name here.
    engine::PrefabLoader::RegisterComponent<MiniGame::Cogmarch::UI_CogmarchDrag>();
    engine::PrefabLoader::RegisterComponent<UI_IMDrawCardPanel>();
    engine::PrefabLoader::RegisterComponent<UI_IMCardAddition>();
    engine::PrefabLoader::RegisterComponent<MiniGame::Cogmarch::UI_CogmarchPause>();
    engine::PrefabLoader::RegisterComponent<MiniGame::Cogmarch::UI_CogmarchRevive>();
    engine::PrefabLoader::RegisterComponent<MiniGame::Cogmarch::UI_CogmarchGameResult>();
}
