/*
 * Converts ticks to and from calendar fields, Unix seconds and a packed 64-bit form. FromFields
 * and Split meet in a day number counted from 0001-01-01, for which DaysFromCivil and
 * CivilFromDays are each other's inverse. The kind is carried along and does not shift the ticks.
 */
#include "engine/core/DateTime.h"

namespace Engine {

namespace {
constexpr int64_t kTicksPerMs = 10'000;
constexpr int64_t kTicksPerDay = 864'000'000'000;
constexpr uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;

// Days from 0001-01-01 for a proleptic Gregorian date (civil-from-days, shifted to year 1).
int64_t DaysFromCivil(int y, int m, int d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days. For 0001-01-01, y is 0 and doy is (153 * 10 + 2) / 5 = 306,
    // which the subtraction brings to 0.
    return era * 146097 + doe - 306;  // 0 is 0001-01-01
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 306;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Leap days are taken out before dividing by 365. On the era's last day, 146096 - 100 + 4 - 1
    // = 145999 gives year 399, not 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}
}  // namespace

DateTime DateTime::FromUnixSeconds(double seconds, DateTimeKind kind) {
    return DateTime{kUnixEpochTicks + static_cast<int64_t>(seconds * kTicksPerSecond), kind};
}

int64_t DateTime::ToBinary() const {
    // The mask frees the top two bits for the kind; Local (2) sets the sign bit, so its stored
    // value is negative.
    return static_cast<int64_t>((static_cast<uint64_t>(ticks) & kTicksMask) |
                                (static_cast<uint64_t>(kind) << 62));
}

DateTime DateTime::FromBinary(int64_t stored) {
    const auto bits = static_cast<uint64_t>(stored);
    // The local kind has a fourth value (3) for ambiguous daylight-saving hours; both mean local.
    const auto kindBits = bits >> 62;
    DateTimeKind kind = kindBits == 0 ? DateTimeKind::Unspecified
                        : kindBits == 1 ? DateTimeKind::Utc
                                        : DateTimeKind::Local;
    return DateTime{static_cast<int64_t>(bits & kTicksMask), kind};
}

DateTime::Fields DateTime::Split() const {
    Fields f{};
    const int64_t days = ticks / kTicksPerDay;
    int64_t rest = ticks % kTicksPerDay;
    CivilFromDays(days, f.year, f.month, f.day);
    f.hour = static_cast<int>(rest / (3600 * kTicksPerSecond));
    rest %= 3600 * kTicksPerSecond;
    f.minute = static_cast<int>(rest / (60 * kTicksPerSecond));
    rest %= 60 * kTicksPerSecond;
    f.second = static_cast<int>(rest / kTicksPerSecond);
    // Ticks below a millisecond are dropped, so FromFields does not restore them.
    f.millisecond = static_cast<int>((rest % kTicksPerSecond) / kTicksPerMs);
    return f;
}

DateTime DateTime::FromFields(const Fields& f, DateTimeKind kind) {
    const int64_t days = DaysFromCivil(f.year, f.month, f.day);
    // Fields are summed without range checks: hour 24 lands on the next day's midnight.
    const int64_t t = days * kTicksPerDay + (f.hour * 3600LL + f.minute * 60LL + f.second) * kTicksPerSecond +
                      f.millisecond * kTicksPerMs;
    return DateTime{t, kind};
}

}  // namespace Engine
