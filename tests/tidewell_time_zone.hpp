// SPDX-License-Identifier: MIT
#pragma once

// A time zone for the length of a test: the true Moon's local times follow TZ, as localtime
// does.

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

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

}  // namespace tidewell_test
