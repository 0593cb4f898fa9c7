// The key map page's labels of the shown layout, and the key-map popup's rebinding with its swap rule.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/localisation/LocalizationService.h"
#include "data/resources/AtlasService.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UISprite.h"
#include "screens/setup/UIKeyMap.h"
#include "screens/setup/UIKeyMapPopup.h"
#include "screens/setup/UISetUp.h"
#include "screens/system/SystemFixture.h"
#include "ui/HandleInput.h"

namespace SystemTest {
namespace {

using Engine::GamepadButton;

// Checks which layout the key map page picks for the active input device, what stands beside each
// key, and how a popup rebinds a key or the confirm style. A test sets the device flags and
// bindings first, opens the settings page through the system menu, then reads labels from the
// layout the page has chosen. Popups are built by hand under an owner, so that the owner's change
// mark can be checked too. The device flags are static and shared by the tests.
class UIKeyMapTest : public SystemFixture {
protected:
    // The flags are static, so a gamepad or touch setting left on would reach the next test. The
    // config pointer is checked because teardown also runs for a test that failed early.
    ~UIKeyMapTest() override {
        ZephConfig::ActiveHandler(false);
        if (ZephConfig::setupConfig) ZephConfig::setupConfig->mobileMode = false;
    }
    UISetUp& Page() {
        engine->Step();
        UISystem& menu = OpenMenu();
        // A failed cast throws, since gtest's ASSERT macros return without a value and don't
        // compile in a function that returns a reference.
        auto* page = dynamic_cast<UISetUp*>(menu.uiChilds.at(UISystem::kSetUpTab).Get());
        if (!page) throw std::runtime_error("no settings page");
        return *page;
    }
    // What the label beside a key of the shown layout reads, after the frame that writes it.
    std::string Does(UIKeyMap& keyMap, const std::string& key) {
        engine->Step();
        // Looks only in the layout picked last, so the page must have been opened first. The path
        // is the key's name and its label child, such as "LT/does".
        Engine::Transform* entry = keyMap.targetKM->Find(key + "/does");
        if (!entry) throw std::runtime_error("no key " + key);
        return entry->GetSceneObject().GetComponent<Engine::UILabel>()->Text();
    }
    static std::string Text(uint32_t key) { return std::string(LocalizationService::GetUIText(key)); }
    // A popup under the owner, as a template would place it.
    UIKeyMapPopup& Popup(UICommon& owner, EKeyMapFunction function, bool okCancel, bool handler) {
        Engine::SceneObject& object = engine->GetWorld().CreateObject("popup", &owner.GetTransform());
        object.AddComponent<Engine::UILabel>();
        object.AddComponent<Engine::UIBoxCollider>();
        auto& popup = object.AddComponent<UIKeyMapPopup>();
        // Init hands over the owner, save and function before InitKeyOption builds the list from
        // them; the handler flag chooses gamepad keys over keyboard keys. Callers read items and
        // Value right after this.
        popup.Init(&owner, SaveService::Instance().systemSave, function, okCancel);
        popup.InitKeyOption(handler);
        return popup;
    }
};

TEST_F(UIKeyMapTest, TheGamepadLayoutNamesTheConfirmButtonByTheStyleAndThenTheBoundFunctions) {
    ZephConfig::ActiveHandler(true);
    UISetUp& page = Page();
    UIKeyMap& keyMap = *page.uiKeyMap;
    struct Row {
        EConfirmStyle style;
        std::string a, b;
    };
    const std::string sep = " / ";
    // Texts 81 and 83 trade places with the style, while 82 stays on A and 87 on B. With A
    // confirming, A reads 81 / 82 and B reads 83 / 87; with B confirming, A reads 83 / 82 and B
    // reads 81 / 87.
    const std::vector<Row> rows{
        {EConfirmStyle::A确认B取消, Text(81) + sep + Text(82), Text(83) + sep + Text(87)},
        {EConfirmStyle::B确认A取消, Text(83) + sep + Text(82), Text(81) + sep + Text(87)},
    };
    for (const Row& row : rows) {
        SaveService::SystemSave().confirmStyle = row.style;
        // Opened anew for each row, after the style is set, so that the labels are written from
        // that style.
        keyMap.OpenUI();
        EXPECT_EQ(keyMap.targetKM->GetSceneObject().Name(), "XB");
        EXPECT_EQ(Does(keyMap, "A"), row.a);
        EXPECT_EQ(Does(keyMap, "B"), row.b);
        EXPECT_EQ(Does(keyMap, "X"), "—") << "nothing bound keeps its text";
        EXPECT_EQ(Does(keyMap, "LT"), Text(86030) + sep + Text(215));
    }
    SaveService::SystemSave().confirmStyle = EConfirmStyle::A确认B取消;
}

TEST_F(UIKeyMapTest, KeysWithTwoFunctionsListBothAndJapaneseJoinsWithAFullWidthSlash) {
    ZephConfig::ActiveHandler(false);
    ZephConfig::kbMouseActive = true;
    SystemSave& save = SaveService::SystemSave();
    save.keyMapKBDic[EKeyMapFunction::加速] = EKeyMapKB::W;  // a save may bind two to one key
    // W is already the default key of the other function, so W now carries texts 72 and 73.
    UIKeyMap& keyMap = *Page().uiKeyMap;
    keyMap.OpenUI();
    EXPECT_EQ(keyMap.targetKM->GetSceneObject().Name(), "KB");
    EXPECT_EQ(Does(keyMap, "W"), Text(72) + " / " + Text(73));
    SaveService::Language(ELanguageName::日语);
    // The open page is rewritten in place. The expected texts are fetched after the language
    // switch as well, so both sides are in the same language.
    keyMap.RefreshKeyMap(false);
    EXPECT_EQ(Does(keyMap, "W"), Text(72) + "／" + Text(73));
    SaveService::Language(ELanguageName::简体中文);
    save.SetDefaultKeyMap();
}

TEST_F(UIKeyMapTest, OnTouchWithoutAGamepadTheTouchLayoutKeepsItsOwnTexts) {
    ZephConfig::setupConfig->mobileMode = true;
    // The touch layout needs both other devices off as well as the mobile mode; an active keyboard
    // or gamepad would bring up its own layout.
    ZephConfig::kbMouseActive = false;
    ZephConfig::handlerActive = false;
    UIKeyMap& keyMap = *Page().uiKeyMap;
    keyMap.OpenUI();
    ASSERT_TRUE(keyMap.targetKM);
    EXPECT_EQ(keyMap.targetKM->GetSceneObject().Name(), "Touch");
    engine->Step();
    EXPECT_EQ(keyMap.targetKM->Find("tap")->GetSceneObject().GetComponent<Engine::UILabel>()->Text(),
              Text(86026));
}

TEST_F(UIKeyMapTest, ANewDeviceShowsItsLayoutOnTheSettingsTabOnly) {
    CacheWithCollectionPages();
    SaveService::SystemSave().OpenUIRole = true;
    UISystem& menu = OpenMenu();
    ASSERT_EQ(menu.nowPanelIndex, 0);
    auto& page = dynamic_cast<UISetUp&>(*menu.uiChilds.at(UISystem::kSetUpTab));
    UIKeyMap& keyMap = *page.uiKeyMap;
    ZephConfig::kbMouseActive = true;
    menu.SwitchTab(UISystem::kSetUpTab);
    // Opening and closing once leaves the key map page built but hidden, which is the state in
    // which a device change could wrongly bring it up over another tab.
    keyMap.OpenUI();
    keyMap.Close();
    menu.SwitchTab(0);
    engine->Step();
    // The device changes while tab 0 is shown, and the following frame gives the page its chance
    // to react.
    ZephConfig::ActiveHandler(true);
    engine->Step();
    EXPECT_FALSE(keyMap.GetSceneObject().ActiveSelf()) << "not over the characters page";
    EXPECT_TRUE(menu.uiChilds.at(0)->GetSceneObject().ActiveSelf());

    menu.SwitchTab(UISystem::kSetUpTab);
    // The same kind of change on the settings tab does open the key map, and the settings page
    // gives way to it.
    ZephConfig::ActiveHandler(false);
    engine->Step();
    ASSERT_TRUE(keyMap.GetSceneObject().ActiveSelf()) << "on the settings tab the new device's layout shows";
    EXPECT_EQ(keyMap.targetKM->GetSceneObject().Name(), "KB");
    EXPECT_FALSE(page.GetSceneObject().ActiveSelf());
    SaveService::SystemSave().OpenUIRole = false;
}

TEST_F(UIKeyMapTest, AKeyboardRebindingSwapsWithTheFunctionThatHadTheKeyAndMarksTheOwner) {
    UISetUp& page = Page();
    SystemSave& save = SaveService::SystemSave();
    // Starts from a mouse binding to show that even the key bound now is left out of the list when
    // it is a mouse button.
    save.keyMapKBDic[EKeyMapFunction::加速] = EKeyMapKB::左键;
    UIKeyMapPopup& accelerate = Popup(page, EKeyMapFunction::加速, false, false);
    EXPECT_EQ(accelerate.items, (std::vector<std::string>{"E", "shift", "F", "Q", "R", "W", "S"}))
        << "never the mouse buttons";
    // The swap below counts on the defaults: W for one function and shift for the other.
    save.SetDefaultKeyMap();

    UIKeyMapPopup& interact = Popup(page, EKeyMapFunction::交互, false, false);
    ASSERT_EQ(interact.Value(), "W");
    EXPECT_FALSE(page.hasChange());
    // Shift belongs to the other function, so the two trade: this one goes from W to shift, the
    // other from shift to W, and neither is left without a key.
    interact.SetValue("shift");
    EXPECT_EQ(*save.keyMapKBDic.Find(EKeyMapFunction::交互), EKeyMapKB::shift);
    EXPECT_EQ(*save.keyMapKBDic.Find(EKeyMapFunction::加速), EKeyMapKB::W);
    EXPECT_TRUE(page.hasChange());
    EXPECT_EQ(interact.Value(), "shift") << "rebuilt on the new binding";
}

TEST_F(UIKeyMapTest, TheBoundOptionChangesNothingAndTheConfirmStyleSwitchesAtOnce) {
    UISetUp& page = Page();
    UIKeyMap& keyMap = *page.uiKeyMap;
    SystemSave& save = SaveService::SystemSave();
    UIKeyMapPopup& interact = Popup(keyMap, EKeyMapFunction::交互, false, true);
    ASSERT_EQ(interact.Value(), "A");
    // Applies the option already selected, which equals the binding, so the owner must not be
    // marked as changed.
    interact.Settingkey();
    EXPECT_FALSE(keyMap.hasChange());

    // With the okCancel flag the popup edits the confirm style instead of a function's key, so
    // None is passed and only A and B are offered.
    UIKeyMapPopup& style = Popup(keyMap, EKeyMapFunction::None, true, true);
    ASSERT_EQ(style.items, (std::vector<std::string>{"A", "B"}));
    style.SetValue("B");
    EXPECT_EQ(save.confirmStyle, EConfirmStyle::B确认A取消);
    EXPECT_TRUE(keyMap.hasChange());
    EXPECT_EQ(*save.keyMapHandlerDic.Find(EKeyMapFunction::交互), EKeyMapHandler::A)
        << "until the next start";
    ZephConfig::ActiveHandler(true);
    // The press is seen in the next frame, and the release gets a frame of its own so that the
    // button doesn't stay down.
    Devices().PressButton(GamepadButton::B);
    engine->Step();
    EXPECT_TRUE(HandleInput::GetOkDown()) << "B confirms now";
    Devices().ReleaseButton(GamepadButton::B);
    engine->Step();
    save.confirmStyle = EConfirmStyle::A确认B取消;
}

// Every key a popup offers and every key cap of the page's layouts is an icon of that device's atlas.
TEST_F(UIKeyMapTest, EveryKeyOfferedOrShownHasItsIcon) {
    UISetUp& page = Page();
    for (const bool handler : {false, true}) {
        SCOPED_TRACE(handler ? "gamepad" : "keyboard");
        const auto atlas = AtlasService::Instance().GetKeyAtlas(false, handler);
        ASSERT_TRUE(atlas);
        // Popup returns a reference to a component living in the world, so its list outlasts the
        // loop's header.
        for (const std::string& key : Popup(page, EKeyMapFunction::交互, false, handler).items)
            EXPECT_TRUE(atlas->Sprite(key)) << key;
        Engine::Transform* layout = page.uiKeyMap->GetTransform().Find(handler ? "map/XB" : "map/KB");
        ASSERT_TRUE(layout);
        int caps = 0;
        for (const Engine::UISprite* cap :
             layout->GetSceneObject().GetComponentsInChildren<Engine::UISprite>(true)) {
            // The first check covers the atlas the cap really draws from, the second the atlas the
            // popups use for this device.
            EXPECT_TRUE(cap->Atlas() && cap->Atlas()->Sprite(cap->SpriteName())) << cap->SpriteName();
            EXPECT_TRUE(atlas->Sprite(cap->SpriteName())) << cap->SpriteName() << " of the device's atlas";
            ++caps;
        }
        // Without the count, a layout in which no caps were found would pass the loop unchecked.
        EXPECT_EQ(caps, handler ? 6 : 9);
    }
}

}  // namespace
}  // namespace SystemTest
