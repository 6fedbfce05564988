/*
 * Connects the profile and settings widgets to the player record, the local stores and the account
 * services. Awake, Start and RefreshAccount attach the listeners; OnView fills the widgets from
 * the record that InfoPlayer returns, and Update keeps the upload countdown and the badges
 * current. A sound or music switch changes the record first, saves it and then reaches the sound
 * manager. Download, upload, cancellation and data clearing ask in a message box before they act.
 * Callbacks that touch the screen hold a Ref to it and test it, because the screen can be closed
 * before they run.
 */
#include "hub/UI_Info.h"

#include <array>

#include "core/AppSecrets.h"
#include "core/CustomExtension.h"
#include "core/CustomFennickUtil.h"
#include "core/EnumExtension.h"
#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "core/TaskCoroutineManager.h"
#include "core/TimeUtils.h"
#include "core/TimerManager.h"
#include "core/Utils.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/Language.h"
#include "data/LocalizationHelper.h"
#include "data/LocalizationManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/MainMissionManager.h"
#include "engine/base/NetFormat.h"
#include "engine/base/Utf16.h"
#include "engine/core/Time.h"
#include "engine/ui/TweenUi.h"
#include "hub/EmailManager.h"
#include "hub/UI_Main.h"
#include "hub/UI_SelectPortrait.h"
#include "hub/UI_SelectShowGiant.h"
#include "hub/UI_ShowGiantItem.h"
#include "hub/UnBindBody.h"
#include "net/AccountManager.h"
#include "net/ApiService.h"
#include "net/DeviceInfo.h"
#include "net/MonoExtension.h"
#include "net/User.h"
#include "platform/AnalyticsCtrl.h"
#include "platform/CounterHelper.h"
#include "platform/SdkMgr.h"
#include "social/RankListManager.h"
#include "ui/SoundMgr.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_Message.h"
#include "warmap/UI_War.h"
#include "warmap/WarManager.h"

