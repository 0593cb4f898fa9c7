// The game's start-up on the packaged sample data: "Init_Load" loads every table and the start-up walks
// on to "Start" with real tables and texts.

#include <gtest/gtest.h>

#include <filesystem>

#include "data/tables/TableFixture.h"
#include "core/loop/BootObjects.h"
#include "core/startup/GameLogic.h"
#include "core/loop/ZephMain.h"
#include "data/localisation/LocalizationService.h"
#include "engine/assets/Font.h"

namespace DataTest {
namespace {

using Zeph::ZephConfig;

class TableStartUpTest : public TableFixture {
protected:
    // The sample package is the application data folder here, where the base class would have
    // none. The boot objects go into the world the base constructor made, and no frame has run
    // yet, so the test sees the start-up from its first state.
    TableStartUpTest() : TableFixture(EngineTest::GameEngine::SamplePackage()) {
        main = &Zeph::CreateBootObjects(engine->GetWorld());
    }
    // These flags are static and outlive the engine. The base class's Reset() puts back just the
    // table and localisation flags, so a full start-up has to clear the other three itself or the
    // next test would begin with them set.
    ~TableStartUpTest() override {
        ZephConfig::loadedUI = ZephConfig::loadedFlip = ZephConfig::loadedSave = false;
    }

    // Name of the first listed state the game's machine reports as current, or empty while the
    // game or its logic object does not exist yet. "Init_UpdateRes" is in the list so that a
    // detour through it would show up in the recorded path.
    std::string Leaf() {
        auto* logic = main->GetGame() ? main->GetGame()->findObject<Kestrel::GameLogic>() : nullptr;
        if (!logic) return {};
        for (const char* n : {"Init", "Init_UpdateRes", "Init_Load", "Login", "Start"})
            if (logic->Machine()->selfGetCurrState(n)) return n;
        return {};
    }

    Zeph::ZephMain* main = nullptr;
};

TEST_F(TableStartUpTest, InitLoadLoadsTheSampleTablesAndTheStartUpReachesStart) {
    std::vector<std::string> path;
    ASSERT_TRUE(engine->StepUntil(
        [&] {
            // The predicate is asked again and again while a state lasts, so a leaf is added only
            // when it differs from the last one recorded.
            if (const std::string leaf = Leaf(); !leaf.empty() && (path.empty() || path.back() != leaf))
                path.push_back(leaf);
            return Leaf() == "Start";
        },
        30));
    EXPECT_EQ(path, (std::vector<std::string>{"Init", "Init_Load", "Login", "Start"}));
    int costLines = 0;
    for (const auto& line : engine.ConsoleLines())
        costLines += line.starts_with("load All Config Complete!cost time = ");
    // The bool adds 0 or 1, so the sum is the number of matching lines; a second load of the
    // tables would make it 2.
    EXPECT_EQ(costLines, 1);
    for (const auto& entry : log)
        EXPECT_FALSE(entry.type == Engine::LogType::Error && entry.text.starts_with("can not found"))
            << entry.text;
    EXPECT_TRUE(Zeph::TableService::sInstance);
    EXPECT_TRUE(ZephConfig::loadedTable);
    EXPECT_TRUE(ZephConfig::loadedLocalization);

    const auto line = Zeph::TableService::GetDialogTable(100005);
    ASSERT_TRUE(line);
    EXPECT_EQ(Zeph::TableService::Instance().GetDialogTableByIndex(line->index - 1)->id, 100004u);
    EXPECT_EQ(Zeph::LocalizationService::GetDialogText(*line), "喵。");
    EXPECT_EQ(Zeph::LocalizationService::GetDayText(2), "第一天 · 雨");
    Zeph::LocalizationService::Instance().ChangeLanguage(Zeph::ELanguageName::英语);
    EXPECT_EQ(Zeph::LocalizationService::GetDialogText(*line), "Meow.");
    // English as well, because the language change above stays in force for later lookups.
    EXPECT_EQ(Zeph::LocalizationService::GetCharacterFullName(*Zeph::TableService::GetCharacterTable(2)),
              "Zhou Shouwen");
    // The font check needs a font installed on the machine, so it is left out where that file is
    // absent.
    if (std::filesystem::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")) {
        const auto font = Zeph::LocalizationService::Instance().GetFont(Zeph::EFontType::UI);
        ASSERT_TRUE(font) << "the sample's interface font of the Latin languages";
        EXPECT_EQ(font->Family(), "DejaVu Sans");
    }
}

}  // namespace
}  // namespace DataTest
