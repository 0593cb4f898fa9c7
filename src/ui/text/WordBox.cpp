/*
 * Types a text by revealing one scene object per character. LoadWords asks InitWord for an object
 * per record and keeps the results in everyWords, CreateWords starts the CreateBox routine that
 * walks this list, and the skip, fade-out and continue-marker code read the same list. An entry is
 * empty where InitWord made nothing, so each reader tests it before use. InitWord returns nothing
 * here, so a derived box has to override it before any character appears.
 */
#include "ui/text/WordBox.h"

#include "core/util/ZephHelper.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/CanvasGridLayout.h"
#include "ui/text/EveryWord.h"

namespace Zeph {

namespace {

constexpr Engine::Vector3 kContinueOffset{40, 0, 0};

}  // namespace

const Engine::ClassInfo& WordBox::StaticClass() {
    static const auto info = Engine::ComponentClass<WordBox>("Zeph.WordBox")
                                 .Base<WordBase>()
                                 .Field<&WordBox::txtTemplate>("txtTemplate")
                                 .Field<&WordBox::boxGrid>("boxGrid")
                                 .Build();
    return *info;
}

void WordBox::Show(const std::string& text, float startWait) {
    // LoadWords only appends, so the characters of the previous text would otherwise stay in front
    // of the new ones.
    everyWords.clear();
    WordBase::Show(text, startWait);
}

void WordBox::LoadWords(const std::string& text) {
    WordBase::LoadWords(text);
    // A null result still takes its slot, which keeps everyWords in step with sinCharList. As
    // index is a member, an InitWord override can read the position of its record from it.
    for (index = 0; index < maxlen; ++index) everyWords.emplace_back(InitWord(sinCharList[index]));
}

void WordBox::CreateWords() {
    StartTyping(CreateBox());
}

void WordBox::ClearWords() {
    // Typing ends first so that CreateBox does not go on to start characters that are being
    // destroyed. The entries of everyWords stay until the next Show.
    StopTyping();
    ZephHelper::DestroyChildrenImmediate(GetTransform());
}

void WordBox::SkipDialog() {
    if (showFinished) return;
    for (const auto& word : everyWords) {
        if (word) word->SkipAnimation();
    }
    WordBase::SkipDialog();
}

Engine::Vector3 WordBox::GetContinuePos() {
    const Engine::Transform& self = GetTransform();
    Engine::Vector3 position = self.LocalPosition() + kContinueOffset;
    // The last character's world position is turned into the box's own space and added. A box at
    // (100, 50, 0) with its last character at (200, -30, 0) inside it gives (340, 20, 0); without
    // a last character the result is (140, 50, 0).
    if (!everyWords.empty() && everyWords.back()) {
        position = position + self.InverseTransformPoint(everyWords.back()->GetTransform().Position());
    }
    return position;
}

Engine::Routine WordBox::OnDie(float dieTime, OnFinish callback) {
    for (const auto& word : everyWords) {
        // The characters' routines are started, not awaited, so they run side by side while the
        // single DieWait below decides when the callback comes.
        if (word) StartRoutine(word->OnDie(dieTime));
    }
    co_await DieWait(dieTime);
    if (callback) callback();
}

void WordBox::SetWordColor() {
    MarkKeyWords();
}

EveryWord* WordBox::InitWord(const SinChar& /*record*/) {
    return nullptr;
}

Engine::Routine WordBox::CreateBox() {
    if (everyWords.empty()) {
        // With no characters there is no last one to end the text, so it finishes here.
        SetFinished();
        co_return;
    }
    if (waitTime > 0) co_await Engine::WaitForSeconds{waitTime};
    for (size_t i = 0; i < everyWords.size(); ++i) {
        co_await WaitInterval();
        // A word its template could not make is passed over; when it is the last, the text still finishes.
        if (EveryWord* word = everyWords[i].Get()) {
            // Only the last character gets true: of three, the one at i = 2. SetFinished is not
            // called on this path.
            StartRoutine(word->OnCreated(i + 1 == everyWords.size()));
        } else if (i + 1 == everyWords.size()) {
            SetFinished();
        }
    }
}

}  // namespace Zeph
