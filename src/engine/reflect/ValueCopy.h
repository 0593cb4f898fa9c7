#pragma once
// Member-by-member copies of described values, holding what writing the value out and reading it back
// would: records are new instances (a record met twice in the value is one copy, met twice), members
// that are not serialised come back empty, collections are filled by insertion as a read fills them.
// Object, component and asset references are the context's to copy.

#include "engine/core/Result.h"
#include "engine/reflect/TypeDesc.h"

namespace Engine {

class ClassInfo;

class ValueCopyContext {
public:
    // Deepest nesting of a copied value, as the stored forms allow.
    static constexpr int kMaxDepth = 512;

    virtual ~ValueCopyContext() = default;
    // ObjectRef, ComponentRef and AssetRef values. Plain assignment unless a context knows better.
    virtual void CopyReference(const TypeDesc& type, void* dst, const void* src) { type.Copy(dst, src); }
};

// dst and src hold values of `type`; dst is overwritten. An error (a value nested past kMaxDepth, a
// record of a class that cannot be instantiated) may leave dst partly copied.
Status CopyValue(const TypeDesc& type, void* dst, const void* src, ValueCopyContext& context);

// Every serialised member of an instance of `cls` (dst and src are instances' roots, see FlatMember),
// each as CopyValue copies it; members that are not serialised are left as they are. An error names the
// member ("member: ...").
Status CopyMembers(const ClassInfo& cls, void* dst, const void* src, ValueCopyContext& context);

}  // namespace Engine
