/*
 * Turns skeleton text into a SkeletonContent, or into an Error holding the reason, with no partial
 * result. ReadSkeletonJson checks size and nesting, parses, then hands the tree to a Reader that
 * is used once. The Reader's steps depend on each other: slots look up bones, skins look up slots
 * and the regions found on pages, and animations look up bones and slots. References to bones,
 * slots and pages are stored as indices into the output's vectors, resolved through name maps that
 * the earlier steps fill. The helpers throw a Refusal at the first fault, which ends the whole
 * read.
 */
#include "engine/skeleton/SkeletonJson.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

#include "engine/json/JsonDocument.h"
#include "engine/math/Mathf.h"

namespace Engine {

namespace {

using nlohmann::json;
using Limits = SkeletonLimits;

// Thrown inside the reader only; ReadSkeletonJson turns it into the file's Error.
struct Refusal {
    std::string why;
};

// Being noreturn, it lets callers use a looked-up iterator or value right after the check, with no
// else branch.
[[noreturn]] void Refuse(std::string why) { throw Refusal{std::move(why)}; }

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// std::to_string writes six decimals, so trailing zeros go first and then a bare point: 1.5 passes
// from "1.500000" to "1.5 s", and 10 from "10.000000" through "10." to "10 s". The point stops the
// loop before it can eat zeros of the whole part.
std::string Seconds(float t) {
    std::string s = std::to_string(t);
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s + " s";
}

// Deepest nesting of arrays and objects, measured on the text so that no parse goes deeper.
int Nesting(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so an escaped quote does not end the string. Brackets
            // inside strings do not count: {"a":"[["} has depth 1, while {"a":[1]} has depth 2.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// An absent key gives a shared null value instead of an error. Null has size 0 and iterates over
// nothing, so callers can count and loop without a test, and use is_null() where absent must
// differ from empty. A key that is present with another type, an explicit null included, refuses
// the file.
const json& Member(const json& object, const char* key, json::value_t type, const std::string& where) {
    static const json kNone;
    // The check must come first: on a const json, operator[] with a missing key is undefined
    // behaviour.
    if (!object.contains(key)) return kNone;
    const json& v = object[key];
    if (v.type() != type) {
        const char* kind = type == json::value_t::array ? "an array" : type == json::value_t::object ? "an object" : "a string";
        Refuse(where + ": " + Quoted(key) + " is not " + kind);
    }
    return v;
}

const json& Object(const json& object, const char* key, const std::string& where) {
    return Member(object, key, json::value_t::object, where);
}

const json& Array(const json& object, const char* key, const std::string& where) {
    return Member(object, key, json::value_t::array, where);
}

void CheckCount(const json& list, size_t limit, const std::string& what) {
    if (list.size() > limit)
        Refuse(std::to_string(list.size()) + " " + what + "; at most " + std::to_string(limit) + " are allowed");
}

// Only an absent key takes the fallback; an explicit null is refused, unlike in String.
float Number(const json& object, const char* key, float fallback, const std::string& where) {
    if (!object.contains(key)) return fallback;
    const json& v = object[key];
    if (!v.is_number()) Refuse(where + ": " + Quoted(key) + " is not a number");
    const double d = v.get<double>();
    // The bound is tested on the double, before narrowing. It also keeps the later cast of an
    // event's "int" within int32_t, whose largest value is about 2.147e9.
    if (!std::isfinite(d) || std::fabs(d) > 1e9) Refuse(where + ": " + Quoted(key) + " is not a usable number");
    return static_cast<float>(d);
}

// Absent and null both give the fallback, so a bone with "parent": null is a root just like one
// without the key.
std::string String(const json& object, const char* key, const std::string& fallback, const std::string& where) {
    if (!object.contains(key) || object[key].is_null()) return fallback;
    if (!object[key].is_string()) Refuse(where + ": " + Quoted(key) + " is not a string");
    return object[key].get<std::string>();
}

// Checks that a list or map element is an object and passes the same reference on, so it can wrap
// the element where it is used.
const json& Entry(const json& v, const std::string& where) {
    if (!v.is_object()) Refuse(where + " is not an object");
    return v;
}

class Reader {
public:
    Reader(const json& file, const SkeletonTextureLoader& loadTexture) : file_(file), loadTexture_(loadTexture) {}

    // The order matters: each step relies on the maps and vectors filled before it. The result is
    // moved out of the member, so Read is good for one call per Reader.
    SkeletonContent Read() {
        ReadBones();
        ReadSlots();
        ReadPages();
        ReadSkins();
        ReadAnimations();
        return std::move(out_);
    }

private:
    // What an attachment needs from a region: the index of its page in out_.pages, and its
    // rectangle still in pixels, since division by the texture size waits for ReadAttachment.
    struct RegionRef {
        int page;
        Rect pixels;
    };

    // Works in passes, because a bone may name a parent that comes later in the file: read all
    // bones, resolve parent names to file indices, measure depths, then write the bones out sorted
    // by depth. In the output a parent's index is therefore always lower than its child's, so one
    // forward pass can compute a pose.
    void ReadBones() {
        const json& list = Array(file_, "bones", "the file");
        CheckCount(list, Limits::kBones, "bones");
        std::vector<BoneData> bones;
        std::vector<std::string> parents;
        std::unordered_map<std::string, int> byName;
        for (size_t i = 0; i < list.size(); ++i) {
            const json& e = Entry(list[i], "bone " + std::to_string(i));
            BoneData bone;
            bone.name = String(e, "name", "", "bone " + std::to_string(i));
            if (bone.name.empty()) Refuse("bone " + std::to_string(i) + " has no name");
            const std::string where = "bone " + Quoted(bone.name);
            // These are file indices, used only to resolve parents; the member bones_ gets the
            // final indices after sorting.
            if (!byName.emplace(bone.name, static_cast<int>(i)).second) Refuse("duplicate bone name " + Quoted(bone.name));
            parents.push_back(String(e, "parent", "", where));
            bone.x = Number(e, "x", 0, where);
            bone.y = Number(e, "y", 0, where);
            bone.rotation = Number(e, "rotation", 0, where);
            bone.scaleX = Number(e, "scaleX", 1, where);
            bone.scaleY = Number(e, "scaleY", 1, where);
            bones.push_back(std::move(bone));
        }
        // -1 marks a root. A file may have several roots, or no bones at all.
        std::vector<int> parent(bones.size(), -1);
        for (size_t i = 0; i < bones.size(); ++i) {
            if (parents[i].empty()) continue;
            const auto it = byName.find(parents[i]);
            if (it == byName.end())
                Refuse("bone " + Quoted(bones[i].name) + " names a missing parent " + Quoted(parents[i]));
            parent[i] = it->second;
        }
        // Depth by walking up; a walk longer than there are bones has gone round a cycle.
        std::vector<int> depth(bones.size(), 0);
        for (size_t i = 0; i < bones.size(); ++i) {
            int steps = 0;
            // The steps counted are the ancestors of bone i. Two bones naming each other reach a
            // third step, which is more than two bones, and are refused as a cycle. With more than
            // 64 bones the chain limit is hit first, so a cycle there is reported as too deep;
            // either way the walk ends.
            for (int at = parent[i]; at >= 0; at = parent[static_cast<size_t>(at)]) {
                if (++steps > static_cast<int>(bones.size()))
                    Refuse("bone " + Quoted(bones[i].name) + " is in a bone cycle");
                if (steps > Limits::kChain)
                    Refuse("bone " + Quoted(bones[i].name) + " is deeper than " + std::to_string(Limits::kChain) +
                           " bones in its chain");
            }
            depth[i] = steps;
        }
        std::vector<size_t> order(bones.size());
        std::iota(order.begin(), order.end(), size_t{0});
        // A stable sort keeps file order among bones of equal depth, so the result is the same on
        // every run.
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return depth[a] < depth[b]; });
        // Inverts the order, from file index to output index. For a file listing hand (child of
        // arm), arm (child of root), root, the depths are 2, 1, 0 and order is {2, 1, 0}; hand
        // goes to index 2 and its parent, file index 1, to newIndex[1] = 1.
        std::vector<int> newIndex(bones.size());
        for (size_t i = 0; i < order.size(); ++i) newIndex[order[i]] = static_cast<int>(i);
        for (size_t i : order) {
            BoneData bone = std::move(bones[i]);
            bone.parent = parent[i] < 0 ? -1 : newIndex[static_cast<size_t>(parent[i])];
            // Must run before the push_back: the current size is the index the bone is about to
            // get, and the name is still in place to be copied.
            bones_.emplace(bone.name, static_cast<int>(out_.bones.size()));
            out_.bones.push_back(std::move(bone));
        }
    }

