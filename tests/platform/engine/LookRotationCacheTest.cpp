#include "platform/engine/LookRotationCache.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

namespace fw::platform {
namespace {

bool sameQuatBits(const Quat& a, const Quat& b) {
    return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
           std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
           std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z) &&
           std::bit_cast<uint32_t>(a.w) == std::bit_cast<uint32_t>(b.w);
}

// A run of asks as a mover makes them: repeats, a turn, back again, a zero of
// the other sign (equal by ==, yet another input), another up. Each answer must be
// what lookRotation itself gives for those inputs, to the bit.
TEST(LookRotationCache, AnswersExactlyAsLookRotationAcrossRepeatsAndChanges) {
    struct Ask {
        Vec3 forward;
        Vec3 up;
    };
    const std::vector<Ask> asks = {
        {{0.6f, 0, 0.8f}, Vec3::up()},  {{0.6f, 0, 0.8f}, Vec3::up()},   {{-1, 0, 0}, Vec3::up()},
        {{0.6f, 0, 0.8f}, Vec3::up()},  {{0.6f, -0.0f, 0.8f}, Vec3::up()}, {{0.6f, 0, 0.8f}, Vec3::right()},
        {{0, 1, 0}, Vec3::up()},        {{0, 0, 0}, Vec3::up()},          {{0, 0, 0}, Vec3::up()},
    };
    LookRotationCache cache;
    for (size_t i = 0; i < asks.size(); ++i) {
        const Quat expected = Quat::lookRotation(asks[i].forward, asks[i].up);
        EXPECT_TRUE(sameQuatBits(cache(asks[i].forward, asks[i].up), expected)) << "ask " << i;
    }
}

TEST(BitIdentical, TellsZeroSignsApartAndNaNFromItself) {
    const float nan = std::bit_cast<float>(0x7fc00000u);
    EXPECT_TRUE(bitIdentical(Vec3{1, 2, 3}, Vec3{1, 2, 3}));
    EXPECT_FALSE(bitIdentical(Vec3{0, 0, 0}, Vec3{-0.0f, 0, 0}));
    EXPECT_FALSE(bitIdentical(Vec3{1, 2, 3}, Vec3{1, 2, 3.0000002f}));
    EXPECT_TRUE(bitIdentical(Vec3{nan, 0, 0}, Vec3{nan, 0, 0}));
    EXPECT_FALSE(bitIdentical(Quat{0, 0, 0, 1}, Quat{0, 0, -0.0f, 1}));
    EXPECT_TRUE(bitIdentical(Quat{nan, 0, 0, 1}, Quat{nan, 0, 0, 1}));
}

} // namespace
} // namespace fw::platform
