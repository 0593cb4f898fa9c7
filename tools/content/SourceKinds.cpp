/*
 * Lists the kinds of source, tying a folder and file pattern to the compiler for its files. The
 * rows are run from top to bottom, so their order is part of the build.
 */
#include "SourceKinds.h"

#include "BundleFiles.h"
#include "FilledRecords.h"
#include "FontFiles.h"
#include "MovieFiles.h"
#include "RecordFiles.h"
#include "TableFiles.h"
#include "TaskFiles.h"
#include "core/startup/SetupConfig.h"
#include "story/maps/MapData.h"
#include "story/maps/NpcData.h"
#include "story/reasoning/ReasoningData.h"

namespace ZephContent {

const std::vector<SourceKind>& SourceKinds() {
    // Built once, on the first call, and shared afterwards. The first flag after a compiler
    // includes subfolders; the second runs the kind even without its folder.
    static const std::vector<SourceKind> kinds = {
        {"DataAsset", "config.json", RecordFiles<Zeph::SetupConfig>(".gdata")},
        {"DataAsset/Reasonings", "*.json", RecordFiles<Zeph::ReasoningData>(".grea")},
        {"DataAsset/Movies", "*.json", MovieFiles(), true},
        {"DataAsset/Tasks", "*.json", TaskFiles()},
        {"DataAsset/Maps", "*.json", FilledRecordFiles<Zeph::MapData>(".gmap")},
        {"DataAsset", "npc.json", FilledRecordFiles<Zeph::NpcData>(".gdata")},
        {"Tables", "*.json", TableFiles()},
        {"Fonts", "fonts.json", FontFiles()},
        // Last: it packs what the kinds above staged for the bundles.
        {"AB", "*", BundleFiles(DepFileForm::Binary), true, true},
    };
    return kinds;
}

}  // namespace ZephContent
