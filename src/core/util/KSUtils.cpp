/*
 * Gathers the framework's helpers for paths, files, time, hashing, colour text, character tests,
 * random draws and scene objects. File helpers build their paths from the runtime's persistent
 * folder or read through its URL reader, and report failure by an empty optional, an error result
 * or a logged false. Time helpers count from the Unix epoch in UTC and turn to local time only as
 * the last step. Text helpers share one iconv wrapper, which has to be tested with Available
 * before it converts.
 */
#include "core/util/KSUtils.h"

#include <fmt/format.h>
#include <iconv.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <limits>

#include "core/util/ObjectRenderQuality.h"
#include "engine/io/FileSystem.h"
#include "engine/log/Log.h"
#include "engine/nrbf/Reader.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/time/SystemClock.h"
#include "engine/time/Time.h"

namespace Kestrel {

namespace {

constexpr std::string_view kFileScheme = "file://";
// One tick is 100 nanoseconds.
constexpr int64_t kTicksPerMs = 10'000;
// The last tick of 9999-12-31, where the calendar ends.
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

// One text encoding conversion through the C library's iconv.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        // A failed iconv_open leaves no descriptor to close.
        if (Available()) iconv_close(cd_);
    }
    // A copy would close the same descriptor twice.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Available() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Null when the input is malformed or holds a character the target cannot represent.
    std::optional<std::string> Convert(std::string_view input) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // back to the initial shift state
        // Four output bytes for each input byte, plus some spare, is a first guess; the loop
        // doubles it when iconv runs out of room.
        std::string output(input.size() * 4 + 16, '\0');
        char* in = const_cast<char*>(input.data());
        size_t inLeft = input.size();
        size_t used = 0;
        bool flushing = false;
        // Runs in two phases: first the input is converted, then a call without input writes any
        // closing shift sequence. Either phase may stop for lack of room and resume, because iconv
        // advances in and inLeft itself. The output pointer is worked out anew each time, since
        // resize may move the buffer.
        for (;;) {
            char* out = output.data() + used;
            size_t outLeft = output.size() - used;
            const size_t result = flushing ? iconv(cd_, nullptr, nullptr, &out, &outLeft)
                                           : iconv(cd_, &in, &inLeft, &out, &outLeft);
            used = output.size() - outLeft;
            if (result != static_cast<size_t>(-1)) {
                if (flushing) break;
                flushing = true;  // every input byte is converted; end any shift sequence
                continue;
            }
            // Only a full buffer can be retried; other errors mean bad or incomplete input, or a
            // character the target lacks.
            if (errno != E2BIG) return std::nullopt;
            output.resize(output.size() * 2);
        }
        output.resize(used);
        return output;
    }

private:
    iconv_t cd_;
};

// Decodes UTF-8 one character at a time; a malformed byte is skipped.
class Utf8Reader {
public:
    explicit Utf8Reader(std::string_view text) : text_(text) {}

    bool Next(char32_t& c) {
        while (at_ < text_.size()) {
            const auto lead = static_cast<unsigned char>(text_[at_]);
            // The high bits of the lead byte give the sequence length; 0 marks a continuation byte
            // or an impossible lead.
            const size_t length = lead < 0x80           ? 1
                                  : (lead >> 5) == 0x6  ? 2
                                  : (lead >> 4) == 0xE  ? 3
                                  : (lead >> 3) == 0x1E ? 4
                                                        : 0;
            // A sequence cut off by the end of the text is passed over byte by byte, like a bad
            // lead.
            if (length == 0 || at_ + length > text_.size()) {
                ++at_;
                continue;
            }
            // The mask keeps the lead's payload bits, and each continuation byte adds six more.
            // For E4 B8 AD the length is 3, the mask 0x0F and the lead gives 4; adding 0x38 and
            // then 0x2D makes 0x4E2D.
            char32_t value = length == 1 ? lead : lead & (0x7F >> length);
            bool valid = true;
            for (size_t i = 1; i < length; ++i) {
                const auto b = static_cast<unsigned char>(text_[at_ + i]);
                valid = valid && (b & 0xC0) == 0x80;
                value = (value << 6) | (b & 0x3F);
            }
            if (!valid) {
                // Moves on by one byte only, so a valid character that starts inside the broken
                // sequence is still found.
                ++at_;
                continue;
            }
            at_ += length;
            c = value;
            return true;
        }
        return false;
    }

private:
    std::string_view text_;
    size_t at_ = 0;
};

