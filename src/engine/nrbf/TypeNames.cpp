/*
 * Builds the names that declared types are stored under, and checks names read from a stream
 * against declared types. StoredTypeOf walks a type description recursively and puts together a
 * name and library, with generic arguments in brackets. In the other direction ParseTypeName
 * splits a text into a TypeName tree, and Matches walks that tree and the type description side by
 * side. Game classes are compared through the caller's resolver, while primitives and collections
 * are compared by name alone.
 */
#include "engine/nrbf/TypeNames.h"

#include "engine/reflect/ClassInfo.h"

namespace Engine::Nrbf {

namespace {

const char* PrimitiveName(TypeKind kind) {
    switch (kind) {
        case TypeKind::Bool:
            return "System.Boolean";
        case TypeKind::Char:
            return "System.Char";
        case TypeKind::SByte:
            return "System.SByte";
        case TypeKind::Byte:
            return "System.Byte";
        case TypeKind::Int16:
            return "System.Int16";
        case TypeKind::UInt16:
            return "System.UInt16";
        case TypeKind::Int32:
            return "System.Int32";
        case TypeKind::UInt32:
            return "System.UInt32";
        case TypeKind::Int64:
            return "System.Int64";
        case TypeKind::UInt64:
            return "System.UInt64";
        case TypeKind::Single:
            return "System.Single";
        case TypeKind::Double:
            return "System.Double";
        case TypeKind::DateTime:
            return "System.DateTime";
        case TypeKind::String:
            return "System.String";
        // A null result tells StoredTypeOf and Matches that the kind needs its own handling; it is
        // not an error.
        default:
            return nullptr;
    }
}

// "[Name, Library]" as a generic argument.
Status AppendArgument(std::string& out, const TypeDesc& type) {
    auto stored = StoredTypeOf(type);
    if (!stored) return Error{stored.error()};
    out += '[';
    out += stored->name;
    out += ", ";
    // An empty library means the core library, but inside a generic argument it has to be spelled
    // out, since no library record accompanies the argument.
    out += stored->library.empty() ? kCoreLibrary : std::string_view(stored->library);
    out += ']';
    return Ok();
}

// A list of Int32 becomes "System.Collections.Generic.List`1[[System.Int32, " followed by the core
// library and "]]": the outer brackets enclose the argument list, the inner ones each argument.
// The library parameter belongs to the generic type itself and stays empty for the core library.
Result<StoredType> Generic(std::string_view name, std::initializer_list<const TypeDesc*> args,
                           std::string library = {}) {
    std::string out(name);
    out += '[';
    bool first = true;
    for (const TypeDesc* a : args) {
        if (!first) out += ',';
        first = false;
        if (auto s = AppendArgument(out, *a); !s) return Error{s.error()};
    }
    out += ']';
    return StoredType{std::move(out), std::move(library)};
}

}  // namespace

bool IsNullableValue(const TypeDesc& type) {
    if (type.Kind() != TypeKind::Optional) return false;
    const TypeKind inner = static_cast<const OptionalType&>(type).Value().Kind();
    // An optional record, string or collection gives false and is named like the value it holds.
    return IsPrimitive(inner) || inner == TypeKind::Enum || inner == TypeKind::Struct;
}

Result<StoredType> StoredTypeOf(const TypeDesc& type) {
    const TypeKind kind = type.Kind();
    if (const char* name = PrimitiveName(kind)) return StoredType{name, {}};
    switch (kind) {
        case TypeKind::Optional: {
            const TypeDesc& value = static_cast<const OptionalType&>(type).Value();
            // Optional Int32 is named System.Nullable`1 with Int32 as its argument, while optional
            // String falls through to plain System.String.
            if (IsNullableValue(type)) return Generic(kNullableName, {&value});
            return StoredTypeOf(value);
        }
        case TypeKind::Enum:
        case TypeKind::Struct: {
            const ClassInfo* c = type.Class();
            return StoredType{c->Name(), c->Library()};
        }
        case TypeKind::Record: {
            const ClassInfo* c = type.Class();
            // A record field without a class can hold a record of whatever class, so it is stored
            // as the common base type.
            if (!c) return StoredType{"System.Object", {}};
            return StoredType{c->Name(), c->Library()};
        }
        case TypeKind::Array: {
            auto element = StoredTypeOf(static_cast<const SequenceType&>(type).Element());
            if (!element) return element;
            // Only the name changes; the library stays that of the element. An array of arrays
            // gets "[]" twice through the recursion.
            element->name += "[]";
            return element;
        }
        case TypeKind::List:
            return Generic(kListName, {&static_cast<const SequenceType&>(type).Element()});
        case TypeKind::HashSet:
            return Generic(kHashSetName, {&static_cast<const SequenceType&>(type).Element()},
                           std::string(kSystemCoreLibrary));
        case TypeKind::Dictionary: {
            const auto& d = static_cast<const DictionaryType&>(type);
            return Generic(kDictionaryName, {&d.Key(), &d.Value()});
        }
        default:
            return Error{std::string("a ") + TypeKindName(kind) + " field cannot be stored in a data file"};
    }
}

Result<StoredType> KeyValuePairTypeOf(const TypeDesc& dictionary) {
    const auto& d = static_cast<const DictionaryType&>(dictionary);
    return Generic(kKeyValuePairName, {&d.Key(), &d.Value()});
}

Result<StoredType> ComparerTypeOf(const TypeDesc& key) {
    // An optional string counts as a string here, but a nullable number keeps the kind Optional
    // and so gets the object comparer, as structures and records do. The key itself is still
    // passed as the argument, since StoredTypeOf unwraps it where needed.
    const TypeKind kind = key.Kind() == TypeKind::Optional && !IsNullableValue(key)
                              ? static_cast<const OptionalType&>(key).Value().Kind()
                              : key.Kind();
    const char* comparer = IsPrimitive(kind) || kind == TypeKind::String ? "GenericEqualityComparer`1"
                           : kind == TypeKind::Enum                      ? "EnumEqualityComparer`1"
                                                                         : "ObjectEqualityComparer`1";
    return Generic(std::string("System.Collections.Generic.") + comparer, {&key});
}

namespace {

// Recursive descent over one name, with pos_ as the only cursor. The views it puts into TypeName
// point into the text, which must outlive the result.
class NameParser {
public:
    explicit NameParser(std::string_view text) : text_(text) {}

