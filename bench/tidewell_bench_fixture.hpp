// SPDX-License-Identifier: MIT
#pragma once

#include "console/console.hpp"
#include "hosts/headless/headless_host.hpp"
#include "tidewell/screens/date_entry.hpp"
#include "tidewell/screens/state.hpp"
#include "tidewell/screens/title.hpp"

namespace bench {

// Tidewell on a headless host with the moon icon captured at start-up and the state as date
// entry leaves it for 9 December 1992, ready for its chart.
struct TidewellOn9December1992 {
    hosts::HeadlessHost host;
    console::Console console{host};
    tidewell::TidewellState state;

    TidewellOn9December1992() {
        tidewell::startUp(state, console);
        state.date.year = 1992;
        state.date.month = 12;
        state.date.day = 9;
        state.yearText = "1992";
    }
};

}  // namespace bench