// True for an ideograph from U+4E00 to U+9FA5 that GB2312 has no Chinese character code for;
// characters outside that range are false. The test is about membership of the set, so a rare
// character missing from GB2312 counts as well. The converter must be available and go from
// UTF-32LE to GB2312.
bool IsTraditional(Converter& gb2312, char32_t c) {
    if (c < 0x4E00 || c > 0x9FA5) return false;
    // The bytes are laid out low first by hand, to match UTF-32LE whatever the byte order of the
    // machine.
    const char units[4] = {static_cast<char>(c & 0xFF), static_cast<char>((c >> 8) & 0xFF),
                           static_cast<char>((c >> 16) & 0xFF), static_cast<char>((c >> 24) & 0xFF)};
    const auto code = gb2312.Convert(std::string_view(units, 4));
    if (!code || code->size() != 2) return true;  // outside the character set
    const auto first = static_cast<unsigned char>((*code)[0]);
    const auto second = static_cast<unsigned char>((*code)[1]);
    // GB2312 keeps its Chinese characters in lead bytes B0 to F7, with trail bytes A1 to FE; lower
    // lead bytes hold symbols and other scripts.
    return !(first >= 0xB0 && first <= 0xF7 && second >= 0xA1 && second <= 0xFE);
}

// Writes each digest byte as two lowercase digits, so the 16 bytes of an MD5 give 32 characters.
Engine::Result<std::string> Md5Hex(std::span<const uint8_t> bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1)
        return Engine::Error{"MD5 is not available"};
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

