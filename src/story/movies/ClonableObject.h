#pragma once
// The base of the story records (movies, tasks, maps, NPC placements, reasoning). It stores nothing of
// its own: the records' files hold only the derived classes' members.

#include <memory>

#include "engine/reflect/Record.h"

namespace Zeph {

class ClonableObject : public Engine::RecordOf<ClonableObject> {
public:
    // A copy made through the stored form, so it holds exactly what a file would: shared records stay
    // shared, members that are not stored come back empty. When the copy cannot be made a fresh plain
    // object is returned instead, without a word: no caller can do better with the failure.
    virtual std::shared_ptr<ClonableObject> DepthClone() const;

    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
