/*
 * Turns a button's style and measured text into plain numbers for its face, keeping no state
 * between calls. ButtonStylePadding comes first: the face stores its result and passes it back to
 * LayoutButtonFace, which adds it to the label's size and applies the style's least width.
 * HandlerIconSpriteName stands apart and only maps a key to a sprite name.
 */
#include "ui/widgets/buttons/ButtonStyles.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace Zeph {

std::optional<Engine::Vector2Int> ButtonStylePadding(EButtonStyle style) {
    switch (style) {
        case EButtonStyle::话题:
            return Engine::Vector2Int{18, 18};
        case EButtonStyle::剧情主线节点:
        case EButtonStyle::剧情BE节点:
        case EButtonStyle::剧情HE节点:
            return Engine::Vector2Int{36, 26};
        case EButtonStyle::选中红:
            return Engine::Vector2Int{0, 0};
        case EButtonStyle::选中粉:
            return Engine::Vector2Int{10, 10};
        case EButtonStyle::剧情虚节点:
            break;
    }
    return std::nullopt;
}

ButtonFaceLayout LayoutButtonFace(EButtonStyle style, int width, int height, int fontSize, bool withIcon,
                                  Engine::Vector2Int padding) {
    // The side margin is 1.5 font sizes, or 2 beside an icon. A 300 wide label at size 30 with
    // padding 18 and no icon gives 300 + 45 + 18 = 363.
    const int W = width + Engine::Mathf::RoundToInt(static_cast<float>(fontSize) * (withIcon ? 2.0f : 1.5f)) +
                  padding.x;
    const int H = height + fontSize + padding.y;
    // The wide styles grow past their least width and shift the face by half of what they grew.
    const auto wide = [&](int least, Engine::Vector2Int pickOn, Engine::Vector2 label,
                          Engine::Vector2 picture, int tall) {
        // With a least width of 400, W 436 gives a 436 wide face shifted by 18, while W 400 or
        // less gives 400 and no shift.
        const int w = std::max(W, least);
        return ButtonFaceLayout{{w, H + tall},
                                pickOn,
                                label,
                                picture,
                                W > least ? std::optional<int>((W - least) / 2) : std::nullopt};
    };
    switch (style) {
        case EButtonStyle::话题: {
            // W 363 gives a width of 413 and a shift of (363 - 300) / 2 = 31, rounded down; W 300
            // or less gives 350 and no shift.
            const int w = std::max(W + 50, 350);
            return {{w, H},
                    {0, 0},
                    {0, -5},
                    {0, 0},
                    W + 50 >= 350 && W != 300 ? std::optional<int>((W - 300) / 2) : std::nullopt};
        }
        case EButtonStyle::剧情主线节点:
            return wide(400, {std::max(W, 400), H}, {20, 0}, {0, 0}, 0);
        case EButtonStyle::选中红:
            return {{std::max(W, 100), H}, {0, 0}, {0, 0}, {0, 0}, std::nullopt};
        case EButtonStyle::选中粉:
            return {{std::max(W + padding.x, 100), H}, {0, 0}, {0, 0}, {0, 0}, std::nullopt};
        case EButtonStyle::剧情虚节点:
            return wide(390, {0, 0}, {0, 0}, {0, 0}, 0);
        case EButtonStyle::剧情BE节点:
            return wide(400, {std::max(W, 400), H}, {0, 0}, {0, 0}, 0);
        case EButtonStyle::剧情HE节点:
            // Only the normal and focus pictures and the hit box get the extra 50 of height; the
            // pick picture stays at H.
            return wide(400, {std::max(W, 400), H}, {20, 0}, {-6, -12}, 50);
    }
    // Reached only by a value outside the enum, which gets the measured size with no least width.
    return {{W, H}, {0, 0}, {0, 0}, {0, 0}, std::nullopt};
}

std::string HandlerIconSpriteName(EHandlerIcon icon, EConfirmStyle confirmStyle) {
    const bool swapped = confirmStyle == EConfirmStyle::B确认A取消;
    switch (icon) {
        case EHandlerIcon::None:
            break;
        case EHandlerIcon::A:
            return swapped ? "B" : "A";
        case EHandlerIcon::B:
            return swapped ? "A" : "B";
        case EHandlerIcon::X:
            return "X";
        case EHandlerIcon::Y:
            return "Y";
    }
    return "";
}

}  // namespace Zeph
