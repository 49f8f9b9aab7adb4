// SPDX-License-Identifier: MIT
// Every lunar eclipse from 1900 to 2100 against the Swiss Ephemeris's own eclipse search
// (swetest -lunecl, tests/data/make_moon_sky_tables.py): found, of the same kind, its greatest
// eclipse within two minutes.  Only marginal eclipses may differ: an umbral magnitude within
// 0.01 of 0 or 1, or a penumbral magnitude below 0.01.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "astronomy/julian_day.hpp"
#include "astronomy/lunar_eclipse.hpp"
#include "astronomy/moon_position.hpp"
#include "astronomy/sun_position.hpp"
#include "astronomy_reference_tables.hpp"
#include "calendar/unix_time.hpp"

namespace {

using namespace astronomy;

// One row of the reference table. Its greatest eclipse is a Julian date in UT while LunarEclipse
// carries TT, so a comparison to the minute needs Delta T to bring both to one scale.
struct ReferenceEclipse {
    EclipseKind kind = EclipseKind::penumbral;
    double greatestJdUT = 0;
    double umbralMagnitude = 0;
    double penumbralMagnitude = 0;
    double deltaTSeconds = 0;  // the reference's own
};

std::vector<ReferenceEclipse> referenceEclipses() {
    std::vector<ReferenceEclipse> eclipses;
    for (const auto& row : astronomy_test::tableRows("lunar_eclipses_1900_2100.csv")) {
        // Any word other than "total" or "partial" counts as penumbral.
        const EclipseKind kind = row[0] == "total"     ? EclipseKind::total
                                 : row[0] == "partial" ? EclipseKind::partial
                                                       : EclipseKind::penumbral;
        eclipses.push_back({kind, calendar::julianDateOfUnixSeconds(std::stod(row[1])),
                            std::stod(row[2]), std::stod(row[3]), std::stod(row[4])});
    }
    return eclipses;
}

// True near a boundary between kinds, where a tiny difference in magnitude changes the verdict: an
// umbral magnitude of 0.995 is marginal, as it lies 0.005 from total, while 0.98 with a penumbral
// magnitude of 1.9 is not.
bool marginal(double umbralMagnitude, double penumbralMagnitude) {
    return std::abs(umbralMagnitude) < 0.01 || std::abs(umbralMagnitude - 1) < 0.01 ||
           penumbralMagnitude < 0.01;
}

std::vector<LunarEclipse> eclipsesFrom1900To2100() {
    std::vector<LunarEclipse> found;
    const double end = julianDayOfDate(2101, 1, 1);
    double from = julianDayOfDate(1900, 1, 1);
    while (true) {
        const std::optional<LunarEclipse> next = nextLunarEclipse(from);
        // The empty result is tested first, since it has no instant to read; the end itself is
        // excluded.
        if (!next || next->greatestJdTT >= end) {
            break;
        }
        found.push_back(*next);
        // Starting a day later keeps the search from returning the same eclipse, and skips none,
        // as full moons are over 29 days apart.
        from = next->greatestJdTT + 1;
    }
    return found;
}

TEST(LunarEclipses, EveryOneFrom1900To2100IsFoundWithItsKindAndInstant) {
    const auto reference = referenceEclipses();
    // With an empty or cut-off table the loop below would check little or nothing and still pass.
    ASSERT_GT(reference.size(), 400u);
    const auto found = eclipsesFrom1900To2100();
    std::vector<bool> matched(found.size(), false);
    double worstMinutes = 0;
    double worstDynamicalMinutes = 0;
    int kindsDiffering = 0;
    for (const ReferenceEclipse& eclipse : reference) {
        const auto same = std::find_if(found.begin(), found.end(), [&](const LunarEclipse& e) {
            // Half a day absorbs the few minutes between TT and UT, yet is far too short to reach
            // another full moon's eclipse.
            return std::abs(e.greatestJdTT - eclipse.greatestJdUT) < 0.5;
        });
        if (same == found.end()) {
            EXPECT_TRUE(marginal(eclipse.umbralMagnitude, eclipse.penumbralMagnitude))
                << "missing " << eclipse.greatestJdUT;
            continue;
        }
        matched[same - found.begin()] = true;
        const double deltaT = astronomy_test::deltaTSecondsAt(eclipse.greatestJdUT);
        const double minutes =
            std::abs(utOfTt(same->greatestJdTT, deltaT) - eclipse.greatestJdUT) * 24 * 60;
        worstMinutes = std::max(worstMinutes, minutes);
        // In dynamical time, without the two models of Delta T: they agree to seconds up to
        // 2050, and by 2100 they are 90 s apart (200 s against 110 s), which no one can yet say
        // better.
        const double dynamicalMinutes =
            std::abs(same->greatestJdTT - ttOfUt(eclipse.greatestJdUT, eclipse.deltaTSeconds)) *
            24 * 60;
        EXPECT_LE(dynamicalMinutes, 2.0) << eclipse.greatestJdUT;
        // From 2050 on the UT check is dropped: a 90 s gap between the Delta T models would alone
        // use up 1.5 of the 2 minutes.
        if (eclipse.greatestJdUT < julianDayOfDate(2050, 1, 1)) {
            EXPECT_LE(minutes, 2.0) << eclipse.greatestJdUT;
        }
        worstDynamicalMinutes = std::max(worstDynamicalMinutes, dynamicalMinutes);
        // Either side may be the marginal one: a reference magnitude of 1.012 is not, but a
        // computed 0.995 is, and the two kinds differ.
        if (same->kind != eclipse.kind) {
            ++kindsDiffering;
            EXPECT_TRUE(marginal(eclipse.umbralMagnitude, eclipse.penumbralMagnitude) ||
                        marginal(same->umbralMagnitude, same->penumbralMagnitude))
                << "kind at " << eclipse.greatestJdUT;
        }
    }
    // The loop above goes from reference to found; this one catches the reverse, eclipses that no
    // reference row claimed.
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (!matched[i]) {
            EXPECT_TRUE(marginal(found[i].umbralMagnitude, found[i].penumbralMagnitude))
                << "invented " << found[i].greatestJdTT;
        }
    }
    std::printf(
        "%zu eclipses from swetest, %zu found; worst instant %.2f min UT, %.2f min TT; %d "
        "marginal kinds\n",
        reference.size(), found.size(), worstMinutes, worstDynamicalMinutes, kindsDiffering);
}

