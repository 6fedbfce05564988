// The IM screens over a devserver with activity "3" open for an hour: a pinned server clock that
// runs with the frames, owned items, and helpers that open the main screen and read its state.
#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "IMServerFixture.h"
#include "core/PlayerPrefsExtend.h"
#include "engine/core/Runtime.h"
#include "events/im/IMObjectItemUI.h"
#include "events/im/UI_IMMainPanel.h"
#include "events/im/UI_IMOffline.h"
#include "ui/SoundMgr.h"
#include "ui/UIMgr.h"
#include "ui/UI_Message.h"

namespace imtest {

class IMScreenFixture : public IMServerFixture {
protected:
    void SetUp() override {
        IMServerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        UIMgr::Instance();  // its creation registers the screen components
        ::SoundMgr::ResetForTests();
        ::PlayerPrefsExtend::SetString("ResSuffix", "");
        Period(3600);
        now = engine::DateTime(2026, 12, 1, 12, 0, 0);
        ::NetTime::SetNowForTests(now);
    }

    // Frames of dt seconds, with the server clock moving along.
    void Pass(double seconds, double dt = 1.0 / 60.0) {
        for (double done = 0; done < seconds - 1e-9; done += dt) {
            now = now + engine::TimeSpan::FromSeconds(dt);
            ::NetTime::SetNowForTests(now);
            engine::Runtime::Current().RunFrames(1, dt);
        }
    }
    // Time away with no frame at all.
    void Away(double seconds) {
        now = now + engine::TimeSpan::FromSeconds(seconds);
        ::NetTime::SetNowForTests(now);
    }
    void Own(int index, int level) {
        ObjectData& entry = record().objectDataDict[std::to_string(index)];
        entry.Init();
        entry.level = level;
        im->ReadItemData();
        im->RecalOutputPerSec();
    }
    ::UI_IMMainPanel* OpenMain() {
        UIMgr::TryAsyncOpen<::UI_IMMainPanel>();
        Pass(1.0 / 60.0);
        return Main();
    }
    static ::UI_IMMainPanel* Main() {
        auto* main = UIMgr::Instance()->FindUI<::UI_IMMainPanel>();
        return main && main->gameObject()->activeInHierarchy() ? main : nullptr;
    }
    static ::UI_IMOffline* Offline() {
        auto* offline = UIMgr::Instance()->FindUI<::UI_IMOffline>();
        return offline && offline->gameObject()->activeInHierarchy() ? offline : nullptr;
    }
    static UI_Message* MessageBox() {
        UI_Message* box = UIMgr::Instance()->FindUI<UI_Message>();
        return box && box->gameObject()->activeInHierarchy() ? box : nullptr;
    }
    // Relative difference of two amounts of power.
    static double Off(const BigNumber& got, const BigNumber& want) {
        if (want == BigNumber::Zero()) return got == BigNumber::Zero() ? 0 : 1;
        return std::abs((got / want).ToDouble() - 1.0);
    }
    static bool Played(const std::string& sound) {
        for (const auto& request : ::SoundMgr::Played())
            if (request.path.find(sound) != std::string::npos) return true;
        return false;
    }

    engine::DateTime now;
};

}  // namespace imtest
