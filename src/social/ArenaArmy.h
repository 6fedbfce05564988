// The army of an arena participant, parsed from its `detail` text on first use and kept: an
// empty text gives none and is read again next time, a text that does not parse gives none for
// good (one log line), a parsed army is the same object on every later call.
#pragma once

#include <memory>
#include <string>

class GroupSerializeData;

class ArenaArmy {
public:
    std::shared_ptr<const GroupSerializeData> Get(const std::string& detail) const;

private:
    mutable std::shared_ptr<const GroupSerializeData> model_;
    mutable bool tried_ = false;  ///< a non-empty text was read, well or not
};