TEST(LunarEclipses, NoneForAnInstantThatIsNotANumber) {
    EXPECT_FALSE(nextLunarEclipse(std::nan("")));
    // Finite, so a check for NaN alone would let it through, yet so large that adding a month
    // leaves a double unchanged.
    EXPECT_FALSE(nextLunarEclipse(1e300));
}

}  // namespace

namespace {

astronomy::UmbraOnMoon umbraAt(double jdTT) {
    const astronomy::MoonApparent moon = astronomy::moonApparent(jdTT);
    const astronomy::SunApparent sun = astronomy::sunApparent(jdTT);
    return astronomy::umbraOnMoon(moon.equatorial, moon.distanceKm, sun.equatorial,
                                  sun.distanceAu * astronomy::kilometresPerAu);
}

// At the greatest eclipse the umbra covers as much of the Moon's diameter as the umbral
// magnitude says (the worked examples of total and partial eclipses, and 3 March 2026), lies on
// the side the Moon passes it by, and before and after the eclipse it leaves the Moon.
TEST(UmbraOnMoon, CoversTheUmbralMagnitudeAtTheGreatestEclipse) {
    for (const double jdTT : {2450708.2835, 2461102.9825}) {
        const std::optional<astronomy::LunarEclipse> eclipse =
            astronomy::nextLunarEclipse(jdTT - 1);
        ASSERT_TRUE(eclipse);
        const astronomy::UmbraOnMoon umbra = umbraAt(eclipse->greatestJdTT);
        EXPECT_TRUE(umbra.touchesTheMoon());
        const double covered = (umbra.radiusMoonRadii + 1 - umbra.centreDistanceMoonRadii) / 2;
        EXPECT_NEAR(covered, eclipse->umbralMagnitude, 0.03) << jdTT;
        // The Moon north of the shadow's axis (gamma > 0) has the umbra's centre to its south.
        const double southward = std::cos((umbra.positionAngleDeg - 180) * std::numbers::pi / 180);
        if (std::abs(eclipse->gamma) > 0.1) {
            EXPECT_EQ(southward > 0, eclipse->gamma > 0) << umbra.positionAngleDeg;
        }
        EXPECT_FALSE(umbraAt(eclipse->greatestJdTT - 0.25).touchesTheMoon());
        EXPECT_FALSE(umbraAt(eclipse->greatestJdTT + 0.25).touchesTheMoon());
    }
}

}  // namespace
