/*
 * Writes a text report on five fatal signals and whenever ReportException is called after Install.
 * Install copies the folder and version into static buffers and registers OnFatalSignal, which
 * builds its text from those buffers, adds the stack and lets the signal end the process. SetUser
 * fills in the user the reports name.
 */
#include "engine/crash/CrashHandler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace Engine::CrashHandler {

namespace {
// The handler may only touch what was prepared before the crash: fixed buffers, no allocation.
std::atomic<bool> gInstalled{false};
// These start zeroed and copies into them stop one byte short, so the last byte stays the
// terminator.
char gFolder[1024];
char gVersion[128];
char gUser[128];

// Text into a fixed buffer; what does not fit is cut.
struct FixedText {
    // Holds the longest crash path: 1023 characters of folder plus the file name.
    char buffer[1200];
    size_t used = 0;
    void Add(const char* text) {
        while (*text && used + 1 < sizeof buffer) buffer[used++] = *text++;
        buffer[used] = '\0';
    }
    void Add(long value) {
        char digits[24];
        int n = 0;
        if (value < 0) {
            Add("-");
            value = -value;
        }
        // Digits come out lowest first, 305 as 5, 0, 3, and are copied back in reverse. Testing at
        // the end lets 0 print one digit.
        do {
            digits[n++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value && n < 23);
        while (n && used + 1 < sizeof buffer) buffer[used++] = digits[--n];
        buffer[used] = '\0';
    }
};

void OnFatalSignal(int signal) {
    FixedText path;
    path.Add(gFolder);
    path.Add("/crash-");
    path.Add(static_cast<long>(time(nullptr)));
    path.Add(".txt");
    const int fd = open(path.buffer, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        FixedText head;
        head.Add("signal ");
        head.Add(static_cast<long>(signal));
        head.Add("\nversion ");
        head.Add(gVersion);
        head.Add("\nuser ");
        head.Add(gUser);
        head.Add("\n");
        (void)!write(fd, head.buffer, head.used);
        void* frames[64];
        const int n = backtrace(frames, 64);
        // Writes straight to the descriptor, where backtrace_symbols would allocate its result.
        backtrace_symbols_fd(frames, n, fd);
        close(fd);
    }
    // Back to the default action so the process still ends (and dumps core) as it would have.
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigaction(signal, &dfl, nullptr);
    // The signal is blocked while its handler runs, so this one stays pending and takes the
    // default action on return.
    raise(signal);
}
}  // namespace

bool Install(const std::string& reportFolder, const std::string& version) {
    // The exchange lets one call through; later ones return false and leave the folder and version
    // as they are.
    if (gInstalled.exchange(true)) return false;
    std::error_code ec;
    std::filesystem::create_directories(reportFolder, ec);
    std::strncpy(gFolder, reportFolder.c_str(), sizeof gFolder - 1);
    std::strncpy(gVersion, version.c_str(), sizeof gVersion - 1);
    // backtrace loads its unwinder lazily; do it now, not inside the handler.
    void* warm[1];
    backtrace(warm, 1);
    struct sigaction action {};
    action.sa_handler = &OnFatalSignal;
    sigemptyset(&action.sa_mask);
    for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) sigaction(s, &action, nullptr);
    return true;
}

bool Installed() { return gInstalled; }

// strncpy fills the rest with zeros, so a shorter name leaves nothing of a longer one.
void SetUser(const std::string& user) { std::strncpy(gUser, user.c_str(), sizeof gUser - 1); }

void ReportException(const std::string& what, const std::string& description) {
    if (!gInstalled) return;
    const std::string path = std::string(gFolder) + "/exception-" + std::to_string(time(nullptr)) + ".txt";
    const std::string text = "exception " + what + "\ndescription " + description + "\nversion " + gVersion +
                             "\nuser " + gUser + "\n";
    // Exceptions within the same second share a file name, so reports are appended rather than
    // overwritten.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    (void)!write(fd, text.data(), text.size());
    close(fd);
}

}  // namespace Engine::CrashHandler
