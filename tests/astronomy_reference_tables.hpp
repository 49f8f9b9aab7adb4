// SPDX-License-Identifier: MIT
#pragma once

// Reading the reference tables of tests/data, made by independent programs, and the Delta T
// the library's callers give it.

#include <chrono>
#include <fstream>
#include <istream>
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

// A table's instant "YYYY-MM-DD HH:MM:SS" read from a stream, as seconds counted as Unix
// seconds are, in the table's own time scale.
inline double tableSeconds(std::istream& fields) {
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    char separator = 0;
    fields >> year >> separator >> month >> separator >> day >> hour >> separator >> minute >>
        separator >> second;
    const std::chrono::sys_days date{std::chrono::year{year} / month / day};
    return static_cast<double>(date.time_since_epoch().count()) * 86400 + hour * 3600 +
           minute * 60 + second;
}

// The lines of a table of fields apart by blanks, the comment lines left out.
inline std::vector<std::string> tableLines(const std::string& name) {
    std::ifstream file(std::string(SOURCE_DIR "/tests/data/") + name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line[0] != '#') {
            lines.push_back(line);
        }
    }
    return lines;
}

// A perigee or an apogee of the Moon of the dense search's table, its instant in seconds of
// dynamical time counted as Unix seconds are.
struct ApsisRow {
    bool perigee = true;
    double ttSeconds = 0;
    double distanceKm = 0;
};

inline std::vector<ApsisRow> apsisTable() {
    std::vector<ApsisRow> rows;
    for (const std::string& line : tableLines("moon_apsides_1900_2100.csv")) {
        std::istringstream fields(line);
        char kind = 0;
        fields >> kind;
        ApsisRow row{kind == 'P', tableSeconds(fields), 0};
        fields >> row.distanceKm;
        rows.push_back(row);
    }
    return rows;
}

inline double deltaTSecondsAt(double jdUT) {
    return astronomy::deltaTSeconds(astronomy::decimalYearOfJulianDate(jdUT));
}

}  // namespace astronomy_test
