// SPDX-License-Identifier: MIT
#pragma once

// Time zones for the tests: a zone of the database as a value, and TZ for the programs that a
// test starts.

#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

#include "hosts/local_time/zone_files.hpp"
#include "local_time/zone.hpp"

namespace tidewell_test {

// TZ set for the life of the object, and what it was before restored after.  Programs that the
// test starts inherit it.
class ZoneForTest {
  public:
    explicit ZoneForTest(const char* zone) {
        if (const char* before = std::getenv("TZ")) {
            before_ = before;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneForTest() {
        if (before_) {
            setenv("TZ", before_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ZoneForTest(const ZoneForTest&) = delete;
    ZoneForTest& operator=(const ZoneForTest&) = delete;

  private:
    std::optional<std::string> before_;
};

// A zone of the system's zone database, which the tests' zones all are.
inline local_time::Zone zoneNamed(const std::string& name) {
    std::optional<local_time::Zone> zone = hosts::databaseZone(name);
    if (!zone) {
        throw std::runtime_error("no zone " + name + " in the zone database");
    }
    return *zone;
}

}  // namespace tidewell_test
