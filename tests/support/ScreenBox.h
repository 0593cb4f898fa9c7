/*
 * A box starts inside out and grows point by point from a widget's corners or from the ink corners
 * of each printed glyph, turned into screen pixels through the panel service's UI root. That
 * service must be up before a widget or label is measured.
 */
#pragma once
// Where a widget, or the glyphs a label prints, stand in a kept window frame, in pixels from its
// bottom-left corner.

#include <algorithm>

#include "engine/math/Vector3.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "ui/UIService.h"

namespace EngineTest {

struct ScreenBox {
    // Inverted, so the first point added sets all four sides. A label that prints nothing keeps
    // this box, which any ordinary box contains.
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;

    bool Contains(const ScreenBox& inner) const {
        return inner.left >= left && inner.right <= right && inner.bottom >= bottom && inner.top <= top;
    }
    void Add(Engine::Vector2 p) {
        left = std::min(left, p.x);
        bottom = std::min(bottom, p.y);
        right = std::max(right, p.x);
        top = std::max(top, p.y);
    }

    static Engine::UIRoot& Root() {
        return *Zeph::UIService::Instance().UiRoot()->GetComponent<Engine::UIRoot>();
    }

    static ScreenBox Of(const Engine::UIWidget& widget) {
        ScreenBox box;
        for (const Engine::Vector2& corner : widget.RootCorners()) box.Add(Root().UIToScreen(corner));
        return box;
    }
    static ScreenBox InkOf(Engine::UILabel& label) {
        Engine::UIRoot& root = Root();
        ScreenBox box;
        for (const Engine::PrintedChar& c : label.PrintedChars())
            for (const Engine::Vector2 corner : {c.inkMin, c.inkMax}) {
                // UIToScreen takes root units, so the label's local corner goes through world
                // space first.
                const Engine::Vector3 at = root.GetTransform().InverseTransformPoint(
                    label.GetTransform().TransformPoint({corner.x, corner.y, 0}));
                box.Add(root.UIToScreen({at.x, at.y}));
            }
        return box;
    }
};

}  // namespace EngineTest
