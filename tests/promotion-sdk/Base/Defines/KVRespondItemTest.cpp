/*
 * Checks how reply records turn a response body into a parse result, a success flag and error
 * reports. Each parsing step is followed by takeReports, whose list is compared with the reports
 * of that step alone, so leftovers from an earlier step would break the next comparison. The
 * envelope replies run through one shared table of bodies, while the configuration and the local
 * list get tests of their own because they treat the same bodies differently. An empty body, for
 * instance, is usable for an envelope but unreadable for the other two.
 */
#include "KVRespondItem.h"
#include "RecordTestSupport.h"

#include <array>
#include <utility>

namespace kavuna::recordtest {
namespace {

class RespondItemTest : public RecordTest {};

// The four envelope kinds, each parsing a body into a fresh reply; gives the parse's result and
// the reply's success flag afterwards.
struct EnvelopeKind {
    // Must equal the class name that the reply puts in its own error reports.
    const char* className;
    std::pair<bool, bool> (*parse)(const std::string& body);
};

// Gives each reply type a plain function of the same signature, so that one table can hold them
// all. The flag is read after the parse, so it would show a parse that changed it.
template <typename Reply> std::pair<bool, bool> parseFresh(const std::string& body) {
    Reply reply;
    const bool result = reply.deserialize(body);
    return {result, reply.getSuccess()};
}

// Raising the size without adding an entry would leave a null parse pointer, which the loop below
// would call.
const std::array<EnvelopeKind, 4> kEnvelopeKinds = {{
    {"RespondItemShow", &parseFresh<RespondItemShow>},
    {"RespondItemClick", &parseFresh<RespondItemClick>},
    {"RespondItemAction", &parseFresh<RespondItemAction>},
    {"RespondItemUserTrack", &parseFresh<RespondItemUserTrack>},
}};

TEST_F(RespondItemTest, EnvelopeRepliesAcceptAnyJsonWithoutAnErrorMember) {
    // Usable means true and no report, Null means false with the null reason, Server means false
    // with a server report.
    enum class Outcome { Usable, Null, Server };
    struct Case {
        std::string body;
        Outcome outcome;
        // Read only when the outcome is Server.
        std::string serverReason;
    };
    // Only a member named exactly "err" marks a server error, so "error" passes. Its mere presence
    // is enough: a null, a number or an object also fails, with "Undefine" standing in for the
    // text. An empty body is usable, yet a single space is not.
    const std::array<Case, 14> cases = {{
        {"", Outcome::Usable, ""},
        {"{}", Outcome::Usable, ""},
        {"[]", Outcome::Usable, ""},
        {"5", Outcome::Usable, ""},
        {R"({"error":"x","ok":1})", Outcome::Usable, ""},
        {" ", Outcome::Null, ""},
        {"null", Outcome::Null, ""},
        {"{\"a\":", Outcome::Null, ""},
        {"{}x", Outcome::Null, ""},
        {"not json", Outcome::Null, ""},
        {R"({"err":"quota exceeded"})", Outcome::Server, "quota exceeded"},
        {R"({"err":5})", Outcome::Server, "Undefine"},
        {R"({"err":null})", Outcome::Server, "Undefine"},
        {R"({"err":{"code":1}})", Outcome::Server, "Undefine"},
    }};
    for (const EnvelopeKind& kind : kEnvelopeKinds) {
        for (const Case& c : cases) {
            // The angle brackets keep an empty or blank body visible in a failure message.
            SCOPED_TRACE(std::string(kind.className) + " <" + c.body + ">");
            const auto [result, success] = kind.parse(c.body);
            EXPECT_EQ(result, c.outcome == Outcome::Usable);
            // Parsing never sets the success flag; the sender does.
            EXPECT_FALSE(success);
            // Stays empty for a usable body, which therefore must not report anything.
            std::vector<Report> expected;
            if (c.outcome == Outcome::Null) {
                expected.push_back(jsonError(kind.className, kNullReason));
            } else if (c.outcome == Outcome::Server) {
                expected.push_back(serverError(kind.className, c.serverReason));
            }
            EXPECT_EQ(takeReports(), expected);
        }
    }
}

TEST_F(RespondItemTest, CopyingAReplyCopiesItsSuccessFlag) {
    RespondItemShow reply;
    reply.setSuccess(true);
    const RespondItemShow copy(reply);
    EXPECT_TRUE(copy.getSuccess());
}

TEST_F(RespondItemTest, AppConfigReplyKeepsTheItemWhateverItsParseGave) {
    RespondItemAppConfig unreadable;
    EXPECT_FALSE(unreadable.deserialize("{"));
    // The item keeps its default version after the failed read, and the report names the item's
    // class, not the reply's.
    EXPECT_EQ(unreadable.getAppConfigItem().getLocalCbVersion(), "1.0.0");
    EXPECT_FALSE(unreadable.getUseCache());
    EXPECT_EQ(takeReports(), (std::vector<Report>{jsonError("AppConfigItem", kNullReason)}));

    // An "err" member means nothing to a configuration: the body is read like any other.
    RespondItemAppConfig withErr;
    EXPECT_TRUE(withErr.deserialize(R"({"err":"x","local_cb_version":"4.0","game_function_setting":{}})"));
    EXPECT_EQ(withErr.getAppConfigItem().getLocalCbVersion(), "4.0");
    // Neither the number of reports nor their reasons are fixed here, only their source and event.
    // Taking them also clears the way for the exact comparison below.
    for (const Report& report : takeReports()) {
        EXPECT_EQ(report.detail, "AppConfigItem");
        EXPECT_EQ(report.event, "KVError_JsonError");
    }

    // An empty body is unreadable here.
    RespondItemAppConfig empty;
    EXPECT_FALSE(empty.deserialize(""));
    EXPECT_EQ(takeReports(), (std::vector<Report>{jsonError("AppConfigItem", kNullReason)}));
}

const char* const kGoodElementA =
    R"({"id":1,"name":"A","description":"a","weight":2,"bundleId":"a","imageURL":"ia",)"
    R"("storeURL":"sa"})";
const char* const kGoodElementB =
    R"({"id":2,"name":"B","description":"b","weight":0,"bundleId":"b","imageURL":"ib",)"
    R"("storeURL":"sb"})";

// The first element fails on its id and is dropped without failing the list. Numbering starts at 1
// and counts kept elements only, so "a", second in the text, gets index 1.
TEST_F(RespondItemTest, LocalListKeepsTheReadableElementsNumberedInOrder) {
    RespondItemLocalCB reply;
    EXPECT_TRUE(
        reply.deserialize(std::string("[{\"id\":\"x\"},") + kGoodElementA + "," + kGoodElementB + "]"));
    ASSERT_EQ(reply.getLocalCBItems().size(), 2u);
    EXPECT_EQ(reply.getLocalCBItems()[0].getPackage(), "a");
    EXPECT_EQ(reply.getLocalCBItems()[0].getSafeIndex(), 1);
    EXPECT_EQ(reply.getLocalCBItems()[1].getPackage(), "b");
    EXPECT_EQ(reply.getLocalCBItems()[1].getSafeIndex(), 2);
    EXPECT_EQ(takeReports(),
              (std::vector<Report>{jsonError("LocalCBItem", "Deserialize Error: \"/id\" value is not int")}));
}

TEST_F(RespondItemTest, LocalListFailuresGiveTheirDocumentedReports) {
    struct Case {
        std::string body;
        bool result;
        std::vector<Report> reports;
    };
    // An empty array succeeds, but an array whose elements were all rejected fails. Each rejected
    // element gives one report, for the first member that could not be read: the bare 1 stops at
    // id, the object with an id stops at name.
    const std::array<Case, 7> cases = {{
        {"[]", true, {}},
        {"", false, {jsonError("RespondItemLocalCB", kNullReason)}},
        {"null", false, {jsonError("RespondItemLocalCB", kNullReason)}},
        {R"({"err":"gone"})",
         false,
         {jsonError("RespondItemLocalCB", "Deserialize Error: root value is not array")}},
        {"7", false, {jsonError("RespondItemLocalCB", "Deserialize Error: root value is not array")}},
        // Every element rejected: only the elements' own reports.
        {"[1,{\"id\":3}]",
         false,
         {jsonError("LocalCBItem", "Deserialize Error: \"/id\" is not found"),
          jsonError("LocalCBItem", "Deserialize Error: \"/name\" is not found")}},
        {std::string("[") + kGoodElementA + "]", true, {}},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        RespondItemLocalCB reply;
        EXPECT_EQ(reply.deserialize(c.body), c.result);
        EXPECT_EQ(takeReports(), c.reports);
        EXPECT_FALSE(reply.getUseCache());
    }
}

} // namespace
} // namespace kavuna::recordtest
