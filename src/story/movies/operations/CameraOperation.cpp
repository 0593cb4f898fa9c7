/*
 * Describes CameraOperation to the record system, joining each member to a registered name on top
 * of what DefaultOperation describes. The description is created once, on first use, and later
 * calls share it.
 */
#include "story/movies/operations/CameraOperation.h"

#include "data/DataEncoding.h"

namespace Zeph {

// The member pointer and the name text are separate arguments, so renaming a member in C++ leaves
// its registered name as it was until the text is changed too. flipTextureIndex is registered as
// Transient rather than Field, which keeps it apart from the stored settings of the step.
const Engine::ClassInfo& CameraOperation::StaticClass() {
    static const auto info =
        Engine::RecordClass<CameraOperation>("Zeph.CameraOperation", std::string(kGameLibrary))
            .Base<DefaultOperation>()
            .Field<&CameraOperation::characterType>("characterType")
            .Field<&CameraOperation::characterId>("characterId")
            .Field<&CameraOperation::MovePosition>("MovePosition")
            .Field<&CameraOperation::MoveTime>("MoveTime")
            .Field<&CameraOperation::eCameraOperation>("eCameraOperation")
            .Field<&CameraOperation::screenMask>("screenMask")
            .Field<&CameraOperation::onOff>("onOff")
            .Field<&CameraOperation::cameraEffect>("cameraEffect")
            .Field<&CameraOperation::screenType>("screenType")
            .Field<&CameraOperation::flipType>("flipType")
            .Field<&CameraOperation::fadeType>("fadeType")
            .Field<&CameraOperation::rainIntensity>("rainIntensity")
            .Field<&CameraOperation::rainSpeed>("rainSpeed")
            .Field<&CameraOperation::fadeLeft>("fadeLeft")
            .Field<&CameraOperation::fadeRight>("fadeRight")
            .Field<&CameraOperation::flipTextureName>("flipTextureName")
            .Field<&CameraOperation::fadeColor>("fadeColor")
            .Field<&CameraOperation::ignoreSetPos>("ignoreSetPos")
            .Field<&CameraOperation::moveX>("moveX")
            .Field<&CameraOperation::posX>("posX")
            .Transient<&CameraOperation::flipTextureIndex>("flipTextureIndex")
            .Build();
    return *info;
}

}  // namespace Zeph
