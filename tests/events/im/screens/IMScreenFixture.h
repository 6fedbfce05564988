// The IM event's screens over the event's server fixture: the activity open, a stand-in of the
// event's main screen holding the flight targets, and helpers to open a screen and give diamonds.
#pragma once

#include <memory>
#include <string>

#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/TemplateFields.h"
#include "events/im/IMServerFixture.h"
#include "events/im/UI_IMMainPanel.h"
#include "net/GlobalMgr.h"
#include "shop/Purchaser.h"
#include "support/LedgerChange.h"
#include "ui/UIMgr.h"

namespace imscreentest {

// Puts a UI layer over the signed-in client so that event screens can be opened and paid for.
// SetUp opens the activity for an hour and creates the UI manager. MainScreen builds a reduced
// main screen from JSON and registers it under the name other screens look up, so a test that
// needs it calls it before opening them. Open and GiveDiamonds both start asynchronous work and
// pump until it is done, which lets a test read the result on the next line.
class IMScreenFixture : public imtest::IMServerFixture {
protected:
    void SetUp() override {
        IMServerFixture::SetUp();
        // Stops here when the base could not set up, since Period and the UI need its server and
        // root.
        if (IsSkipped() || HasFatalFailure()) return;
        Period(3600);
        UIMgr::Instance();
        // No store layer unless a test brings one: the gift page then lists no bought packs.
        Purchaser::SetStoreState(false, true);
    }
    void TearDown() override {
        // The store state set in SetUp is reset before the base takes the rest down, so it does
        // not reach the next test.
        Purchaser::ResetForTests();
        IMServerFixture::TearDown();
    }

    // The main screen as far as these screens use it: its counters and buttons, shown.
    UI_IMMainPanel* MainScreen() {
        // The component's entries pair a field name with the path of the child it is bound to, so
        // renaming a child means changing its path as well.
        static constexpr const char* kMain = R"({
          "name": "UI_IMMainPanel", "rect": {"anchor": "stretch"},
          "components": {"UI_IMMainPanel": {"turntableBtn": "turntableBtn", "drawBtn": "drawBtn",
            "expPos": "Exp/expPos", "goldPos": "Gold/goldPos", "diamondPos": "Diamond/diamondPos",
            "expPointTex": "Exp/expPointTex"}},
          "children": [
            {"name": "turntableBtn", "rect": {"anchor": "bottom-left", "pos": [80, 80], "size": [100, 100]},
             "components": {"Image": {"color": "#FFB300"}, "Button": {}}},
            {"name": "drawBtn", "rect": {"anchor": "bottom-right", "pos": [-80, 80], "size": [100, 100]},
             "components": {"Image": {"color": "#8E24AA"}, "Button": {}}},
            {"name": "Exp", "rect": {"anchor": "top-left", "pos": [120, -60], "size": [200, 50]},
             "components": {"Image": {"color": "#7CB342"}, "Button": {}},
             "children": [{"name": "expPos", "rect": {"anchor": "left", "pos": [10, 0], "size": [40, 40]}},
                          {"name": "expPointTex", "rect": {"anchor": "right", "pos": [-50, 0], "size": [90, 40]},
                           "components": {"Text": {"text": "0"}}}]},
            {"name": "Gold", "rect": {"anchor": "top", "pos": [0, -60], "size": [200, 50]},
             "components": {"Image": {"color": "#FDD835"}, "Button": {}},
             "children": [{"name": "goldPos", "rect": {"anchor": "left", "pos": [10, 0], "size": [40, 40]}}]},
            {"name": "Diamond", "rect": {"anchor": "top-right", "pos": [-120, -60], "size": [200, 50]},
             "components": {"Image": {"color": "#29B6F6"}, "Button": {}},
             "children": [{"name": "diamondPos", "rect": {"anchor": "left", "pos": [10, 0], "size": [40, 40]}}]}
          ]})";
        UIMgr* ui = UIMgr::Instance();
        // The component type has to be registered before Parse, which finds it by the name in the
        // JSON.
        engine::PrefabLoader::RegisterComponent<UI_IMMainPanel>();
        engine::GameObject* go = engine::PrefabLoader::Parse(kMain, "IMScreenFixture");
        go->transform()->SetParent(ui->UIRoot->transform(), false);
        // The first sibling is drawn first, so screens opened later under the same root appear in
        // front of it.
        go->transform()->SetAsFirstSibling();
        auto* main = go->GetComponent<UI_IMMainPanel>();
        EXPECT_NE(main, nullptr);
        // Entered by hand because this screen is built directly and not opened through UIMgr.
        ui->UICaches["UI_IMMainPanel"] = main;
        return main;
    }
    template <class T>
    T* Open(const std::string& key = "") {
        UIMgr::TryAsyncOpen<T>(key);
        // The result of the wait is not checked here. A screen that never appears comes back as
        // null, so callers test the pointer.
        testsupport::PumpUntil([&] { return UIMgr::Instance()->FindUI<T>() != nullptr; });
        Settled();
        return UIMgr::Instance()->FindUI<T>();
    }
    // Diamonds credited on the server, then mirrored.
    void GiveDiamonds(int n) {
        bool done = false;
        // The change goes to the server's ledger first, and the wait ends when its callback runs.
        // The flag is set whether or not the change succeeded.
        testsupport::LedgerChange({{UserInfoType::Diamond, n, UpdateMode::Gain}}, "测试",
                                  [&](bool) { done = true; });
        ASSERT_TRUE(testsupport::PumpUntil([&] { return done; }));
        // The client's own count follows only with this sync, so Diamonds() is read after it.
        GlobalMgr::Instance()->SyncUserInfo();
        ASSERT_TRUE(testsupport::Settle());
    }
    // Reads the client's mirrored count, not the server's.
    int Diamonds() const { return root->PlayerData->diamond; }
};

}  // namespace imscreentest
