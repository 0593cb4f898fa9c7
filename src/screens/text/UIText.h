#pragma once
// The subtitle and narration screen: one text of a movie step, typed by the screen text box that suits
// the language and the show mode, with the continue marker once it is complete. It closes on the
// player's click, after its close time, or once complete when the step plays by itself, and closing
// releases the movie step that waits for it. It is a pop-up, so narration lines stack on the screen
// until the story closes them all.

#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "story/movies/TextParam.h"
#include "ui/UIBase.h"

namespace Zeph {

class ScreenCanvasBox;
class ScreenCanvasText;
class WordBase;

class UIText final : public UIBase {
public:
    static constexpr const char* kContinueMarker = "Templates\\UI\\ShiningBlank.template";
    static constexpr float kMarkerScale = 0.3f;
    static constexpr float kDieTime = 0.4f;

    // Template fields: UIBase's.
    static const Engine::ClassInfo& StaticClass();

    // data: one TextParam.
    void Init(const std::vector<std::any>& data) override;
    void Show() override;
    void OnFrame() override;
    // Once: hides the marker and releases the waiting movie step; the panel stays with dontClose.
    void Close(Engine::SceneObject* obj) override;

    void TXTShow(const TextParam& param);
    // Completes a typing text, closes a complete one; right and middle mouse clicks do nothing.
    void ClickContinue();
    void SetContinuePos();
    Engine::Routine CloseAuto(float closeTime);

    Engine::Ref<WordBase> textBox;
    Engine::Ref<ScreenCanvasBox> box;
    Engine::Ref<ScreenCanvasText> english;
    TextParam textParam;
    Engine::Ref<Engine::SceneObject> continueGo;
    bool allowClose = true;

private:
    // What a click or a confirm key does to the text.
    void Continue();
    std::string MediatorName() const;
};

}  // namespace Zeph
