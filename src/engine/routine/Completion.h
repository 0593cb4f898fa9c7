#pragma once
// A callable to run when something completes or is to be tested: what a routine waits for, what a load
// calls back. Most capture a pointer or two (a shared or weak pointer to what they serve, a reference to
// a service), and those are held in place, where a std::function puts anything that is not trivially
// copyable on the heap; a larger callable goes on the heap. Copyable, and called as const, as
// std::function is: the callable keeps its state from call to call.

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace Engine {

template <class Signature>
class Completion;

template <class R, class... Args>
class Completion<R(Args...)> {
    static constexpr size_t kInlineSize = 3 * sizeof(void*);

    template <class F>
    static constexpr bool kInPlace = sizeof(F) <= kInlineSize &&
                                     alignof(F) <= alignof(void*) && std::is_nothrow_move_constructible_v<F>;

public:
    Completion() noexcept = default;
    Completion(std::nullptr_t) noexcept {}  // NOLINT(google-explicit-constructor)
    template <
        class F, class D = std::decay_t<F>,
        class = std::enable_if_t<!std::is_same_v<D, Completion> && std::is_invocable_r_v<R, D&, Args...>>>
    Completion(F&& function) {  // NOLINT(google-explicit-constructor)
        if constexpr (kInPlace<D>)
            ::new (static_cast<void*>(storage_)) D(std::forward<F>(function));
        else
            ::new (static_cast<void*>(storage_)) D*(new D(std::forward<F>(function)));
        ops_ = &kOps<D>;
    }

    Completion(const Completion& other) {
        if (!other.ops_) return;
        other.ops_->copy(other.storage_, storage_);
        ops_ = other.ops_;
    }
    Completion(Completion&& other) noexcept : ops_(other.ops_) {
        if (ops_) ops_->move(other.storage_, storage_);
        other.ops_ = nullptr;
    }
    Completion& operator=(const Completion& other) {
        if (this != &other) *this = Completion(other);
        return *this;
    }
    Completion& operator=(Completion&& other) noexcept {
        if (this == &other) return *this;
        Reset();
        ops_ = other.ops_;
        if (ops_) ops_->move(other.storage_, storage_);
        other.ops_ = nullptr;
        return *this;
    }
    Completion& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }
    ~Completion() { Reset(); }

    explicit operator bool() const noexcept { return ops_ != nullptr; }

    // Calling an empty one throws std::bad_function_call, as std::function does.
    R operator()(Args... args) const {
        if (!ops_) throw std::bad_function_call();
        return ops_->call(const_cast<unsigned char*>(storage_), std::forward<Args>(args)...);
    }

private:
    struct Ops {
        R (*call)(void* storage, Args&&... args);
        void (*copy)(const void* from, void* to);
        void (*move)(void* from, void* to) noexcept;  // leaves `from` with nothing to destroy
        void (*destroy)(void* storage) noexcept;
    };

    // In place, the storage holds the callable; otherwise a pointer to it.
    template <class D>
    static D& Target(void* storage) {
        if constexpr (kInPlace<D>)
            return *std::launder(static_cast<D*>(storage));
        else
            return **std::launder(static_cast<D**>(storage));
    }

    template <class D>
    static constexpr Ops kOps{
        [](void* storage, Args&&... args) -> R {
            return std::invoke(Target<D>(storage), std::forward<Args>(args)...);
        },
        [](const void* from, void* to) {
            const D& source = Target<D>(const_cast<void*>(from));
            if constexpr (kInPlace<D>)
                ::new (to) D(source);
            else
                ::new (to) D*(new D(source));
        },
        [](void* from, void* to) noexcept {
            if constexpr (kInPlace<D>) {
                ::new (to) D(std::move(Target<D>(from)));
                Target<D>(from).~D();
            } else {
                ::new (to) D*(&Target<D>(from));
            }
        },
        [](void* storage) noexcept {
            if constexpr (kInPlace<D>)
                Target<D>(storage).~D();
            else
                delete &Target<D>(storage);
        },
    };

    void Reset() noexcept {
        if (ops_) ops_->destroy(storage_);
        ops_ = nullptr;
    }

    alignas(void*) unsigned char storage_[kInlineSize];
    const Ops* ops_ = nullptr;
};

}  // namespace Engine
