#pragma once
// A value of a described type, built and destroyed around one use (an element on its way into a hash
// set, a key on its way into a dictionary).

#include <new>

#include "engine/reflect/TypeDesc.h"

namespace Engine {

class TemporaryValue {
public:
    explicit TemporaryValue(const TypeDesc& t)
        : type_(t), p_(::operator new(t.Size(), std::align_val_t(t.Align()))) {
        t.Construct(p_);
    }
    ~TemporaryValue() {
        type_.Destroy(p_);
        ::operator delete(p_, std::align_val_t(type_.Align()));
    }
    TemporaryValue(const TemporaryValue&) = delete;
    TemporaryValue& operator=(const TemporaryValue&) = delete;
    void* get() const { return p_; }

private:
    const TypeDesc& type_;
    void* p_;
};

}  // namespace Engine