    // Slots keep file order, which is also the order they are drawn in. Each pass of the loop
    // either refuses or appends one slot, so the file index i put in slots_ is also the index in
    // out_.slots.
    void ReadSlots() {
        const json& list = Array(file_, "slots", "the file");
        CheckCount(list, Limits::kSlots, "slots");
        for (size_t i = 0; i < list.size(); ++i) {
            const json& e = Entry(list[i], "slot " + std::to_string(i));
            SlotData slot;
            slot.name = String(e, "name", "", "slot " + std::to_string(i));
            if (slot.name.empty()) Refuse("slot " + std::to_string(i) + " has no name");
            const std::string where = "slot " + Quoted(slot.name);
            if (!slots_.emplace(slot.name, static_cast<int>(i)).second) Refuse("duplicate slot name " + Quoted(slot.name));
            const std::string bone = String(e, "bone", "", where);
            const auto it = bones_.find(bone);
            // An absent "bone" is looked up as the empty name and ends here too, since ReadBones
            // accepts no unnamed bone.
            if (it == bones_.end()) Refuse(where + " names a missing bone " + Quoted(bone));
            slot.bone = it->second;
            // Stays a name, because the skins that hold the attachments are read later.
            slot.attachment = String(e, "attachment", "", where);
            const json& color = Array(e, "color", where);
            // Without a color the slot keeps SlotData's own default. Given channels are clamped to
            // 0..1, so [1, 0.5, 2, -1] becomes 1, 0.5, 1, 0.
            if (!color.is_null()) {
                if (color.size() != 4) Refuse(where + ": \"color\" is not four numbers");
                float* channels[4] = {&slot.color.r, &slot.color.g, &slot.color.b, &slot.color.a};
                for (size_t c = 0; c < 4; ++c) {
                    if (!color[c].is_number()) Refuse(where + ": \"color\" is not four numbers");
                    const double v = color[c].get<double>();
                    *channels[c] = std::isfinite(v) ? static_cast<float>(std::clamp(v, 0.0, 1.0)) : 1.0f;
                }
            }
            out_.slots.push_back(std::move(slot));
        }
    }

