/*
 * Keeps a node's caption aligned with its parent's: each frame it compares the two button faces
 * and, when they are out of step, shifts the own caption, markers and connector together. A
 * missing button or face skips the frame.
 */
#include "ui/focus/UIInteractivePlot.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "ui/widgets/buttons/LocalizationButtonMono.h"
#include "ui/widgets/buttons/UILabelButton.h"

namespace Zeph {

namespace {

void PlaceX(Engine::Transform& parent, std::string_view child, float x) {
    if (Engine::Transform* found = parent.Find(child)) found->SetLocalPosition({x, 0, 0});
}

}  // namespace

const Engine::ClassInfo& UIInteractivePlot::StaticClass() {
    static const auto info =
        Engine::ComponentClass<UIInteractivePlot>("Zeph.UIInteractivePlot").Base<UIInteractive>().Build();
    return *info;
}

void UIInteractivePlot::OnFrame() {
    const UILabelButton* own = selfButton.Get();
    const UILabelButton* parent = parentButton.Get();
    if (!own || !parent) return;
    LocalizationButtonMono* ownFace = own->buttonMono.Get();
    const LocalizationButtonMono* parentFace = parent->buttonMono.Get();
    if (!ownFace || !parentFace) return;
    const float offset = 2 * parentFace->offsetX;
    // Without this return the connector would be pushed further each frame, since its shift is
    // added to its current position while the others are set outright.
    if (ownFace->offsetX == offset) return;
    ownFace->SetOffsetX(offset);
    Engine::Transform& transform = GetTransform();
    // A parent offset of 10 gives 20 here, so linkPoint goes to x -155 and tag to -150.
    PlaceX(transform, "linkPoint", offset + kLinkPointOffset);
    PlaceX(transform, "tag", offset + kTagOffset);
    if (Engine::Transform* line = parentLinkLine.Get()) {
        Engine::Vector3 position = line->LocalPosition();
        position.x += offset * transform.LocalScale().x;
        line->SetLocalPosition(position);
    }
}

}  // namespace Zeph
