/*
 * Lays out a full-screen text as a grid of characters. LoadWords sets the grid from the text's
 * size, spacing and direction, takes a place from ScreenStack, and then lets WordBox build the
 * characters. Derived boxes call MakeCharacter from their InitWord to get the object they dress.
 */
#include "ui/text/screen/ScreenBox.h"

#include <algorithm>

#include "core/startup/ZephConfig.h"
#include "core/util/ZephHelper.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasGridLayout.h"
#include "ui/text/screen/ScreenStack.h"

namespace Zeph {

namespace {

// Taken off the number of cells that fit along the direction of the text.
constexpr int kEdgeCells = 2;

}  // namespace

const Engine::ClassInfo& ScreenBox::StaticClass() {
    static const auto info = Engine::ComponentClass<ScreenBox>("Zeph.ScreenBox").Base<WordBox>().Build();
    return *info;
}

void ScreenBox::LoadWords(const std::string& text) {
    if (Engine::CanvasGridLayout* grid = boxGrid.Get()) {
        const auto cell = static_cast<float>(wordSize);
        grid->SetCellSize({cell, cell});
        grid->SetSpacing(wordSpace);
        // A size of 0 in a story file would divide by zero; such a text gets one-unit cells.
        const int size = std::max(wordSize, 1);
        // Vertical text fills a column before starting the next, so its row count is fixed;
        // horizontal text fixes the column count. The division drops the remainder: with a
        // screenFullH of 1080 and a size of 50, 21 cells fit and 19 rows are used.
        if (wordArrange == ELabelArrange::竖排) {
            grid->SetConstraint(Engine::CanvasGridConstraint::FixedRowCount);
            grid->SetStartAxis(Engine::CanvasGridAxis::Vertical);
            grid->SetConstraintCount(ZephConfig::screenFullH / size - kEdgeCells);
        } else {
            grid->SetConstraint(Engine::CanvasGridConstraint::FixedColumnCount);
            grid->SetStartAxis(Engine::CanvasGridAxis::Horizontal);
            grid->SetConstraintCount(ZephConfig::screenFullW / size - kEdgeCells);
        }
    }
    // Place may also move the shared cursor, so it is called once per text; a second call could
    // leave a gap.
    GetTransform().SetLocalPosition(ScreenStack::Place(*this, text));
    hasIntervalTime = wordShowType != ETextShowType::全部显示;
    WordBox::LoadWords(text);
}

Engine::SceneObject* ScreenBox::MakeCharacter() {
    Engine::SceneObject* source = txtTemplate.Get();
    if (!source) return nullptr;
    Engine::SceneObject* made = ZephHelper::CloneForWidget(*source, GetTransform(), true);
    if (!made) return nullptr;
    // The text and word components are looked up on this child, not on the copy itself, so callers
    // get the child.
    Engine::Transform* character = made->GetTransform().Find("text");
    return character ? &character->GetSceneObject() : nullptr;
}

}  // namespace Zeph
