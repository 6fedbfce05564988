// The info screen on its own: the nickname cut, the language entries, the hidden developer
// gesture, the display settings on a low-quality device and a quality change, the developer
// clear, the showcase slots, the switches' squares beside their words, and the save's answer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/SaveDataMgr.h"
#include "data/QualityConfig.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Resources.h"
#include "engine/core/SystemInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hub/InfoScreenFixture.h"
#include "hub/UI_Info_Addition.h"
#include "hub/UI_Main.h"
#include "hub/UI_ShowGiantItem.h"
#include "military/MilitaryManager.h"
#include "platform/CustomLocalKey.h"
#include "ui/SoundMgr.h"
#include "ui/TipManager.h"

namespace infotest {
namespace {

// The tests open the info screen through the shared fixture, work its controls as a player would
// and follow each change to where it ends up: the player record, the saved file, the preferences,
// the sound sources or another screen. Setting a toggle or dropdown value runs its handler at
// once, while closing, restarting and notices need a few frames. Some state outlives a screen,
// such as the cheat counter, the config flag, the quality asset and vertical sync, so tests set it
// before use or put it back. Inside this namespace the plain name UI_Info means the fixture, and
// ::UI_Info the screen.
class UI_Info : public InfoScreenFixture {};

TEST_F(UI_Info, ANicknameOf16OrMoreUnitsShowsItsFirst12AndDots) {
    // Length is counted in UTF-16 units, not characters or bytes. An emoji takes two, so eight of
    // them make 16 and are cut to six, which is 12 units. Fifteen units are still shown whole.
    struct Case {
        std::string name, shown;
    } cases[] = {
        {"一二三四五六七八九十一二三四五", "一二三四五六七八九十一二三四五"},  // 15 units
        {"一二三四五六七八九十一二三四五六", "一二三四五六七八九十一二..."},   // 16
        {"abcdefghijklmnopq", "abcdefghijkl..."},
        {"😀😀😀😀😀😀😀😀", "😀😀😀😀😀😀..."},  // 16 units in 8 characters
    };
    for (const Case& c : cases) EXPECT_EQ(::UI_Info::ShownName(c.name), c.shown) << c.name;

    // The same cut is checked through the label, to prove that the screen uses it and not just
    // that the function works.
    player().userName = "一二三四五六七八九十一二三四五六";
    ::UI_Info* screen = OpenInfo();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->tvName->text(), "一二三四五六七八九十一二...");
    EXPECT_EQ(screen->pgVersion->text(), "v1.0.11");
    player().userName.clear();
    screen->Refresh();
    EXPECT_FALSE(screen->tvName->gameObject()->activeSelf()) << "an empty name hides the label";
}

TEST_F(UI_Info, TheDropdownListsAllFiveLanguagesAndAChoiceIsStoredByName) {
    player().language = "ZH_CN";
    ::UI_Info* screen = OpenInfo();
    ASSERT_NE(screen, nullptr);
    engine::Dropdown* dropdown = screen->selectLanguage_btn.get();
    // The positions matter as much as the count, because the choices below are made by index: 1
    // gives EN, 3 gives JA and 4 gives ZH_CN.
    ASSERT_EQ(dropdown->options().size(), 5u);
    EXPECT_EQ(dropdown->options()[0].text, "中文");
    EXPECT_EQ(dropdown->options()[1].text, "English");
    EXPECT_EQ(dropdown->options()[4].text, "简体中文");
    EXPECT_EQ(dropdown->value(), 4) << "a player on simplified Chinese sees it chosen";

    // Setting the value runs the change handler straight away, so the stored language can be read
    // on the next line.
    dropdown->value(1);
    EXPECT_EQ(player().language, "EN");
    dropdown->value(4);
    EXPECT_EQ(player().language, "ZH_CN") << "and can come back to it";
    dropdown->value(3);
    EXPECT_EQ(player().language, "JA");
}

// Five strict music-then-sound pairs open the section, only when the template allows it.
TEST_F(UI_Info, TenAlternatingAudioTogglesFromMusicOpenTheDeveloperSectionOnlyWhenTheTemplateAllows) {
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        // The counter is static and outlives the screen, so each pass has to start it from zero.
        GameManager::cheatCount = 0;
        // The flag opens the section by itself, so it is cleared before the screen opens.
        // Otherwise the gesture would prove nothing.
        ConfigManager::GetConfig()->openCheatButton = false;
        ::UI_Info* screen = OpenInfo();
        ASSERT_NE(screen, nullptr);
        // Set on the opened screen, since the permission is a field of this instance.
        screen->openCheatConfirm = allowed;
        ASSERT_FALSE(screen->clear_btn->gameObject()->activeSelf());
        for (int i = 0; i < 10; ++i) {
            // Even steps flip the music and odd steps the sound, so the tenth toggle, i == 9, is
            // the sound of the fifth pair.
            engine::Toggle* t = (i % 2 == 0 ? screen->musicSwitch_btn : screen->soundSwitch_btn).get();
            // Flips the current value, since the gesture counts changes and does not care whether
            // a switch ends on or off.
            t->isOn(!t->isOn());
            EXPECT_EQ(screen->clear_btn->gameObject()->activeSelf(), allowed && i == 9) << i;
        }
        EXPECT_EQ(ConfigManager::GetConfig()->openCheatButton, allowed);
        // Disposed so that the next pass starts from a new screen with the section hidden.
        UIMgr::Instance()->DisposeUI("UI_Info");
        Frames(1);
    }

