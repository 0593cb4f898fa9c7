#pragma once
// A transition that wipes across the screen in the order of its mask's grey levels: the overlay draws
// the shown colour, fully opaque, wherever the shown texture (the mask) is no lighter than the amount.

#include "engine/render/ScreenTransition.h"

namespace Engine {

class ScreenWipe final : public ScreenTransition {
public:
    ScreenWipe() : ScreenTransition("WipeOverlay") {}
};

}  // namespace Engine
