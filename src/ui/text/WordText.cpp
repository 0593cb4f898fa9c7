#include "ui/text/WordText.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/text/TextUnits.h"

namespace Zeph {

const Engine::ClassInfo& WordText::StaticClass() {
    static const auto info = Engine::ComponentClass<WordText>("Zeph.WordText").Base<WordBase>().Build();
    return *info;
}

void WordText::CreateWords() {
    StartTyping(CreateWord());
}

void WordText::SetWordColor() {
    MarkKeyWords();
}

void WordText::SetText(const SinChar& record) {
    AddText(TextUnits::UnitText(record.c));
}

Engine::Routine WordText::CreateWord() {
    if (sinCharList.empty()) {
        SetFinished();
        co_return;
    }
    if (waitTime > 0) co_await Engine::WaitForSeconds{waitTime};
    // A new Show rebuilds the list, so the loop reads it through the index each step.
    for (size_t i = 0; i < sinCharList.size(); ++i) {
        co_await WaitInterval();
        SetText(sinCharList[i]);
        if (i + 1 == sinCharList.size()) SetFinished();
    }
}

}  // namespace Zeph