    // Ten from sound: the first sound toggle counts nothing, so the tenth falls short; a second
    // music toggle in a row starts the count again.
    GameManager::cheatCount = 0;
    // The allowed pass left this flag true, so it is cleared again before the second part.
    ConfigManager::GetConfig()->openCheatButton = false;
    ::UI_Info* screen = OpenInfo();
    screen->openCheatConfirm = true;
    for (int i = 0; i < 10; ++i) {
        engine::Toggle* t = (i % 2 == 0 ? screen->soundSwitch_btn : screen->musicSwitch_btn).get();
        t->isOn(!t->isOn());
    }
    EXPECT_FALSE(screen->clear_btn->gameObject()->activeSelf());
    // The first sound is not counted, and the nine toggles after it alternate from music, so the
    // count stops at 9, one short of opening.
    EXPECT_EQ(GameManager::cheatCount, 9);
    // The loop ended on music, so this second music in a row breaks the pattern. The count falls
    // to 0 where a sound would have made it 10.
    screen->musicSwitch_btn->isOn(!screen->musicSwitch_btn->isOn());
    EXPECT_EQ(GameManager::cheatCount, 0);
    EXPECT_FALSE(screen->clear_btn->gameObject()->activeSelf());
}

TEST_F(UI_Info, AudioTogglesStoreTheirSwitchAndSave) {
    ::UI_Info* screen = OpenInfo();
    // Both switches have to start on, or setting them to false would change nothing and run no
    // handler.
    ASSERT_TRUE(screen->musicSwitch_btn->isOn());
    screen->musicSwitch_btn->isOn(false);
    screen->soundSwitch_btn->isOn(false);
    EXPECT_EQ(player().musicSwitch, 0);
    EXPECT_EQ(player().soundSwitch, 0);
    // The switches reach the voices: muted music and sound, each alone.
    SoundMgr* sound = SoundMgr::Instance();
    EXPECT_TRUE(sound->bgmSource->mute());
    EXPECT_TRUE(sound->soundSource->mute());
    // Turning on one switch alone shows that the two sources are muted separately.
    screen->musicSwitch_btn->isOn(true);
    EXPECT_FALSE(sound->bgmSource->mute());
    EXPECT_TRUE(sound->soundSource->mute());
    // Off again so that both stored switches are 0 when the save is read back.
    screen->musicSwitch_btn->isOn(false);
    auto reloaded = Reloaded();
    EXPECT_EQ(reloaded->musicSwitch, 0) << "the change was saved";
    EXPECT_EQ(reloaded->soundSwitch, 0);
}

