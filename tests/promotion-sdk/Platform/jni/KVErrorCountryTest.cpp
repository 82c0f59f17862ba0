#include "KVError.h"
#include "SdkJvmFixture.h"

#include <array>
#include <string>
#include <vector>

using kavuna::Error;

namespace {

class ErrorCountryTest : public SdkContextTest {
protected:
    std::vector<std::string> reasons;
    std::vector<std::string> events;

    void SetUp() override {
        SdkContextTest::SetUp();
        Error::setCallback([this](const std::string& event, const std::string&, const std::string& reason) {
            events.push_back(event);
            reasons.push_back(reason);
        });
    }
};

TEST_F(ErrorCountryTest, NetworkErrorsGetATwoLetterCountryInFrontOfTheReason) {
    struct Case {
        const char* country;
        Error::Domain domain;
        const char* reason;
    };
    const std::array<Case, 5> cases{{
        {"DE", Error::NetworkError, "de|Code: 7"},
        {"de", Error::NetworkError, "de|Code: 7"},
        {"", Error::NetworkError, "Code: 7"},
        {"deu", Error::NetworkError, "Code: 7"},
        {"de", Error::JsonError, "Code: 7"},
    }};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + Error::domainName(c.domain));
        kavuna::testing::resetRuntime();
        handOverContext();
        androidhost::setAnswer("KVHelper.getCountry", c.country);
        reasons.clear();
        Error::setCallback([this](const std::string&, const std::string& detail, const std::string& reason) {
            EXPECT_EQ(detail, "Init Request");
            reasons.push_back(reason);
        });
        Error::handleError(c.domain, "Init Request", "Code: 7");
        kavuna::testing::tick(0.0f);
        ASSERT_EQ(reasons.size(), 1u);
        EXPECT_EQ(reasons[0], c.reason);
    }
}

TEST_F(ErrorCountryTest, CountryIsFetchedOnceAndKeptEvenWhenEmpty) {
    Error::handleError(Error::NetworkError, "first", "a");
    androidhost::setAnswer("KVHelper.getCountry", "fr");
    Error::handleError(Error::NetworkError, "second", "b");
    kavuna::testing::tick(0.0f);
    EXPECT_EQ(reasons, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(events, (std::vector<std::string>{"KVError_NetworkError", "KVError_NetworkError"}));
}

} // namespace
