#pragma once

#include "platform/engine/Math.h"

#include <gtest/gtest.h>

#include <source_location>

namespace fw::test {

// How near two positions or angles must be, per coordinate: kFine for a
// transform computed once, kCoarse for what the game builds up in floats over
// many steps (a drive, a field's bounds, a vehicle's turn).
inline constexpr float kFine = 1e-4f;
inline constexpr float kCoarse = 1e-3f;

// Each coordinate of `actual` within `tolerance` of `expected`; a failure names the calling line.
inline void expectNear(const platform::Vec3& actual, const platform::Vec3& expected, float tolerance = kFine,
                       std::source_location where = std::source_location::current()) {
    ::testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "expectNear");
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace fw::test
