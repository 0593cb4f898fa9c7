#include "engine/backend/sdl/DebugGui.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "engine/log/Log.h"
#include "engine/scene/World.h"

namespace Engine {

DebugGui::DebugGui(SDL_Window* window, SDL_GLContext context) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // Nothing of the debug GUI is kept between runs.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::GetIO().LogFilename = nullptr;
    input_ = ImGui_ImplSDL2_InitForOpenGL(window, context);
    drawing_ = input_ && ImGui_ImplOpenGL3_Init("#version 330 core");
    if (!drawing_) Log::Warning("The debug GUI cannot start; it stays hidden");
}

DebugGui::~DebugGui() {
    if (drawing_) ImGui_ImplOpenGL3_Shutdown();
    if (input_) ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void DebugGui::Handle(const SDL_Event& event) {
    if (drawing_) ImGui_ImplSDL2_ProcessEvent(&event);
}

bool DebugGui::HasHotControl() const {
    return drawing_ && (ImGui::IsAnyItemHovered() || ImGui::IsAnyItemActive());
}

void DebugGui::Draw(World& world) {
    if (!drawing_) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    world.BroadcastDebugGui();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace Engine
