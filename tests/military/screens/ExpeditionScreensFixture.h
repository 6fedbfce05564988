// The expedition screens against a devserver of their own: a game root with the player, card,
// prop, military and war records, the design tables, the UI root, and a fresh expedition record
// read by a fresh expedition manager.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "cards/CardData.h"
#include "cards/CardManager.h"
#include "cards/awake/CardScreensFixture.h"
#include "core/TimerManager_New.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "military/CrusadeManager.h"
#include "military/MilitaryData.h"
#include "military/MilitaryManager.h"
#include "support/GameServerFixture.h"
#include "ui/UIMgr.h"
#include "warmap/WarData.h"

namespace expeditionscreens {

// Brings up one signed-in player, the static managers and the records behind the expedition
// screens, then hands tests small helpers to read screens and the server. SetUp signs in first,
// creates the ConfigManager and GameManager objects, fills the records and ends in Epoch, which
// builds a crusade manager around a run record. A test may call Epoch again, to change the age or
// to imitate a restart with a record it kept. The client's numbers live in run(), the server's are
// read with ServerValue, and the two only agree once a request has been answered.
class ExpeditionScreens : public testsupport::GameServerFixture {
protected:
    // The same id is passed to --cheat-allow and used to sign in, so the account under test is the
    // one the server was started to allow.
    static constexpr const char* kOpenId = "open-expedition-screens";
    std::vector<std::string> ExtraArgs() const override {
        return {"--test-routes", "--quiet", "--cheat-allow", kOpenId};
    }
    // Without a token the header stays empty instead of becoming a bare "Game-".
    std::string DirectAuthorization() const override {
        return ::Http::token.empty() ? std::string() : "Game-" + ::Http::token;
    }
    void SetUp() override {
        GameServerFixture::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, so it has to be
        // checked here before anything talks to the server.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_FALSE(SignIn(kOpenId).token.empty());
        ::setenv("LANG", "zh_CN.UTF-8", 1);
        ::MilitaryManager::ResetForTests();
        ::TimerManager_New::ResetForTests();
        configs = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = std::static_pointer_cast<PlayerData>(PlayerData().GetDefault());
        cardscreens::PrepareCardScreens(root);
        root->WarData->curWarLevel = 100;
        root->MilitaryData = std::make_shared<MilitaryData>();
        ::MilitaryManager::Instance()->Init();
        // Comes last because Epoch writes into root->PlayerData and root->MilitaryData, which must
        // exist by now.
        Epoch(2);
    }
    void TearDown() override {
        cardscreens::ResetCardScreenStatics();
        ::MilitaryManager::ResetForTests();
        ::TimerManager_New::ResetForTests();
        GameServerFixture::TearDown();
    }

    // The player's epoch, with every soldier group there, and a fresh run record for it.
    void Epoch(int epoch, std::shared_ptr<CrusadeSaveData> record = nullptr) {
        root->PlayerData->epoch = epoch;
        // Groups 3 and 4 never go below 2: Epoch(1) gives 1, 1, 2, 2, while Epoch(3) gives 3 to
        // all four.
        for (int g = 1; g <= 4; ++g)
            root->MilitaryData->soldierTypeEpochDict[std::to_string(g)] = std::max(epoch, g <= 2 ? 1 : 2);
        // The old manager's object is destroyed at once, so it is gone before Instance() is asked
        // for the next one. The record parameter holds its own reference, so a record taken from
        // the old manager survives this.
        if (::CrusadeManager* held = ::CrusadeManager::HeldInstance())
            engine::Object::DestroyImmediate(held->gameObject());
        ::CrusadeManager::ResetForTests();
        ::CrusadeManager::Instance()->crusadeSave = record ? record : std::make_shared<CrusadeSaveData>();
        ::CrusadeManager::Instance()->LoadCrusade();
    }
    ::CrusadeManager& crusade() { return *::CrusadeManager::Instance(); }
    // Epoch swaps the record, so call this again afterwards rather than keeping the reference.
    CrusadeSaveData& run() { return *crusade().crusadeSave; }
    Config& settings() { return *ConfigManager::GetConfig(); }

    template <class T>
    static T* Screen() {
        return UIMgr::Instance()->FindUI<T>();
    }
    // A screen that is cached but switched off counts as not shown.
    static bool Shown(const std::string& name) {
        auto it = UIMgr::Instance()->UICaches.find(name);
        return it != UIMgr::Instance()->UICaches.end() && it->second &&
               it->second->gameObject()->activeSelf();
    }
    template <class T>
    static bool Active(const engine::Ref<T>& c) {
        // A GameObject is asked directly, a component through its object. Hidden parents count
        // here, unlike in ChildActive, which reads the child's own flag.
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return c && c->activeInHierarchy();
        else
            return c && c->gameObject()->activeInHierarchy();
    }
    // A missing child reads the same as a hidden one, so a false result does not prove that the
    // path exists.
    static bool ChildActive(engine::Component* parent, const char* path) {
        engine::Transform* child = parent ? parent->transform()->Find(path) : nullptr;
        return child && child->gameObject()->activeSelf();
    }
    static std::string ChildText(engine::Component* parent, const char* path) {
        engine::Transform* child = parent ? parent->transform()->Find(path) : nullptr;
        auto* text = child ? child->gameObject()->GetComponent<engine::Text>() : nullptr;
        // The marker keeps a missing text apart from one that is empty.
        return text ? text->text() : "<none>";
    }
    static std::string SpriteName(const engine::Image* image) {
        return image && image->sprite() ? image->sprite()->name() : "";
    }
    static void Click(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        button->onClick().Invoke();
    }

    // The server's balances, by user-info type, raised by the debug path.
    void ServerGrant(int type, int num) {
        // Mode 1 adds to the balance; a shop purchase sends mode 2 to spend.
        nlohmann::ordered_json map =
            nlohmann::ordered_json::array({{{"type", type}, {"num", num}, {"mode", 1}}});
        ASSERT_EQ(Direct("POST", "user/updateUserInfoCountry", {{"modifyMap", map}}).value("code", 0), 1);
    }
    int ServerValue(const char* key) {
        // A missing key gives -1, which cannot be taken for an empty balance of 0.
        return Direct("GET", "user/getUserInfoCountry")["data"].value(key, -1);
    }
    // Presses and waits for the button to come back.
    bool Press(engine::Button* button) {
        // The wait only means something if the handler switches the button off during Invoke; a
        // button still interactable afterwards ends it at once. A button that gets hidden also
        // counts as finished.
        button->onClick().Invoke();
        return testsupport::PumpUntil(
            [&] { return button->interactable() || !button->gameObject()->activeSelf(); });
    }

    ConfigManager* configs = nullptr;
    GameManager* root = nullptr;
};

}  // namespace expeditionscreens
