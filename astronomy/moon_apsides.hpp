// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

// The Moon's perigees and apogees: the instants of its least and greatest distance from the
// Earth's centre in each anomalistic month, found on the lunar series' own distance around the
// mean instants of Meeus, Astronomical Algorithms, ch. 50, to within a minute of it.
namespace astronomy {

enum class Apsis { perigee, apogee };

struct ApsisEvent {
    double jdTT = 0;
    double distanceKm = 0;
};

// The perigee or apogee of an anomalistic month; month 0 has the perigee of 15 January 2000,
// the apogee after it.
ApsisEvent apsisOfMonth(std::int64_t month, Apsis apsis);

// The mean instant of that perigee or apogee (dynamical time), from which the real one may
// stray by up to about two days.
double meanApsisJde(std::int64_t month, Apsis apsis);
// The anomalistic month whose mean perigee is the last at or before an instant (dynamical
// time), by the mean month alone; for a number of such months no larger than a million years.
std::int64_t anomalisticMonthAt(double jdTT);

// The first perigee or apogee at or after an instant; none for an instant that is not a
// number or lies beyond a million years.
std::optional<ApsisEvent> nextApsis(double jdTT, Apsis apsis);

}  // namespace astronomy
