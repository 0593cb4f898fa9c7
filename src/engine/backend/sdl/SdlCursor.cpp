/*
 * Brings SDL's cursor in line with the requested settings, calling SDL only when they differ from
 * the ones applied last. Apply sets visibility, lock and grab, and goes on to SetPicture only for
 * a new image or hotspot, so a picture is not decoded again on other changes. The cursor made from
 * a picture is owned here through picture_, which is null while the system's arrow shows.
 */
#include "engine/backend/sdl/SdlCursor.h"

#include <cmath>

#include "engine/backend/sdl/SdlPicture.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

SdlCursor::~SdlCursor() {
    if (picture_) SDL_FreeCursor(picture_);
}

void SdlCursor::Apply(const CursorSettings& settings) {
    if (settings == applied_) return;
    SDL_ShowCursor(settings.visible ? SDL_ENABLE : SDL_DISABLE);
    SDL_SetRelativeMouseMode(settings.lockMode == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowGrab(window_, settings.lockMode == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
    if (settings.image != applied_.image || settings.hotspot != applied_.hotspot) SetPicture(settings);
    // Recorded even when the picture failed and the arrow is shown, so a failing image is not
    // loaded again until the image or hotspot changes.
    applied_ = settings;
}

void SdlCursor::SetPicture(const CursorSettings& settings) {
    SDL_Cursor* next = nullptr;
    if (!settings.image.empty()) {
        Runtime* runtime = Runtime::TryGet();
        const auto texture = runtime ? runtime->GetAssets().Load<Texture>(settings.image) : nullptr;
        if (const Surface rgba = texture ? DecodeRgba(*texture) : nullptr) {
            next = SDL_CreateColorCursor(rgba.get(), static_cast<int>(std::lround(settings.hotspot.x)),
                                         static_cast<int>(std::lround(settings.hotspot.y)));
            if (!next) Log::Warning("The cursor " + settings.image + " cannot be shown: " + SDL_GetError());
        }
    }
    // No picture: the system's arrow.
    SDL_SetCursor(next ? next : SDL_GetDefaultCursor());
    // Freed only after the switch, since SDL_FreeCursor on the cursor in use would put the default
    // one back.
    if (picture_) SDL_FreeCursor(picture_);
    picture_ = next;
}

}  // namespace Engine
