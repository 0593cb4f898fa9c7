#pragma once
// The dialogue screen's row text: consecutive key characters are gathered into one key-coloured span.

#include "ui/text/PortraitText.h"

namespace Zeph {

class DialogText : public PortraitText {
public:
    static const Engine::ClassInfo& StaticClass();

    void SetText(const SinChar& record) override;
};

}  // namespace Zeph