namespace {

// Null while there is no game root or the root holds no record, so callers test the result. The
// root keeps ownership; delayed callbacks call this again instead of capturing the pointer.
PlayerData* InfoPlayer() {
    GameManager* root = GameManager::Instance();
    return root ? root->PlayerData.get() : nullptr;
}

// An empty reference is skipped, so a template may leave a widget out. The overload below takes
// references to plain objects, which are switched directly.
template <class C>
void Show(const engine::Ref<C>& c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Replaces every earlier listener, so a button has one action however often it is wired;
// RefreshAccount depends on this, as it runs at each OnView.
template <class F>
void OnClick(const engine::Ref<engine::Button>& button, F f) {
    if (!button) return;
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(std::move(f));
}

// The dropdown's entries: Language 0–3, then simplified Chinese.
constexpr std::array<Language, 5> kEntries{Language::ZH_HK, Language::EN, Language::KO, Language::JA,
                                           Language::ZH_CN};

// The restart of the settings and account actions: the platform quits and starts again (in
// place on the desktop host).
void Restart() {
    Fennick::SdkMgr::Instance()->killApplication(true);
}

}  // namespace

// The entry is the position in kEntries, not the enum's value: simplified Chinese gives 4. A
// language outside the table gives 0, the ZH_HK entry.
int UI_Info::LanguageEntry(int language) {
    for (size_t i = 0; i < kEntries.size(); ++i)
        if (static_cast<int>(kEntries[i]) == language) return static_cast<int>(i);
    return 0;
}

int UI_Info::EntryLanguage(int entry) {
    // The range is tested before the cast to an unsigned index; -1 or 5 gives ZH_HK, the same
    // fallback as LanguageEntry's 0.
    if (entry < 0 || entry >= static_cast<int>(kEntries.size())) return static_cast<int>(Language::ZH_HK);
    return static_cast<int>(kEntries[static_cast<size_t>(entry)]);
}

std::string UI_Info::ShownName(const std::string& name) {
    // No shown name exceeds 15 units: one of 15 stays whole, while one of 16 becomes 12 plus three
    // dots. Only the label is cut, never the record's name.
    if (engine::utf16::Length(name) < 16) return name;
    return engine::utf16::Substring(name, 0, 12) + "...";
}

void UI_Info::Awake() {
    Show(mask, false);
    Show(tvSSId, false);
    Show(adCoolingSwitch_btn, false);
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    // A missing configuration hides the dropdown just as a cleared flag does.
    Show(selectLanguage_btn, config && config->openSwitchLanguageBtn);
    engine::Ref<UI_Info> self(this);
    if (selectLanguage_btn) {
        std::vector<std::string> names;
        // Names go in by kEntries order, so the index the dropdown reports is the one
        // EntryLanguage expects.
        for (Language l : kEntries) names.push_back(EnumExtension::ToDescription(l));
        selectLanguage_btn->ClearOptions();
        selectLanguage_btn->AddOptions(names);
        selectLanguage_btn->onValueChanged().RemoveAllListeners();
        selectLanguage_btn->onValueChanged().AddListener([self](int index) {
            if (self) self->OnLanguageSelected(index);
        });
    }
    OnClick(close_btn, [self] {
        if (self) self->OnCloseButtonDown();
    });
    // The toggle listeners are added without removing earlier ones, so this wiring must run once
    // per toggle: a second listener would save twice and count one flip twice in FeedCheatGesture.
    if (musicSwitch_btn)
        musicSwitch_btn->onValueChanged().AddListener([self](bool on) {
            if (self) self->OnMusicSwitchButtonDown(on);
        });
    if (soundSwitch_btn)
        soundSwitch_btn->onValueChanged().AddListener([self](bool on) {
            if (self) self->OnSoundSwitchButtonDown(on);
        });
    if (adCoolingSwitch_btn)
        adCoolingSwitch_btn->onValueChanged().AddListener([self](bool on) {
            if (self) self->OnADCoolingButtonDown(on);
        });
    OnClick(portrait_btn, [self] {
        if (self) self->OnSelectHeadiconButtonDown();
    });
    OnClick(selectPortrait_btn, [self] {
        if (self) self->OnSelectHeadiconButtonDown();
    });
    OnClick(btnChangeGiant, [self] {
        if (self) self->OnChangeGiantButtonDown();
    });
    OnClick(btnPrivate, [] { engine::Application::OpenURL(AppSecrets::Get("PrivacyPolicyUrl")); });
    OnClick(btnUser, [] { engine::Application::OpenURL(AppSecrets::Get("UserAgreementUrl")); });
    // Kept for the copy listeners, which show this field for a while after a copy. They read it at
    // click time, so its order against AddCopyTarget doesn't matter.
    if (btnId) _testInput = btnId->GetComponentInChildren<engine::InputField>(true);
    AddCopyTarget(btnEmail.get(), AppSecrets::Get("SupportEmail"));
    if (verticalLayout) verticalLayout->enabled(false);
    Show(btnEditName, false);
    // Found by its name, since tipEmail is not among the component's listed fields. If the child
    // is renamed, tipEmail stays empty and Update's badge switch does nothing.
    if (emailBtn)
        if (engine::Transform* tip = emailBtn->transform()->Find("Tip")) tipEmail = tip->gameObject();
}

void UI_Info::Start() {
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    // FeedCheatGesture sets this same flag, so a section opened by the gesture shows again on a
    // new screen as long as the configuration object is kept.
    ShowDeveloperButtons(config && config->openCheatButton);
    engine::Ref<UI_Info> self(this);
    // Mail and gift codes are opened by name through UIBase, so their headers are not needed here.
    OnClick(emailBtn, [] { UIMgr::TryAsyncOpen<UIBase>("UI_Email"); });
    OnClick(exchangeBtn, [] { UIMgr::TryAsyncOpen<UIBase>("UI_Exchange"); });
    OnClick(btnSaveLocal, [] {
        GameManager::Save(true);
        TipManager::ShowNotification(LocalizationHelper::GetWord("保存成功"), 2.5f);
    });
    OnClick(skipEpoch_btn, [self] {
        MainMissionManager::Instance()->EnterNewEpoch();
        // The Ref is tested only after the epoch change, so a screen that is gone by then is not
        // closed again.
        if (self) self->OnCloseButtonDown();
    });
    OnClick(skipLevel_btn, [] {
        UIMgr* ui = UIMgr::HeldInstance();
        UI_War* war = ui ? ui->FindUI<UI_War>() : nullptr;
        // Acts only while the war screen exists and is active in the hierarchy; otherwise the
        // press is ignored.
        if (war && war->gameObject()->activeInHierarchy()) WarManager::Instance()->NextLevel();
    });
    OnClick(cheat_btn, [] {
        if (GameManager* root = GameManager::Instance()) root->DoCheat(GameManager::CheatType::TestPower);
    });
    // Clears and restarts at once: unlike OnClearData it asks nothing and does not call the
    // preference wipe.
    OnClick(clear_btn, [] {
        SaveDataMgr::ClearSaveJsonDataRealTime(true);
        Restart();
    });
}

void UI_Info::ShowDeveloperButtons(bool on) {
    Show(skipEpoch_btn, on);
    Show(skipLevel_btn, on);
    Show(cheat_btn, on);
    Show(clear_btn, on);
}

void UI_Info::OnView() {
    UIBase::OnView();
    RefreshAccount();
    Refresh();
    RefreshAudio();
    InitGiantShow();
    // The figures arrive by callback, so the labels keep their previous text until the reply.
    RequestStatistics();
    // Switched on last, once the calls above have set the labels and hidden what doesn't apply.
    if (verticalLayout) verticalLayout->enabled(true);
}

void UI_Info::Update() {
    cacheTime += engine::Time::deltaTime();
    // Limits the upload label to about one refresh a second: with frames of 0.25 s the fourth one
    // triggers it. Dropping the excess does no harm, because the time left is read from the record
    // and not counted here.
    if (cacheTime >= 1) {
        cacheTime = 0;
        RefreshUploadButton();
    }
    // The portrait dot and the mail badge are checked on every frame, so a change made on another
    // screen shows without a call to this one.
    if (portrait_btn)
        if (engine::Transform* dot = portrait_btn->transform()->Find("RedPoint_img"))
            dot->gameObject()->SetActive(UI_Main::CheckPortraitFrameRedPoint());
    Show(tipEmail, EmailManager::Instance()->TipNewEmail());
}

// Redraws only what the portrait and showcase pickers can change; language, name, audio and
// account are left to OnView.
void UI_Info::RefreshUI() {
    UIBase::RefreshUI();
    RefreshPortrait();
    RefreshPortraitFrame();
    InitGiantShow();
}

void UI_Info::RefreshPortrait() {
    PlayerData* player = InfoPlayer();
    if (!portrait_btn || !player) return;
    CustomExtension::SetAvatar(portrait_btn->GetComponent<engine::Image>(), player->portraitPath);
}

void UI_Info::RefreshPortraitFrame() {
    PlayerData* player = InfoPlayer();
    if (!portraitFrame_img || !player) return;
    CustomExtension::SetAvatarFrame(portraitFrame_img.get(), player->GetCurAvatarFrame());
}

void UI_Info::InitGiantShow() {
    PlayerData* player = InfoPlayer();
    // Without a record an empty map is passed, which hides every slot.
    ShowGiantSlots(player ? player->GetAllGiantShowCard() : std::map<int, ShowGiantCard>{});
}

void UI_Info::SetGiantShow(const std::map<std::string, ShowGiantCard>& cards) {
    std::map<int, ShowGiantCard> bySlot;
    // Text that doesn't start with a number converts to 0 and lands in the first slot; when two
    // keys give the same number, the later one in the map's order wins.
    for (const auto& [key, card] : cards) bySlot[std::atoi(key.c_str())] = card;
    ShowGiantSlots(bySlot);
}

void UI_Info::ShowGiantSlots(const std::map<int, ShowGiantCard>& cards) {
    // All slots are hidden first, so one whose card was taken out of the showcase doesn't keep its
    // old picture.
    for (auto& slot : giantShowList) Show(slot, false);
    for (const auto& [index, card] : cards) {
        // Slot numbers come from stored data and may not fit the template: with three slots, -1 or
        // 3 is skipped.
        if (index < 0 || index >= static_cast<int>(giantShowList.size())) continue;
        engine::GameObject* slot = giantShowList[static_cast<size_t>(index)].get();
        UI_ShowGiantItem* item = slot ? slot->GetComponent<UI_ShowGiantItem>() : nullptr;
        if (!item) continue;
        slot->SetActive(true);
        // A giant's stored star level is not used, -1 goes in its place; a god card is built with
        // its own starLevel.
        if (card.cardType == CardType::Giant)
            item->SetGiantCard(card.cardId, CardShowType::InfoSlot, -1);
        else
            item->SetGodCard(SCard_New(card.cardId, card.starLevel), CardShowType::InfoSlot);
    }
}

void UI_Info::Refresh() {
    RefreshPortrait();
    RefreshPortraitFrame();
    PlayerData* player = InfoPlayer();
    if (selectLanguage_btn && player) {
        // The record holds the language by name. A name that matches no Language falls back to
        // ZH_CN, entry 4, and not to LanguageEntry's own fallback of 0.
        const std::optional<Language> stored = EnumExtension::FromName<Language>(player->language);
        // Set without notifying, since a change event would run OnLanguageSelected and select a
        // language merely because the screen was drawn.
        selectLanguage_btn->SetValueWithoutNotify(
            LanguageEntry(static_cast<int>(stored.value_or(Language::ZH_CN))));
    }
    if (pgVersion) pgVersion->text("v" + DeviceInfo::getAppVersion());
    if (tvName) {
        // No record counts as an empty name, and the label is then hidden.
        const std::string name = player ? player->userName : "";
        tvName->gameObject()->SetActive(!name.empty());
        tvName->text(ShownName(name));
    }
    Show(exchangeBtn, true);
    Show(emailBtn, Fennick::SdkMgr::Instance()->RemoteCfg().isEnableEmail);
}

void UI_Info::OnLanguageSelected(int index) {
    LocalizationManager::Instance()->SelectLanguage(EntryLanguage(index));
}

void UI_Info::RefreshAudio() {
    PlayerData* player = InfoPlayer();
    if (!player) return;
    // Only 1 means on. Setting the toggles silently matters: a change event would enter the switch
    // handlers, save the game and advance the gesture count although nobody touched a toggle.
    if (musicSwitch_btn) musicSwitch_btn->SetIsOnWithoutNotify(player->musicSwitch == 1);
    if (soundSwitch_btn) soundSwitch_btn->SetIsOnWithoutNotify(player->soundSwitch == 1);
}

void UI_Info::OnMusicSwitchButtonDown(bool on) {
    PlayerData* player = InfoPlayer();
    // Without a record the flip has no effect at all: no save, no mute and no step of the gesture.
    if (!player) return;
    player->musicSwitch = on ? 1 : 0;
    player->SetDirty();
    RefreshAudio();
    GameManager::Save(true);
    // The manager takes a mute flag, the opposite of the switch, so on passes false.
    SoundMgr::Instance()->SetBgmMute(!on);
    FeedCheatGesture(true);
}

// Same steps as the music switch for the sound effects, but fed to the gesture as a sound flip.
void UI_Info::OnSoundSwitchButtonDown(bool on) {
    PlayerData* player = InfoPlayer();
    if (!player) return;
    player->soundSwitch = on ? 1 : 0;
    player->SetDirty();
    RefreshAudio();
    GameManager::Save(true);
    SoundMgr::Instance()->SetSountMute(!on);
    FeedCheatGesture(false);
}

void UI_Info::FeedCheatGesture(bool music) {
    if (!openCheatConfirm) return;
    // The count lives in GameManager, not in the screen, so closing and reopening the screen does
    // not reset it.
    int& count = GameManager::cheatCount;
    // Parity tells whose turn it is: music moves 0 to 1, sound 1 to 2, and so on, so ten
    // alternating flips beginning with music reach 10. A flip out of turn resets to 0 and is not
    // itself counted: music twice gives 1, then 0.
    const bool odd = count % 2 == 1;
    if (music) {
        count = odd ? 0 : count + 1;
        return;
    }
    if (!odd) {
        count = 0;
        return;
    }
    // Reached only by a sound flip on an odd count, so the result is even; that is why the test
    // for 10 stands here and not in the music branch. Flips past 10 keep counting without opening
    // the section again.
    ++count;
    if (count != 10) return;
    if (std::shared_ptr<Config> config = ConfigManager::GetConfig()) config->openCheatButton = true;
    ShowDeveloperButtons(true);
}

void UI_Info::OnSelectHeadiconButtonDown() {
    UIMgr::TryAsyncOpen<UI_SelectPortrait>();
}

void UI_Info::OnChangeGiantButtonDown() {
    UIMgr::TryAsyncOpen<UI_SelectShowGiant>();
}

void UI_Info::OnCloseButtonDown() {
    // Nothing after this call touches a member, so the report is still sent if the screen is
    // destroyed by it.
    UIMgr::Instance()->DisposeUI(kTypeName);
    CounterHelper::PlayerDet("关闭", "发展", "个人信息", "", "", "");
}

void UI_Info::AddCopyTarget(engine::GameObject* go, const std::string& text) {
    if (!go) return;
    engine::Button* button = go->GetComponent<engine::Button>();
    // A target such as btnEmail is a plain object that may have no button yet; one added here is
    // found and reused by later calls.
    if (!button) button = go->AddComponent<engine::Button>();
    engine::Ref<UI_Info> self(this);
    // RefreshAccount comes here again at each view with freshly built text. The old listener must
    // go, or one click would copy the outdated ids as well.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener([self, text] {
        Utils::AddCopyInfo(text);
        // The copy is already done at this point, so a missing field costs only the visual hint.
        if (!self || !self->_testInput) return;
        engine::InputField* input = self->_testInput.get();
        input->gameObject()->SetActive(true);
        if (auto* image = input->GetComponent<engine::Image>()) {
            engine::Color c = image->color();
            // The alpha starts from zero at each copy, so the fade to 0.5 over five seconds begins
            // fully transparent; the other colour channels are kept.
            c.a = 0;
            image->color(c);
            engine::DOFade(image, 0.5f, 5);
        }
        // The timer holds the field itself and not the screen, and tests it after five seconds,
        // when it may be gone.
        engine::Ref<engine::InputField> ref(input);
        TimerManager::Instance()->ApplyTimer(5, [ref] {
            if (ref) ref->gameObject()->SetActive(false);
        });
    });
}

