// SPDX-License-Identifier: MIT
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>

#include "console/strings.hpp"
#include "hosts/local_time/local_time.hpp"

namespace hosts {
namespace {

// A file of the zone database begins with these four bytes.
bool isZoneFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    char magic[4] = {};
    return file.read(magic, sizeof magic) && std::string_view(magic, sizeof magic) == "TZif";
}

// The zone database's file for a name: a path of its own, or one in the database's folder.
bool zoneFileExists(std::string_view name) {
    if (name.starts_with('/')) {
        return isZoneFile(std::string(name));
    }
    const char* folder = std::getenv("TZDIR");
    const std::string base = folder != nullptr && *folder != '\0' ? folder : "/usr/share/zoneinfo";
    return isZoneFile(base + "/" + std::string(name));
}

// A zone written out as a rule, such as "CET-1CEST,M3.5.0,M10.5.0/3" or "<+0530>-5:30": a
// name of three or more letters (or one in angle brackets) and then its offset.
bool isZoneRule(std::string_view rule) {
    std::size_t nameEnd = 0;
    if (rule.starts_with('<')) {
        nameEnd = rule.find('>');
        if (nameEnd == std::string_view::npos || nameEnd < 4) {
            return false;
        }
        ++nameEnd;
    } else {
        while (nameEnd < rule.size() && std::isalpha(static_cast<unsigned char>(rule[nameEnd]))) {
            ++nameEnd;
        }
        if (nameEnd < 3) {
            return false;
        }
    }
    std::size_t offset = nameEnd;
    if (offset < rule.size() && (rule[offset] == '+' || rule[offset] == '-')) {
        ++offset;
    }
    return offset < rule.size() && std::isdigit(static_cast<unsigned char>(rule[offset]));
}

// Whether the C library finds the zone that TZ names.  No TZ is the system's own zone and an
// empty one is UT, both chosen on purpose.
bool zoneIsKnown(std::string_view zone) {
    if (zone.empty()) {
        return true;
    }
    if (zone.starts_with(':')) {
        zone.remove_prefix(1);
        return zone.empty() || zoneFileExists(zone);
    }
    return zoneFileExists(zone) || isZoneRule(zone);
}

// The zone's name where it is a path into the zone database's folder.
std::string withoutZoneFolder(std::string name) {
    const char* folder = std::getenv("TZDIR");
    for (const std::string& base :
         {std::string(folder != nullptr ? folder : ""), std::string("/usr/share/zoneinfo")}) {
        if (!base.empty() && name.starts_with(base + "/")) {
            return name.substr(base.size() + 1);
        }
    }
    return name;
}

// The system's zone: /etc/timezone where it names one, else the zone file that /etc/localtime
// links to.
std::string systemZoneName() {
    std::ifstream named("/etc/timezone");
    std::string name;
    if (std::getline(named, name) && !name.empty()) {
        return name;
    }
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink("/etc/localtime", error);
    if (error) {
        return {};
    }
    const std::string path = target.string();
    const std::size_t folder = path.find("zoneinfo/");
    return folder == std::string::npos ? std::string{} : path.substr(folder + 9);
}

}  // namespace

std::optional<std::string> zoneName() {
    const char* zone = std::getenv("TZ");
    std::string name = zone != nullptr ? std::string(zone) : systemZoneName();
    if (name.starts_with(':')) {
        name.erase(0, 1);
    }
    name = withoutZoneFolder(std::move(name));
    if (name.empty() || !zoneFileExists(name) || name.starts_with('/')) {
        return std::nullopt;
    }
    return name;
}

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
    const char* zone = std::getenv("TZ");
    if (zone == nullptr || zoneIsKnown(zone)) {
        return std::nullopt;
    }
    constexpr std::size_t longestShownName = 100;
    return "time zone '" + console::terminalSafeText(zone, longestShownName) +
           "' not found; times are in UTC";
}

}  // namespace hosts
