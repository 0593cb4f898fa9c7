/*
 * Builds the character objects of a portrait's text by cloning a template under this box.
 * OnCreated derives the scaled grid figures, Show picks the colour, and InitWord fills one clone
 * and hands back its EveryWord, which does the fading.
 */
#include "ui/text/PortraitBox.h"

#include "core/startup/ZephConfig.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/canvas/CanvasGridLayout.h"
#include "ui/text/EveryWord.h"
#include "ui/text/TextUnits.h"

namespace Zeph {

const Engine::ClassInfo& PortraitBox::StaticClass() {
    static const auto info = Engine::ComponentClass<PortraitBox>("Zeph.PortraitBox").Base<WordBox>().Build();
    return *info;
}

void PortraitBox::OnCreated() {
    if (!boxGrid) return;
    const float rate = ZephConfig::GetScaleRate();
    // Cell size and count scale in opposite ways, so a line keeps its length: at rate 2, ten cells
    // of 30 become five of 60.
    originGridSize = boxGrid->CellSize() * rate;
    originGridCount = static_cast<float>(boxGrid->ConstraintCount()) / rate;
}

void PortraitBox::Show(const std::string& text, float startWait) {
    // Set first because records copy wordColor when the text is loaded.
    wordColor = ZephConfig::uiDialogColor;
    WordBox::Show(text, startWait);
}

EveryWord* PortraitBox::InitWord(const SinChar& record) {
    if (!txtTemplate) return nullptr;
    Engine::SceneObject* object = Engine::Runtime::Get().GetTemplates().Clone(*txtTemplate, &GetTransform());
    if (!object) return nullptr;
    object->SetActive(true);
    object->GetTransform().SetLocalScale(Engine::Vector3::One());
    Engine::Transform* text = object->GetTransform().Find("text");
    if (!text) return nullptr;
    Engine::SceneObject& textObject = text->GetSceneObject();
    if (auto* label = textObject.GetComponent<Engine::UILabel>()) {
        label->SetText(TextUnits::UnitText(record.c));
        label->SetColor(record.color);
    }
    EveryWord* word = textObject.GetComponent<EveryWord>();
    // Comes after the colour is set: a WidgetWord hides its label here with alpha 0, which a later
    // colour could undo.
    if (word) word->Init(this, record.isBlur);
    return word;
}

}  // namespace Zeph
