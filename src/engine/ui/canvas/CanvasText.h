#pragma once
// A text of the canvas toolkit: its text (colour runs written "<color=#RRGGBB>…</color>"), dynamic font,
// size and colour, as templates set them.

#include <memory>
#include <string>
#include <utility>

#include "engine/assets/Font.h"
#include "engine/math/Color.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"

namespace Engine {

class CanvasText : public Component {
public:
    static const ClassInfo& StaticClass();

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    const std::shared_ptr<Font>& GetFont() const { return font_; }
    // Fonts are never changed once loaded; the field is non-const only because template fields are.
    void SetFont(std::shared_ptr<const Font> font) { font_ = std::const_pointer_cast<Font>(std::move(font)); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }

private:
    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 14;
    Color color_ = Color::White();
};

}  // namespace Engine
