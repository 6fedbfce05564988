// The player's profile and settings screen: portrait, frame, nickname, version, public statistics
// and the card showcase; music, sound and language; the account section (ids, cloud save both
// ways, cancellation, clearing assets or data); the doors to mail, gift codes, the portrait
// picker and the showcase editor; and the developer section behind the debug switch.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/ShowGiantCard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/UIBase.h"

class UI_Info : public UIBase {
public:
    static constexpr const char* kTypeName = "UI_Info";
    static constexpr float kUploadCoolDown = 120;  ///< seconds between two manual uploads

    // Top and profile.
    engine::Ref<engine::GameObject> QRCodePanel;
    engine::Ref<engine::Button> close_btn;
    engine::Ref<engine::Button> selectPortrait_btn;
    engine::Ref<engine::Button> btnChangeGiant;
    engine::Ref<engine::Dropdown> selectLanguage_btn;
    engine::Ref<engine::Toggle> musicSwitch_btn;
    engine::Ref<engine::Toggle> soundSwitch_btn;
    engine::Ref<engine::Toggle> adCoolingSwitch_btn;  ///< never shown
    engine::Ref<engine::Button> portrait_btn;         ///< its image shows the portrait
    engine::Ref<engine::Image> portraitFrame_img;     ///< hidden without a frame
    engine::Ref<engine::Image> QRCode_img;
    engine::Ref<engine::Text> qqGroupNum_txt;
    engine::Ref<engine::Text> tvSSId;
    engine::Ref<engine::Text> tvDeviceId;
    // Account.
    engine::Ref<engine::GameObject> accountPanel;
    engine::Ref<engine::Button> btnSwitch;  ///< never shown: switching runs in the platform layer
    engine::Ref<engine::Button> btnBind;    ///< never shown: binding runs in the platform layer
    engine::Ref<engine::Button> btnRealName;
    engine::Ref<engine::Button> btnId;  ///< copies the account ids
    engine::Ref<engine::Button> emailBtn;
    engine::Ref<engine::Button> btnSaveLocal;
    engine::Ref<engine::Button> exchangeBtn;
    engine::Ref<engine::Button> btnClearAssets;
    engine::Ref<engine::Button> btnClearData;
    engine::Ref<engine::GameObject> mask;       ///< blocks the screen while the app is cleared
    engine::Ref<engine::GameObject> DataPanel;  ///< download and upload
    engine::Ref<engine::Button> btnUpload;
    engine::Ref<engine::Button> btnDown;
    engine::Ref<engine::Button> btnOpenCustomerService;
    engine::Ref<engine::GameObject> tvRedeem;
    engine::Ref<engine::Button> btnContact;
    engine::Ref<engine::GameObject> btnEmail;  ///< copies the support address
    engine::Ref<engine::Button> btnUser;
    engine::Ref<engine::Button> btnPrivate;
    engine::Ref<engine::Button> btnCancellation;
    // Name and version.
    engine::Ref<engine::Text> tvName;
    engine::Ref<engine::Button> btnEditName;
    bool openCheatConfirm = false;  ///< from the template: lets the audio gesture open the section
    engine::Ref<engine::Text> pgVersion;
    // Showcase and statistics.
    std::vector<engine::Ref<engine::GameObject>> giantShowList;  ///< the showcase slots
    engine::Ref<engine::Button> like_btn;
    engine::Ref<engine::Text> likeNum_txt;
    engine::Ref<engine::Text> levelProgress_txt;
    engine::Ref<engine::Text> arenaWinNum_txt;
    engine::Ref<engine::Text> tindelNum_txt;
    engine::Ref<engine::Text> tindelHighStar_txt;
    engine::Ref<engine::Text> expeditionNum_txt;
    engine::Ref<engine::Text> difficultExpeditionNum_txt;
    engine::Ref<engine::HorizontalOrVerticalLayoutGroup> verticalLayout;  ///< off until the screen is shown
    // Badges and developer.
    engine::Ref<engine::GameObject> tipEmail;  ///< the "Tip" child of emailBtn
    engine::Ref<engine::GameObject> bindTips;
    engine::Ref<engine::Button> skipEpoch_btn;
    engine::Ref<engine::Button> skipLevel_btn;
    engine::Ref<engine::Button> cheat_btn;
    engine::Ref<engine::Button> clear_btn;
    // State.
    float cacheTime = 0;  ///< unscaled seconds towards the next upload-button refresh
    engine::Ref<engine::InputField> _testInput;