void UI_Info::RequestStatistics() {
    PlayerData* player = InfoPlayer();
    if (!player) return;
    engine::Ref<UI_Info> self(this);
    RankListManager::Instance()->GetRankPlayerInfo(player->playerId, [self](const RankUserBody& body) {
        // The reply can come after the screen was closed, and then it is dropped.
        if (!self) return;
        // Labels absent from the template are skipped one by one, so the others are still filled.
        auto set = [](const engine::Ref<engine::Text>& t, const std::string& s) {
            if (t) t->text(s);
        };
        set(self->likeNum_txt, std::to_string(body.likeNum));
        set(self->levelProgress_txt, engine::NetFormat::Format("{0}%", body.levelProgress));
        set(self->arenaWinNum_txt, std::to_string(body.arenaWinNum));
        set(self->tindelNum_txt, std::to_string(body.tindelNum));
        set(self->tindelHighStar_txt, std::to_string(body.tindelHighStar));
        set(self->expeditionNum_txt, std::to_string(body.expeditionNum));
        set(self->difficultExpeditionNum_txt, std::to_string(body.difficultExpeditionNum));
    });
}

// ---- Account section -------------------------------------------------------------------------

void UI_Info::RefreshAccount() {
    PlayerData* player = InfoPlayer();
    // Three states are drawn. Without a player id the section is hidden and nothing is wired; with
    // an id but no ttUserId the panel shows the binding hint; with both, the ids, the archive
    // buttons and cancellation appear.
    if (!player || player->playerId.empty()) {
        Show(accountPanel, false);
        Show(btnId, false);
        Show(btnBind, false);
        Show(bindTips, false);
        Show(btnSwitch, false);
        Show(btnRealName, false);
        Show(DataPanel, false);
        Show(btnCancellation, false);
        return;
    }
    const bool bound = !player->ttUserId.empty();
    Show(accountPanel, true);
    Show(DataPanel, bound);
    Show(btnId, bound);
    Show(btnCancellation, bound);
    Show(bindTips, !bound);
    Show(tvRedeem, false);
    Show(btnRealName, false);
    Show(btnSwitch, false);
    Show(btnBind, false);
    Show(btnOpenCustomerService, false);
    // Hiding the parent removes everything grouped with the contact button, not just the button.
    if (btnContact)
        if (engine::Transform* parent = btnContact->transform()->parent())
            parent->gameObject()->SetActive(false);

    Fennick::SdkMgr* sdk = Fennick::SdkMgr::Instance();
    // Empty when there is no login information; both open id lines of the copied text then stay
    // blank.
    const std::optional<Fennick::LoginInfo>& login = sdk->loginInfo;
    const std::string ids = engine::NetFormat::Format(
        "{0}\n{1}ID: {2}\nSId: {3}\nFId: {4}\nOpenid：{5}\nOriginalOpenId:{6}",
        std::string(engine::RuntimePlatformName(engine::Application::platform())), player->loginType,
        player->ttUserId, player->playerId, AnalyticsCtrl::Instance()->GetDistinctId().value_or(""),
        login ? login->openId : std::string(), login ? login->originalOpenId : std::string());
    // The text is fixed at this moment, so a change of ids reaches the copy button only when this
    // method runs again, as OnBindSuccess makes it do.
    if (btnId) AddCopyTarget(btnId->gameObject(), ids);

    engine::Ref<UI_Info> self(this);
    OnClick(btnDown, [self] {
        if (self) self->OnDownload();
    });
    // Cleared first and wired again only for a bound account, so a record that lost its binding
    // doesn't keep the earlier upload action.
    if (btnUpload) btnUpload->onClick().RemoveAllListeners();
    if (!player->playerId.empty() && bound)
        OnClick(btnUpload, [self] {
            if (self) self->OnUpload();
        });
    OnClick(btnCancellation, [self] {
        if (self) self->DoCancellation();
    });
    OnClick(btnClearAssets, [self] {
        if (self) self->OnClearAssets();
    });
    OnClick(btnClearData, [self] {
        if (self) self->OnClearData();
    });
    // Draws the button's state now instead of leaving it for up to a second until Update gets to
    // it.
    RefreshUploadButton();
}

