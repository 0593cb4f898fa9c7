#pragma once
// A headless runtime with the toolkit registered and one canvas on the UI root, for the canvas tests.

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UIFixture.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasText.h"

namespace UITest {

class CanvasFixture : public UIFixture {
protected:
    Engine::CanvasText& Text(const std::string& text, int size, Engine::SceneObject* parent = nullptr) {
        auto& t = Add<Engine::CanvasText>("Text", parent ? parent : &canvasObject);
        t.SetFont(cjk);
        t.SetFontSize(size);
        t.SetText(text);
        return t;
    }

    // Read once for the whole suite.
    static inline const std::shared_ptr<Engine::Font> cjk = SystemFont(kCjkFont);
    Engine::SceneObject& canvasObject = Add<Engine::Canvas>("Canvas").GetSceneObject();
    Engine::Canvas& canvas = *canvasObject.GetComponent<Engine::Canvas>();
};

}  // namespace UITest