    // Loads each page's texture and records its regions by name for the skins. Region names share
    // one map across all pages, and the region limit also counts across pages.
    void ReadPages() {
        const json& list = Array(file_, "pages", "the file");
        CheckCount(list, kPages, "pages");
        for (size_t p = 0; p < list.size(); ++p) {
            const std::string where = "page " + std::to_string(p);
            const json& e = Entry(list[p], where);
            AtlasPage page;
            page.texturePath = String(e, "texture", "", where);
            if (page.texturePath.empty()) Refuse(where + " names no texture");
            // Both an empty loader and a loader returning null leave the page without a texture.
            // The file is still accepted: the bounds check below is skipped, and ReadAttachment
            // leaves uv at its default.
            page.texture = loadTexture_ ? loadTexture_(page.texturePath) : nullptr;
            const json& regions = Array(e, "regions", where);
            regionCount_ += regions.size();
            if (regionCount_ > Limits::kAttachments)
                Refuse("over " + std::to_string(Limits::kAttachments) + " regions on the pages");
            for (size_t r = 0; r < regions.size(); ++r) {
                const json& re = Entry(regions[r], where + ", region " + std::to_string(r));
                const std::string name = String(re, "name", "", where + ", region " + std::to_string(r));
                if (name.empty()) Refuse(where + ", region " + std::to_string(r) + " has no name");
                const std::string at = "region " + Quoted(name);
                const Rect pixels{Pixels(re, "x", at), Pixels(re, "y", at), Pixels(re, "width", at), Pixels(re, "height", at)};
                // Pixels allows whole numbers up to 65536 only, so these float sums are exact and
                // a region that ends right at the texture's edge passes.
                if (page.texture && (pixels.x + pixels.width > static_cast<float>(page.texture->Width()) ||
                                     pixels.y + pixels.height > static_cast<float>(page.texture->Height())))
                    Refuse(at + " reaches outside its texture " + Quoted(page.texturePath) + " (" +
                           std::to_string(page.texture->Width()) + "x" + std::to_string(page.texture->Height()) + ")");
                // emplace does not overwrite: when a name recurs, on this page or a later one, the
                // first region keeps it.
                regions_.emplace(name, RegionRef{static_cast<int>(p), pixels});
            }
            out_.pages.push_back(std::move(page));
        }
    }

