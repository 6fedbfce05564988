#include "TestRecord.h"

#include "engine/base/JsonReflect.h"

SAVE_JSON_DATA_IMPL(TestRecord)
SAVE_JSON_DATA_IMPL(OtherRecord)

std::shared_ptr<SaveJsonData> TestRecord::GetDefault() const {
    auto r = std::make_shared<TestRecord>();
    r->level = 7;  // the first-start default differs from the constructor on purpose
    r->items = {1, 2};
    return r;
}
