#pragma once

namespace tidewell {

// The chain of screens.  Each screen draws, reads what it needs and returns the next one.
enum class Screen {
    startUp,       // draws and captures the moon icon behind an empty page; then dateEntry
    dateEntry,     // title page and the year, month and day prompts; then chart, or exitSequence on Q
    chart,         // the whole chart for the current date; then fullMoonStep during a printing run, else menu
    menu,          // menu panel and key loop; then chart (N, B), menu or chart (I), fullMoonStep (F, P) or keyFallback
    fullMoonStep,  // moves to the next full moon (asks how many for P; 0 keeps the date); then chart
    keyFallback,   // a key that is no command: exitSequence for Q, else a cleared dateEntry
    exitSequence,  // blacks the screen out with shrinking boxes; then finished
    finished,      // the run is over
};

}  // namespace tidewell