    void Awake() override;
    void Start() override;
    void OnView() override;
    void Update() override;
    void RefreshUI() override;

    // The record's portrait on the portrait button, with the player's epoch and no frame.
    void RefreshPortrait();
    // The record's current avatar frame; hidden when none is worn.
    void RefreshPortraitFrame();
    // The stored showcase in its slots: a giant at its current star, a god card at the stored one.
    void InitGiantShow();
    // The same from slot texts "0", "1", …, as the showcase editor confirms them.
    void SetGiantShow(const std::map<std::string, ShowGiantCard>& cards);
    // Portrait, frame, language, version, nickname and the mail and gift-code doors.
    void Refresh();
    void RefreshAudio();
    // The account section for the record's ids; reruns after a binding.
    void RefreshAccount();
    void OnBindSuccess() { RefreshAccount(); }
    // Enabled with "上传存档" once the cool-down is over; the time left while it runs.
    void RefreshUploadButton();
    void DoCancellation();

    void OnCloseButtonDown();
    void OnMusicSwitchButtonDown(bool on);
    void OnSoundSwitchButtonDown(bool on);
    void OnSelectHeadiconButtonDown();
    void OnChangeGiantButtonDown();
    void OnADCoolingButtonDown(bool) {}
    void OnGotoButtonDown() {}
    void RefreshID() {}
    // The dropdown's entry: 0–3 are Language 0–3, 4 is simplified Chinese.
    void OnLanguageSelected(int index);
    // The language's dropdown entry, and back.
    static int LanguageEntry(int language);
    static int EntryLanguage(int entry);
    // A name of 16 or more UTF-16 units shows as its first 12 and "...".
    static std::string ShownName(const std::string& name);

    ENGINE_COMPONENT_FIELDS(UI_Info, UIBase, QRCodePanel, close_btn, selectPortrait_btn, btnChangeGiant,
                            selectLanguage_btn, musicSwitch_btn, soundSwitch_btn, adCoolingSwitch_btn,
                            portrait_btn, portraitFrame_img, QRCode_img, qqGroupNum_txt, tvSSId, tvDeviceId,
                            accountPanel, btnSwitch, btnBind, btnRealName, btnId, emailBtn, btnSaveLocal,
                            exchangeBtn, btnClearAssets, btnClearData, mask, DataPanel, btnUpload, btnDown,
                            btnOpenCustomerService, tvRedeem, btnContact, btnEmail, btnUser, btnPrivate,
                            btnCancellation, tvName, btnEditName, openCheatConfirm, pgVersion, giantShowList,
                            like_btn, likeNum_txt, levelProgress_txt, arenaWinNum_txt, tindelNum_txt,
                            tindelHighStar_txt, expeditionNum_txt, difficultExpeditionNum_txt, verticalLayout,
                            bindTips, skipEpoch_btn, skipLevel_btn, cheat_btn, clear_btn)

private:
    // Makes go a copy target for text: a button (added when it has none) that copies it.
    void AddCopyTarget(engine::GameObject* go, const std::string& text);
    // Shows the cards in the slots of their numbers and hides the other slots.
    void ShowGiantSlots(const std::map<int, ShowGiantCard>& cards);
    void RequestStatistics();
    void ShowDeveloperButtons(bool on);
    void OnDownload();
    void OnUpload();
    void OnClearAssets();
    void OnClearData();
    // The hidden developer gesture: music on an even count and sound on an odd one count up.
    void FeedCheatGesture(bool music);
};