void UI_Info::RefreshUploadButton() {
    PlayerData* player = InfoPlayer();
    if (!btnUpload || !player) return;
    // A positive value is time still to wait: 75 disables the button and shows that time, while 0
    // or less enables it with the upload wording. The button works even without a label.
    const float left = player->checkEnableUploadArchive();
    engine::Text* label = btnUpload->GetComponentInChildren<engine::Text>(true);
    btnUpload->interactable(left <= 0);
    if (label) label->text(left > 0 ? TimeUtils::GetTimeStr(left) : LocalizationHelper::GetWord("上传存档"));
}

void UI_Info::OnDownload() {
    UI_Message::Show(LocalizationHelper::GetWord("同步存档提示"), [](bool confirm) {
        // Record and account manager are looked up when the answer comes, not when the box opens,
        // since either may have changed in between.
        PlayerData* player = InfoPlayer();
        AccountManager* account = AccountManager::Instance();
        if (!confirm || !player || !account) return;
        account->PullSaveData(User{player->ttUserId, ""}, LoginChannel::None, false, nullptr);
    });
}

void UI_Info::OnUpload() {
    engine::Ref<UI_Info> self(this);
    UI_Message::Show(
        Fennick::CustomFennickUtil::GetWord("上传会覆盖之前存档，确定上传？"), [self](bool confirm) {
            if (!confirm) return;
            // After the question box has gone: a damaged record asks once more in a box of its own.
            Fennick::TaskCoroutineManager::Instance()->WaitFrameEnd([self] {
                AccountManager* account = AccountManager::Instance();
                if (!account) return;
                account->PushSaveData(
                    false,
                    [self](bool ok) {
                        if (!ok) {
                            // A failed upload leaves the upload time alone, so no new cool-down
                            // starts and the player can try again.
                            TipManager::ShowNotification(LocalizationHelper::GetWord("上传失败"), 2.5f);
                            return;
                        }
                        // The stamp and the save do not depend on the screen: they also happen
                        // when it was closed during the upload.
                        if (PlayerData* player = InfoPlayer()) {
                            player->SyncUploadArchiveTime();
                            player->SetDirty();
                            GameManager::Save(true);
                        }
                        TipManager::ShowNotification(LocalizationHelper::GetWord("上传成功"), 2.5f);
                        // Runs after the stamp, so the button locks with the new cool-down
                        // straight away.
                        if (self) self->RefreshUploadButton();
                    },
                    "手动上传存档");
            });
        });
}

