#pragma once
// Marks for the editing tools on fields and properties; nothing reads them at run time. AttributeHelper
// gives an enumeration value's text.

#include <cstdint>
#include <functional>
#include <string>

namespace Kestrel {

enum class KSPropertyShowType : int32_t {
    ReadOnly = 0,
    ReadWrite = 1,
    AnimClipSlider = 2,
    AnimClipWeightSlider = 3,
    ModelSkinBoneName = 4,
    ActionTimeSlider = 5,
    ShowHelpBoxDesc = 6,
};

class KSDisplayNameAttribute {
public:
    KSDisplayNameAttribute() = default;
    explicit KSDisplayNameAttribute(std::string displayName) : _displayName(std::move(displayName)) {}

    const std::string& GDisplayName() const { return _displayName; }
    const std::string& GDisplayNameValue() const { return _displayName; }
    void GDisplayNameValue(std::string value) { _displayName = std::move(value); }

    bool Equals(const KSDisplayNameAttribute& other) const { return _displayName == other._displayName; }
    size_t GetHashCode() const { return std::hash<std::string>{}(_displayName); }
    bool IsDefaultAttribute() const { return Equals(Default()); }
    static const KSDisplayNameAttribute& Default() {
        static const KSDisplayNameAttribute empty;
        return empty;
    }

private:
    std::string _displayName;
};

class KSPropertyShowAttribute {
public:
    KSPropertyShowAttribute() = default;
    explicit KSPropertyShowAttribute(KSPropertyShowType display) : _display(display) {}
    KSPropertyShowType Display() const { return _display; }

private:
    KSPropertyShowType _display = KSPropertyShowType::ReadWrite;
};

struct FiledNameAttribute {
    explicit FiledNameAttribute(std::string name) : Name(std::move(name)) {}
    std::string Name;
};

class AttributeHelper {
public:
    // The value's text: its name, as no enumeration of the game carries a description of its own.
    template <class E>
    static std::string GetAttribute(E value) {
        return NameOf(value);
    }
};

}  // namespace Kestrel
