/*
 * Overridden callbacks each append one word to a journal held by reference, so recorders sharing a
 * journal leave their calls interleaved in the order they ran.
 */
#pragma once
// A component that writes its callbacks into a shared journal, for order tests.

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace EngineTest {

using Journal = std::vector<std::string>;

class Recorder : public Engine::Component {
public:
    explicit Recorder(Journal& journal, std::string tag = "") : journal_(journal), tag_(std::move(tag)) {}
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnAfterFrame() override { Note("after"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

private:
    // With the tag "a" an entry reads "a:enabled".
    void Note(const char* what) { journal_.push_back(tag_.empty() ? what : tag_ + ":" + what); }
    // Not owned: it must outlive the component, whose OnDestroyed still writes to it.
    Journal& journal_;
    std::string tag_;
};

}  // namespace EngineTest