void UI_Info::DoCancellation() {
    // Locked from the first press, so a second cancellation can't be started while the box or the
    // request is open. A declined box or a refused reply unlocks it through enableAgain; success
    // leaves it locked because the app is about to end.
    if (btnCancellation) btnCancellation->interactable(false);
    engine::Ref<UI_Info> self(this);
    auto enableAgain = [self] {
        if (self && self->btnCancellation) self->btnCancellation->interactable(true);
    };
    UI_Message::Show(
        LocalizationHelper::GetWord("注销提示"),
        [self, enableAgain](bool confirm) {
            // The request below runs on this screen, so it is not sent once the screen is gone.
            if (!confirm || !self) {
                enableAgain();
                return;
            }
            MonoExtension::Post<UnBindBody>(
                self.get(), ApiService::Cancellation, nlohmann::ordered_json::object(),
                [enableAgain](const ResponseBody<UnBindBody>& reply) {
                    // A successful reply alone is not enough: the service must also report the
                    // account as unbound, otherwise nothing local is cleared.
                    if (!reply.IsSuccess() || !reply.data.unbindState) {
                        enableAgain();
                        return;
                    }
                    // The question box is disposed before the success notice, which uses the same
                    // kind of box.
                    if (UIMgr* ui = UIMgr::HeldInstance()) ui->DisposeUI("UI_Message");
                    if (AccountManager* account = AccountManager::Instance()) account->ReStart();
                    // The account is gone, so the backups of its records go too.
                    SaveDataMgr::ClearSaveJsonDataRealTime(true);
                    // The answer is ignored: either choice ends the app, with false where Restart
                    // passes true.
                    UI_Message::Show(LocalizationHelper::GetWord("账号注销成功提示"),
                                     [](bool) { Fennick::SdkMgr::Instance()->killApplication(false); });
                },
                true, true, false);
        },
        false, LocalizationHelper::GetWord("确认注销"));
}