// Drops the fraction towards zero and clamps what an int32_t cannot hold, because casting NaN or
// an out-of-range float is undefined. As a float the upper limit rounds up to 2147483648, so the
// comparison with >= catches exactly the values that are too large.
int32_t TruncateChannel(float v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<float>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (v <= static_cast<float>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

// Takes ticks counted from 1970 and shifts them to the calendar's own origin.
Engine::DateTime UtcFromEpochTicks(int64_t ticks) {
    return Engine::DateTime{Engine::DateTime::kUnixEpochTicks + ticks, Engine::DateTimeKind::Utc};
}

}  // namespace

std::string KSUtils::getPackagedAssetsPath(std::string_view suffix) {
    return Engine::Runtime::Get().PackagedUrl(suffix);
}

std::string KSUtils::getPersistentPathWrite(std::string_view suffix) {
    std::string path = Engine::Runtime::Get().GetPaths().persistentData;
    path += '/';
    path += suffix;
    return path;
}

// The same path as getPersistentPathWrite, turned into a URL for the runtime's URL reader; the
// plain file calls take the form without the scheme.
std::string KSUtils::getPersistentPathRead(std::string_view suffix) {
    return std::string(kFileScheme) + getPersistentPathWrite(suffix);
}

std::string KSUtils::getDownloadPath(std::string_view suffix) {
    return getPersistentPathWrite(suffix);
}

std::string KSUtils::getDownloadPathURL() {
    return std::string(kFileScheme) + getPersistentPathWrite("/");
}

std::string KSUtils::getPlatformString() {
    return "android";
}

std::optional<std::vector<uint8_t>> KSUtils::WWWReadStream(const std::string& path) {
    Engine::Log::Info("读取文件流：" + path);
    auto bytes = Engine::Runtime::Get().GetUrls().Read(path);
    if (!bytes) return std::nullopt;
    return std::move(bytes).value();
}

// Reads the bytes, then decodes them against the caller's class registry. Failure at either step
// comes back as an error that starts with the URL.
Engine::Result<std::shared_ptr<Engine::Record>> KSUtils::ReadRecordFile(
    const std::string& url, const Engine::ClassRegistry& classes, bool acceptNullRoot) {
    auto bytes = WWWReadStream(url);
    if (!bytes) return Engine::Error{url + ": the file cannot be read"};
    Engine::Nrbf::ReadOptions options;
    options.registry = &classes;
    options.acceptNullRoot = acceptNullRoot;
    auto record = Engine::Nrbf::ReadObject(*bytes, options);
    if (!record) return Engine::Error{url + ": " + record.error()};
    return record;
}

std::optional<std::string> KSUtils::WWWReadText(const std::string& path) {
    auto bytes = Engine::Runtime::Get().GetUrls().Read(path);
    if (!bytes) return std::nullopt;
    // A file shorter than its byte-order mark holds no text.
    if (bytes->size() < 3) return std::string();
    // The first three bytes are dropped without being looked at, so the file has to begin with a
    // UTF-8 byte-order mark, as those from CreateFile do.
    return std::string(bytes->begin() + 3, bytes->end());
}

// Writes the bytes under the persistent folder, or deletes the file when there is no value. An
// empty span is still a value and goes to the write. Failures are logged and answered with false.
bool KSUtils::Save(std::string_view fileName, std::optional<std::span<const uint8_t>> bytes) {
    const std::string path = getPersistentPathWrite(fileName);
    // The file name may contain folders, so the parent is made first; this happens before a delete
    // too.
    if (auto made = CreateDirectory(std::filesystem::path(path).parent_path().string()); !made) {
        Engine::Log::Error(made.error());
        return false;
    }
    if (!bytes) {
        // A file that is already gone counts as deleted.
        if (!Engine::FileSystem::FileExists(path)) return true;
        if (auto deleted = Engine::FileSystem::DeleteFile(path); !deleted) {
            Engine::Log::Error(deleted.error());
            return false;
        }
        return true;
    }
    if (auto written = Engine::FileSystem::Write(path, *bytes); !written) {
        Engine::Log::Error(written.error());
        return false;
    }
    return true;
}

Engine::Status KSUtils::CreateDirectory(const std::string& path) {
    if (Engine::FileSystem::FolderExists(path)) return Engine::Ok();
    return Engine::FileSystem::CreateFolders(path);
}

Engine::Status KSUtils::CreateFile(const std::string& path, const std::string& name, std::string_view info) {
    if (auto made = CreateDirectory(path); !made) return made;
    // The UTF-8 byte-order mark, the three bytes WWWReadText skips; the line break added at the
    // end stays in the text it returns.
    std::string text = "\xEF\xBB\xBF";
    text += info;
    text += '\n';
    return Engine::FileSystem::Write(std::filesystem::path(path) / name, text);
}

// Whole seconds since 1970; the fraction is dropped. The kind of dt is not consulted, so its ticks
// are taken as UTC. The result wraps at 32 bits: one second before the epoch gives 4294967295.
uint32_t KSUtils::dateTimeToSecond(const Engine::DateTime& dt) {
    return static_cast<uint32_t>((dt.ticks - Engine::DateTime::kUnixEpochTicks) /
                                 Engine::DateTime::kTicksPerSecond);
}

Engine::DateTime KSUtils::secondToDateTime(uint32_t t) {
    return Engine::SystemClock::ToLocal(secondToUniversalDateTime(t));
}

Engine::DateTime KSUtils::msToDateTime(uint64_t t) {
    // Past the calendar's end the time stays at its last tick.
    const auto maxMs = static_cast<uint64_t>((kMaxTicks - Engine::DateTime::kUnixEpochTicks) / kTicksPerMs);
    // Clamped before the multiplication below, which could otherwise overflow 64 bits. A t of 1000
    // becomes 10,000,000 ticks, one second after the epoch.
    const auto ms = static_cast<int64_t>(std::min(t, maxMs));
    Engine::DateTime local = Engine::SystemClock::ToLocal(UtcFromEpochTicks(ms * kTicksPerMs));
    // A zone ahead of UTC can push the local time past the end again, hence the second clamp.
    local.ticks = std::min(local.ticks, kMaxTicks);
    return local;
}

Engine::DateTime KSUtils::secondToUniversalDateTime(uint32_t t) {
    // Widened first, because the product does not fit in 32 bits.
    return UtcFromEpochTicks(static_cast<int64_t>(t) * Engine::DateTime::kTicksPerSecond);
}

uint32_t KSUtils::getNowSecond() {
    return dateTimeToSecond(Engine::Time::UtcNow());
}

// Goes through getNowSecond, so the time is cut to whole seconds; getNowLocalTime does the same.
Engine::DateTime KSUtils::getNowTime() {
    return secondToUniversalDateTime(getNowSecond());
}

Engine::DateTime KSUtils::getNowLocalTime() {
    return secondToDateTime(getNowSecond());
}

uint64_t KSUtils::getNowMilliSecond() {
    const int64_t ticks = Engine::Time::UtcNow().ticks - Engine::DateTime::kUnixEpochTicks;
    // A clock set before 1970 gives 0 instead of wrapping to a huge unsigned value.
    return ticks < 0 ? 0 : static_cast<uint64_t>(ticks / kTicksPerMs);
}

// Takes UTF-8 text and hashes its bytes in the named encoding, so the same text can give different
// digests under different encodings. An encoding iconv does not know, malformed text and a
// character the encoding lacks are each an error.
Engine::Result<std::string> KSUtils::getMD5HashFromString(std::string_view str, const std::string& encoding) {
    Converter converter(encoding.c_str(), "UTF-8");
    if (!converter.Available()) return Engine::Error{"unknown text encoding: " + encoding};
    const auto encoded = converter.Convert(str);
    if (!encoded) return Engine::Error{"the text cannot be written in " + encoding};
    return Md5Hex(Engine::FileSystem::AsBytes(*encoded));
}

Engine::Result<std::string> KSUtils::getMD5HashFromFile(const std::string& fileName) {
    auto bytes = Engine::FileSystem::ReadBytes(fileName);
    if (!bytes) return Engine::Error{"GetMD5HashFromFile() fail,error:" + bytes.error()};
    auto hex = Md5Hex(*bytes);
    if (!hex) return Engine::Error{"GetMD5HashFromFile() fail,error:" + hex.error()};
    return hex;
}

// Channels are truncated, not scaled: 1.0 prints as 01, and 255.0 as FF.
std::string KSUtils::color2string(const Engine::Color& colour) {
    return color2string(TruncateChannel(colour.r), TruncateChannel(colour.g), TruncateChannel(colour.b));
}

// Two digits is the least width, not a limit: 255, 128, 0 gives [FF8000], while 256 prints as 100
// and -1 as FFFFFFFF.
std::string KSUtils::color2string(int32_t r, int32_t g, int32_t b) {
    // Negative channels print as their 32-bit pattern, as the toolkit's own formatting does.
    return fmt::format("[{:02X}{:02X}{:02X}]", static_cast<uint32_t>(r), static_cast<uint32_t>(g),
                       static_cast<uint32_t>(b));
}

// Opens a converter for a single character; for longer text the overload below opens one and
// reuses it. Without GB2312 support in iconv both answer false.
bool KSUtils::IsCHTorCHS(char32_t character) {
    Converter gb2312("GB2312", "UTF-32LE");
    return gb2312.Available() && IsTraditional(gb2312, character);
}

bool KSUtils::IsCHTorCHS(std::string_view text) {
    Converter gb2312("GB2312", "UTF-32LE");
    if (!gb2312.Available()) return false;
    Utf8Reader reader(text);
    // Stops at the first match; malformed bytes are skipped by the reader, and empty text is
    // false.
    for (char32_t c; reader.Next(c);)
        if (IsTraditional(gb2312, c)) return true;
    return false;
}

std::string KSUtils::getLanguageString(std::string_view index) {
    return std::string(index);
}

// Draws len distinct numbers, from min + 1 up to and including max, in the order drawn. With min
// 0, max 3 and len 3 the result is 1, 2 and 3 in some order.
Engine::Result<std::vector<int32_t>> KSUtils::getRandomNum(int32_t len, int32_t min, int32_t max,
                                                           std::mt19937& random) {
    // The difference is taken in 64 bits, since it can exceed an int32_t. The check also
    // guarantees that the loop below can find enough distinct values to finish.
    if (len < 0 || static_cast<int64_t>(len) > static_cast<int64_t>(max) - static_cast<int64_t>(min))
        return Engine::Error{
            fmt::format("{} distinct numbers cannot be drawn from {} to {}", len, min + 1, max)};
    std::vector<int32_t> numbers;
    numbers.reserve(static_cast<size_t>(len));
    // With min equal to max the distribution would get an empty range, which is undefined, so a
    // length of 0 returns first.
    if (len == 0) return numbers;
    std::uniform_int_distribution<int32_t> draw(min, max - 1);
    while (numbers.size() < static_cast<size_t>(len)) {
        const int32_t n = draw(random) + 1;
        // Repeats are drawn again, so a len close to the size of the range takes more draws, and
        // each one searches the list.
        if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) numbers.push_back(n);
    }
    return numbers;
}

