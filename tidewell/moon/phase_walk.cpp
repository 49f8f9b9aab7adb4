// SPDX-License-Identifier: MIT
#include "tidewell/moon/phase_walk.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "calendar/unix_time.hpp"

namespace tidewell::true_moon {
namespace {

constexpr std::array<Phase, 4> phasesOfALunation = {Phase::newMoon, Phase::firstQuarter,
                                                    Phase::fullMoon, Phase::lastQuarter};

}  // namespace

PhaseWalk::PhaseWalk(local_time::Zone zone, std::int64_t daySerial) : zone_(std::move(zone)) {
    // A lunation early: the true phases stray from the mean ones by hours, and the local date
    // from UT's by up to a day.
    const double meanLunation =
        astronomy::meanLunationAt(static_cast<double>(calendar::unixSecondsOfDaySerial(daySerial)));
    lunation_ = static_cast<std::int64_t>(std::floor(meanLunation)) - 1;
    while (current().event.local.daySerial < daySerial) {
        next();
    }
}

LocalPhase PhaseWalk::current() const {
    const Phase phase = phasesOfALunation[static_cast<std::size_t>(quarter_)];
    return {phase, phaseEvent(zone_, lunation_, phase)};
}

LocalPhase PhaseWalk::next() {
    LocalPhase phase = current();
    if (++quarter_ == static_cast<int>(phasesOfALunation.size())) {
        quarter_ = 0;
        ++lunation_;
    }
    return phase;
}

}  // namespace tidewell::true_moon
