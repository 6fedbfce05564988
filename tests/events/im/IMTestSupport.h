// A game root holding the IM record over the real assets, a fresh save manager to read it back,
// and small milestone and cap rows for the economy cases.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/SaveDataMgr.h"
#include "data/player/GameTest.h"
#include "events/im/IMActivityData.h"
#include "events/im/IMActivityManager.h"

namespace imtest {

class IMTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        IMActivityManager::ResetForTests();
        MakeRoot();
    }
    void TearDown() override {
        IMActivityManager::ResetForTests();
        GameTest::TearDown();
    }
    // The record as the game root loads it (the first-load default on a fresh profile).
    std::shared_ptr<IMActivityData> LoadRecord() {
        root->IMActivityData = SaveDataMgr::Instance()->LoadPlayerData<IMActivityData>();
        return root->IMActivityData;
    }
    // The record as a fresh save manager reads it back from the store.
    std::shared_ptr<IMActivityData> Reloaded() {
        SaveDataMgr::Instance()->WriteDirtyNow();
        if (SaveDataMgr* live = SaveDataMgr::HeldInstance())
            engine::Object::DestroyImmediate(live->gameObject());
        SaveDataMgr::ResetForTests();
        return LoadRecord();
    }
    static nlohmann::ordered_json Stored(const IMActivityData& record) {
        std::string text;
        EXPECT_TRUE(record.ToJsonText(text));
        return nlohmann::ordered_json::parse(text);
    }
};

inline IMObjectItemConfigItem Milestone(int addLevel, float outputA, float outputB, float addNum,
                                        int stage = 1) {
    IMObjectItemConfigItem row;
    row.addLevel = addLevel;
    row.outputA = outputA;
    row.outputBBottom = outputB;
    row.addNumBottom = addNum;
    row.stage = stage;
    return row;
}

inline IMObjectCap Cap(int id, float output, float cost, float costA) {
    IMObjectCap cap;
    cap.id = id;
    cap.outputBottom = output;
    cap.costBottom = cost;
    cap.costA = costA;
    return cap;
}

inline IMTindelCardInfo CardInfo(const std::string& id, int level, int cardCount) {
    IMTindelCardInfo card;
    card.tindelId = id;
    card.level = level;
    card.cardCount = cardCount;
    return card;
}

}  // namespace imtest
