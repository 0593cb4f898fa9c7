#pragma once
// The screen box whose characters are canvas texts with a circle outline, in the language's UI font.

#include "ui/text/screen/ScreenBox.h"

namespace Zeph {

class ScreenCanvasBox final : public ScreenBox {
public:
    // Template fields: WordBox's.
    static const Engine::ClassInfo& StaticClass();

    EveryWord* InitWord(const SinChar& record) override;
};

}  // namespace Zeph
