#include <ctime>

#include "hosts/local_time/local_time.hpp"

namespace hosts {

ZoneOffset zoneOffsetAt(std::int64_t unixSeconds) {
    const auto instant = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (localtime_r(&instant, &local) != nullptr) {
        return {local.tm_gmtoff, local.tm_zone != nullptr ? local.tm_zone : ""};
    }
    // Beyond what the C library's calendar holds: the zone's standard time.
    tzset();
    return {-static_cast<std::int64_t>(timezone), tzname[0]};
}

std::optional<std::string> unknownZoneWarning() {
    return std::nullopt;
}

}  // namespace hosts