    // An absent key counts as 0, so a region without "width" is empty rather than refused.
    static float Pixels(const json& e, const char* key, const std::string& where) {
        const float v = Number(e, key, 0, where);
        if (v < 0 || v > 65536 || v != std::floor(v)) Refuse(where + ": " + Quoted(key) + " is not a size in pixels");
        return v;
    }

    // Builds one SkinData per entry. The attachment count runs over all skins together, and is
    // checked before a slot's entries are read.
    void ReadSkins() {
        const json& skins = Object(file_, "skins", "the file");
        CheckCount(skins, Limits::kSkins, "skins");
        size_t attachments = 0;
        for (const auto& [skinName, slots] : skins.items()) {
            const std::string where = "skin " + Quoted(skinName);
            if (!slots.is_object()) Refuse(where + " is not an object");
            SkinData skin;
            skin.name = skinName;
            // Every skin has one list per slot, in the order of out_.slots, so a slot index is
            // valid in any skin; slots the skin does not mention keep an empty list.
            skin.slots.resize(out_.slots.size());
            for (const auto& [slotName, entries] : slots.items()) {
                const auto slot = slots_.find(slotName);
                if (slot == slots_.end()) Refuse(where + " names a missing slot " + Quoted(slotName));
                if (!entries.is_object()) Refuse(where + ", slot " + Quoted(slotName) + " is not an object");
                attachments += entries.size();
                if (attachments > Limits::kAttachments)
                    Refuse("over " + std::to_string(Limits::kAttachments) + " attachments in the skins");
                for (const auto& [name, e] : entries.items())
                    skin.slots[static_cast<size_t>(slot->second)].push_back(
                        ReadAttachment(name, Entry(e, "attachment " + Quoted(name) + " in " + where), where));
            }
            // items() walks the keys in sorted order, so the skins would come out by name.
            // "default" is moved to the front: armor, default, zebra become default, armor, zebra.
            if (skin.name == "default") out_.skins.insert(out_.skins.begin(), std::move(skin));
            else out_.skins.push_back(std::move(skin));
        }
    }

