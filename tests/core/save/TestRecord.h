// A small save record used by the save-manager tests.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/SaveJsonData.h"

// Gold is 3 and not 1, so a member's number differs from its position in the list.
enum class TestKind { None = 0, Gold = 3 };

// Two baselines exist: the constructor gives level 1 and no items, GetDefault gives level 7 and
// items {1, 2}. The level alone tells which one a record came from.
class TestRecord : public SaveJsonData {
public:
    int level = 1;
    std::string title = "首领";
    TestKind kind = TestKind::None;
    std::vector<int> items;
    float ratio = 0.5f;
    // The two load counters below are not in this list.
    ENGINE_FIELDS_BASE(SaveJsonData, level, title, kind, items, ratio)

    int firstLoads = 0;
    int allLoads = 0;

    std::string GetFileName() const override { return "TestRecord.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override;
    void OnFirstLoad() override { ++firstLoads; }
    void OnLoadAllData() override { ++allLoads; }
    SAVE_JSON_DATA_DECL
};

class OtherRecord : public SaveJsonData {
public:
    std::string note;
    ENGINE_FIELDS_BASE(SaveJsonData, note)
    std::string GetFileName() const override { return "OtherRecord.json"; }
    SAVE_JSON_DATA_DECL
};
