#pragma once
// Fixture of the facade tests: the one JVM of the program with the template's Java stand-ins
// (answers reset, recorded calls taken before each test) and a fresh engine (services, seed,
// frame loop) per test.
#include "JvmFixture.h"
#include "androidhost/Jvm.h"
#include "engine/testing/FrameDriver.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

class FacadeTest : public JvmTest {
protected:
    // The Java calls a piece of code makes, in order.
    static std::vector<std::string> javaCallsOf(const std::function<void()>& run) {
        (void)androidhost::takeCalls();
        run();
        return androidhost::takeCalls();
    }

    // One operation and the one Java call it must make ("" when it must reach nothing).
    struct JavaCallCase {
        const char* javaCall;
        std::function<void()> call;
    };
    static void expectEachReachesJava(const std::vector<JavaCallCase>& cases) {
        for (const JavaCallCase& c : cases) {
            SCOPED_TRACE(c.javaCall);
            const std::vector<std::string> calls = javaCallsOf(c.call);
            if (*c.javaCall == '\0') {
                EXPECT_THAT(calls, ::testing::IsEmpty());
            } else {
                EXPECT_THAT(calls, ::testing::ElementsAre(c.javaCall));
            }
        }
    }

    engine::testing::FrameDriver driver_;
};
