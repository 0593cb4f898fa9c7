#pragma once
// A named holder of data shared between mediators and commands.

#include <any>
#include <string>

namespace Engine {

class Proxy {
public:
    explicit Proxy(std::string name, std::any data = {});
    virtual ~Proxy() = default;

    const std::string& Name() const { return name_; }
    const std::any& Data() const { return data_; }
    void SetData(std::any data) { data_ = std::move(data); }

    virtual void OnRegister() {}
    virtual void OnRemove() {}

private:
    std::string name_;
    std::any data_;
};

}  // namespace Engine
