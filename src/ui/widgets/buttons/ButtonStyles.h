#pragma once
// How a label button's face is laid out by its style: the padding the style sets, the sizes and
// places of its pictures and label around the measured text, and the sprite of its key icon.

#include <optional>
#include <string>

#include "core/Enums.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "ui/widgets/buttons/ButtonEnums.h"

namespace Zeph {

// The face's (spritePaddingX, spritePaddingY) for the style; none where the template's values stay.
std::optional<Engine::Vector2Int> ButtonStylePadding(EButtonStyle style);

struct ButtonFaceLayout {
    Engine::Vector2Int picture;  // the normal and the focus picture; the hit box takes it too
    Engine::Vector2Int pickOnPicture;
    Engine::Vector2 labelPosition;
    Engine::Vector2 picturePosition;
    std::optional<int> offsetX;  // the face's shift; none keeps the one it has
};

// `width` is the label's measured width plus the icon's when one shows, `height` the label's;
// `fontSize` the face's unscaled font size.
ButtonFaceLayout LayoutButtonFace(EButtonStyle style, int width, int height, int fontSize, bool withIcon,
                                  Engine::Vector2Int padding);

// The sprite of the key icon in the current device's key atlas: the key's own letter, except that
// swapped confirm keys swap A and B. Empty for no icon.
std::string HandlerIconSpriteName(EHandlerIcon icon, EConfirmStyle confirmStyle);

}  // namespace Zeph
