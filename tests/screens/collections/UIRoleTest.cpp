// The characters page of the sample's system menu: the characters met with their portraits, topics and
// record strips, the red dots of what is new, and the gamepad's ways through the page.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UISprite.h"
#include "screens/collections/UIRole.h"
#include "screens/system/SystemFixture.h"
#include "ui/focus/UIInteractiveRecord.h"
#include "ui/widgets/describe/UIDescribe.h"

namespace SystemTest {
namespace {

using Engine::GamepadButton;

// Opens the characters page from a prepared save and follows what the player would see and press.
// The record codes and topic ids must be in the save before OpenRoles, because the labels, the
// chosen character and the focus are settled as the page opens. Labels follow the order in which
// characters were met, and the last one is chosen. From there the tests switch characters with
// HandleUIInteractive, move between characters and topics with SetViewInfo or the gamepad, and
// read the result from scene objects found by path.
class UIRoleTest : public SystemFixture {
protected:
    UIRole& OpenRoles() {
        Unlock(true, false, false);
        // A page takes a use half a second after the last, counted from the start.
        engine->Step(30);
        UISystem& menu = OpenMenu();
        // The menu opens on the characters tab, so no switch is needed before the page is taken.
        auto* page = dynamic_cast<UIRole*>(menu.uiChilds.at(0).Get());
        if (!page) throw std::runtime_error("the characters tab has no characters page");
        return *page;
    }
    // Gives null for a path that does not exist; callers that use the result directly count on the
    // object being there.
    static Engine::SceneObject* Find(UIRole& page, const std::string& path) {
        Engine::Transform* t = page.GetTransform().Find(path);
        return t ? &t->GetSceneObject() : nullptr;
    }
    // Lists the children in order, which is also their order on the page. A null parent gives an
    // empty list, the same as a parent without children.
    static std::vector<std::string> Names(const Engine::Transform* parent) {
        std::vector<std::string> names;
        for (size_t i = 0; parent && i < parent->ChildCount(); ++i)
            names.push_back(parent->GetChild(i)->GetSceneObject().Name());
        return names;
    }
    // With an empty path the label is read from the object itself, otherwise from the child at
    // that path.
    static std::string Text(Engine::SceneObject* object, const std::string& path = "") {
        Engine::Transform* t =
            object ? (path.empty() ? &object->GetTransform() : object->GetTransform().Find(path)) : nullptr;
        const auto* label = t ? t->GetSceneObject().GetComponent<Engine::UILabel>() : nullptr;
        return label ? label->Text() : "<no label>";
    }
    // Each step down to the label may be empty, and the marker text then shows up in the failed
    // comparison.
    static std::string RecordText(UIRole& page) {
        const UIDescribe* box = page.recordDescribe.Get();
        const ZephLabelMono* body = box ? box->describeLabel.Get() : nullptr;
        return body && body->label ? body->label->Text() : "<no box>";
    }
    // Finds a character's label by its group number, not by its place in the list; null when the
    // character has not been met.
    static UIInteractive* Label(UIRole& page, uint32_t group) {
        for (const auto& cell : page.interactiveLabelList)
            if (cell && cell->id == group) return cell.Get();
        return nullptr;
    }
    static SystemSave& Save() { return SaveService::SystemSave(); }
};

TEST_F(UIRoleTest, ASaveWithNothingMetShowsAnEmptyPage) {
    UIRole& page = OpenRoles();
    ASSERT_EQ(page.GetSceneObject().ActiveSelf(), true);
    EXPECT_TRUE(page.interactiveLabelList.empty());
    EXPECT_TRUE(Names(&page.labelGrid->GetTransform()).empty());
    // Nothing is chosen here, so the page buttons, the topic lines and the record selection have
    // nothing to refer to and stay hidden.
    for (const char* hidden : {"leftBtn", "rightBtn", "topicCount", "topicPage", "record/selection"})
        EXPECT_FALSE(Find(page, hidden)->ActiveSelf()) << hidden;
}

TEST_F(UIRoleTest, TheCharactersMetShowTheirTopicsNewestFirstAndTheirRecordStrips) {
    // 周守文 has records 1 and 3 of his three slots; 林晓 record 4 (code 102) and a topic.
    Save().RecordCodeDic["2_1"] = 1;
    // Code 102_1 belongs to character 1, whose label comes second because 2_1 was saved before it.
    Save().RecordCodeDic["102_1"] = 4;
    Save().RecordCodeDic["2_3"] = 3;
    // Topic 91 is character 1's and the other two are character 2's; 3005 was saved last and so
    // leads his list.
    Save().TopicIdList = {3004, 91, 3005};
    UIRole& page = OpenRoles();
    EXPECT_EQ(Names(&page.labelGrid->GetTransform()), (std::vector<std::string>{"2", "1"}));
    EXPECT_EQ(Text(Find(page, "labelRole/grid/2"), "word"), "周守文");

    // The last label opens with its topics (keyboard and mouse are active).
    EXPECT_EQ(page.currentCharacter, 1u);
    EXPECT_TRUE(page.isViewingInfo);
    ASSERT_TRUE(page.headIcon->GetTexture());
    EXPECT_EQ(page.headIcon->GetTexture()->Name(), "Brannoc");
    EXPECT_EQ(page.topicCount->Text(), "( 已获得: 1 / 总数: 3 )");
    EXPECT_EQ(Names(page.topicParent.Get()), (std::vector<std::string>{"91"}));
    // Her slots 2 and 3 are day two's, not yet met.
    EXPECT_EQ(Names(&Find(page, UIRole::kRecordList)->GetTransform()),
              (std::vector<std::string>{"4", "locked2", "locked3"}));
    EXPECT_NE(RecordText(page).find("屋外"), std::string::npos) << RecordText(page);
    EXPECT_FALSE(page.topicPage->GetSceneObject().ActiveSelf()) << "one page needs no page line";

    // Does what using the label does, without going through input or focus.
    page.HandleUIInteractive(Label(page, 2));
    EXPECT_EQ(page.currentCharacter, 2u);
    EXPECT_EQ(Names(page.topicParent.Get()), (std::vector<std::string>{"3005", "3004"}));
    const Engine::Transform* strip = &Find(page, UIRole::kRecordList)->GetTransform();
    // A child is named after the record it holds, or "locked" and its slot number. Codes 2_1 and
    // 2_3 hold records 1 and 3, so slots 2 and 4 are locked.
    ASSERT_EQ(Names(strip), (std::vector<std::string>{"1", "locked2", "3", "locked4"}));
    std::vector<float> xs;
    for (size_t i = 0; i < strip->ChildCount(); ++i) xs.push_back(strip->GetChild(i)->LocalPosition().x);
    // Four slots 60 units apart around the middle run from -90 to 90.
    EXPECT_EQ(xs, (std::vector<float>{-90, -30, 30, 90}));
    Engine::SceneObject& locked = strip->GetChild(1)->GetSceneObject();
    EXPECT_EQ(locked.GetComponent<Engine::UISprite>()->SpriteName(), "未激活");
    // With its collider off a locked slot cannot be hit by the pointer, and the list of usable
    // records below leaves it out too.
    EXPECT_FALSE(locked.GetComponent<Engine::UIBoxCollider>()->Enabled());
    EXPECT_EQ(Text(&locked, "text"), "二");
    EXPECT_EQ(page.interactiveRecordList.size(), 2u);
    EXPECT_EQ(page.currentInteractiveRecord->id, 1u) << "the first unlocked slot is focused";
    EXPECT_NE(RecordText(page).find("小偷"), std::string::npos) << RecordText(page);
    EXPECT_EQ(Find(page, "labelRole/grid/1")->GetComponent<Engine::UISprite>()->SpriteName(), "tabB")
        << "the label left gets its own look back";
    EXPECT_EQ(Find(page, "labelRole/grid/2")->GetComponent<Engine::UISprite>()->SpriteName(), "tab选中");
}

TEST_F(UIRoleTest, NewsKeepTheirRedDotsUntilSeenAndTheChosenCharactersFadeAfterTwoSeconds) {
    SaveService& saves = SaveService::Instance();
    // The order of these two calls decides the labels: character 2 comes first and character 1
    // last, so the page opens on character 1.
    saves.AddRecordAcquied(1);  // 周守文, chosen as the last label
    saves.AddRecordAcquied(4);  // 林晓, not looked at
    Save().TopicIdList = {3004};
    // The topic is written straight into the list, so its dot is set by hand.
    saves.SetRedDot("topic3004", true);
    UIRole& page = OpenRoles();
    ASSERT_EQ(page.currentCharacter, 1u) << "林晓's record came later, so her label is the last";
    Engine::SceneObject* hers = Find(page, "labelRole/grid/1/redDot");
    Engine::SceneObject* his = Find(page, "labelRole/grid/2/redDot");
    // The saved flag is cleared as soon as the character is chosen, while the dot on screen stays
    // for about two seconds; the test therefore checks flags and objects separately.
    EXPECT_FALSE(saves.GetRedDot("roleLabel1"));
    EXPECT_FALSE(saves.GetRedDot("record4"));
    EXPECT_TRUE(hers->ActiveSelf()) << "a dot seen stays a moment";
    EXPECT_TRUE(his->ActiveSelf());
    // 70 frames of a thirtieth of a second are about 2.3 seconds, just past the time a seen dot
    // stays.
    engine->Step(70, 1.0f / 30);
    EXPECT_FALSE(hers->ActiveSelf());
    EXPECT_TRUE(his->ActiveSelf()) << "his news are not seen yet";
    EXPECT_TRUE(saves.GetRedDot("roleLabel2"));

    page.HandleUIInteractive(Label(page, 2));
    EXPECT_FALSE(saves.GetRedDot("roleLabel2"));
    // Choosing the character focuses his first unlocked slot, which counts as seeing record 1.
    EXPECT_FALSE(saves.GetRedDot("record1"));
    EXPECT_TRUE(Find(page, "topic/list/3004/redDot")->ActiveSelf()) << "the topic is not focused yet";
    EXPECT_TRUE(saves.GetRedDot("topic3004"));
    // Moving into the topics focuses 3004, the only one, and that clears its flag.
    page.SetViewInfo(true);
    EXPECT_FALSE(saves.GetRedDot("topic3004"));
    engine->Step(70, 1.0f / 30);
    EXPECT_FALSE(his->ActiveSelf());
    EXPECT_FALSE(Find(page, "topic/list/3004/redDot")->ActiveSelf());
}

TEST_F(UIRoleTest, TheGamepadCyclesRecordsAndCancelLeavesTheTopicsBeforeTheMenu) {
    Save().RecordCodeDic["2_1"] = 1;
    Save().RecordCodeDic["2_2"] = 2;
    Save().RecordCodeDic["2_3"] = 3;
    Save().TopicIdList = {3004, 3005};
    UIRole& page = OpenRoles();
    ASSERT_EQ(page.currentCharacter, 2u);
    std::vector<uint32_t> records;
    for (int i = 0; i < 4; ++i) {
        // The record is noted before each press, so the first entry is the one focused on opening
        // and the fourth is where the third press wrapped to.
        records.push_back(page.currentInteractiveRecord->id);
        Press({GamepadButton::Y});
    }
    EXPECT_EQ(records, (std::vector<uint32_t>{1, 2, 3, 1})) << "Y wraps from the last record to the first";

    // The steps below are the gamepad's way through the page, so the presses above must have made
    // it the active device.
    ASSERT_TRUE(ZephConfig::handlerActive);
    // The page opens inside the topics; this puts the focus back on the characters, where right
    // has a meaning.
    page.SetViewInfo(false);
    Press({GamepadButton::DpadRight});
    EXPECT_TRUE(page.isViewingInfo) << "right from the characters goes into the topics";
    // 3005 is the newest topic and so the first in the list, where the focus lands.
    EXPECT_EQ(page.NowUIInteractive()->id, 3005u);
    EXPECT_FALSE(Find(page, "labelRole/grid/2/arrowPickOn")->ActiveSelf()) << "the arrow hides in the topics";
    Press({GamepadButton::B});
    engine->Step(30);
    EXPECT_TRUE(Service().IsOpened(UIName::UISystem)) << "cancel first leaves the topics";
    EXPECT_FALSE(page.isViewingInfo);
    // The focus returns to the label it came from, so the second cancel is taken by the menu.
    EXPECT_EQ(page.NowUIInteractive(), page.currentInteractiveLeft.Get());
    Press({GamepadButton::B});
    engine->Step(30);
    EXPECT_FALSE(Service().IsOpened(UIName::UISystem));
}

}  // namespace
}  // namespace SystemTest
