#pragma once
// A typewriter with one scene object per character, placed by a canvas grid; each character fades in by
// itself, and the text finishes when the last one has faded in.

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "ui/text/WordBase.h"

namespace Engine {
class CanvasGridLayout;
}

namespace Zeph {

class EveryWord;

class WordBox : public WordBase {
public:
    // Template fields: WordBase's, and txtTemplate, boxGrid.
    static const Engine::ClassInfo& StaticClass();

    void Show(const std::string& text, float startWait) override;
    void LoadWords(const std::string& text) override;
    void CreateWords() override;
    // Stops the typing and destroys the character objects at once.
    void ClearWords() override;
    void SkipDialog() override;
    Engine::Vector3 GetContinuePos() override;
    Engine::Routine OnDie(float dieTime, OnFinish callback) override;
    void SetWordColor() override;

    // The character object made for one record; none in the base.
    virtual EveryWord* InitWord(const SinChar& record);
    virtual Engine::Routine CreateBox();

    std::vector<Engine::Ref<EveryWord>> everyWords;  // in text order
    int index = 0;
    Engine::Ref<Engine::SceneObject> txtTemplate;
    Engine::Ref<Engine::CanvasGridLayout> boxGrid;
};

}  // namespace Zeph
