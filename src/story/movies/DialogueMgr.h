#pragma once
// The dialogue sub-manager: the dialogue lines, bubbles and screen texts of the running movies.

#include "story/SubMgr.h"

namespace Zeph {

class DialogueMgr : public SubMgr {};

}  // namespace Zeph
