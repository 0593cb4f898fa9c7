#pragma once
// A static table of named messages whose listeners take up to three typed arguments. Messages without
// arguments or with one are remembered: broadcasting a name nobody listens to records it, and a
// listener without arguments added afterwards for that name is called at once instead of being kept.
// Messages with two or three arguments are an ordinary listener table. Main thread only.

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/util/Callback.h"

namespace Kestrel {

class MessengerLoop {
public:
    class ListenerException : public std::logic_error {
    public:
        using std::logic_error::logic_error;
    };
    class BroadcastException : public std::logic_error {
    public:
        using std::logic_error::logic_error;
    };

    // Called at once when the name has an entry; never kept.
    static void AddListener(const std::string& eventType, const Callback<>& handler);
    // Joins the name's listeners, which must all be of its type.
    template <class... A>
    requires(sizeof...(A) >= 1 && sizeof...(A) <= 3) static void AddListener(const std::string& eventType,
                                                                             const Callback<A...>& handler) {
        auto& entry = eventTable[eventType];
        if (entry && !dynamic_cast<ListenersOf<A...>*>(entry.get()))
            throw ListenerException(
                AddMismatch(eventType, entry->TypeName(), TypeName(typeid(Callback<A...>))));
        if (!entry) entry = std::make_unique<ListenersOf<A...>>();
        static_cast<ListenersOf<A...>&>(*entry).callbacks.push_back(handler);
    }
    // Takes the listener off; the entry goes with its last listener.
    template <class... A>
    requires(sizeof...(A) <= 3) static void RemoveListener(const std::string& eventType,
                                                           const Callback<A...>& handler) {
        const auto found = eventTable.find(eventType);
        if (found == eventTable.end()) throw ListenerException(UnknownName(eventType));
        if (!found->second) throw ListenerException(NoListeners(eventType));
        auto* listeners = dynamic_cast<ListenersOf<A...>*>(found->second.get());
        if (!listeners)
            throw ListenerException(
                RemoveMismatch(eventType, found->second->TypeName(), TypeName(typeid(Callback<A...>))));
        auto& callbacks = listeners->callbacks;
        // The last one added goes first, as when a combined listener drops one of its parts.
        const auto last = std::find(callbacks.rbegin(), callbacks.rend(), handler);
        if (last != callbacks.rend()) callbacks.erase(std::next(last).base());
        if (callbacks.empty()) eventTable.erase(found);
    }

    // An unknown name is recorded.
    static void Broadcast(const std::string& eventType);
    template <class T>
    static void Broadcast(const std::string& eventType, T arg) {
        const auto found = eventTable.find(eventType);
        if (found == eventTable.end()) {
            eventTable.emplace(eventType, nullptr);
            return;
        }
        Call<T>(found->second.get(), arg);
    }
    // An unknown name is ignored; listeners of another type, or none under a known name, are an error.
    template <class T, class U>
    static void Broadcast(const std::string& eventType, T arg1, U arg2) {
        BroadcastStrict<T, U>(eventType, arg1, arg2);
    }
    template <class T, class U, class V>
    static void Broadcast(const std::string& eventType, T arg1, U arg2, V arg3) {
        BroadcastStrict<T, U, V>(eventType, arg1, arg2, arg3);
    }

    static void MarkAsPermanent(const std::string& eventType) { permanentMessages.push_back(eventType); }
    // Drops every name that is not permanent.
    static void Cleanup();
    // Writes the table to the engine log.
    static void PrintEventTable();

private:
    struct Listeners {
        virtual ~Listeners() = default;
        virtual std::string TypeName() const = 0;
    };
    template <class... A>
    struct ListenersOf final : Listeners {
        std::string TypeName() const override { return MessengerLoop::TypeName(typeid(Callback<A...>)); }
        std::vector<Callback<A...>> callbacks;
    };

    // Over a copy: a listener may add or remove listeners.
    template <class... A, class... Args>
    static bool Call(Listeners* entry, Args&... args) {
        auto* listeners = dynamic_cast<ListenersOf<A...>*>(entry);
        if (!listeners) return false;
        const auto callbacks = listeners->callbacks;
        for (const auto& callback : callbacks) callback(args...);
        return true;
    }
    template <class... A>
    static void BroadcastStrict(const std::string& eventType, A&... args) {
        const auto found = eventTable.find(eventType);
        if (found == eventTable.end()) return;
        if (!Call<A...>(found->second.get(), args...)) throw BroadcastException(SignatureMismatch(eventType));
    }

    static std::string TypeName(const std::type_info& type);
    static std::string AddMismatch(const std::string& eventType, const std::string& current,
                                   const std::string& added);
    static std::string RemoveMismatch(const std::string& eventType, const std::string& current,
                                      const std::string& removed);
    static std::string UnknownName(const std::string& eventType);
    static std::string NoListeners(const std::string& eventType);
    static std::string SignatureMismatch(const std::string& eventType);

    // Per name its listeners, or none when the name is only recorded.
    inline static std::map<std::string, std::unique_ptr<Listeners>> eventTable;
    inline static std::vector<std::string> permanentMessages;
};

}  // namespace Kestrel
