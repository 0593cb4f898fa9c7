// A writer killed at any moment leaves a slots file that is one of the versions it wrote, whole, and
// temporary files that are told apart by their names.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "data/saves/ManualSave.h"
#include "data/saves/SaveFiles.h"
#include "engine/io/FileSystem.h"
#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"
#include "support/TempFolder.h"

namespace Zeph {
namespace {

constexpr int kKills = 100;

// Versions differ in content and size, so a kill can land anywhere in a write of any length.
ManualSave Version(int32_t v) {
    ManualSave manual;
    for (int32_t slot = 1; slot <= 1 + v % 3; ++slot) {
        auto save = std::make_shared<SaveData>(EDay::第三天);
        save->saveInfo->id = static_cast<uint32_t>(slot);
        for (int32_t line = 0; line < 10 * slot; ++line) save->AddDialogLog(v, static_cast<uint32_t>(line));
        manual.SetSave(save);
    }
    manual.newestSaveId = static_cast<uint32_t>(v);
    return manual;
}

std::vector<uint8_t> Stored(int32_t v) {
    return Engine::Nrbf::WriteObject(Version(v)).value();
}

// Writes versions first, first + 1 ... and reports each finished write on the pipe, until killed.
[[noreturn]] void Writer(const std::string& folder, int32_t first, int pipe) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    for (int32_t v = first;; ++v) {
        if (!SaveFiles::HandleExportSave(Version(v), "FullManual.gsave", folder)) ::_exit(2);
        if (::write(pipe, &v, sizeof v) != sizeof v) ::_exit(3);
    }
}

TEST(SaveCrashTest, AWriterKilledAtRandomMomentsAlwaysLeavesAWrittenVersion) {
    Engine::TempFolder dir;
    const std::string folder = dir.Path().string() + "/SaveDir/";
    std::mt19937 random(20240611);
    Engine::Nrbf::ReadOptions options;
    options.registry = &ManualSave::FileClasses();
    for (int kill = 0; kill < kKills; ++kill) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const int32_t first = kill * 1000;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            Writer(folder, first, fds[1]);
        }
        ::close(fds[1]);
        // Let a few writes finish, then kill somewhere inside a later one.
        int32_t last = -1;
        for (int done = std::uniform_int_distribution<int>(1, 2)(random); done > 0; --done)
            ASSERT_EQ(::read(fds[0], &last, sizeof last), static_cast<ssize_t>(sizeof last));
        const uint32_t spins = std::uniform_int_distribution<uint32_t>(0, 8000000)(random);
        for (uint32_t spin = 0; spin < spins; ++spin) asm volatile("");  // a busy wait the optimiser keeps
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;
        for (int32_t v; ::read(fds[0], &v, sizeof v) == sizeof v;) last = v;
        ::close(fds[0]);

        // The write in flight may have been renamed into place before it could be reported.
        const auto bytes = Engine::FileSystem::ReadBytes(folder + "FullManual.gsave").value();
        auto read = Engine::Nrbf::ReadObjectAs<ManualSave>(bytes, options);
        ASSERT_TRUE(read) << "kill " << kill << ": " << read.error();
        ASSERT_TRUE(bytes == Stored(last) || bytes == Stored(last + 1))
            << "kill " << kill << ": the file holds version " << (*read)->newestSaveId << ", last finished "
            << last;
    }
    // What the kills left besides the file is theirs alone, and goes by its name.
    ASSERT_TRUE(Engine::FileSystem::RemoveTemporaryFilesOf(folder + "FullManual.gsave"));
    EXPECT_EQ(Engine::FileSystem::List(folder, "*", Engine::FileSystem::EntryKind::Both).value(),
              std::vector<std::string>{"FullManual.gsave"});
}

}  // namespace
}  // namespace Zeph
