#pragma once
// A colour as movies store it: its HTML colour text ("#FFFFFF"). The colour value is worked out from the
// text when the record is initialised and is never stored.

#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/reflect/Types.h"

namespace Zeph {

class ColorInfo : public Engine::RecordOf<ColorInfo> {
public:
    std::optional<std::string> colorStr;
    // Not stored. White when made in code; a record read from a file (or copied) holds (0, 0, 0, 0)
    // until Init, as no constructor runs for it.
    Engine::Color color = Engine::Color::White();
    // Not stored.
    bool inited = false;

    // Without a text the text is written from the colour; otherwise the colour is parsed from the text,
    // (0, 0, 0, 0) when it does not parse.
    void Init();
    // "#" and the six upper-case hexadecimal digits of the colour's red, green and blue.
    void UpdateColor();
    // The text as a colour, (0, 0, 0, 0) when there is none or it does not parse; the record is left
    // as it is.
    Engine::Color ParseColor() const;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
