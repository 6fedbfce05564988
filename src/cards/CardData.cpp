#include "cards/CardData.h"

#include "engine/base/JsonReflect.h"

SAVE_JSON_DATA_IMPL(CardData)

// The first start seats nobody in the ten minister slots; the plain constructor leaves them out.
std::shared_ptr<SaveJsonData> CardData::GetDefault() const {
    auto d = std::make_shared<CardData>();
    for (int i = 1; i <= 10; ++i) d->slotDict[std::to_string(i)] = "";
    return d;
}
