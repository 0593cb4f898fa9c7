#pragma once
// One object per character beside a portrait, in uiDialogColor, on a grid sized for the UI scale.

#include "engine/math/Vector2.h"
#include "ui/text/WordBox.h"

namespace Zeph {

class PortraitBox : public WordBox {
public:
    static const Engine::ClassInfo& StaticClass();

    // Remembers the grid's cell size times the UI scale rate and its constraint count divided by it.
    void OnCreated() override;
    void Show(const std::string& text, float startWait) override;
    EveryWord* InitWord(const SinChar& record) override;

    Engine::Vector2 originGridSize{};
    float originGridCount = 0.0f;
};

}  // namespace Zeph
