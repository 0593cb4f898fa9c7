#pragma once
// Every kind of source the content folder holds. A new file kind is one more row.

#include <vector>

#include "SourceKind.h"

namespace ZephContent {

const std::vector<SourceKind>& SourceKinds();

}  // namespace ZephContent
