// SPDX-License-Identifier: MIT
#include <emscripten.h>

#include "hosts/local_time/week_start.hpp"

namespace hosts {

namespace {

// The browser's language's week, where it tells one (weekInfo counts 1 for Monday to 7 for
// Sunday); Monday where it does not.
EM_JS(int, browserFirstWeekday, (), {
    try {
        const locale = new Intl.Locale(navigator.language);
        const info =
            typeof locale.getWeekInfo == 'function' ? locale.getWeekInfo() : locale.weekInfo;
        if (info && info.firstDay >= 1 && info.firstDay <= 7) {
            return info.firstDay % 7;
        }
    } catch (error) {
    }
    return 1;
});

}  // namespace

int firstWeekdayOfLocale() {
    return browserFirstWeekday();
}

}  // namespace hosts
