// The cards and illustrations pages of the sample's system menu: what the save's collections show, in
// pages of the template's slots, the card count, and the full view that cancel closes before the menu.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/LanguageTables.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "screens/collections/UICardInfo.h"
#include "screens/collections/UIIllustrationInfo.h"
#include "screens/system/SystemFixture.h"

namespace SystemTest {
namespace {

using Engine::GamepadButton;

// Drives the cards and illustrations pages through the real menu. A test first puts ids into the
// save's sets, then OpenPage opens the menu, switches to the tab and hands back the page, whose
// slots, labels and buttons are compared with what was saved. Input goes through the fixture's
// devices and takes effect as the engine steps. The save is shared by whatever a test opens in
// turn, so a test that opens the menu several times resets the set in between.
class UIGalleryTest : public SystemFixture {
protected:
    template <class Page>
    Page& OpenPage(int tab) {
        Unlock(false, false, true);
        engine->Step(30);  // a page takes a use half a second after the last, counted from the start
        UISystem& menu = OpenMenu();
        menu.SwitchTab(tab);
        engine->Step();
        auto* page = dynamic_cast<Page*>(menu.uiChilds.at(tab).Get());
        // Throws because the method returns a reference, and gtest's ASSERT macros work only in
        // functions that return void.
        if (!page) throw std::runtime_error("no page on tab " + std::to_string(tab));
        return *page;
    }
    // Skips empty and inactive slots, since a page with fewer entries than slots leaves some
    // unused; the ids keep the slot order.
    static std::vector<uint32_t> ShownIds(const std::vector<Engine::Ref<UIInteractive>>& slots) {
        std::vector<uint32_t> ids;
        for (const auto& slot : slots)
            if (slot && slot->GetSceneObject().ActiveSelf()) ids.push_back(slot->id);
        return ids;
    }
    // A missing object or label gives a marker text, so the comparison fails with a readable
    // message instead of a null access.
    static std::string Text(Engine::SceneObject& root, const std::string& path) {
        Engine::Transform* t = root.GetTransform().Find(path);
        const auto* label = t ? t->GetSceneObject().GetComponent<Engine::UILabel>() : nullptr;
        return label ? label->Text() : "<no label>";
    }
    // The axis is held for one frame and released for another, so that the next call is a new pull
    // and not the same one held on.
    void PullRightTrigger() {
        Devices().SetAxis(Engine::GamepadAxis::RightTrigger, 1);
        engine->Step();
        Devices().SetAxis(Engine::GamepadAxis::RightTrigger, 0);
        engine->Step();
    }
    static void OwnCards(const std::vector<int32_t>& ids) {
        for (int32_t id : ids) SaveService::SystemSave().cardIdSet.Add(id);
    }
    static void ReplaceCardRows(uint32_t count) {
        std::vector<std::shared_ptr<CardTable>> rows;
        for (uint32_t id = 1; id <= count; ++id) rows.push_back(Row<CardTable>(id));
        Register(rows);
        // Comes after the registration, so that the page opened next counts the new rows and not
        // those of the case before.
        TableService::ResetForTest();
    }
};

TEST_F(UIGalleryTest, TheCardCountCapsTheTotalAtFourteenUntilMoreAreOwned) {
    struct Case {
        uint32_t rows;
        int owned;
        std::string line;
    };
    // With 20 rows the total reads 14 while 3 are owned, and 16 once 16 are; the owned count never
    // exceeds the total shown.
    for (const Case& c : {Case{14, 3, "已获得: 3 / 总数: 14"}, Case{20, 3, "已获得: 3 / 总数: 14"},
                          Case{20, 16, "已获得: 16 / 总数: 16"}}) {
        ReplaceCardRows(c.rows);
        // The cases share one save, so each starts from an empty set.
        SaveService::SystemSave().cardIdSet.Clear();
        for (int id = 1; id <= c.owned; ++id) OwnCards({id});
        UICardInfo& page = OpenPage<UICardInfo>(1);
        EXPECT_EQ(page.cardCount->Text(), c.line) << c.rows << " rows";
        Service().CloseUI(UIName::UISystem);
        // Gives the closed menu time to go before the next case opens it again.
        engine->Step(30);
    }
}

// Card 99 is saved between two good ones, which shows that leaving it out neither leaves a gap nor
// ends the filling of the slots.
TEST_F(UIGalleryTest, ACardWithoutAPictureIsLeftOutWithAnErrorAndTheOthersShow) {
    OwnCards({2, 99, 1});
    UICardInfo& page = OpenPage<UICardInfo>(1);
    EXPECT_EQ(ShownIds(page.interactiveCardArr), (std::vector<uint32_t>{2, 1}));
    ASSERT_EQ(page.iconArr.size(), 7u);
    ASSERT_TRUE(page.iconArr[1]) << "the template's pictures load";
    EXPECT_TRUE(LoggedContaining("card 99 has no picture"));
    // The first slot holds card 2, the first one saved, and its picture is at index 1 of iconArr,
    // one below its id.
    Engine::SceneObject& first = page.interactiveCardArr.front()->GetSceneObject();
    EXPECT_EQ(Text(first, "card/tag/name"), "[b]墨墨[/b]");
    EXPECT_EQ(Text(first, "card/describe"), "书店里的黑猫。");
    EXPECT_EQ(first.GetTransform()
                  .Find("card/icon")
                  ->GetSceneObject()
                  .GetComponent<Engine::UITexture>()
                  ->GetTexture(),
              page.iconArr[1]);
    EXPECT_FALSE(page.leftBtn->GetSceneObject().ActiveSelf()) << "one page shows no page buttons";
    // Card 99 still counts as owned, so the line says 3 while two cards are shown.
    EXPECT_EQ(page.cardCount->Text(), "已获得: 3 / 总数: 6") << "the count is the save's";
}

TEST_F(UIGalleryTest, GermanAndRussianDescriptionsSetHyphensBetweenBlanks) {
    // Row 61001 holds the German text that card 1 shows as its description.
    auto text = Row<DeDE_Normal>(61001);
    text->Content = "Alt-Buch - Laden--Ende";
    Register<DeDE_Normal>({text});
    SaveService::Language(ELanguageName::德语);
    OwnCards({1});
    UICardInfo& page = OpenPage<UICardInfo>(1);
    // A hyphen that already stands between blanks is left as it is. Each of the two in a row gets
    // its own pair, which puts two blanks between them.
    EXPECT_EQ(Text(page.interactiveCardArr.front()->GetSceneObject(), "card/describe"),
              "Alt - Buch - Laden -  - Ende");
    SaveService::Language(ELanguageName::简体中文);
}

TEST_F(UIGalleryTest, ThirteenPicturesFillThreePagesAndInvalidOnesNeverShow) {
    const std::vector<int32_t> valid{2, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 23, 24};
    // Of these 16 ids, 27, 35 and 40 are not shown. The other 13 fill pages of 6, 6 and 1 in the
    // order they were saved.
    for (int32_t id : {2, 27, 4, 5, 35, 6, 7, 8, 9, 11, 12, 40, 13, 14, 23, 24})
        SaveService::SystemSave().IllustrationSet.Add(id);
    UIIllustrationInfo& page = OpenPage<UIIllustrationInfo>(2);
    ASSERT_EQ(page.pageCGCount, 6);
    ASSERT_EQ(page.pageCount, 3);
    std::vector<uint32_t> seen;
    for (int p = 0; p < 3; ++p) {
        const auto ids = ShownIds(page.interactivePicArr);
        EXPECT_EQ(ids.size(), p < 2 ? 6u : 1u) << "page " << p;
        seen.insert(seen.end(), ids.begin(), ids.end());
        EXPECT_EQ(page.cgPage->Text(), std::to_string(p + 1) + " / 3");
        // The third pull happens on the last page and must change nothing, which the checks after
        // the loop rely on.
        PullRightTrigger();
    }
    EXPECT_EQ(seen, std::vector<uint32_t>(valid.begin(), valid.end()));
    EXPECT_EQ(page.currentPage, 2) << "the last page stays the last";
    EXPECT_FALSE(page.rightBtn->activeFlag);
    EXPECT_TRUE(page.leftBtn->activeFlag);
}

TEST_F(UIGalleryTest, CancelWithTheFullViewShownClosesOnlyTheView) {
    for (int32_t id : {2, 4}) SaveService::SystemSave().IllustrationSet.Add(id);
    UIIllustrationInfo& page = OpenPage<UIIllustrationInfo>(2);
    UIInteractive* second = page.interactivePicArr[1].Get();
    ASSERT_EQ(second->id, 4u);
    second->Use();
    ASSERT_TRUE(page.isViewingMax);
    Engine::SceneObject* view = page.maxParent.Get();
    EXPECT_TRUE(view->ActiveSelf());
    // The sprite name is built from the picture's id, with 4 written as 04.
    EXPECT_EQ(
        view->GetTransform().Find("time")->GetSceneObject().GetComponent<Engine::UISprite>()->SpriteName(),
        "CG04");
    EXPECT_EQ(
        view->GetTransform().Find("CG")->GetSceneObject().GetComponent<Engine::UITexture>()->GetTexture(),
        second->GetTransform().Find("CG")->GetSceneObject().GetComponent<Engine::UITexture>()->GetTexture());
    // A use that got through could toggle or reopen the view, so the slot is used directly,
    // without the input path.
    second->Use();
    EXPECT_TRUE(page.isViewingMax) << "a slot is not used again while the view is up";

    Press({GamepadButton::B});
    engine->Step(30);
    EXPECT_FALSE(page.isViewingMax);
    EXPECT_FALSE(view->ActiveSelf());
    EXPECT_TRUE(Service().IsOpened(UIName::UISystem)) << "the menu stays";
    // The same button now reaches the menu, since the view no longer takes the cancel.
    Press({GamepadButton::B});
    engine->Step(30);
    EXPECT_FALSE(Service().IsOpened(UIName::UISystem));
}

}  // namespace
}  // namespace SystemTest