// On a device in the low-quality list only vertical sync is offered; elsewhere a quality change
// writes the marker and the preference, and the box's close restarts the game in place.
TEST_F(UI_Info, ALowQualityDeviceGetsNoQualityToggleAndAQualityChangeRestartsInPlace) {
    // The edit below reaches the screen because Load hands out the shared asset, not a private
    // copy.
    std::shared_ptr<QualityConfig> quality = engine::Resources::Load<QualityConfig>(QualityConfig::AssetPath);
    ASSERT_TRUE(quality);
    // A copy of the list, kept to restore the shared asset before the second half, where the
    // device must count as a normal one.
    const std::vector<std::string> shipped = quality->lowQualityDevices;
    // Adds the model of the machine running the test, so the low-quality case holds on whatever
    // device it runs.
    quality->lowQualityDevices.push_back(engine::SystemInfo::deviceModel());
    ::UI_Info* screen = OpenInfo();
    // The argument true includes inactive objects in the search.
    auto* addition = screen->GetComponentInChildren<UI_Info_Addition>(true);
    ASSERT_NE(addition, nullptr);
    EXPECT_FALSE(addition->qualitySwitch->gameObject()->activeSelf());
    EXPECT_FALSE(addition->qualitySwitch_2->gameObject()->activeSelf());
    EXPECT_TRUE(addition->vSync->gameObject()->activeInHierarchy());
    addition->vSync->isOn(true);
    EXPECT_EQ(engine::QualitySettings::vSyncCount(), 1);
    EXPECT_EQ(player().vsyncSwitch, 1);
    // The list is read for a newly opened screen, so this one is disposed before the list is put
    // back.
    UIMgr::Instance()->DisposeUI("UI_Info");
    Frames(1);
    quality->lowQualityDevices = shipped;

    screen = OpenInfo();
    addition = screen->GetComponentInChildren<UI_Info_Addition>(true);
    ASSERT_TRUE(addition->qualitySwitch->gameObject()->activeSelf());
    ASSERT_TRUE(addition->qualitySwitch->isOn()) << "high quality";
    const std::filesystem::path marker = profile.path() / "LowQuality.mark";
    addition->qualitySwitch->isOn(false);
    Frames(1);
    EXPECT_TRUE(std::filesystem::exists(marker));
    // The default of -1 tells a preference that was never written from one stored as 0.
    EXPECT_EQ(PlayerPrefsExtend::GetInt(GameManager::kLowQualityMarkKey, -1), 1);
    UI_Message* box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->btnClose->gameObject()->activeSelf()) << "only a confirm button";
    // The change is written to disk and preferences first. The running game keeps its old quality
    // until StartGame reads the mark again.
    EXPECT_FALSE(root->LowQualityMark) << "not before the restart";
    box->btnConfirm->onClick().Invoke();
    Frames(2);
    // The player data is gone after the restart, so nothing below may use player() until StartGame
    // has run.
    EXPECT_EQ(root->PlayerData, nullptr) << "the restart in place tore the game down";
    root->StartGame();  // what the rebuilt start scene asks of the kept root
    EXPECT_TRUE(root->LowQualityMark);
    // Vertical sync is a global setting that was turned on above, so it is put back for the tests
    // that follow.
    engine::QualitySettings::vSyncCount(0);
}

TEST_F(UI_Info, TheDeveloperClearLeavesNoRecordBackup) {
    // Set before opening, so the developer section is there without the gesture.
    ConfigManager::GetConfig()->openCheatButton = true;
    const std::filesystem::path backups = profile.path() / "backup";
    std::filesystem::create_directories(backups);
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // file is on disk before the click.
    std::ofstream(backups / "WarData.json.backup") << "1broken";
    ::UI_Info* screen = OpenInfo();
    ASSERT_TRUE(screen->clear_btn->gameObject()->activeSelf());
    Click(screen->clear_btn->gameObject());
    Frames(1);
    EXPECT_FALSE(std::filesystem::exists(backups / "WarData.json.backup"));
    // Removing the folder or just emptying it are both fine. The exists check comes first because
    // is_empty throws on a missing path.
    EXPECT_TRUE(!std::filesystem::exists(backups) || std::filesystem::is_empty(backups));
}

