#pragma once
// A transition that fades the screen: the overlay draws the shown colour, with the shown texture when
// there is one, at an opacity equal to the amount.

#include "engine/render/ScreenTransition.h"

namespace Engine {

class ScreenFade : public ScreenTransition {
public:
    ScreenFade() : ScreenTransition("FadeOverlay") {}
};

}  // namespace Engine
