/*
 * Reads the tracker's movies from the data assets and writes movies out for authoring. Both
 * directions derive a path from the movie's name through MovieFile::PathOf; reading may swap it
 * for the one in the data-file table, writing does not. Export stops at the first step that fails
 * and logs the error, so its caller learns nothing of the outcome.
 */
#include "story/tasks/TrackMgr.h"

#include <filesystem>

#include "core/startup/ZephConfig.h"
#include "data/tables/TableService.h"
#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "engine/nrbf/Writer.h"
#include "story/movies/MovieFile.h"

namespace Zeph {

std::shared_ptr<EventData> TrackMgr::ImportEvent(const std::string& name, bool /*log*/) {
    std::string path = MovieFile::PathOf(name);
    if (ZephConfig::useDataFile) {
        // A movie the table does not know is looked for in its folder rather than given up.
        if (const auto row = TableService::Instance().GetDataFileTable(name + ".gmov"))
            path = row->filePath;
        else
            Engine::Log::Error("TrackMgr: the data-file table has no movie " + name + "; reading " + path);
    }
    Engine::Log::Info("读取演出文件：" + path);
    return MovieFile::Read(ZephConfig::getDataAssetPath(path));
}

void TrackMgr::ExportEvent(const EventData& movieData, const std::string& exportName) {
    Engine::Log::Info("保存演出文件：" + exportName);
    const std::filesystem::path file = ZephConfig::getLocalDataPath(MovieFile::PathOf(exportName));
    // The bytes are made before the disk is touched, so a movie that cannot be stored creates no
    // folder and leaves an existing file as it was.
    auto bytes = Engine::Nrbf::WriteObject(movieData);
    if (!bytes) {
        Engine::Log::Error("TrackMgr: " + exportName + " cannot be stored: " + bytes.error());
        return;
    }
    if (auto made = Engine::FileSystem::CreateFolders(file.parent_path()); !made) {
        Engine::Log::Error(made.error());
        return;
    }
    if (auto written = Engine::FileSystem::ReplaceAtomically(file, *bytes); !written)
        Engine::Log::Error(written.error());
}

}  // namespace Zeph
