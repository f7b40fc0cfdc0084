#pragma once

#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace fw::test {

// A test that steps its own engine.
class EngineTest : public ::testing::Test, public TestEngine {
protected:
    explicit EngineTest(Physics physics = Physics::Without) : TestEngine(physics) {}
};

} // namespace fw::test
