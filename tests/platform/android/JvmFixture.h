#pragma once
// Starts the one Java VM of the test program on first use and gives each test a clean slate:
// no answers, no throwing methods, no recorded calls, no pending exception.
#include <gtest/gtest.h>

#include "androidhost/Jvm.h"

class JvmTest : public ::testing::Test {
protected:
    // Checked JNI: the JVM reports misuse of JNI on standard output.
    static void SetUpTestSuite() {
        androidhost::JvmOptions options;
        options.extraOptions = {"-Xcheck:jni"};
        ASSERT_TRUE(androidhost::startJvm(options));
    }

    void SetUp() override {
        ASSERT_TRUE(androidhost::isJvmRunning());
        androidhost::resetAnswers();
        (void)androidhost::takeCalls();
    }

    void TearDown() override {
        JNIEnv* env = androidhost::env();
        ASSERT_NE(env, nullptr);
        EXPECT_FALSE(env->ExceptionCheck()) << "a Java exception was left pending";
        env->ExceptionClear();
    }
};
