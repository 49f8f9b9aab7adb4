// SPDX-License-Identifier: MIT
#pragma once

// Reading the reference tables of tests/data, made by independent programs, and the Delta T
// the library's callers give it.

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "astronomy/delta_t.hpp"

namespace astronomy_test {

// The comma-separated fields of each line of a table, the comment lines left out.
inline std::vector<std::vector<std::string>> tableRows(const std::string& name) {
    std::ifstream file(std::string(SOURCE_DIR "/tests/data/") + name);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::vector<std::string> fields;
        std::stringstream stream(line);
        std::string field;
        while (std::getline(stream, field, ',')) {
            fields.push_back(field);
        }
        if (!line.empty() && line.back() == ',') {
            fields.emplace_back();
        }
        rows.push_back(fields);
    }
    return rows;
}

inline std::optional<double> optionalNumber(const std::string& field) {
    if (field.empty()) {
        return std::nullopt;
    }
    return std::stod(field);
}

inline double deltaTSecondsAt(double jdUT) {
    return astronomy::deltaTSeconds(astronomy::decimalYearOfJulianDate(jdUT));
}

}  // namespace astronomy_test
