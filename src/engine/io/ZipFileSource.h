#pragma once
// A libzip source that reads an opened file through its descriptor with positioned reads. libzip's own
// file sources wrap the descriptor in a stdio stream, and the C library closes a stream in time linear
// in the number of streams open, which thousands of open bundles make quadratic.

#include "engine/io/ReadableFile.h"

struct zip_error;
struct zip_source;

namespace Engine {

// The source owns the file from then on, and closes it when libzip frees the source. Null, with the
// reason in `error`, when libzip cannot make one.
zip_source* MakeZipFileSource(ReadableFile file, zip_error* error);

}  // namespace Engine
