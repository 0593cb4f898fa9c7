/*
 * Runs a small UI world without a display and gives tests ways to add widgets and search the log.
 * A test adds widgets under the root object, steps the engine, then reads the widgets, the root's
 * draw list or the logged entries. The world, the runtime and the root all belong to the one
 * engine member.
 */
#pragma once
// Shared by the UI tests: the system's fixed fonts, and a headless runtime with the toolkit registered,
// a UI root on a 1920 x 1080 screen and the log kept.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Font.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/core/Utf8.h"
#include "engine/ui/SystemFonts.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIToolkit.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/text/TextLayout.h"
#include "support/Quiet.h"

namespace UITest {

// A missing font marks the test failed but doesn't stop it, so the caller still gets null.
inline std::shared_ptr<Engine::Font> SystemFont(const char* path) {
    auto font = LoadSystemFont(path);
    EXPECT_TRUE(font) << path << " is needed by these tests (scripts/deps.sh installs it)";
    return font;
}

// The printed characters of each line, lines joined by '|'.
inline std::string LinesOf(const std::vector<Engine::TextLine>& lines, const std::vector<Engine::PrintedChar>& chars) {
    // A line is a range into chars and must lie within it: ranges of 2 from 0 and 1 from 2 over
    // 一二三 give 一二|三.
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += '|';
        for (uint32_t j = 0; j < lines[i].charCount; ++j) Engine::AppendUtf8(out, chars[lines[i].firstChar + j].code);
    }
    return out;
}

class UIFixture : public ::testing::Test {
protected:
    // Member initializers run before this body, so the UIRoot exists before the toolkit is
    // registered, and messages logged while it was made aren't kept.
    UIFixture() {
        Engine::RegisterUIToolkit(runtime.GetComponents(), runtime.GetAssets());
        runtime.GetLog().Subscribe([this](const Engine::LogEntry& e) { logged.push_back(e); });
    }

    // Without a parent the new object goes under the UI root.
    template <class T = Engine::UIWidget>
    T& Add(const std::string& name, Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject& o = engine.GetWorld().CreateObject(name, &(parent ? parent : &rootObject)->GetTransform());
        return o.AddComponent<T>();
    }
    // Type and text must match in the same entry; an empty part matches any entry of the type.
    bool Logged(Engine::LogType type, const std::string& part) const {
        for (const auto& e : logged)
            if (e.type == type && e.text.find(part) != std::string::npos) return true;
        return false;
    }

    // Declared first because the references below are initialised from it, in declaration order.
    Engine::HeadlessEngine engine{1.0f / 60, EngineTest::Quiet()};
    Engine::Runtime& runtime = engine.GetRuntime();
    std::vector<Engine::LogEntry> logged;
    Engine::SceneObject& rootObject = engine.GetWorld().CreateObject("UI Root");
    Engine::UIRoot& root = rootObject.AddComponent<Engine::UIRoot>();
};

}  // namespace UITest