int32_t KSUtils::getNetworkReachabilityType() {
    return 2;
}

// Loads a template by path and instantiates it; a failure of either step is logged and gives null.
// An empty name leaves the instance's name as it is.
Engine::SceneObject* KSUtils::loadTemplate(const std::string& name, const std::string& path) {
    auto& runtime = Engine::Runtime::Get();
    auto asset = runtime.GetAssets().Load<Engine::TemplateAsset>(path);
    Engine::SceneObject* instance = asset ? runtime.GetTemplates().Instantiate(*asset) : nullptr;
    if (!instance) {
        Engine::Log::Error(name + " " + path + " load error!!!");
        return nullptr;
    }
    auto& transform = instance->GetTransform();
    transform.SetPosition(Engine::Vector3::Zero());
    // Set after the world position, so this is the one that holds: the instance ends at its
    // parent's origin. Its rotation is not touched.
    transform.SetLocalPosition(Engine::Vector3::Zero());
    transform.SetLocalScale(Engine::Vector3::One());
    if (!name.empty()) instance->SetName(name);
    return instance;
}

void KSUtils::set3DObjectVisible(bool visible) {
    for (const char* tag : {"Scene", "NPC", "Player", "netPlayer"}) set3DObjectVisibleWithTag(tag, visible);
}

