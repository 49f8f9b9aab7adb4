// SPDX-License-Identifier: MIT
#pragma once

// Local dates in words, and what is said of a date that a zone skipped.

#include <cstdint>
#include <string>
#include <string_view>

namespace tidewell {

// "31 December 1994".
std::string longDateText(std::int64_t daySerial);

// "31 December 1994 did not happen in Pacific/Kiritimati".
std::string skippedDateText(std::int64_t daySerial, std::string_view zoneName);

}  // namespace tidewell
