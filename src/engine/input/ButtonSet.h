#pragma once
// Held buttons plus what happened to them since the previous frame. The went-down and went-up flags keep a
// press and release that both fell between two frames; backends that only report held buttons leave them
// clear, and the edges then come from comparing with the previous frame.

#include <bitset>
#include <cstddef>

namespace Engine {

template <std::size_t N>
struct ButtonSet {
    std::bitset<N> held;
    std::bitset<N> wentDown;
    std::bitset<N> wentUp;

    void Press(std::size_t i) {
        if (held.test(i)) return;
        held.set(i);
        wentDown.set(i);
    }
    void Release(std::size_t i) {
        if (!held.test(i)) return;
        held.reset(i);
        wentUp.set(i);
    }
    void ClearEdges() {
        wentDown.reset();
        wentUp.reset();
    }
    // Index must be below N.
    bool WentDown(std::size_t i, const ButtonSet& previous) const {
        return wentDown.test(i) || (held.test(i) && !previous.held.test(i));
    }
    bool WentUp(std::size_t i, const ButtonSet& previous) const {
        return wentUp.test(i) || (!held.test(i) && previous.held.test(i));
    }
    bool AnyWentDown(const ButtonSet& previous) const { return (wentDown | (held & ~previous.held)).any(); }
};

}  // namespace Engine
