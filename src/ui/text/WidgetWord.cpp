/*
 * Fades one label-drawn character through the base routines. Init prepares the label and any blur
 * object before OnCreated starts the fade, and the last character reports back to its box.
 */
#include "ui/text/WidgetWord.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/Transform.h"
#include "ui/text/LanguageLabelFont.h"
#include "ui/text/WordBox.h"

namespace Zeph {

const Engine::ClassInfo& WidgetWord::StaticClass() {
    static const auto info = Engine::ComponentClass<WidgetWord>("Zeph.WidgetWord").Base<EveryWord>().Build();
    return *info;
}

void WidgetWord::Init(WordBox* box, bool blur) {
    EveryWord::Init(box, blur);
    wordLabel = GetSceneObject().GetComponent<Engine::UILabel>();
    if (wordLabel) {
        UseLanguageLabelFont(*wordLabel);
        wordLabel->SetAlpha(0.0f);
    }
    if (!blur) return;
    // The "Blur" object is looked up under this object's parent; without a parent or such a child,
    // nothing is shown.
    if (Engine::Transform* parent = GetTransform().Parent()) {
        if (Engine::Transform* sibling = parent->Find("Blur")) sibling->GetSceneObject().SetActive(true);
    }
}

Engine::Routine WidgetWord::OnCreated(bool isLast) {
    const Engine::Ref<EveryWord> self(this);
    co_await FadeIn();
    // The word may have been destroyed during the fade, so self is tested before its wordBox is
    // read.
    if (self && isLast && wordBox) wordBox->SetFinished();
}

Engine::Routine WidgetWord::OnDie(float fadeTime) {
    co_await FadeOut(fadeTime);
}

void WidgetWord::SetAlpha(float alpha) {
    if (wordLabel) wordLabel->SetAlpha(alpha);
}

}  // namespace Zeph