    // Resolves the region and works out everything that stays fixed while the skeleton moves: the
    // uv rectangle and the four corners in the bone's space. Needs ReadPages to have filled
    // regions_ and out_.pages.
    RegionAttachment ReadAttachment(const std::string& name, const json& e, const std::string& skinWhere) {
        const std::string where = "attachment " + Quoted(name) + " in " + skinWhere;
        RegionAttachment a;
        a.name = name;
        // The attachment's own name stands in for the region when none is given, so the two need
        // naming only once if they match.
        a.region = String(e, "region", name, where);
        const auto region = regions_.find(a.region);
        if (region == regions_.end()) Refuse(where + " names a missing region " + Quoted(a.region));
        a.page = region->second.page;
        a.pixels = region->second.pixels;
        if (const Texture* t = out_.pages[static_cast<size_t>(a.page)].texture.get(); t && t->Width() > 0 && t->Height() > 0) {
            const auto w = static_cast<float>(t->Width()), h = static_cast<float>(t->Height());
            // Smoothly sampled pages are read half a texel inside the region, so a neighbour on the
            // page does not bleed into its edge.
            const float inset = t->Filter() == FilterMode::Bilinear && a.pixels.width >= 1 && a.pixels.height >= 1 ? 0.5f : 0.0f;
            // With bilinear filtering, a 64-pixel-wide region at x 0 on a 256-pixel-wide page gets
            // u = 0.5/256 and width 63/256. A region one pixel wide shrinks to width 0 at the
            // texel's centre; the test for at least 1 above keeps an empty region from getting a
            // negative size.
            a.uv = {(a.pixels.x + inset) / w, (a.pixels.y + inset) / h, (a.pixels.width - 2 * inset) / w,
                    (a.pixels.height - 2 * inset) / h};
        }
        a.x = Number(e, "x", 0, where);
        a.y = Number(e, "y", 0, where);
        a.rotation = Number(e, "rotation", 0, where);
        a.scaleX = Number(e, "scaleX", 1, where);
        a.scaleY = Number(e, "scaleY", 1, where);
        // The default size is 100 pixels to one unit, so a region 128 pixels wide is 1.28 units
        // wide.
        a.width = Number(e, "width", a.pixels.width / 100.0f, where);
        a.height = Number(e, "height", a.pixels.height / 100.0f, where);
        const float radians = a.rotation * Mathf::kDeg2Rad;
        const float cosR = std::cos(radians), sinR = std::sin(radians);
        const float hw = a.width * 0.5f * a.scaleX, hh = a.height * 0.5f * a.scaleY;
        // The order is bottom left, top left, top right, bottom right, the one SkeletonQuad gives
        // for its corners. Scale is applied first, then rotation, then the offset. With width 2,
        // height 1, scale 1, rotation 90 and no offset, the first corner (-1, -0.5) turns to (0.5,
        // -1).
        const Vector2 local[4] = {{-hw, -hh}, {-hw, hh}, {hw, hh}, {hw, -hh}};
        for (size_t i = 0; i < 4; ++i)
            a.corners[i] = {a.x + cosR * local[i].x - sinR * local[i].y, a.y + sinR * local[i].x + cosR * local[i].y};
        return a;
    }

