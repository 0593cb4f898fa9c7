/*
 * Builds the type descriptors that let vectors, colours and rectangles be stored as named parts.
 * Each Get hands StructOf a lambda that adds the parts to a builder; the descriptor is made on the
 * first call and shared from then on.
 */
#include "engine/ui/UIFieldTypes.h"

namespace Engine {

namespace {

// The structure descriptor of T, whose parts `declare` names on a builder.
template <class T, class Declare>
const TypeDesc& StructOf(const char* name, Declare declare) {
    // Being static, `info` can be used by the lambda below without a capture, and it outlives the
    // descriptor's calls to it.
    static const auto info = declare(StructClass<T>(std::string("Engine.") + name, "")).Build();
    static const detail::PlainDesc<T> desc(TypeKind::Struct, []() -> const ClassInfo* { return info.get(); });
    return desc;
}

}  // namespace

const TypeDesc& TypeDescFor<Vector2>::Get() {
    // The builder's type is a template parameter here, hence the `template` keyword before Field.
    // The lambda returns by value, so the builder is moved out and no reference to the parameter
    // `b` escapes.
    return StructOf<Vector2>("Vector2", [](auto b) { return std::move(b.template Field<&Vector2::x>("x").template Field<&Vector2::y>("y")); });
}

const TypeDesc& TypeDescFor<Vector3>::Get() {
    return StructOf<Vector3>("Vector3", [](auto b) {
        return std::move(b.template Field<&Vector3::x>("x").template Field<&Vector3::y>("y").template Field<&Vector3::z>("z"));
    });
}

const TypeDesc& TypeDescFor<Vector4>::Get() {
    return StructOf<Vector4>("Vector4", [](auto b) {
        return std::move(b.template Field<&Vector4::x>("x")
                             .template Field<&Vector4::y>("y")
                             .template Field<&Vector4::z>("z")
                             .template Field<&Vector4::w>("w"));
    });
}

const TypeDesc& TypeDescFor<Color>::Get() {
    return StructOf<Color>("Color", [](auto b) {
        return std::move(b.template Field<&Color::r>("r")
                             .template Field<&Color::g>("g")
                             .template Field<&Color::b>("b")
                             .template Field<&Color::a>("a"));
    });
}

const TypeDesc& TypeDescFor<Rect>::Get() {
    return StructOf<Rect>("Rect", [](auto b) {
        return std::move(b.template Field<&Rect::x>("x")
                             .template Field<&Rect::y>("y")
                             .template Field<&Rect::width>("width")
                             .template Field<&Rect::height>("height"));
    });
}

}  // namespace Engine
