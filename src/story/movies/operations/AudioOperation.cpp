/*
 * Describes AudioOperation to the record system: its class name, its base class and the members to
 * be handled as fields.
 */
#include "story/movies/operations/AudioOperation.h"

#include "data/DataEncoding.h"

namespace Zeph {

// Built on the first call and kept in a function-local static, so later calls return the same
// object. A new member is unknown to the description until it is listed here.
const Engine::ClassInfo& AudioOperation::StaticClass() {
    static const auto info =
        Engine::RecordClass<AudioOperation>("Zeph.AudioOperation", std::string(kGameLibrary))
            .Base<DefaultOperation>()
            .Field<&AudioOperation::AudioId>("AudioId")
            .Field<&AudioOperation::InOut>("InOut")
            .Field<&AudioOperation::AudioType>("AudioType")
            .Field<&AudioOperation::VolumeOffset>("VolumeOffset")
            .Field<&AudioOperation::VolumePercent>("VolumePercent")
            .Field<&AudioOperation::Duration>("Duration")
            .Field<&AudioOperation::IsLoop>("IsLoop")
            .Field<&AudioOperation::controlFlag>("controlFlag")
            .Field<&AudioOperation::audioControl>("audioControl")
            .Build();
    return *info;
}

}  // namespace Zeph
