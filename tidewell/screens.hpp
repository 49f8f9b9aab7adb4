#pragma once

namespace tidewell {

// The chain of screens.  Each screen draws, reads what it needs and returns the next one.
enum class Screen {
    // Draws and captures the moon icon behind an empty page; then dateEntry.
    startUp,
    // The title page and the year, month and day prompts; then chart, or exitSequence on Q.
    dateEntry,
    // The whole chart for the current date; then fullMoonStep during a printing run, else menu.
    chart,
    // The menu panel and key loop; then chart (N, B), menu or chart (I), fullMoonStep (F, P) or
    // keyFallback.
    menu,
    // Moves to the next full moon (asks how many for P; 0 keeps the date); then chart.
    fullMoonStep,
    // A key that is no command: exitSequence for Q, else a cleared dateEntry.
    keyFallback,
    // Blacks the screen out with shrinking boxes; then finished.
    exitSequence,
    // The run is over.
    finished,
};

}  // namespace tidewell