// Switches the renderers on and below each object with the tag; the objects themselves are not
// switched.
void KSUtils::set3DObjectVisibleWithTag(const std::string& tag, bool visible) {
    for (Engine::SceneObject* object : Engine::Runtime::Get().GetWorld().FindAllWithTag(tag))
        for (Engine::Renderer* renderer : object->GetComponentsInChildren<Engine::Renderer>()) {
            renderer->SetEnabled(visible);
            // What the render quality hides stays hidden when the scene is shown again.
            if (!visible) continue;
            // Has to follow SetEnabled(true), which would otherwise undo what setRender hides.
            // Only a component on the renderer's own object is asked.
            if (auto* quality = renderer->GetSceneObject().GetComponent<ObjectRenderQuality>())
                quality->setRender();
        }
}

// Lists the stored fields of the class named by a header path, each followed by a semicolon, the
// last one too. The file is never opened: DestroySelf.h just leads to a lookup of DestroySelf
// among the registered components. A path with another extension gives an empty string without a
// log entry.
std::string KSUtils::getScriptSerializeFields(const std::string& path) {
    const std::filesystem::path file(path);
    const std::string extension = file.extension().string();
    if (extension != ".h" && extension != ".H") return {};
    const std::string className = file.stem().string();
    const auto* entry = Engine::Runtime::Get().GetComponents().FindByShortName(className);
    if (!entry) {
        Engine::Log::Error("can't get class " + path);
        return {};
    }
    std::string fields;
    // A registered class without a field table is not an error; it gives an empty list.
    if (!entry->fields) return fields;
    // Every template field is public; a field kept out of stored trees carries the non-serialised mark.
    for (const Engine::FlatMember& member : entry->fields->Members()) {
        const bool serialized = member.member->serialized;
        Engine::Log::Info(fmt::format("{} public:True attributes:{}", member.storedName,
                                      serialized ? "" : "NonSerialized"));
        if (serialized) fields += member.storedName + ";";
    }
    return fields;
}

}  // namespace Kestrel
