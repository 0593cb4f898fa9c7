/*
 * Handles messages without arguments, clears and logs the shared table, and builds the texts of
 * the exceptions that the header's templates throw. An entry with a null pointer means the name
 * was broadcast but has no listeners; the functions here and the templates all work on that one
 * table, so each of them has to allow for null.
 */
#include "core/util/MessengerLoop.h"

#include <fmt/format.h>

#include "core/loop/Game.h"
#include "engine/log/Log.h"

namespace Kestrel {

// The entry is not used up: every later call for the same name runs its handler too, until Cleanup
// or a removal drops the entry.
void MessengerLoop::AddListener(const std::string& eventType, const Callback<>& handler) {
    if (eventTable.contains(eventType)) handler();
}

void MessengerLoop::Broadcast(const std::string& eventType) {
    const auto found = eventTable.find(eventType);
    if (found == eventTable.end()) {
        eventTable.emplace(eventType, nullptr);
        return;
    }
    // The result is ignored, so an entry that is null or holds listeners with arguments is passed
    // over silently, where BroadcastStrict would throw.
    Call<>(found->second.get());
}

// Dropping a name destroys its listeners and also forgets that it was broadcast, so a handler
// without arguments added later is not called.
void MessengerLoop::Cleanup() {
    std::erase_if(eventTable, [](const auto& entry) {
        return std::find(permanentMessages.begin(), permanentMessages.end(), entry.first) ==
               permanentMessages.end();
    });
}

void MessengerLoop::PrintEventTable() {
    Engine::Log::Info("\t\t\t=== MESSENGER PrintEventTable ===");
    for (const auto& [name, listeners] : eventTable)
        Engine::Log::Info("\t\t\t" + name + "\t\t" + (listeners ? listeners->TypeName() : std::string()));
    Engine::Log::Info("\n");
}

std::string MessengerLoop::TypeName(const std::type_info& type) {
    return Game::ReadableTypeName(type);
}

std::string MessengerLoop::AddMismatch(const std::string& eventType, const std::string& current,
                                       const std::string& added) {
    return fmt::format(
        "Attempting to add listener with inconsistent signature for event type {0}. Current listeners have "
        "type "
        "{1} and listener being added has type {2}",
        eventType, current, added);
}

std::string MessengerLoop::RemoveMismatch(const std::string& eventType, const std::string& current,
                                          const std::string& removed) {
    return fmt::format(
        "Attempting to remove listener with inconsistent signature for event type {0}. Current listeners "
        "have "
        "type {1} and listener being removed has type {2}",
        eventType, current, removed);
}

std::string MessengerLoop::UnknownName(const std::string& eventType) {
    return fmt::format(
        "Attempting to remove listener for type \"{0}\" but Messenger doesn't know about this event type.",
        eventType);
}

std::string MessengerLoop::NoListeners(const std::string& eventType) {
    return fmt::format(
        "Attempting to remove listener with for event type \"{0}\" but current listener is null.", eventType);
}

// Also the text for a name that is only recorded: Call fails on its null entry just as it does on
// another type.
std::string MessengerLoop::SignatureMismatch(const std::string& eventType) {
    return fmt::format(
        "Broadcasting message \"{0}\" but listeners have a different signature than the broadcaster.",
        eventType);
}

}  // namespace Kestrel
