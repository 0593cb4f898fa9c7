/*
 * Keeps two copies of each named control: setters change only `next`, getters read only `now`, and
 * Update() carries one into the other. Setters add an entry for a name they meet for the first
 * time, while getters only search, so asking for an unknown name stores nothing.
 */
#include "engine/input/VirtualControls.h"

#include <algorithm>

namespace Engine {
namespace {

// A linear search that serves both vectors, const or not, and gives end() for an unknown name.
template <class Entries>
auto FindNamed(Entries& entries, std::string_view name) {
    return std::find_if(entries.begin(), entries.end(), [name](const auto& e) { return e.name == name; });
}

}  // namespace

void VirtualControls::PressButton(std::string_view name) {
    ButtonNamed(name).next.Press(0);
}

void VirtualControls::ReleaseButton(std::string_view name) {
    ButtonNamed(name).next.Release(0);
}

void VirtualControls::SetAxis(std::string_view name, float value) {
    auto it = FindNamed(axes_, name);
    if (it == axes_.end()) it = axes_.insert(axes_.end(), Axis{std::string(name)});
    it->next = value;
}

bool VirtualControls::GetButton(std::string_view name) const {
    const Button* button = FindButton(name);
    return button && button->now.held.test(0);
}

bool VirtualControls::GetButtonDown(std::string_view name) const {
    const Button* button = FindButton(name);
    return button && button->now.wentDown.test(0);
}

bool VirtualControls::GetButtonUp(std::string_view name) const {
    const Button* button = FindButton(name);
    return button && button->now.wentUp.test(0);
}

float VirtualControls::GetAxis(std::string_view name) const {
    const auto it = FindNamed(axes_, name);
    return it == axes_.end() ? 0.0f : it->now;
}

void VirtualControls::Update() {
    for (Button& button : buttons_) {
        // Copy before clearing: the other way round, presses and releases would be wiped before a
        // getter could see them.
        button.now = button.next;
        button.next.ClearEdges();
    }
    for (Axis& axis : axes_) axis.now = axis.next;
}

// The reference points into `buttons_`, so adding another button may invalidate it; callers use it
// at once.
VirtualControls::Button& VirtualControls::ButtonNamed(std::string_view name) {
    auto it = FindNamed(buttons_, name);
    if (it == buttons_.end()) it = buttons_.insert(buttons_.end(), Button{std::string(name), {}, {}});
    return *it;
}

const VirtualControls::Button* VirtualControls::FindButton(std::string_view name) const {
    const auto it = FindNamed(buttons_, name);
    return it == buttons_.end() ? nullptr : &*it;
}

}  // namespace Engine