// A stored giant shows at its current star, a god card at the stored one.
TEST_F(UI_Info, TheShowcaseSlotsShowAGiantAtItsCurrentStarAndAGodCardAtTheStoredOne) {
    // Giant 2 has three stars now, while the slot below stores one. The two numbers differ so that
    // the test can tell which one is shown.
    cards().giantStar.insert_or_assign("2", 3);
    player().userName = "廷德尔玩家";
    player().playerId = "10001";  // a bound account: the account section shows its controls
    player().ttUserId = "open-10001";
    player().SetGiantShow(
        {{"0", ShowGiantCard(CardType::Giant, "2", 1)}, {"1", ShowGiantCard(CardType::God, "3", 4)}});
    ::UI_Info* screen = OpenInfo();
    ASSERT_EQ(screen->giantShowList.size(), 3u);
    auto item = [&](size_t i) { return screen->giantShowList[i]->GetComponent<UI_ShowGiantItem>(); };
    ASSERT_TRUE(screen->giantShowList[0]->activeSelf());
    // Shows 3 from the card data and not the 1 stored in the slot. The god card below keeps its
    // stored 4.
    EXPECT_EQ(item(0)->starLevel, 3);
    EXPECT_EQ(item(0)->curCardShowType, CardShowType::InfoSlot);
    ASSERT_TRUE(screen->giantShowList[1]->activeSelf());
    EXPECT_EQ(item(1)->cardType, CardType::God);
    EXPECT_EQ(item(1)->starLevel, 4);
    // No entry was stored under "2", so the third slot stays hidden.
    EXPECT_FALSE(screen->giantShowList[2]->activeSelf());
    // Compared with an empty list and not by size, so a failure prints the messages themselves.
    EXPECT_EQ(TemplateErrors(), std::vector<std::string>{});
    Shot("UI_Info");

    Click(screen->giantShowList[0].get());
    Frames(2);
    auto* editor = UIMgr::Instance()->FindUI<::UI_SelectShowGiant>();
    ASSERT_NE(editor, nullptr) << "a slot of the own profile opens the editor";
    EXPECT_TRUE(editor->gameObject()->activeInHierarchy());
}

// The main screen's header portrait is the way in.
TEST_F(UI_Info, TheHeaderPortraitOfTheMainScreenOpensTheInfoScreen) {
    ::MilitaryManager::ResetForTests();
    ::MilitaryManager::Instance()->Init();
    root->WarData->curWarLevel = 2;
    ::UI_Main* main = UIMgr::Instance()->OpenUI<::UI_Main>();
    ASSERT_NE(main, nullptr);
    Frames(2);
    // Makes sure the info screen is not open yet, so that finding it later is due to the click.
    ASSERT_EQ(UIMgr::Instance()->FindUI<::UI_Info>(), nullptr);
    Click(main->headicon_btn->gameObject());
    Frames(2);
    ::UI_Info* screen = UIMgr::Instance()->FindUI<::UI_Info>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->gameObject()->activeInHierarchy());
    // The click is also remembered in the player record, besides opening the screen.
    EXPECT_TRUE(player().finishClickHeadiconBtn);
    Click(screen->close_btn->gameObject());
    Frames(1);
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_Info>(), nullptr) << "closing disposes it";
    ::MilitaryManager::ResetForTests();
}

