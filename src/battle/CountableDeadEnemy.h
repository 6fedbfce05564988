// The battle's kill counter: kills carried over from earlier attempts (init) plus the countable
// enemies killed in this battle (counter).
#pragma once

#include <cstdint>

class CountableDeadEnemy {
public:
    int32_t init = 0;
    int32_t counter = 0;

    int32_t Count() const { return init + counter; }
    void CalCount(int32_t n) { counter += n; }
    void SyncInit(int32_t n) { init = n; }
    void Reset() { init = counter = 0; }
};
