#pragma once

#include "KVTestHooks.h"

#include <gtest/gtest.h>

// Every runtime test starts and ends with the runtime as at process start.
class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override { kavuna::testing::resetRuntime(); }
    void TearDown() override {
        EXPECT_TRUE(kavuna::testing::drainMainThread());
        kavuna::testing::resetRuntime();
    }
};
