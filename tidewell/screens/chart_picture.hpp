// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "console/clock.hpp"
#include "hosts/headless/first_key_picture.hpp"
#include "tidewell/moon/moon_age.hpp"
#include "tidewell/moon/moon_model.hpp"
#include "tidewell/screens/state.hpp"

namespace tidewell {

// What the window shows when the key loop first waits for a key on the chart of a date typed at
// the prompts: the chart with its menu panel and the clock reading `clock`.  The whole chain of
// screens runs, from start-up on, on a host without window or keys.
std::unique_ptr<hosts::ShownPicture> chartPicture(const TypedDate& date,
                                                  const console::LocalTime& clock,
                                                  const MoonModel& moon = meanMoon(),
                                                  const SkySetting& sky = {});

// The sky page of a date at the place, as S shows it, its disk at an instant or at local noon.
std::unique_ptr<hosts::ShownPicture> skyPicture(std::int64_t daySerial,
                                                const console::LocalTime& clock,
                                                const SkySetting& sky,
                                                std::optional<double> diskUnix);

// The month page of a month, as M shows it, today framed as the clock has it.
std::unique_ptr<hosts::ShownPicture> monthPicture(int year, int month,
                                                  const console::LocalTime& clock,
                                                  const SkySetting& sky);

}  // namespace tidewell
