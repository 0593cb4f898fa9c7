#pragma once
// Writes a crash report (signal, version, backtrace) under a folder when the process dies of a fatal
// signal, then lets the signal take its course. Installed once per process.

#include <string>

namespace Engine::CrashHandler {

// Later calls do nothing and return false. The folder is created when missing.
bool Install(const std::string& reportFolder, const std::string& version);
bool Installed();

// Who the reports are for; written into every later report.
void SetUser(const std::string& user);
// A report of a caught exception, written at once (nothing when not installed).
void ReportException(const std::string& what, const std::string& description);

}  // namespace Engine::CrashHandler
