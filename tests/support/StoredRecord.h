// A record as the next start would read it: decoded from what the store holds now, not from the
// save manager's copy in memory.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"

namespace testsupport {

// A default record when nothing is stored; a record that does not decode fails the test.
template <class T>
std::shared_ptr<T> StoredRecord() {
    const std::string text = PlayerPrefsExtend::GetString(SaveDataMgr::FILEPATH(T().GetFileName()));
    std::string error;
    std::shared_ptr<T> record = SaveDataMgr::Instance()->DecodePlayerData<T>(text, error);
    EXPECT_NE(record, nullptr) << error;
    return record ? record : std::make_shared<T>();
}

}  // namespace testsupport