// Starts without a question box. The mask is never lowered here, because the restart follows
// whatever result the cache clearing reports.
void UI_Info::OnClearAssets() {
    Show(mask, true);
    Fennick::SdkMgr::Instance()->clearCache([](int, const std::optional<std::string>&) { Restart(); });
}

void UI_Info::OnClearData() {
    engine::Ref<UI_Info> self(this);
    UI_Message::Show(Fennick::CustomFennickUtil::GetWord("确定清除数据"), [self](bool confirm) {
        if (!confirm) return;
        // Only the mask depends on the screen; the wipe goes ahead even if the screen has closed.
        if (self) Show(self->mask, true);
        PlayerPrefsExtend::DeleteKey("onlinetindel_UserOpenid");
        // The backups are files beside the store, which the wipe below does not reach.
        SaveDataMgr::ClearSaveJsonDataRealTime(true);
        PlayerPrefsExtend::DeleteAll(false);
        TipManager::ShowNotification("当前正在清除准备重启! 需要等待几秒! 请勿操作!", 2.5f);
        // The callback captures no reference to the screen, so the restart comes after the five
        // seconds even if the screen is destroyed while waiting.
        Fennick::TaskCoroutineManager::Instance()->WaitSecondTodo(5, [](bool) {
            // The restart here runs in place: the held records go first so that nothing of them is
            // written back, then the freeze of the wipe is lifted so that the new run can save.
            if (GameManager* root = GameManager::Instance()) root->clearGame();
            PlayerPrefsExtend::SetIsNotSetData(false);
            Restart();
        });
    });
}
