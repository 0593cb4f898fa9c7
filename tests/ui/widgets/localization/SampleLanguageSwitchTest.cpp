// The sample's screens with the localised widgets of their templates: a language change while the title
// menu, the HUD, the day card, the saving banner and the exit question are open changes every text and
// font on screen in the same call, English leaves no Chinese anywhere, and the title's captions still
// fit their buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/localisation/LocalizationService.h"
#include "data/saves/SaveService.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "screens/title/UIMain.h"
#include "story/maps/MapMgr.h"
#include "ui/PanelFixture.h"

namespace UITest {
namespace {

bool HasChinese(const std::string& text) {
    // Every CJK ideograph is three bytes in UTF-8, led by 0xE4..0xE9.
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b >= 0xE4 && b <= 0xE9) return true;
    }
    return false;
}

struct Look {
    std::string text;
    std::string font;
};

class SampleLanguageSwitchTest : public PanelFixture {
protected:
    SampleLanguageSwitchTest() {
        if (!booted) return;
        MapMgr::MapIsValid = true;
        SaveService::SystemSave().OpenUIPlotTree = true;
    }
    ~SampleLanguageSwitchTest() override {
        MapMgr::MapIsValid = false;
        if (SaveService::sInstance) {
            SaveService::SystemSave().OpenUIPlotTree = false;
            SaveService::Language(ELanguageName::简体中文);
        }
    }
    void OpenScreens() {
        Open(UIName::UIMain);
        Open(UIName::UIGame);
        Service().OpenUI(UIName::UINextDay, {EDay::第二天});
        Open(UIName::UIAnimationSave);
        Service().ShowGlobalTip(
            "", "", [] {}, [] {}, true, "");
        engine->Step(20);  // past the card's fade-in, which shows its day
    }
    // Every label on screen with a text, by its path under the UI root.
    std::map<std::string, Look> Shown() const {
        std::map<std::string, Look> shown;
        for (Engine::UILabel* label : Service().UiRoot()->GetComponentsInChildren<Engine::UILabel>()) {
            if (label->Text().empty()) continue;
            std::string path;
            for (const Engine::Transform* t = &label->GetTransform(); t; t = t->Parent())
                path = std::string(t->GetSceneObject().Name()) + "/" + path;
            const auto& font = label->GetFont();
            shown[path] = {label->Text(), font ? std::string(font->Name()) : std::string()};
        }
        return shown;
    }
};

TEST_F(SampleLanguageSwitchTest, EveryTextAndFontOnScreenFollowsTheLanguageInTheSameCall) {
    OpenScreens();
    const auto chinese = Shown();
    for (const char* screen : {"UIMain", "UIGame", "UINextDay", "UIAnimationSave", "UIGlobalTip"}) {
        const bool present = std::any_of(chinese.begin(), chinese.end(), [&](const auto& entry) {
            return entry.first.find(std::string("/") + screen + "/") != std::string::npos;
        });
        EXPECT_TRUE(present) << screen << " shows no text";
    }

    LocalizationService::Instance().ChangeLanguage(ELanguageName::英语);
    const auto english = Shown();
    EXPECT_EQ(english.size(), chinese.size());
    for (const auto& [path, look] : english) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(HasChinese(look.text)) << look.text;
        if (!chinese.count(path)) continue;
        const Look& before = chinese.at(path);
        if (HasChinese(before.text)) {
            EXPECT_NE(look.text, before.text);
        }
        if (before.font == "UI_CHS") {
            EXPECT_EQ(look.font, "UI_Latin");
        }
    }
    const auto newGame = std::find_if(english.begin(), english.end(), [](const auto& entry) {
        return entry.first.ends_with("/UIMain/btnGrid/btnNew/word/");
    });
    ASSERT_NE(newGame, english.end());
    EXPECT_EQ(newGame->second.text, "New story");

    LocalizationService::Instance().ChangeLanguage(ELanguageName::简体中文);
    const auto back = Shown();
    for (const auto& [path, look] : chinese) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(back.count(path));
        EXPECT_EQ(back.at(path).text, look.text);
        EXPECT_EQ(back.at(path).font, look.font);
    }
}

// The English captions are longer than the Chinese ones; each still fits its button, which keeps the list's
// column even, and stands where the title's layout puts it.
TEST_F(SampleLanguageSwitchTest, EnglishTitleCaptionsFitTheirButtons) {
    auto& title = dynamic_cast<UIMain&>(Open(UIName::UIMain));
    engine->Step();
    LocalizationService::Instance().ChangeLanguage(ELanguageName::英语);
    engine->Step();
    for (Engine::Transform* word :
         {title.wordNew.Get(), title.wordContinue.Get(), title.wordSetting.Get(), title.wordExit.Get()}) {
        ASSERT_TRUE(word);
        auto* label = word->GetSceneObject().GetComponent<Engine::UILabel>();
        SCOPED_TRACE(label->Text());
        const float printed = label->PrintedSize().x * UIMain::kWordPickScale;
        EXPECT_LE(printed + 2 * std::abs(word->LocalPosition().x), 320.0f);
    }
}

}  // namespace
}  // namespace UITest
