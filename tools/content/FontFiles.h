#pragma once
// Font sources: "Fonts/fonts.json" names, for each font file the game asks for, the files of the
// machine that may serve as it, best first:
//
//   {"Dialog_CHS.ttf": ["/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"], ...}
//
// The first of them that exists is staged for the bundles as "Localization/Font/<name>"; a font none
// of whose files exists is left out (the game then keeps its current font), so a machine without the
// font packages still builds.

#include "SourceKind.h"

namespace ZephContent {

Compiler FontFiles();

}  // namespace ZephContent
