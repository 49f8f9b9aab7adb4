// SPDX-License-Identifier: MIT
#include <langinfo.h>
#include <locale.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "hosts/local_time/week_start.hpp"

namespace hosts {

namespace {

constexpr int monday = 1;

// The locale of dates and times the environment names, as the C library picks it.
std::string_view timeLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return "C";
}

}  // namespace

// The C and POSIX locales say nothing of where the user lives: the ISO week's Monday there.
int firstWeekdayOfLocale() {
    const std::string_view name = timeLocaleName();
    if (name == "C" || name == "POSIX" || name.starts_with("C.")) {
        return monday;
    }
    const locale_t locale = ::newlocale(LC_TIME_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) {
        return monday;
    }
    // glibc hands out the week's start date as a number in the place of a pointer.
    const auto weekStart = static_cast<std::uint32_t>(
        reinterpret_cast<std::uintptr_t>(::nl_langinfo_l(_NL_TIME_WEEK_1STDAY, locale)));
    const int firstFromIt = *::nl_langinfo_l(_NL_TIME_FIRST_WEEKDAY, locale);
    ::freelocale(locale);
    return firstWeekdayFromLocaleData(static_cast<long>(weekStart), firstFromIt);
}

}  // namespace hosts
