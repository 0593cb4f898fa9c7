// The plot tree's ending cell keeps its caption in line with its parent's: a move of the parent's caption
// is followed once by the own caption, the link point, the save marker and the connector.

#include "engine/scene/SceneObject.h"
#include "ui/PanelFixture.h"
#include "ui/focus/UIInteractivePlot.h"
#include "ui/widgets/buttons/LocalizationButtonMono.h"
#include "ui/widgets/buttons/UILabelButton.h"

namespace UITest {
namespace {

using json = nlohmann::json;

// Fixture with one open panel holding the parent's caption, the connector and the ending cell. The
// four pointers refer to objects inside that panel and stay null when the engine did not boot, so
// each test asserts on them before using them.
class UIInteractivePlotTest : public PanelFixture {
protected:
    UIInteractivePlotTest() {
        if (!booted) return;
        const json button = {{"class", "Zeph.UILabelButton"}, {"fields", {{"textKey", 8004}}}};
        // The cell's scale of 0.8 makes an offset inside it differ from the same offset seen by
        // the connector beside it. The connector's y of 7 shows whether a move touches anything
        // but x.
        const json children = {{{"name", "parentNode"}, {"components", {button}}},
                               {{"name", "line"}, {"position", {100, 7, 0}}},
                               {{"name", "node"},
                                {"scale", {0.8, 0.8, 0.8}},
                                {"components", {button, {{"class", "Zeph.UIInteractivePlot"}}}},
                                {"children",
                                 {{{"name", "linkPoint"}, {"position", {-175, 0, 0}}},
                                  {{"name", "tag"}, {"position", {-170, 0, 0}}}}}}};
        Cache(UIName::UIGameOver, PanelTree(0, 1, {{"useAlpha", false}}, children));
        panel = &Open(UIName::UIGameOver);
        engine->Step();
        cell = Child("node").GetComponent<UIInteractivePlot>();
        own = Child("node").GetComponent<UILabelButton>();
        parent = Child("parentNode").GetComponent<UILabelButton>();
    }
    // The path is relative to the panel root, with a slash for nested children. It must exist,
    // because the result of Find is used directly.
    Engine::SceneObject& Child(const char* path) const {
        return panel->GetTransform().Find(path)->GetSceneObject();
    }
    float X(const char* path) const { return Child(path).GetTransform().LocalPosition().x; }

    UIBase* panel = nullptr;
    UIInteractivePlot* cell = nullptr;
    UILabelButton* own = nullptr;
    UILabelButton* parent = nullptr;
};

TEST_F(UIInteractivePlotTest, TheCaptionFollowsItsParentsOnceAndMovesWhatHangsFromIt) {
    ASSERT_TRUE(cell && own && parent && own->buttonMono && parent->buttonMono);
    // The links are set by hand after the panel's first frame. The tag is not handed over, yet it
    // has to move along with the link point.
    cell->selfButton = own;
    cell->parentButton = parent;
    cell->parentLinkLine = &Child("line").GetTransform();

    engine->Step(2);
    EXPECT_EQ(own->buttonMono->offsetX, 0) << "no offset on either side leaves everything in place";
    EXPECT_EQ(X("line"), 100);
    EXPECT_EQ(X("node/linkPoint"), -175);

    // A parent offset of 10 gives the own caption 20. The link point goes from -175 to -155, the
    // tag from -170 to -150 and the connector from 100 to 116.
    parent->buttonMono->SetOffsetX(10);
    engine->Step();
    EXPECT_EQ(own->buttonMono->offsetX, 20);
    EXPECT_EQ(X("node/linkPoint"), 20 - 175);
    EXPECT_EQ(X("node/tag"), 20 - 170);
    EXPECT_FLOAT_EQ(X("line"), 100 + 20 * 0.8f) << "by the offset at the cell's own scale";
    EXPECT_EQ(Child("line").GetTransform().LocalPosition().y, 7);

    // If the shift were added per frame, three more frames would take the connector from 116 to
    // 164.
    engine->Step(3);
    EXPECT_FLOAT_EQ(X("line"), 100 + 20 * 0.8f) << "once per change of the parent's offset";
}

TEST_F(UIInteractivePlotTest, WithoutAParentButtonTheLayoutNeverChanges) {
    ASSERT_TRUE(cell && own && parent);
    cell->selfButton = own;
    cell->parentLinkLine = &Child("line").GetTransform();
    // The same offset that moves the connector to 116 in the test above must have no effect here,
    // since the cell has no parent button to read it from.
    parent->buttonMono->SetOffsetX(10);
    engine->Step(3);
    EXPECT_EQ(own->buttonMono->offsetX, 0);
    EXPECT_EQ(X("line"), 100);
    EXPECT_EQ(X("node/tag"), -170);
}

}  // namespace
}  // namespace UITest
