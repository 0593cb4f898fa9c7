#include "diagnostics/ZephFaultAgent.h"

#include "core/util/KSUtils.h"
#include "engine/crash/CrashHandler.h"

namespace Zeph {

void ZephFaultAgent::init(const CrashInitInfo& settings) {
    debug_ = settings._debug;
    // The Android id serves every platform; the iOS one is kept but not used.
    appId_ = settings._appId_Android;
    Engine::CrashHandler::Install(Kestrel::KSUtils::getPersistentPathWrite("Crash"), settings._ver);
}

void ZephFaultAgent::setUserId(const std::string& id) { Engine::CrashHandler::SetUser(id); }

void ZephFaultAgent::reportException(const std::exception& exception, const std::string& description) {
    Engine::CrashHandler::ReportException(exception.what(), description);
}

}  // namespace Zeph