TEST_F(UI_Info, ClearingAssetsBlocksTheScreenClearsTheCacheAndRestarts) {
    player().playerId = "10001";
    ::UI_Info* screen = OpenInfo();
    ASSERT_FALSE(screen->mask->activeSelf());
    Click(screen->btnClearAssets->gameObject());
    // Checked before any frame runs: the mask must block input from the click on, while the
    // restart is still to come.
    EXPECT_TRUE(screen->mask->activeSelf());
    // The preference is already written at this point. The empty default makes a missing value
    // fail the check.
    EXPECT_EQ(engine::PlayerPrefs::GetString(Fennick::CustomLocalKey::LocalKey_BuildVersion, ""), "1.0.0");
    Frames(2);
    // The restart needs the two frames above, and the missing player data shows that it tore the
    // game down.
    EXPECT_EQ(root->PlayerData, nullptr) << "restarted in place";
}

// Each switch's check square stands beside its word, never over it, and the word fits its label.
TEST_F(UI_Info, EachSwitchsSquareStandsClearOfItsWord) {
    ::UI_Info* screen = OpenInfo();
    auto* addition = screen->GetComponentInChildren<UI_Info_Addition>(true);
    ASSERT_NE(addition, nullptr);
    // Takes the two audio switches from the screen and the two display switches from its addition,
    // so both layouts obey the same rule.
    for (engine::Toggle* toggle : {screen->musicSwitch_btn.get(), screen->soundSwitch_btn.get(),
                                   addition->vSync.get(), addition->qualitySwitch.get()}) {
        ASSERT_NE(toggle, nullptr);
        SCOPED_TRACE(toggle->gameObject()->name());
        engine::Transform* square = toggle->transform()->Find("Background");
        auto* word = toggle->transform()->Find("Label")->GetComponent<engine::Text>();
        ASSERT_TRUE(square && word);
        // World corners put the square and the label in one space, although they are separate
        // children with their own local positions.
        const auto box = square->gameObject()->transformAs<engine::RectTransform>()->GetWorldCorners();
        auto* label = word->gameObject()->transformAs<engine::RectTransform>();
        const auto text = label->GetWorldCorners();
        // Corner 2 lies on the right edge of the square and corner 0 on the left edge of the
        // label, so a strict comparison leaves a gap.
        EXPECT_LT(box[2].x, text[0].x) << "the square ends before its word starts";
        EXPECT_FALSE(word->text().empty());
        // Compares the width the text wants with the width its label has, both in the label's own
        // units.
        EXPECT_LE(word->preferredWidth(), label->rect().width) << word->text();
    }
    Shot("UI_Info_Switches");
}

// "保存" answers the press with a notice on screen.
TEST_F(UI_Info, SaveAnswersWithADrawnNotice) {
    ::UI_Info* screen = OpenInfo();
    // Clears earlier notices so that the single one counted below must come from the save.
    TipManager::ResetForTests();
    Click(screen->btnSaveLocal->gameObject());
    Frames(3);
    ASSERT_EQ(TipManager::Shown().size(), 1u);
    EXPECT_EQ(TipManager::Shown()[0].message, "保存成功");
    Seconds(0.3);
    // Drawn in front of the info screen: its screen lies above among the canvas's children.
    engine::Transform* canvas = UIMgr::Instance()->UIRoot->transform();
    engine::Transform* notice = nullptr;
    // Finds the notice by its text among the active labels under the canvas, since the test holds
    // no pointer to its screen.
    for (engine::Text* text : canvas->gameObject()->GetComponentsInChildren<engine::Text>(false))
        if (text->text() == "保存成功" && text->gameObject()->activeInHierarchy()) notice = text->transform();
    // Must stop the test on null, because the climb below follows parent pointers from here up to
    // the direct child of the canvas.
    ASSERT_NE(notice, nullptr) << "the notice is on screen";
    while (notice->parent() != canvas) notice = notice->parent();
    // Siblings are drawn in index order, so the higher index lies in front. The comparison holds
    // because both objects are direct children of the canvas.
    EXPECT_GT(notice->GetSiblingIndex(), screen->transform()->GetSiblingIndex());
    Shot("UI_Info_Saved");
}

}  // namespace
}  // namespace infotest
