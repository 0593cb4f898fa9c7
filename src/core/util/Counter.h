#pragma once
// A counter that fills up to a period, for the framework's camera controllers and scene objects.

#include <cstdint>

namespace Kestrel {

class Counter {
public:
    // Unless paused, counts up (wrapping at 32 bits); whether the counter is full, paused or not.
    bool IncCounter(uint32_t cnt) {
        if (!pause) counter += cnt;
        return IsFull();
    }
    // Unless paused, counts down, never below 0.
    void DecCounter(uint32_t cnt) {
        if (!pause) counter = cnt >= counter ? 0 : counter - cnt;
    }
    bool IsFull() const { return counter >= period; }
    void Reset(bool full) { counter = full ? period : 0; }

    uint32_t counter = 0;
    bool pause = false;
    uint32_t period = 0;
};

}  // namespace Kestrel
