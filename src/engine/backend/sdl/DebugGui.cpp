/*
 * Runs one ImGui context over an SDL window and its OpenGL context. Events go in through Handle;
 * once a frame Draw opens a frame, lets the world's objects fill it through the builder methods,
 * then renders it. Two flags record which backends started, and without the drawing one, events,
 * drawing and the hover query do nothing.
 */
#include "engine/backend/sdl/DebugGui.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <string>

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
    // The OpenGL backend is tried only after the SDL one has started, so drawing_ implies input_
    // and the other methods need to test only drawing_.
    drawing_ = input_ && ImGui_ImplOpenGL3_Init("#version 330 core");
    if (!drawing_) Log::Warning("The debug GUI cannot start; it stays hidden");
}

DebugGui::~DebugGui() {
    // Shut down in reverse order of starting, and only what did start: if OpenGL failed, SDL alone
    // is undone. The context goes last because the backends use it while shutting down.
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

// The builder's calls are made only inside Draw's frame, where the context is current. A new window
// starts wide enough for a control with a long label beside it, as tall as its contents.
bool DebugGui::Begin(std::string_view title) {
    ImGui::SetNextWindowSize({580, 0}, ImGuiCond_FirstUseEver);
    // ImGui needs a terminated string, which a string_view need not be, hence the copy. False
    // means collapsed or clipped, and End is still due then.
    return ImGui::Begin(std::string(title).c_str());
}

void DebugGui::End() {
    ImGui::End();
}

void DebugGui::Text(std::string_view text) {
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
}

bool DebugGui::Checkbox(std::string_view label, bool& value) {
    return ImGui::Checkbox(std::string(label).c_str(), &value);
}

bool DebugGui::SliderFloat(std::string_view label, float& value, float min, float max) {
    return ImGui::SliderFloat(std::string(label).c_str(), &value, min, max);
}

bool DebugGui::Combo(std::string_view label, int& index, const std::vector<std::string>& items) {
    bool changed = false;
    // An index outside the list, such as -1, shows an empty preview and marks no item as selected.
    const std::string shown =
        index >= 0 && static_cast<size_t>(index) < items.size() ? items[static_cast<size_t>(index)] : "";
    if (ImGui::BeginCombo(std::string(label).c_str(), shown.c_str())) {
        for (size_t i = 0; i < items.size(); ++i) {
            const bool selected = static_cast<size_t>(index) == i;
            // Picking the item already selected does not count as a change.
            if (ImGui::Selectable(items[i].c_str(), selected) && !selected) {
                index = static_cast<int>(i);
                changed = true;
            }
        }
        ImGui::EndCombo();
    }
    return changed;
}

}  // namespace Engine
