#pragma once
// The pool of the speech bubble shown over characters; its user parents each take to the head.

#include "data/resources/GoCache.h"

namespace Zeph {

class GoCacheBubbleDialog final : public GoCache {
public:
    GoCacheBubbleDialog() { path = "Animation\\UI\\BubbleDialog\\BubbleDialog.template"; }
};

}  // namespace Zeph
