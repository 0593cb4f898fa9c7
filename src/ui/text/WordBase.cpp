/*
 * Turns a text into coloured character records and keeps the state that paces their display. Show
 * resets that state, loads the records and then calls CreateWords, where subclasses start their
 * work. A skip only clears hasIntervalTime, which WaitInterval reads before each wait; SetFinished
 * marks the end and tells the owner. Subclasses reuse the typing, waiting and markup helpers.
 */
#include "ui/text/WordBase.h"

#include <optional>

#include "core/loop/Game.h"
#include "core/startup/ZephConfig.h"
#include "core/startup/ZephEventType.h"
#include "data/tables/TableService.h"
#include "diagnostics/LogOutService.h"
#include "engine/math/HexColor.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIFieldTypes.h"
#include "engine/ui/text/Utf8Reader.h"
#include "ui/text/TextUnits.h"
#include "ui/text/TopicMarks.h"

namespace Zeph {

namespace {

// The colour of a "#rrggbb" code starting at `at`, when there is one.
std::optional<Engine::Color> HexCodeAt(const std::vector<SinChar>& list, size_t at) {
    constexpr size_t kCodeLength = 7;
    // The subtraction is unsigned, so `at` must not exceed the list size; the caller passes at
    // most the size itself. The code is "#" and six hex digits.
    if (list.size() - at < kCodeLength || list[at].c != u'#') return std::nullopt;
    std::string code;
    for (size_t i = at + 1; i < at + kCodeLength; ++i) {
        const char16_t c = list[i].c;
        const bool hex = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (!hex) return std::nullopt;
        code += static_cast<char>(c);
    }
    const auto parsed = Engine::ParseHexColor(code);
    if (!parsed) return std::nullopt;
    return parsed.value().ToColor();
}

}  // namespace

const Engine::ClassInfo& WordBase::StaticClass() {
    // Built on the first call and shared afterwards.
    static const auto info = Engine::ComponentClass<WordBase>("Zeph.WordBase")
                                 .Field<&WordBase::wordInterval>("wordInterval")
                                 .Field<&WordBase::wordSize>("wordSize")
                                 .Field<&WordBase::wordArrange>("wordArrange")
                                 .Field<&WordBase::wordShowType>("wordShowType")
                                 .Field<&WordBase::wordSpace>("wordSpace")
                                 .Field<&WordBase::boxOffset>("boxOffset")
                                 .Field<&WordBase::wordColor>("wordColor")
                                 .Field<&WordBase::wordEffect>("wordEffect")
                                 .Field<&WordBase::wordEffectSize>("wordEffectSize")
                                 .Field<&WordBase::wordEffectColor>("wordEffectColor")
                                 .Build();
    return *info;
}

void WordBase::Show(const std::string& text, float startWait) {
    sinCharList.clear();
    waitTime = startWait;
    // A skip of the previous text must not carry over to this one.
    hasIntervalTime = true;
    showFinished = false;
    // The records must be complete before CreateWords, which may start using them at once.
    LoadWords(text);
    CreateWords();
}

void WordBase::LoadWords(const std::string& text) {
    for (const char16_t unit : TextUnits::FromUtf8(text)) sinCharList.emplace_back(unit, wordColor);
    SetWordColor();
    // Counted after the markup pass, so colour codes and their closing ">" are not included.
    maxlen = static_cast<int>(sinCharList.size());
}

void WordBase::SkipDialog() {
    // After the finish there is nothing left to hurry, so the flag is left alone.
    if (!showFinished) hasIntervalTime = false;
}

Engine::Vector3 WordBase::GetContinuePos() {
    return GetTransform().LocalPosition();
}

void WordBase::SetFinished() {
    // Set before the callback: if the owner calls Show from it, the reset made there remains in
    // force.
    showFinished = true;
    if (finishAction) finishAction();
}

Engine::Routine WordBase::OnDie(float dieTime, OnFinish callback) {
    co_await DieWait(dieTime);
    if (callback) callback();
}

void WordBase::StartTyping(Engine::Routine routine) {
    // Stopped first, while typing_ still refers to the earlier routine.
    StopTyping();
    typing_ = StartRoutine(std::move(routine));
}

Engine::Routine WordBase::DieWait(float dieTime) {
    co_await Engine::WaitForSeconds{dieTime + 0.1f};
}

void WordBase::SetWordColor() {
    // An opening without a colour code is shown as written; one without its ">" colours to the end.
    const std::vector<SinChar> source = std::move(sinCharList);
    // A moved-from vector has no guaranteed contents, so it is emptied before being refilled.
    sinCharList.clear();
    std::optional<Engine::Color> span;
    for (size_t i = 0; i < source.size(); ++i) {
        const SinChar& record = source[i];
        // Only a ">" inside a span is dropped; elsewhere it is an ordinary character.
        if (span && record.c == u'>') {
            span.reset();
            continue;
        }
        if (!span && record.c == u'<' && i + 1 < source.size() &&
            (source[i + 1].c == u'c' || source[i + 1].c == u'C')) {
            if (auto color = HexCodeAt(source, i + 2)) {
                span = color;
                // Together with the loop's own step this passes all nine opening characters: in
                // "<c#ff0000Hi>" i goes from 0 to 8, then to 9, the "H".
                i += 8;
                continue;
            }
        }
        sinCharList.push_back(record);
        // SetColor also raises customColor, which tells marked-up characters from those in the
        // plain wordColor.
        if (span) sinCharList.back().SetColor(*span);
    }
}

void WordBase::MarkKeyWords() {
    // A "{" that nothing closes is an ordinary character.
    const std::vector<SinChar> source = std::move(sinCharList);
    sinCharList.clear();
    sinCharList.reserve(source.size());
    bool inSpan = false;
    for (size_t i = 0; i < source.size(); ++i) {
        const SinChar& record = source[i];
        // The first "}" ends the span, and white space does not. A second "{" inside stays
        // visible: "{a{b}" shows "a{b" in the key colour.
        if (inSpan && record.c == u'}') {
            inSpan = false;
            continue;
        }
        if (!inSpan && record.c == u'{') {
            bool closed = false;
            // Looks ahead before dropping the brace, so an unclosed one remains in the text.
            for (size_t j = i + 1; j < source.size() && !closed; ++j) closed = source[j].c == u'}';
            if (closed) {
                inSpan = true;
                continue;
            }
        }
        sinCharList.push_back(record);
        // Replaces any colour the record already had.
        if (inSpan) sinCharList.back().SetColor(ZephConfig::uiKeyColor);
    }
}

Engine::Routine WordBase::WaitInterval() {
    // Tested before each wait, so a skip during a wait takes effect from the next character on;
    // the current wait still runs out.
    if (!hasIntervalTime) co_return;
    if (wordInterval > 0) {
        co_await Engine::WaitForSeconds{wordInterval};
    } else {
        co_await Engine::NextFrame{};
    }
}

void WordBase::CheckTopic(std::string_view content) {
    for (const TopicMark& mark : FindTopicMarks(content)) {
        LogOutService::Instance().LogInfo("获得话题：" + mark.name, Engine::LogType::Log);
        std::vector<uint32_t> ids = TableService::GetTopicIdByName(mark.name);
        // One name can stand for several topics, whose ids go out in a single event; a name
        // without ids is logged but posts nothing.
        if (!ids.empty()) Kestrel::Game::Notify(ZephEventType::CV_TOPIC_ACQUIRE, std::move(ids));
    }
}

}  // namespace Zeph
