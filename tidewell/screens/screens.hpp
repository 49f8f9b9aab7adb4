// SPDX-License-Identifier: MIT
#pragma once

namespace tidewell {

// The chain of screens.  Each screen draws, reads what it needs and returns the next one.
enum class Screen {
    // Draws and captures the moon icon behind an empty page; then dateEntry.
    startUp,
    // The title page and the year, month and day prompts; then chart, or exitSequence on Q.
    dateEntry,
    // The whole chart for the current date; then printFullMoons during a printing run, else
    // menu.
    chart,
    // The menu panel and key loop; then chart (N, B), menu or chart (I), nextFullMoon (F),
    // printFullMoons (P), exitSequence (Q) or keyFallback.
    menu,
    // F: moves to the day after the next full moon; then chart.
    nextFullMoon,
    // P: asks how many full moons to print when no printing run is going on (0 keeps the
    // date), then moves as F does and prints the list line of the new date; then chart.
    printFullMoons,
    // S with the true Moon: the sky page of the current date at the place; then chart after
    // any key.
    skyPage,
    // M with the true Moon: the month page of the current date's month, N and B to the next and
    // the previous month; then chart after any other key.
    monthPage,
    // A key that is no command: clears the page; then dateEntry.
    keyFallback,
    // Blacks the screen out with shrinking boxes; then finished.
    exitSequence,
    // The run is over.
    finished,
};

}  // namespace tidewell
