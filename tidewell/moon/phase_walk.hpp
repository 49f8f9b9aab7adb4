// SPDX-License-Identifier: MIT
#pragma once

// The true Moon's principal phases one after another in local time: new moon, first quarter,
// full moon, last quarter.

#include <cstdint>

#include "local_time/zone.hpp"
#include "tidewell/moon/local_moon.hpp"

namespace tidewell::true_moon {

struct LocalPhase {
    Phase phase = Phase::newMoon;
    PhaseEvent event;
};

// From the first phase whose local date in a zone is on or after a date.
class PhaseWalk {
  public:
    PhaseWalk(local_time::Zone zone, std::int64_t daySerial);
    // The walk's next phase.
    LocalPhase next();

  private:
    LocalPhase current() const;

    local_time::Zone zone_;
    std::int64_t lunation_ = 0;
    int quarter_ = 0;  // 0 for the new moon to 3 for the last quarter
};

}  // namespace tidewell::true_moon
