#pragma once
// The typewriter: characters show one after another after a start wait, a skip shows the rest at once,
// the owner is called back when the last one is shown, and the text fades away with a callback.
//
// Owners set the layout and timing fields (and finishAction), call Show, may SkipDialog at any time,
// place their continue marker at GetContinuePos after the finish, start the routine OnDie returns, and
// ClearWords before the next text. All waits are in game time.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIEnums.h"
#include "ui/UIEnums.h"
#include "ui/text/SinChar.h"

namespace Zeph {

using OnFinish = std::function<void()>;

class WordBase : public Engine::Component {
public:
    // Template fields: wordInterval, wordSize, wordArrange, wordShowType, wordSpace, boxOffset, wordColor,
    // wordEffect, wordEffectSize, wordEffectColor.
    static const Engine::ClassInfo& StaticClass();

    virtual void Show(const std::string& text, float startWait);
    // One record per UTF-16 unit in wordColor, then the markup pass.
    virtual void LoadWords(const std::string& text);
    virtual void CreateWords() {}
    virtual void ClearWords() {}
    virtual void SkipDialog();
    // Where the owner puts its continue marker, in the parent's space.
    virtual Engine::Vector3 GetContinuePos();
    virtual void SetFinished();
    // Waits dieTime + 0.1 s of game time, then calls back; the owner starts the routine.
    virtual Engine::Routine OnDie(float dieTime, OnFinish callback);
    // "<c#rrggbb" colours the characters up to the next ">".
    virtual void SetWordColor();

    // Logs every "{…}" mark of the untranslated text and posts the topics it names.
    static void CheckTopic(std::string_view content);

    std::vector<SinChar> sinCharList;
    int maxlen = 0;
    float waitTime = 0.0f;
    bool hasIntervalTime = true;
    bool showFinished = false;
    float wordInterval = 0.0f;  // 0: one character per frame
    int wordSize = 1;
    ELabelArrange wordArrange = ELabelArrange::横排;
    ETextShowType wordShowType = ETextShowType::逐字显示;
    Engine::Vector2 wordSpace{};
    Engine::Vector2 boxOffset{};
    Engine::Color wordColor = Engine::Color::White();
    Engine::UILabelEffect wordEffect = Engine::UILabelEffect::None;
    float wordEffectSize = 0.0f;
    Engine::Color wordEffectColor = Engine::Color::White();
    OnFinish finishAction;

protected:
    // Starts the typing of the text just loaded; the typing of an earlier text stops, so that no text
    // types twice.
    void StartTyping(Engine::Routine routine);
    void StopTyping() { StopRoutine(typing_); }
    // The wait of OnDie before its callback: dieTime + 0.1 s of game time.
    static Engine::Routine DieWait(float dieTime);
    // The wait before a character: wordInterval when positive, else one frame. Nothing once skipped.
    Engine::Routine WaitInterval();
    // The key-word markup of both concrete kinds: "{…}" spans in uiKeyColor, braces dropped.
    void MarkKeyWords();

private:
    Engine::RoutineHandle typing_;
};

}  // namespace Zeph
