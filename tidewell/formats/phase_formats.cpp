// SPDX-License-Identifier: MIT
#include "tidewell/formats/phase_formats.hpp"

#include <array>
#include <cstddef>
#include <optional>

#include <nlohmann/json.hpp>

#include "calendar/clock_text.hpp"
#include "calendar/day_serial.hpp"
#include "calendar/unix_time.hpp"
#include "tidewell/formats/full_moon_formats.hpp"
#include "tidewell/moon/true_moon_model.hpp"

namespace tidewell {
namespace {

// Turns phases of the walk into list entries and writes them as text, CSV, JSON or iCalendar.
// listedPhaseOf fills an entry and looks for an eclipse at a full moon; PhaseListWriter then picks
// by its format the helper that appends the entry to the caller's string. The caller appends the
// head, each phase in turn and the tail. The writer keeps no count, so it has to be told which
// phase is the last. The wording of the phases comes from one table.
struct PhaseTexts {
    std::string_view name;
    std::string_view summary;  // the calendar event's title
    std::string_view kind;     // the start of the event's identifier
};

// In the order of the phases.
constexpr std::array<PhaseTexts, 4> phaseTexts = {{
    {"new moon", "New Moon", "true-new-moon"},
    {"first quarter", "First Quarter", "true-first-quarter"},
    {"full moon", "Full Moon", "true-full-moon"},
    {"last quarter", "Last Quarter", "true-last-quarter"},
}};

// The phase's numeric value is the index, so the table has to follow the enumerators' order; the
// index is not range-checked.
const PhaseTexts& textsOf(astronomy::Phase phase) {
    return phaseTexts[static_cast<std::size_t>(phase)];
}

// "2026-03-03 12:38 CET  full moon, total eclipse"
void appendTextLine(std::string& out, const ListedPhase& phase) {
    // With the offset added, plain UTC arithmetic yields the local date and clock: 11:38 UTC with
    // an offset of 3600 gives 12:38, and 23:30 UTC gives 00:30 on the next day.
    const std::int64_t local = phase.instant.unixSeconds + phase.instant.utcOffsetSeconds;
    const calendar::CalendarDate date =
        calendar::dateOfDaySerial(calendar::daySerialOfUnixSeconds(local));
    out += textDate(date.year, date.month, date.day);
    out += ' ';
    calendar::appendClock(out, calendar::secondOfDay(local), calendar::ClockForm::hoursMinutes);
    out.append(" ").append(phase.zone).append("  ").append(phaseName(phase.phase));
    if (!phase.instant.eclipse.empty()) {
        out.append(", ").append(phase.instant.eclipse).append(" eclipse");
    }
    out += '\n';
}

// Without an eclipse the last field is empty but its comma stays, so each row has the four columns
// of the head. Nothing is quoted, so no field may hold a comma.
void appendCsvLine(std::string& out, const ListedPhase& phase) {
    out.append(phaseName(phase.phase))
        .append(",")
        .append(isoInstant(phase.instant))
        .append(",")
        .append(isoUtcInstant(phase.instant))
        .append(",")
        .append(phase.instant.eclipse)
        .append("\n");
}

// One object a line, so that a long list can be read or cut line by line.
void appendJsonElement(std::string& out, const ListedPhase& phase, bool last) {
    // ordered_json keeps the keys as inserted, where plain json would sort them.
    nlohmann::ordered_json element{{"phase", phaseName(phase.phase)},
                                   {"instant", isoInstant(phase.instant)},
                                   {"utc", isoUtcInstant(phase.instant)}};
    // Without an eclipse the key is left out, not written as an empty string.
    if (!phase.instant.eclipse.empty()) {
        element["eclipse"] = phase.instant.eclipse;
    }
    out.append("  ").append(element.dump()).append(last ? "\n" : ",\n");
}

void appendEvent(std::string& out, const ListedPhase& phase,
                 const CalendarFileWriter& calendarFile) {
    const PhaseTexts& texts = textsOf(phase.phase);
    // CalendarEvent holds only views, so this string has to live until appendTimedEvent returns.
    const std::string description =
        phase.instant.eclipse.empty() ? std::string()
                                      : std::string(phase.instant.eclipse) + " eclipse of the Moon";
    calendarFile.appendTimedEvent(out, {texts.kind, texts.summary, description},
                                  phase.instant.unixSeconds);
}

}  // namespace

// The entry's zone is a view, so the text behind it must outlive the entry.
ListedPhase listedPhaseOf(const true_moon::LocalPhase& phase) {
    ListedPhase listed{phase.phase, instantOf(phase.event, phase.phase), phase.event.local.zone};
    if (phase.phase == astronomy::Phase::fullMoon) {
        // Only a full moon can bring a lunar eclipse, so other phases skip the search; when none
        // is found, the eclipse field stays as instantOf left it.
        if (const std::optional<astronomy::LunarEclipse> eclipse =
                astronomy::lunarEclipseOfLunation(phase.event.lunation)) {
            listed.instant.eclipse = eclipseKindName(eclipse->kind);
        }
    }
    return listed;
}

std::string_view phaseName(astronomy::Phase phase) {
    return textsOf(phase).name;
}

PhaseListWriter::PhaseListWriter(PhaseListFormat format, std::int64_t nowUnixSeconds,
                                 std::string_view moonModelName)
    : format_(format),
      calendarFile_("Tidewell: phases of the " + std::string(moonModelName), nowUnixSeconds,
                    std::nullopt) {}

void PhaseListWriter::appendHead(std::string& out) const {
    switch (format_) {
        case PhaseListFormat::text:
            break;
        case PhaseListFormat::csv:
            // The names must keep the order in which appendCsvLine writes its fields.
            out += "phase,instant,utc,eclipse\n";
            break;
        case PhaseListFormat::ics:
            calendarFile_.appendHead(out);
            break;
        case PhaseListFormat::json:
            out += "[\n";
            break;
    }
}

void PhaseListWriter::appendPhase(std::string& out, const ListedPhase& phase, bool last) const {
    switch (format_) {
        case PhaseListFormat::text:
            appendTextLine(out, phase);
            break;
        case PhaseListFormat::csv:
            appendCsvLine(out, phase);
            break;
        case PhaseListFormat::ics:
            appendEvent(out, phase, calendarFile_);
            break;
        case PhaseListFormat::json:
            appendJsonElement(out, phase, last);
            break;
    }
}

void PhaseListWriter::appendTail(std::string& out) const {
    switch (format_) {
        case PhaseListFormat::text:
        case PhaseListFormat::csv:
            break;
        case PhaseListFormat::ics:
            calendarFile_.appendTail(out);
            break;
        case PhaseListFormat::json:
            // With no phases between them, head and tail still form a valid empty array.
            out += "]\n";
            break;
    }
}

}  // namespace tidewell
