#pragma once
// Stored type names: the names and libraries a value's declared type is written under, generic names with
// library-qualified arguments, and the parsing and matching of names read from a stream.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/reflect/FunctionRef.h"
#include "engine/reflect/TypeDesc.h"

namespace Engine::Nrbf {

inline constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr std::string_view kSystemCoreLibrary =
    "System.Core, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

inline constexpr std::string_view kListName = "System.Collections.Generic.List`1";
inline constexpr std::string_view kDictionaryName = "System.Collections.Generic.Dictionary`2";
inline constexpr std::string_view kHashSetName = "System.Collections.Generic.HashSet`1";
inline constexpr std::string_view kKeyValuePairName = "System.Collections.Generic.KeyValuePair`2";
inline constexpr std::string_view kNullableName = "System.Nullable`1";

// A declared type as stored: its full name and its library (empty for classes of the core library, which
// get no library record).
struct StoredType {
    std::string name;
    std::string library;
};

// Fails for the kinds that only templates hold (object, component and asset references).
Result<StoredType> StoredTypeOf(const TypeDesc& type);
// The stored entry structure of a dictionary type.
Result<StoredType> KeyValuePairTypeOf(const TypeDesc& dictionary);
// The equality comparer a dictionary or hash set with this key type carries.
Result<StoredType> ComparerTypeOf(const TypeDesc& key);

// An optional of a value type is stored as a nullable; optionals of strings and collections are stored as
// the type itself (those may be null anyway).
bool IsNullableValue(const TypeDesc& type);

// A parsed stored name: "A`2[[B, libB],[C, libC]][]" gives name "A`2", two arguments, array rank 1.
struct TypeName {
    std::string_view name;
    std::string_view library;  // for generic arguments; empty when not given
    std::vector<TypeName> args;
    int arrayRank = 0;
};
Result<TypeName> ParseTypeName(std::string_view text);

// Finds a game class by stored name and library, as the reader's binding rules say.
using ClassResolver = FunctionRef<const ClassInfo*(std::string_view name, std::string_view library)>;

// Whether a parsed name (with the library its record names) denotes the declared type.
bool Matches(const TypeName& name, std::string_view library, const TypeDesc& type, ClassResolver resolve);
// The same for a dictionary's entry structure.
bool MatchesKeyValuePair(const TypeName& name, const TypeDesc& dictionary, ClassResolver resolve);

}  // namespace Engine::Nrbf
