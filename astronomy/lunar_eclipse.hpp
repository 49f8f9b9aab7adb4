// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

#include "astronomy/coordinates.hpp"

// Lunar eclipses from the full moon's mean elements: whether the Moon meets the Earth's
// shadow, the instant of greatest eclipse (within a minute or so), the least distance from the
// shadow's axis, the magnitudes and the half-lengths of the phases.  Eclipses within about
// 0.01 of a change of kind (an umbral magnitude near 0 or 1, a penumbral one near 0) may be
// given the neighbouring kind.
namespace astronomy {

enum class EclipseKind { penumbral, partial, total };

struct LunarEclipse {
    std::int64_t lunation = 0;  // of the full moon, as the phases count them
    double greatestJdTT = 0;
    EclipseKind kind = EclipseKind::penumbral;
    // Least distance of the Moon's centre from the shadow's axis, in Earth equatorial radii;
    // positive when the Moon passes north of it.
    double gamma = 0;
    double penumbraRadius = 0;  // at the Moon, in Earth equatorial radii
    double umbraRadius = 0;
    double penumbralMagnitude = 0;
    double umbralMagnitude = 0;  // negative for a penumbral eclipse
    // Half the length of each phase in minutes; 0 for a phase the eclipse does not have.
    double penumbralSemidurationMin = 0;
    double partialSemidurationMin = 0;
    double totalSemidurationMin = 0;
};

// The Earth's umbra where the Moon is, seen from the Earth's centre: how far its centre (the
// point opposite the Sun) is from the Moon's, which way, and how wide it is, in radii of the
// Moon's disk.  The umbra's angular radius is the Moon's and the Sun's parallaxes less the
// Sun's semidiameter, enlarged by a fiftieth for the Earth's atmosphere (Chauvenet's rule, as
// the Explanatory Supplement to the Astronomical Almanac gives it).
struct UmbraOnMoon {
    double centreDistanceMoonRadii = 0;
    double positionAngleDeg = 0;  // of the umbra's centre from the Moon's, north through east
    double radiusMoonRadii = 0;
    bool touchesTheMoon() const { return centreDistanceMoonRadii < radiusMoonRadii + 1; }
};
UmbraOnMoon umbraOnMoon(const Equatorial& moon, double moonDistanceKm, const Equatorial& sun,
                        double sunDistanceKm);

// The eclipse at the full moon of a lunation (lunation 0 begins with the new moon of 6 January
// 2000), if there is one.
std::optional<LunarEclipse> lunarEclipseOfLunation(std::int64_t lunation);

// The first lunar eclipse whose greatest eclipse is at or after an instant; none for an
// instant that is not a number or lies beyond a million years.
std::optional<LunarEclipse> nextLunarEclipse(double jdTT);

}  // namespace astronomy
