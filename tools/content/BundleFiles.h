#pragma once
// The bundle sources: every file under "AB/" is an asset, stored in its bundle under its path below
// "AB/" (the path the game asks for); "AB/bundles.json" is the manifest (see BundlePlan.h). The
// bundles and "dep.all" go to "assets/AssetBundles/" of the package.

#include "DepFileWriter.h"
#include "SourceKind.h"

namespace ZephContent {

Compiler BundleFiles(DepFileForm form);

}  // namespace ZephContent
