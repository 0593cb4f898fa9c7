#pragma once
// One character of a typewriter text: a UTF-16 code unit (a surrogate pair is two records) and the
// colour the key-word markup gave it.

#include "engine/math/Color.h"

namespace Zeph {

struct SinChar {
    char16_t c = 0;
    Engine::Color color = Engine::Color::White();
    bool isBlur = false;
    bool customColor = false;

    SinChar() = default;
    explicit SinChar(char16_t ch) : c(ch) {}
    SinChar(char16_t ch, const Engine::Color& col) : c(ch), color(col) {}

    void SetColor(const Engine::Color& col) {
        color = col;
        customColor = true;
    }
};

}  // namespace Zeph
