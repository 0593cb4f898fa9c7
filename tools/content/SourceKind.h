#pragma once
// One kind of readable source in the content folder and the compiler that turns its files into packaged
// data. Kinds that need all their files at once (bundles with their dependency file) get them at once.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace ZephContent {

struct Source {
    std::filesystem::path file;      // where it is read from
    std::filesystem::path relative;  // below the content folder: "DataAsset/config.json"
};

// Writes the package's files for the sources; answers one message per problem, each naming its file.
using Compiler = std::function<std::vector<std::string>(const std::vector<Source>& sources,
                                                        const std::filesystem::path& package)>;

struct SourceKind {
    std::string folder;   // below the content folder
    std::string pattern;  // file names in that folder ("*", "?" and "[...]" as in a shell)
    Compiler compile;
    bool recursive = false;  // the folder's subfolders too
    // Compiled, with no sources, also when the content folder lacks the kind's folder.
    bool withoutFolder = false;
};

}  // namespace ZephContent
