#pragma once
// The framework's static helpers, starting with the folder convention: read-only data is packaged and
// read by URL; writable data lives under the persistent data path, written by file path and read back by
// URL. Every data, story and save file is read whole by one blocking read on the main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Result.h"
#include "engine/math/Color.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/reflect/Record.h"

namespace Engine {
class SceneObject;
}

namespace Kestrel {

class KSUtils {
public:
    // Paths: the suffix is appended as it is, separators untouched.
    // "jar:file://" + application data path + "!/assets/" + suffix, on every platform.
    static std::string getPackagedAssetsPath(std::string_view suffix);
    // Persistent data path + "/" + suffix, a file-system path.
    static std::string getPersistentPathWrite(std::string_view suffix);
    // "file://" + the write path, for WWWReadStream.
    static std::string getPersistentPathRead(std::string_view suffix);
    static std::string getDownloadPath(std::string_view suffix);
    // "file://" + persistent data path + "//".
    static std::string getDownloadPathURL();
    // "android": the packaged data keeps that platform's layout everywhere (see getPackagedAssetsPath).
    static std::string getPlatformString();

    // Blocking reads of a URL. Null for any read error, a missing file included; the callers log and
    // fall back. The stream form logs the path it reads.
    static std::optional<std::vector<uint8_t>> WWWReadStream(const std::string& path);
    // A stored record graph read whole from a URL and decoded with the classes; the error names the URL.
    // A null root is an error unless accepted, when it reads as a null record.
    static Engine::Result<std::shared_ptr<Engine::Record>> ReadRecordFile(
        const std::string& url, const Engine::ClassRegistry& classes, bool acceptNullRoot = false);
    // The text after a three-byte UTF-8 byte-order mark, which is dropped unexamined.
    static std::optional<std::string> WWWReadText(const std::string& path);

    // Writes the bytes under the persistent folder, creating the folder; no bytes deletes the file.
    // False, with the reason on the engine's error log, when the file cannot be written or deleted.
    static bool Save(std::string_view fileName, std::optional<std::span<const uint8_t>> bytes);
    // Creates the folder, with missing parents, when it does not exist.
    static Engine::Status CreateDirectory(const std::string& path);
    // Replaces path/name with a UTF-8 byte-order mark, info and one line end.
    static Engine::Status CreateFile(const std::string& path, const std::string& name, std::string_view info);

    // Seconds since 1970-01-01 00:00:00, counted in 32 unsigned bits. dt's clock value is taken as it
    // stands, without a time-zone conversion.
    static uint32_t dateTimeToSecond(const Engine::DateTime& dt);
    // Epoch + t, taken as universal time and converted to local time.
    static Engine::DateTime secondToDateTime(uint32_t t);
    static Engine::DateTime msToDateTime(uint64_t t);
    static Engine::DateTime secondToUniversalDateTime(uint32_t t);
    static uint32_t getNowSecond();
    // The current universal and local time, cut to whole seconds.
    static Engine::DateTime getNowTime();
    static Engine::DateTime getNowLocalTime();
    // Milliseconds since the epoch in universal time: 64 bits, since 32 cannot hold today's value.
    static uint64_t getNowMilliSecond();

    // 32 lower-case hexadecimal digits of the MD5 of the text's bytes in the given encoding (an iconv
    // name); an error when the text cannot be encoded.
    static Engine::Result<std::string> getMD5HashFromString(std::string_view str,
                                                            const std::string& encoding = "UTF-8");
    static Engine::Result<std::string> getMD5HashFromFile(const std::string& fileName);

    // The widget toolkit's inline colour code "[RRGGBB]"; a channel above 255 takes more digits. The
    // colour's channels are on the 0..255 scale and are truncated.
    static std::string color2string(const Engine::Color& colour);
    static std::string color2string(int32_t r, int32_t g, int32_t b);

    // An ideograph outside GB2312's simplified set, that is a traditional one.
    static bool IsCHTorCHS(char32_t character);
    // Any character of the UTF-8 text passes the test above.
    static bool IsCHTorCHS(std::string_view text);

    // The framework's text data set is not registered in this game: the key comes back.
    static std::string getLanguageString(std::string_view index);

    // len pairwise distinct integers, each uniform in min + 1 .. max. An error when fewer than len
    // distinct values exist.
    static Engine::Result<std::vector<int32_t>> getRandomNum(int32_t len, int32_t min, int32_t max,
                                                             std::mt19937& random);

    // 0 not reachable, 1 through the mobile carrier, 2 through a local network.
    static int32_t getNetworkReachabilityType();

    // Android's Java bridge. This platform has none: the calls do nothing and results are empty.
    static void callAndroidJavaStaticFun(const std::string& /*className*/, const std::string& /*methodName*/,
                                         const std::vector<std::string>& /*args*/) {}
    template <class T>
    static T callAndroidJavaStaticFun(const std::string& /*className*/, const std::string& /*methodName*/,
                                      const std::vector<std::string>& /*args*/) {
        return T{};
    }
    static void callAndroidJava(const std::string& /*methodName*/, const std::vector<std::string>& /*args*/) {
    }
    template <class T>
    static T callAndroidJava(const std::string& /*methodName*/, const std::vector<std::string>& /*args*/) {
        return T{};
    }

    // An instance of the packaged template at path, at the origin with scale one, renamed to name unless
    // it is empty. Null, logged, when the template is missing or cannot be instantiated.
    static Engine::SceneObject* loadTemplate(const std::string& name, const std::string& path);

    // Shows or hides what the scene draws of the objects tagged "Scene", "NPC", "Player" and "netPlayer".
    static void set3DObjectVisible(bool visible);
    // Switches every renderer of the active objects with the tag, and of their active children.
    static void set3DObjectVisibleWithTag(const std::string& tag, bool visible);
    // Editor aid: for the header that declares a component class (".h", named after the class), the
    // class's template fields, each followed by ";", with every field written to the log. Empty for any
    // other path; an unknown class is logged and gives what was gathered so far.
    static std::string getScriptSerializeFields(const std::string& path);
};

}  // namespace Kestrel
