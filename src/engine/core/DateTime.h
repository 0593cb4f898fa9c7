#pragma once
#include <cstdint>

namespace Engine {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

// A point in time as 100-nanosecond ticks since 0001-01-01 00:00:00, with the kind of clock it reads.
struct DateTime {
    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    static constexpr int64_t kTicksPerSecond = 10'000'000;
    // Ticks between 0001-01-01 and the Unix epoch.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    static DateTime FromUnixSeconds(double seconds, DateTimeKind kind);
    double ToUnixSeconds() const { return static_cast<double>(ticks - kUnixEpochTicks) / kTicksPerSecond; }

    // The stored form: ticks in the low 62 bits, the kind in the top two.
    int64_t ToBinary() const;
    static DateTime FromBinary(int64_t stored);

    struct Fields {
        int year, month, day, hour, minute, second, millisecond;
    };
    Fields Split() const;
    static DateTime FromFields(const Fields& f, DateTimeKind kind);

    bool operator==(const DateTime&) const = default;
};

}  // namespace Engine
