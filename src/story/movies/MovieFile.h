#pragma once
// Movie files (".gmov"): where a movie lies below the data asset folder, and reading one.

#include <memory>
#include <string>
#include <string_view>

#include "story/movies/EventData.h"

namespace Zeph {

class MovieFile {
public:
    // "Movies/" + the folder of the name's prefix + "/" + name + ".gmov". A name whose prefix names no
    // folder gets the empty folder.
    static std::string PathOf(std::string_view name);

    // The movie stored at the URL: never null. A file that is missing, damaged or holds something else
    // is logged with its reason and reads as an empty movie (version 5, no operations); null operations
    // are left out with a warning. Operations whose type does not match their class are kept: running
    // them does nothing.
    static std::shared_ptr<EventData> Read(const std::string& url);
};

}  // namespace Zeph
