#pragma once
// The screen box whose characters are widget labels in the language's font of the same name.

#include "ui/text/screen/ScreenBox.h"

namespace Zeph {

class ScreenWidgetBox final : public ScreenBox {
public:
    // Template fields: WordBox's.
    static const Engine::ClassInfo& StaticClass();

    EveryWord* InitWord(const SinChar& record) override;
};

}  // namespace Zeph
