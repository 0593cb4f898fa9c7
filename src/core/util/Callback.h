#pragma once
// A listener function with identity: copies of one callback compare equal, two callbacks made from the
// same code do not, so a listener can be taken off again with the value it was added with.

#include <functional>
#include <memory>
#include <type_traits>

namespace Kestrel {

template <class... Args>
class Callback {
public:
    using Function = std::function<void(Args...)>;

    Callback() = default;
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Callback> &&
                                                std::is_invocable_v<F&, Args...>>>
    Callback(F function)  // NOLINT(google-explicit-constructor)
        : function_(std::make_shared<const Function>(std::move(function))) {}

    void operator()(Args... args) const {
        if (function_) (*function_)(args...);
    }
    explicit operator bool() const { return function_ != nullptr; }
    bool operator==(const Callback& other) const { return function_ == other.function_; }

private:
    std::shared_ptr<const Function> function_;
};

}  // namespace Kestrel
