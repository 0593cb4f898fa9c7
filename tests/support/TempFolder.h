#pragma once
// A fresh folder for one test, removed with everything in it afterwards.

#include <gtest/gtest.h>

#include "support/ScratchFolder.h"

namespace Engine {

class TempFolder : public ScratchFolder {
public:
    TempFolder() { EXPECT_FALSE(Path().empty()) << "mkdtemp failed for " << Pattern(); }
};

}  // namespace Engine