    // Text left over after a complete type is an error, so "A]" and "A[,]" are refused.
    bool Parse(TypeName& out) { return Type(out, 0) && pos_ == text_.size(); }

private:
    static constexpr int kMaxNesting = 32;

    bool Type(TypeName& out, int depth) {
        // Bounds the recursion, because the nesting comes from the stream.
        if (depth > kMaxNesting) return false;
        const size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != '[' && text_[pos_] != ']' && text_[pos_] != ',') ++pos_;
        out.name = text_.substr(start, pos_ - start);
        if (out.name.empty()) return false;
        // Two opening brackets start generic arguments, while "[]" is an array suffix. For
        // "A`1[[B, L]]" the name is "A`1", the recursive call reads "B", and "L" becomes that
        // argument's library.
        if (At("[[")) {
            ++pos_;
            for (;;) {
                if (!At("[")) return false;
                ++pos_;
                TypeName& arg = out.args.emplace_back();
                if (!Type(arg, depth + 1)) return false;
                if (At(",")) {
                    ++pos_;
                    while (At(" ")) ++pos_;
                    const size_t lib = pos_;
                    while (pos_ < text_.size() && text_[pos_] != ']') ++pos_;
                    arg.library = text_.substr(lib, pos_ - lib);
                }
                if (!At("]")) return false;
                ++pos_;
                // A comma here means another argument, whose "[" must follow at once, without a
                // space.
                if (At(",")) {
                    ++pos_;
                    continue;
                }
                if (!At("]")) return false;
                ++pos_;
                break;
            }
        }
        while (At("[]")) {
            pos_ += 2;
            ++out.arrayRank;
        }
        return true;
    }

    // Near the end of the text substr returns a shorter piece, which compares unequal, so no
    // separate length test is needed.
    bool At(std::string_view s) const { return text_.substr(pos_, s.size()) == s; }

    std::string_view text_;
    size_t pos_ = 0;
};

bool MatchesArgs(const TypeName& name, std::string_view generic, std::initializer_list<const TypeDesc*> args,
                 ClassResolver resolve) {
    // The argument count is checked first, so the indexing below stays in range.
    if (name.name != generic || name.args.size() != args.size()) return false;
    size_t i = 0;
    for (const TypeDesc* a : args) {
        const TypeName& arg = name.args[i++];
        // Each argument brings its own library; the one of the enclosing type does not apply to
        // it.
        if (!Matches(arg, arg.library, *a, resolve)) return false;
    }
    return true;
}

}  // namespace

Result<TypeName> ParseTypeName(std::string_view text) {
    TypeName out;
    if (!NameParser(text).Parse(out)) return Error{"malformed type name \"" + std::string(text) + "\""};
    return out;
}

bool Matches(const TypeName& name, std::string_view library, const TypeDesc& type, ClassResolver resolve) {
    if (name.arrayRank > 0) {
        if (type.Kind() != TypeKind::Array) return false;
        TypeName element = name;
        // Takes off one "[]" and one array level together: "X[][]" against an array of arrays of X
        // comes down to "X" against X after two steps.
        --element.arrayRank;
        return Matches(element, library, static_cast<const SequenceType&>(type).Element(), resolve);
    }
    const TypeKind kind = type.Kind();
    if (const char* primitive = PrimitiveName(kind)) return name.args.empty() && name.name == primitive;
    switch (kind) {
        case TypeKind::Optional: {
            const TypeDesc& value = static_cast<const OptionalType&>(type).Value();
            if (IsNullableValue(type)) return MatchesArgs(name, kNullableName, {&value}, resolve);
            // An optional that is not a nullable leaves no trace in the name, so the same name is
            // tried against the value's type.
            return Matches(name, library, value, resolve);
        }
        case TypeKind::Enum:
        case TypeKind::Struct:
            // Comparing class descriptions instead of names leaves it to the resolver how library
            // names are treated.
            return name.args.empty() && resolve(name.name, library) == type.Class();
        case TypeKind::Record:
            if (!name.args.empty()) return false;
            if (!type.Class()) return name.name == "System.Object";
            return resolve(name.name, library) == type.Class();
        case TypeKind::List:
            return MatchesArgs(name, kListName, {&static_cast<const SequenceType&>(type).Element()}, resolve);
        case TypeKind::HashSet:
            return MatchesArgs(name, kHashSetName, {&static_cast<const SequenceType&>(type).Element()},
                               resolve);
        case TypeKind::Dictionary: {
            const auto& d = static_cast<const DictionaryType&>(type);
            return MatchesArgs(name, kDictionaryName, {&d.Key(), &d.Value()}, resolve);
        }
        default:
            return false;
    }
}

bool MatchesKeyValuePair(const TypeName& name, const TypeDesc& dictionary, ClassResolver resolve) {
    const auto& d = static_cast<const DictionaryType&>(dictionary);
    // The name must be that of a single entry; the name of an entry array, with "[]" at its end,
    // does not match.
    return name.arrayRank == 0 && MatchesArgs(name, kKeyValuePairName, {&d.Key(), &d.Value()}, resolve);
}

}  // namespace Engine::Nrbf