    // Collects bone timelines, slot timelines and events per animation. The duration is not read
    // from the file: it is the latest key or event time found, and stays as AnimationData sets it
    // when there are none.
    void ReadAnimations() {
        const json& animations = Object(file_, "animations", "the file");
        CheckCount(animations, Limits::kAnimations, "animations");
        for (const auto& [name, e] : animations.items()) {
            const std::string where = "animation " + Quoted(name);
            if (!e.is_object()) Refuse(where + " is not an object");
            AnimationData animation;
            animation.name = name;
            const json& bones = Object(e, "bones", where);
            for (const auto& [boneName, timelines] : bones.items()) {
                const auto bone = bones_.find(boneName);
                if (bone == bones_.end()) Refuse(where + " has a timeline for a missing bone " + Quoted(boneName));
                const std::string at = where + ", bone " + Quoted(boneName);
                if (!timelines.is_object()) Refuse(at + " is not an object");
                // The fallback is the value that changes nothing, used for components a key leaves
                // out: 0 for angle and offset, 1 for scale.
                for (const auto& [key, property, fallback] :
                     {std::tuple{"rotate", BoneProperty::Rotate, 0.0f}, {"translate", BoneProperty::Translate, 0.0f},
                      {"scale", BoneProperty::Scale, 1.0f}}) {
                    const json& keys = Array(timelines, key, at);
                    // An absent timeline adds nothing, whereas an empty array adds a timeline
                    // without keys; hence the empty() test before back() below.
                    if (keys.is_null()) continue;
                    BoneTimeline timeline{bone->second, property, ReadBoneKeys(keys, property, fallback, at + " " + key)};
                    // Key times never decrease within a timeline, so the last key holds its latest
                    // time.
                    animation.duration = std::max(animation.duration, timeline.keys.empty() ? 0.0f : timeline.keys.back().time);
                    animation.bones.push_back(std::move(timeline));
                }
            }
            const json& slots = Object(e, "slots", where);
            for (const auto& [slotName, timelines] : slots.items()) {
                const auto slot = slots_.find(slotName);
                if (slot == slots_.end()) Refuse(where + " has a timeline for a missing slot " + Quoted(slotName));
                const std::string at = where + ", slot " + Quoted(slotName);
                if (!timelines.is_object()) Refuse(at + " is not an object");
                const json& keys = Array(timelines, "attachment", at);
                if (keys.is_null()) continue;
                SlotTimeline timeline{slot->second, ReadAttachmentKeys(keys, at + " attachment")};
                animation.duration = std::max(animation.duration, timeline.keys.empty() ? 0.0f : timeline.keys.back().time);
                animation.slots.push_back(std::move(timeline));
            }
            const json& events = Array(e, "events", where);
            CheckCount(events, Limits::kEvents, "events in " + where);
            for (size_t i = 0; i < events.size(); ++i) {
                const std::string at = where + ", event " + std::to_string(i);
                const json& ev = Entry(events[i], at);
                SkeletonEvent event;
                // Passing -1 turns the backwards check off, so events may be listed in any order.
                event.time = Time(ev, at, -1);
                event.name = String(ev, "name", "", at);
                const float whole = Number(ev, "int", 0, at);
                if (whole != std::floor(whole)) Refuse(at + ": \"int\" is not a whole number");
                event.intValue = static_cast<int32_t>(whole);
                event.floatValue = Number(ev, "float", 0, at);
                event.stringValue = String(ev, "string", "", at);
                animation.duration = std::max(animation.duration, event.time);
                animation.events.push_back(std::move(event));
            }
            // Puts events in time order; the stable sort leaves those sharing a time in the order
            // the file lists them.
            std::stable_sort(animation.events.begin(), animation.events.end(),
                             [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
            out_.animations.push_back(std::move(animation));
        }
    }

    // A key's time; `before` is the previous key's (negative for the first).
    float Time(const json& key, const std::string& where, float before) {
        const float t = Number(key, "time", 0, where);
        if (t < 0) Refuse(where + ": the time " + Seconds(t) + " is negative");
        if (t > Limits::kLongestTime) Refuse(where + ": the time " + Seconds(t) + " is over 3600 s");
        // Only a strictly earlier time is refused, so neighbouring keys may share one.
        if (t < before) Refuse(where + ": the time " + Seconds(t) + " goes backwards (after " + Seconds(before) + ")");
        return t;
    }

    // Runs before the callers reserve memory, so the reservation is bounded. The running total
    // covers bone and attachment timelines of all animations; sixteen full timelines of 4096 keys
    // reach the file's limit of 65536.
    void CountKeys(const json& keys, const std::string& where) {
        if (keys.size() > Limits::kTimelineKeys)
            Refuse(where + " has " + std::to_string(keys.size()) + " keys; at most " +
                   std::to_string(Limits::kTimelineKeys) + " are allowed in one timeline");
        keyCount_ += keys.size();
        if (keyCount_ > Limits::kFileKeys)
            Refuse("over " + std::to_string(Limits::kFileKeys) + " keys in the file");
    }

    std::vector<BoneKey> ReadBoneKeys(const json& keys, BoneProperty property, float fallback, const std::string& where) {
        CountKeys(keys, where);
        std::vector<BoneKey> out;
        out.reserve(keys.size());
        for (size_t i = 0; i < keys.size(); ++i) {
            const std::string at = where + ", key " + std::to_string(i);
            const json& k = Entry(keys[i], at);
            BoneKey key;
            key.time = Time(k, at, out.empty() ? -1 : out.back().time);
            // A rotation has a single component, kept in x; y stays at BoneKey's default.
            if (property == BoneProperty::Rotate) {
                key.x = Number(k, "angle", fallback, at);
            } else {
                key.x = Number(k, "x", fallback, at);
                key.y = Number(k, "y", fallback, at);
            }
            const std::string curve = String(k, "curve", "linear", at);
            // "linear", given or assumed, leaves BoneKey's default curve in place; only "stepped"
            // sets one.
            if (curve == "stepped") key.curve = KeyCurve::Stepped;
            else if (curve != "linear") Refuse(at + ": unknown curve " + Quoted(curve));
            out.push_back(key);
        }
        return out;
    }

    std::vector<AttachmentKey> ReadAttachmentKeys(const json& keys, const std::string& where) {
        CountKeys(keys, where);
        std::vector<AttachmentKey> out;
        out.reserve(keys.size());
        for (size_t i = 0; i < keys.size(); ++i) {
            const std::string at = where + ", key " + std::to_string(i);
            const json& k = Entry(keys[i], at);
            AttachmentKey key;
            key.time = Time(k, at, out.empty() ? -1 : out.back().time);
            // An explicit null leaves key.name as AttachmentKey constructs it, while a missing
            // "name" assigns the empty string.
            if (!k.contains("name") || !k["name"].is_null()) key.name = String(k, "name", "", at);
            out.push_back(std::move(key));
        }
        return out;
    }

    // Pages are textures to load; far more than a character needs is refused before any load.
    static constexpr size_t kPages = 64;

    // Both references are borrowed, so the parsed document and the loader must outlive the Reader;
    // ReadSkeletonJson uses it as a temporary within one statement.
    const json& file_;
    const SkeletonTextureLoader& loadTexture_;
    SkeletonContent out_;
    // Name to index in out_.bones (after the depth sort) and in out_.slots.
    std::unordered_map<std::string, int> bones_, slots_;
    std::unordered_map<std::string, RegionRef> regions_;
    size_t regionCount_ = 0;
    size_t keyCount_ = 0;
};

}  // namespace

Result<SkeletonContent> ReadSkeletonJson(std::string_view text, const SkeletonTextureLoader& loadTexture) {
    if (text.size() > Limits::kFileBytes)
        return Error{"the file is " + std::to_string(text.size()) + " bytes; at most 4 MiB are allowed"};
    // Must come before the parse, since its purpose is to bound how deep the parser goes.
    if (const int depth = Nesting(text); depth > Limits::kDepth)
        return Error{"the file nests " + std::to_string(depth) + " levels deep; at most " +
                     std::to_string(Limits::kDepth) + " are allowed"};
    auto parsed = Json::ParseObject(text);
    if (!parsed) return Error{parsed.error()};
    try {
        return Reader(parsed.value(), loadTexture).Read();
    } catch (const Refusal& refusal) {
        // Only refusals and the JSON library's exceptions become an Error; anything else, such as
        // an exception from the loader, passes on to the caller.
        return Error{refusal.why};
    } catch (const nlohmann::json::exception& e) {
        return Error{e.what()};
    }
}

}  // namespace Engine
