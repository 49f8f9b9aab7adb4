// SPDX-License-Identifier: MIT
#pragma once

// How --phases writes the true Moon's principal phases: a line of text each, CSV, JSON or an
// iCalendar file.

#include <cstdint>
#include <string>
#include <string_view>

#include "astronomy/moon_phases.hpp"
#include "tidewell/formats/icalendar.hpp"
#include "tidewell/moon/moon_model.hpp"
#include "tidewell/moon/phase_walk.hpp"

namespace tidewell {

enum class PhaseListFormat { text, csv, ics, json };

// One phase of the list: which, its instant (the local minute in UTC with the offset there, the
// computed instant to the second, the kind of an eclipse at a full moon) and the zone's name
// there.
struct ListedPhase {
    astronomy::Phase phase = astronomy::Phase::newMoon;
    FullMoonInstant instant;
    std::string_view zone;
};

// A phase of the walk as the list writes it, with the kind of a lunar eclipse at a full moon.
ListedPhase listedPhaseOf(const true_moon::LocalPhase& phase);

// "new moon", "first quarter", "full moon" or "last quarter".
std::string_view phaseName(astronomy::Phase phase);

// Writes the list: what goes before the first phase, each phase, and what goes after the last,
// every piece whole lines with their ends (CRLF in iCalendar).
class PhaseListWriter {
  public:
    // `nowUnixSeconds` is the creation time an iCalendar file stamps on its events.
    PhaseListWriter(PhaseListFormat format, std::int64_t nowUnixSeconds,
                    std::string_view moonModelName);

    void appendHead(std::string& out) const;
    // `last` for the list's last phase, after which a JSON array has no comma.
    void appendPhase(std::string& out, const ListedPhase& phase, bool last) const;
    void appendTail(std::string& out) const;

  private:
    PhaseListFormat format_;
    // "Tidewell: phases of the true Moon".  A phase is one instant everywhere: no place.
    CalendarFileWriter calendarFile_;
};

}  // namespace tidewell
