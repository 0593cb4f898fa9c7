/*
 * Copies a described value by walking its type descriptors, with plain values assigned directly
 * and the rest taken apart. Copy chooses between the two, Deep handles one level of a composite,
 * and Members follows a class's copy plan; they call each other with a growing depth. Both entry
 * points create a fresh ValueCopier, whose map of records already copied therefore lasts for one
 * call. The first error stops the work and travels back up as the Status.
 */
#include "engine/reflect/ValueCopy.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/reflect/ClassInfo.h"
#include "engine/reflect/Record.h"
#include "engine/reflect/TemporaryValue.h"

namespace Engine {

namespace {

class ValueCopier {
public:
    explicit ValueCopier(ValueCopyContext& context) : context_(context) {}

    // A plain value past the depth limit is sent on to Deep as well, which turns it into the
    // error.
    Status Copy(const TypeDesc& t, void* dst, const void* src, int depth) {
        if (depth <= ValueCopyContext::kMaxDepth && IsPlainValue(t)) {
            t.Copy(dst, src);
            return Ok();
        }
        return Deep(t, dst, src, depth);
    }

    // A value that is not plain (see IsPlainValue).
    Status Deep(const TypeDesc& t, void* dst, const void* src, int depth) {
        // Depth 512 is still accepted and 513 is refused.
        if (depth > ValueCopyContext::kMaxDepth)
            return Error{"values nest more than " + std::to_string(ValueCopyContext::kMaxDepth) +
                         " levels deep"};
        switch (t.Kind()) {
            case TypeKind::Optional: {
                const auto& o = static_cast<const OptionalType&>(t);
                if (!o.HasValue(src)) {
                    t.Reset(dst);
                    return Ok();
                }
                // Emplace starts from a fresh value, so nothing of the old content of dst shows
                // through.
                return Copy(o.Value(), o.Emplace(dst), o.Get(src), depth + 1);
            }
            case TypeKind::Struct:
                // A nested structure counts as a new value, so its members that are not serialised
                // are reset, unlike those at the top of CopyMembers.
                return Members(*t.Class(), dst, src, depth, true);
            case TypeKind::Record:
                return Record(static_cast<const RecordType&>(t), dst, src, depth);
            case TypeKind::Array:
            case TypeKind::List: {
                const auto& s = static_cast<const SequenceType&>(t);
                const size_t count = s.Count(src);
                // Clearing first makes Resize create new elements instead of keeping old ones.
                s.Clear(dst);
                s.Resize(dst, count);
                // Asked once for the whole run: the per-element answer is the same.
                const TypeDesc& element = s.Element();
                // Elements sit one level deeper, hence the strict comparison: at depth 511 they
                // are at 512 and may be assigned directly, while at 512 they go through the loop
                // below and fail there.
                if (depth < ValueCopyContext::kMaxDepth && IsPlainValue(element)) {
                    for (size_t i = 0; i < count; ++i) element.Copy(s.At(dst, i), s.At(src, i));
                    return Ok();
                }
                for (size_t i = 0; i < count; ++i)
                    if (auto c = Copy(element, s.At(dst, i), s.At(src, i), depth + 1); !c) return c;
                return Ok();
            }
            case TypeKind::HashSet: {
                const auto& s = static_cast<const SequenceType&>(t);
                s.Clear(dst);
                Status status = Ok();
                s.ForEach(src, [&](const void* element) {
                    // ForEach cannot be broken off, so after an error the remaining elements are
                    // passed over.
                    if (!status) return;
                    // The copy is completed outside the set, because its place there depends on
                    // its content.
                    TemporaryValue e(s.Element());
                    status = Copy(s.Element(), e.get(), element, depth + 1);
                    if (status) s.Insert(dst, e.get());
                });
                return status;
            }
            case TypeKind::Dictionary: {
                const auto& d = static_cast<const DictionaryType&>(t);
                d.Clear(dst);
                Status status = Ok();
                d.ForEach(src, [&](const void* key, const void* value) {
                    if (!status) return;
                    TemporaryValue k(d.Key());
                    status = Copy(d.Key(), k.get(), key, depth + 1);
                    // The slot is null after a failed key or for a key already in dst; in the
                    // second case the status stays good and the value is skipped.
                    void* slot = status ? d.Insert(dst, k.get()) : nullptr;
                    if (slot) status = Copy(d.Value(), slot, value, depth + 1);
                });
                return status;
            }
            default:
                // Kinds without a case above are left to the context, whose base version simply
                // assigns them.
                context_.CopyReference(t, dst, src);
                return Ok();
        }
    }

    // Every serialised member; the others value-initialised when `resetOthers`, else left as they are.
    Status Members(const ClassInfo& cls, void* dst, const void* src, int depth, bool resetOthers) {
        auto* to = static_cast<char*>(dst);
        const auto* from = static_cast<const char*>(src);
        for (const MemberCopy& m : cls.CopyPlan(src)) {
            const TypeDesc& type = *m.member->member->type;
            switch (m.way) {
                case MemberCopy::Way::Assign:
                    type.Copy(to + m.offset, from + m.offset);
                    break;
                case MemberCopy::Way::Reset:
                    if (resetOthers) type.Reset(to + m.offset);
                    break;
                case MemberCopy::Way::Deep:
                    // At the top, the error says whose it is.
                    if (auto c = Deep(type, to + m.offset, from + m.offset, depth + 1); !c)
                        return depth == 0 ? Error{m.member->storedName + ": " + c.error()} : c;
                    break;
            }
        }
        return Ok();
    }

private:
    // Copies the record a field points at, or reuses the copy made earlier in this call.
    // Engine::Record is written out because this method's name hides the class.
    Status Record(const RecordType& t, void* dst, const void* src, int depth) {
        const Engine::Record* original = t.Get(src);
        if (!original) {
            t.Set(dst, nullptr);
            return Ok();
        }
        if (!copies_) copies_.emplace();
        if (auto done = copies_->find(original); done != copies_->end()) {
            t.Set(dst, done->second);
            return Ok();
        }
        const ClassInfo& cls = original->GetClassInfo();
        std::shared_ptr<Engine::Record> copy = cls.NewRecord();
        if (!copy) return Error{cls.Name() + " cannot be instantiated"};
        // Both roots are addresses of the Record base, so the plan's offsets mean the same on
        // either side.
        void* root = static_cast<Engine::Record*>(copy.get());
        // Kept here as well: a back reference alone would not hold the copy until the value is done.
        copies_->emplace(original, copy);
        // Mapped and set before its members are copied: a member leading back to the original then
        // finds this copy instead of descending again.
        t.Set(dst, copy);
        return Members(cls, root, static_cast<const void*>(original), depth, true);
    }

    ValueCopyContext& context_;
    // Made at the first record: most values copied (a component's fields, one by one) hold none, and
    // making and dropping an empty map for each costs more than copying the value.
    std::optional<std::unordered_map<const Engine::Record*, std::shared_ptr<Engine::Record>>> copies_;
};

}  // namespace

Status CopyValue(const TypeDesc& type, void* dst, const void* src, ValueCopyContext& context) {
    return ValueCopier(context).Copy(type, dst, src, 0);
}

// One copier serves all the members, so a record shared by two of them stays shared in dst.
Status CopyMembers(const ClassInfo& cls, void* dst, const void* src, ValueCopyContext& context) {
    return ValueCopier(context).Members(cls, dst, src, 0, false);
}

}  // namespace Engine
