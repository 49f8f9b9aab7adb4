// SPDX-License-Identifier: MIT
#pragma once

// The true Moon's phases: the instants of the real new moons, first quarters, full moons and
// last quarters from the series for the phases of the Moon (Meeus, Astronomical Algorithms,
// ch. 49), in dynamical time, and in UT by the model of Delta T.  Instants are Unix
// seconds (UT).

#include <cstdint>

namespace astronomy {

enum class Phase { newMoon, firstQuarter, fullMoon, lastQuarter };

// The part of a lunation at which a phase falls: 0, 1/4, 1/2, 3/4.
double phaseFraction(Phase phase);

// Julian Ephemeris Day (dynamical time) of a phase of a lunation; lunation 0 is the one that
// begins with the new moon of 6 January 2000, its first quarter is k = 0.25, its full moon
// k = 0.5 and its last quarter k = 0.75.
double phaseJde(std::int64_t lunation, Phase phase);

// The instant of a phase in UT, in Unix seconds (not rounded).
double phaseUnixSeconds(std::int64_t lunation, Phase phase);

// The lunations from the new moon of 6 January 2000 to an instant, by the mean month, with
// Delta T taken into it so that the far years, where it is days, need no more steps: the new
// moon of lunation floor(value) is within a day of the instant's last one.
double meanLunationAt(double unixSeconds);

}  // namespace astronomy
