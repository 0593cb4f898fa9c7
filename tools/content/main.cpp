// zeph-content build <content-dir> <package-dir>: compiles the readable sources into the packaged folder
// the game reads. Exits 1 when any source is bad, naming each problem.

#include <cstdio>
#include <string>

#include "PackageBuild.h"
#include "SourceKinds.h"

int main(int argc, char** argv) {
    if (argc != 4 || std::string(argv[1]) != "build") {
        std::fputs("usage: zeph-content build <content-dir> <package-dir>\n", stderr);
        return 2;
    }
    const auto problems = ZephContent::BuildPackage(argv[2], argv[3], ZephContent::SourceKinds());
    for (const std::string& problem : problems) std::fprintf(stderr, "zeph-content: %s\n", problem.c_str());
    return problems.empty() ? 0 : 1;
}
