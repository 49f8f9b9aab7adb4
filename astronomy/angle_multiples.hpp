// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cmath>

namespace astronomy {

// A point on the unit circle, cos and sin of an angle; the product of two is the point of the
// sum of their angles, so that a series term's argument costs a few products rather than a
// sine of its own.
struct UnitVector {
    double cos = 1;
    double sin = 0;
    UnitVector operator*(const UnitVector& other) const {
        return {cos * other.cos - sin * other.sin, sin * other.cos + cos * other.sin};
    }
};

// The unit vectors of the multiples -4 to 4 of an angle in radians, the range the series use.
class AngleMultiples {
  public:
    explicit AngleMultiples(double radians) {
        const UnitVector unit{std::cos(radians), std::sin(radians)};
        for (int n = 1; n <= largestMultiple; ++n) {
            const UnitVector multiple = multiples_[largestMultiple + n - 1] * unit;
            multiples_[largestMultiple + n] = multiple;
            multiples_[largestMultiple - n] = {multiple.cos, -multiple.sin};
        }
    }
    const UnitVector& times(int multiple) const { return multiples_[multiple + largestMultiple]; }

  private:
    static constexpr int largestMultiple = 4;
    std::array<UnitVector, 2 * largestMultiple + 1> multiples_{};
};

}  // namespace astronomy
