#pragma once

#include "../../support/TempDirectory.h"
#include "KVJniHelper.h"
#include "KVRuntimeExports.h"
#include "KVTestHooks.h"
#include "androidhost/Jvm.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// Starts the program's one JVM, hands it to the SDK, and gives each test a clean runtime, no
// Java answers and no recorded calls. The SDK has no context until handOverContext().
class SdkJvmTest : public ::testing::Test {
protected:
    JNIEnv* env = nullptr;

    static void SetUpTestSuite() {
        ASSERT_TRUE(androidhost::startJvm());
        kavuna::JniHelper::setJavaVM(androidhost::javaVM());
    }

    void SetUp() override {
        ASSERT_TRUE(androidhost::isJvmRunning());
        kavuna::testing::resetRuntime();
        androidhost::resetAnswers();
        (void)androidhost::takeCalls();
        env = androidhost::env();
        ASSERT_NE(env, nullptr);
    }

    void TearDown() override {
        EXPECT_TRUE(kavuna::testing::drainMainThread());
        EXPECT_FALSE(env->ExceptionCheck()) << "a Java exception was left pending";
        env->ExceptionClear();
        kavuna::testing::resetRuntime();
    }

    // What Java's VeskoGameShow does first: hand over the app's context and asset manager.
    void handOverContext() {
        Java_com_tamble_veskogameshow_VeskoGameShow_nativeSetContext(env, nullptr, androidhost::context(),
                                                                     androidhost::assetManager());
    }
};

// The same with the context handed over.
class SdkContextTest : public SdkJvmTest {
protected:
    void SetUp() override {
        SdkJvmTest::SetUp();
        handOverContext();
    }
};

// A fresh folder below the system's temporary folder, removed with the object.
using TemporaryFolder = kavuna::testing::TempDirectory;
