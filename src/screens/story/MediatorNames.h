#pragma once
// Suffixes that keep apart the mediators of story panels open at the same time (an overlay opening while
// the previous one fades out).

#include <string>

namespace Zeph {

// The current time as a file time: a decimal count of 100-ns ticks since 1601-01-01, above any
// returned before.
std::string NowAsFileTime();
// The current local time as the engine writes date times.
std::string NowAsLocalText();

}  // namespace Zeph
