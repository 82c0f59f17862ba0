#include "KVRespondItemSlot.h"
#include "RecordTestSupport.h"

#include <array>
#include <limits>
#include <map>
#include <utility>

namespace kavuna::recordtest {
namespace {

using Members = std::vector<std::pair<std::string, std::string>>;

// A reply body from members given as (key, JSON value) pairs, in that order.
std::string bodyOf(const Members& members) {
    std::string body = "{";
    for (const auto& [key, value] : members) {
        if (body.size() > 1) {
            body += ",";
        }
        body += "\"" + key + "\":" + value;
    }
    return body + "}";
}

Members without(Members members, const std::string& key) {
    for (auto it = members.begin(); it != members.end(); ++it) {
        if (it->first == key) {
            members.erase(it);
            break;
        }
    }
    return members;
}

Members with(Members members, const std::string& key, const std::string& value) {
    for (auto& member : members) {
        if (member.first == key) {
            member.second = value;
            return members;
        }
    }
    members.emplace_back(key, value);
    return members;
}

const char* const kScreenElement = R"({"package":"s1","store_url":"u1","screen_url":"i1"})";
const char* const kStickeeElement =
    R"({"package":"k1","store_url":"u1","stickee_url":"i1","stickee_frame":4,"stickee_speed":500})";
const char* const kAlertElement =
    R"({"package":"a1","store_url":"u1","icon_url":"i1","name":"n","popup_desc":"d"})";
const char* const kMoreElement = R"({"package":"m1","store_url":"u1","icon_url":"i1","name":"n"})";

// One slot reply kind: its class name, the members it reads (in reading order, with good values),
// a good element of its item kind, and a parse into a fresh reply giving (result, kept items).
struct SlotKind {
    const char* className;
    Members members;
    const char* element;
    std::pair<bool, std::size_t> (*parse)(const std::string& body);
    // Parses the body of copiedSettingsBody() and checks the reply's values in every kept item.
    void (*expectCopiedSettings)(const std::string& body);
};

template <typename Reply> std::pair<bool, std::size_t> parseFresh(const std::string& body) {
    Reply reply;
    const bool result = reply.deserialize(body);
    return {result, reply.getApps().size()};
}

// The values copied from a body of copiedSettingsBody(): store jump action 7 into every item, frame
// 9 and a delay of 2.5 s into screen items, the close button into banner items.
void expectCopied(const AppScreenItem& item) {
    EXPECT_EQ(item.getStoreJumpAction(), 7);
    EXPECT_EQ(item.getFrame(), 9);
    EXPECT_FLOAT_EQ(item.getStartFullDelayTime(), 2.5f);
}

void expectCopied(const AppStickeeItem& item) {
    EXPECT_EQ(item.getStoreJumpAction(), 7);
    EXPECT_TRUE(item.getShowClose());
}

void expectCopied(const AppAlertItem& item) {
    EXPECT_EQ(item.getStoreJumpAction(), 7);
}

void expectCopied(const AppMoreItem& item) {
    EXPECT_EQ(item.getStoreJumpAction(), 7);
}

template <typename Reply> void expectCopiedSettings(const std::string& body) {
    Reply reply;
    ASSERT_TRUE(reply.deserialize(body));
    ASSERT_EQ(reply.getApps().size(), 2u);
    for (const auto& item : reply.getApps()) {
        SCOPED_TRACE(item.serialize());
        expectCopied(item);
    }
}

std::vector<SlotKind> slotKinds() {
    const std::pair<std::string, std::string> time{"time", "1700000000.5"};
    const std::pair<std::string, std::string> method{"method", "30"};
    const std::pair<std::string, std::string> frame{"frame", "2"};
    const std::pair<std::string, std::string> cache{"cache", "3"};
    const std::pair<std::string, std::string> stickeeTime{"stickee_time", "2.5"};
    const std::pair<std::string, std::string> stickeeClose{"stickee_close", "1"};
    const std::pair<std::string, std::string> timeInterval{"time_interval", "120"};
    const std::pair<std::string, std::string> mergeInterval{"merge_interval", "600"};
    const std::pair<std::string, std::string> fullDelay{"full_delay_time", "1500"};
    const std::pair<std::string, std::string> jumpMode{"ios_jump_mode", "0"};
    const std::pair<std::string, std::string> showMode{"full_show_mode", "\"always\""};
    return {
        {"RespondItemScreenStart",
         {time, method, frame, cache, timeInterval, mergeInterval, fullDelay, jumpMode, showMode},
         kScreenElement,
         &parseFresh<RespondItemScreenStart>,
         &expectCopiedSettings<RespondItemScreenStart>},
        {"RespondItemStickeeStart",
         {time, method, cache, stickeeTime, stickeeClose, timeInterval, mergeInterval, jumpMode},
         kStickeeElement,
         &parseFresh<RespondItemStickeeStart>,
         &expectCopiedSettings<RespondItemStickeeStart>},
        {"RespondItemAlertStart",
         {time, method, cache, timeInterval, mergeInterval, jumpMode},
         kAlertElement,
         &parseFresh<RespondItemAlertStart>,
         &expectCopiedSettings<RespondItemAlertStart>},
        {"RespondItemScreenCatch",
         {time, method, frame, cache, fullDelay, jumpMode, showMode},
         kScreenElement,
         &parseFresh<RespondItemScreenCatch>,
         &expectCopiedSettings<RespondItemScreenCatch>},
        {"RespondItemStickeeCatch",
         {time, method, cache, stickeeTime, stickeeClose, jumpMode},
         kStickeeElement,
         &parseFresh<RespondItemStickeeCatch>,
         &expectCopiedSettings<RespondItemStickeeCatch>},
        {"RespondItemAlertCatch",
         {time, method, cache, jumpMode},
         kAlertElement,
         &parseFresh<RespondItemAlertCatch>,
         &expectCopiedSettings<RespondItemAlertCatch>},
        {"RespondItemMore",
         {time, timeInterval, mergeInterval, jumpMode},
         kMoreElement,
         &parseFresh<RespondItemMore>,
         &expectCopiedSettings<RespondItemMore>},
    };
}

// What a reply reports when a member it reads is missing.
const std::map<std::string, std::string> kMissingMemberReason = {
    {"time", "Deserialize Error: \"/time\" is not found"},
    {"method", "Deserialize Error: \"/method\" is not found"},
    {"frame", "Deserialize Error: \"/frame\" is not found"},
    {"cache", "Deserialize Error: \"/cache\" is not found"},
    {"stickee_time", "Deserialize Error: \"/stickee_time\" is not found"},
    {"stickee_close", "Deserialize Error: \"/stickee_close\" is not found"},
    {"time_interval", "Deserialize Error: \"/time_interval\" is not found"},
    {"merge_interval", "Deserialize Error: \"/merge_interval\" is not found"},
    {"full_delay_time", "Deserialize Error: \"/full_delay_time\" is not found"},
    {"ios_jump_mode", "Deserialize Error: \"/ios_jump_mode\" is not found"},
    {"full_show_mode", "Deserialize Error: \"/full_show_mode\" is not found"},
};

class RespondItemSlotTest : public RecordTest {};

TEST_F(RespondItemSlotTest, EveryKindReadsItsOwnMembersAndAnEmptyListSucceeds) {
    for (const SlotKind& kind : slotKinds()) {
        SCOPED_TRACE(kind.className);
        // Only the kind's own members are present: the catch kinds need no intervals, the more
        // reply no method, cache or frame.
        EXPECT_EQ(kind.parse(bodyOf(with(kind.members, "apps", "[]"))), std::make_pair(true, std::size_t{0}));
        EXPECT_EQ(kind.parse(bodyOf(with(kind.members, "apps", std::string("[") + kind.element + "]"))),
                  std::make_pair(true, std::size_t{1}));
        EXPECT_TRUE(takeReports().empty());
    }
}

TEST_F(RespondItemSlotTest, EachMissingMemberFailsTheReplyWithItsOwnReport) {
    for (const SlotKind& kind : slotKinds()) {
        const Members complete = with(kind.members, "apps", std::string("[") + kind.element + "]");
        for (const auto& member : kind.members) {
            SCOPED_TRACE(std::string(kind.className) + " without " + member.first);
            EXPECT_EQ(kind.parse(bodyOf(without(complete, member.first))),
                      std::make_pair(false, std::size_t{0}));
            EXPECT_EQ(takeReports(), (std::vector<Report>{
                                         jsonError(kind.className, kMissingMemberReason.at(member.first))}));
        }
    }
}

TEST_F(RespondItemSlotTest, EveryKindReadsItsMembersInItsDocumentedOrder) {
    // With only the first i members present, the report names member i: so member i is read
    // before every member after it.
    for (const SlotKind& kind : slotKinds()) {
        for (std::size_t i = 0; i < kind.members.size(); ++i) {
            SCOPED_TRACE(std::string(kind.className) + " up to " + kind.members[i].first);
            const Members prefix(kind.members.begin(), kind.members.begin() + static_cast<std::ptrdiff_t>(i));
            EXPECT_EQ(kind.parse(bodyOf(with(prefix, "apps", "[]"))), std::make_pair(false, std::size_t{0}));
            EXPECT_EQ(takeReports(), (std::vector<Report>{jsonError(
                                         kind.className, kMissingMemberReason.at(kind.members[i].first))}));
        }
    }
}

TEST_F(RespondItemSlotTest, BodyAndListFailuresGiveTheirDocumentedReports) {
    for (const SlotKind& kind : slotKinds()) {
        const std::string name = kind.className;
        struct Case {
            std::string body;
            std::pair<bool, std::size_t> outcome;
            std::vector<Report> reports;
        };
        const std::vector<Case> cases = {
            {"", {false, 0}, {jsonError(name, kNullReason)}},
            {"null", {false, 0}, {jsonError(name, kNullReason)}},
            {"{\"time\":", {false, 0}, {jsonError(name, kNullReason)}},
            {bodyOf(with(kind.members, "apps", "[]")) + "]", {false, 0}, {jsonError(name, kNullReason)}},
            // "err" wins over a complete set of members, whatever its type.
            {bodyOf(with(with(kind.members, "apps", "[]"), "err", "\"maintenance\"")),
             {false, 0},
             {serverError(name, "maintenance")}},
            {bodyOf(with(with(kind.members, "apps", "[]"), "err", "0")),
             {false, 0},
             {serverError(name, "Undefine")}},
            {bodyOf(kind.members),
             {false, 0},
             {jsonError(name, "Deserialize Error: \"/apps\" is not found")}},
            {bodyOf(with(kind.members, "apps", "{}")),
             {false, 0},
             {jsonError(name, "Deserialize Error: \"/apps\" value is not array")}},
            {bodyOf(with(kind.members, "apps", "\"[]\"")),
             {false, 0},
             {jsonError(name, "Deserialize Error: \"/apps\" value is not array")}},
            {"[]", {false, 0}, {jsonError(name, "Deserialize Error: \"/time\" is not found")}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(name + " <" + c.body + ">");
            EXPECT_EQ(kind.parse(c.body), c.outcome);
            EXPECT_EQ(takeReports(), c.reports);
        }
    }
}

TEST_F(RespondItemSlotTest, SomeRejectedElementsAreDroppedAndAllRejectedFailsSilently) {
    for (const SlotKind& kind : slotKinds()) {
        SCOPED_TRACE(kind.className);
        const std::string apps =
            std::string("[") + kind.element + ",{\"store_url\":\"x\"}," + kind.element + "]";
        EXPECT_EQ(kind.parse(bodyOf(with(kind.members, "apps", apps))), std::make_pair(true, std::size_t{2}));
        const std::vector<Report> someRejected = takeReports();
        ASSERT_EQ(someRejected.size(), 1u);
        EXPECT_EQ(someRejected[0].reason, "Deserialize Error: \"/package\" is not found");

        // Elements that are not objects: each reported by its item, and the reply adds nothing.
        EXPECT_EQ(kind.parse(bodyOf(with(kind.members, "apps", "[1,2]"))),
                  std::make_pair(false, std::size_t{0}));
        const std::vector<Report> allRejected = takeReports();
        ASSERT_EQ(allRejected.size(), 2u);
        EXPECT_EQ(allRejected[0].reason, "Deserialize Error: \"/package\" is not found");
        EXPECT_EQ(allRejected[1].reason, "Deserialize Error: \"/package\" is not found");
        EXPECT_NE(allRejected[1].detail, kind.className);
    }
}

// The kind's members with values that differ from every default, and two elements, the second
// carrying keys of the reply's own settings that an item must not take from its element.
std::string copiedSettingsBody(const SlotKind& kind) {
    Members members = kind.members;
    for (auto& [key, value] : members) {
        if (key == "ios_jump_mode") {
            value = "7";
        } else if (key == "frame") {
            value = "9";
        } else if (key == "full_delay_time") {
            value = "2500";
        } else if (key == "stickee_close") {
            value = "1";
        }
    }
    const std::string element = kind.element;
    const std::string crowded =
        R"({"frame":1,"ios_jump_mode":3,"full_delay_time":1,"stickee_close":0,)" + element.substr(1);
    return bodyOf(with(members, "apps", "[" + element + "," + crowded + "]"));
}

TEST_F(RespondItemSlotTest, EveryKindCopiesItsReplyValuesIntoEveryKeptItem) {
    for (const SlotKind& kind : slotKinds()) {
        SCOPED_TRACE(kind.className);
        kind.expectCopiedSettings(copiedSettingsBody(kind));
        EXPECT_TRUE(takeReports().empty());
    }
}

TEST_F(RespondItemSlotTest, DeeplyNestedBodiesAreUnreadableWhileOrdinaryExtraNestingIsIgnored) {
    const Members more = slotKinds().at(6).members;
    // An element whose extra key nests a few hundred levels less than the limit is read as usual.
    const std::string nested = std::string(200, '[') + std::string(200, ']');
    RespondItemMore ordinary;
    EXPECT_TRUE(ordinary.deserialize(bodyOf(
        with(more, "apps",
             R"([{"package":"m1","store_url":"u1","icon_url":"i1","name":"n","extra":)" + nested + "}]"))));
    EXPECT_EQ(ordinary.getApps().size(), 1u);
    EXPECT_TRUE(takeReports().empty());

    // Nesting without end inside the list: the body counts as unreadable and nothing is stored.
    const std::string endless = std::string(300000, '[') + std::string(300000, ']');
    RespondItemMore deep;
    EXPECT_FALSE(deep.deserialize(bodyOf(with(more, "apps", "[" + endless + "]"))));
    EXPECT_DOUBLE_EQ(deep.getTime(), 0.0);
    EXPECT_EQ(takeReports(),
              (std::vector<Report>{jsonError("RespondItemMore", "Deserialize Error: json result is null.")}));

    // Brackets inside strings are text, not nesting.
    RespondItemMore bracketsInText;
    EXPECT_TRUE(bracketsInText.deserialize(
        bodyOf(with(more, "apps",
                    "[{\"package\":\"" + std::string(1000, '[') +
                        "\\\"\",\"store_url\":\"u\",\"icon_url\":\"i\",\"name\":\"n\"}]"))));
    EXPECT_EQ(bracketsInText.getApps().at(0).getPackage(), std::string(1000, '[') + "\"");
}

// Values of a JSON type a member does not accept, with the report each gives: a text or a bool
// where a number is wanted, an integer outside 32 signed bits, a fraction where an int is wanted.
const std::map<std::string, std::vector<std::pair<std::string, std::string>>> kWrongTypes = {
    {"time",
     {{"\"1\"", "Deserialize Error: \"/time\" value is not double"},
      {"true", "Deserialize Error: \"/time\" value is not double"},
      {"4294967296", "Deserialize Error: \"/time\" value is not double"}}},
    {"method",
     {{"false", "Deserialize Error: \"/method\" value is not double"},
      {"2147483648", "Deserialize Error: \"/method\" value is not double"}}},
    {"frame",
     {{"true", "Deserialize Error: \"/frame\" value is not int"},
      {"2.0", "Deserialize Error: \"/frame\" value is not int"}}},
    {"cache",
     {{"true", "Deserialize Error: \"/cache\" value is not int"},
      {"-2147483649", "Deserialize Error: \"/cache\" value is not int"}}},
    {"stickee_time",
     {{"\"2.5\"", "Deserialize Error: \"/stickee_time\" value is not double"},
      {"[]", "Deserialize Error: \"/stickee_time\" value is not double"}}},
    {"stickee_close",
     {{"true", "Deserialize Error: \"/stickee_close\" value is not int"},
      {"1.5", "Deserialize Error: \"/stickee_close\" value is not int"}}},
    {"time_interval",
     {{"false", "Deserialize Error: \"/time_interval\" value is not int"},
      {"2147483648", "Deserialize Error: \"/time_interval\" value is not int"}}},
    {"merge_interval",
     {{"true", "Deserialize Error: \"/merge_interval\" value is not int"},
      {"\"600\"", "Deserialize Error: \"/merge_interval\" value is not int"}}},
    {"full_delay_time",
     {{"null", "Deserialize Error: \"/full_delay_time\" value is not double"},
      {"true", "Deserialize Error: \"/full_delay_time\" value is not double"}}},
    {"ios_jump_mode",
     {{"true", "Deserialize Error: \"/ios_jump_mode\" value is not int"},
      {"4294967296", "Deserialize Error: \"/ios_jump_mode\" value is not int"},
      {"1.0", "Deserialize Error: \"/ios_jump_mode\" value is not int"}}},
    {"full_show_mode",
     {{"1", "Deserialize Error: \"/full_show_mode\" value is not string"},
      {"true", "Deserialize Error: \"/full_show_mode\" value is not string"}}},
};

TEST_F(RespondItemSlotTest, EveryKindFailsOnEachOfItsMembersGivenTheWrongType) {
    for (const SlotKind& kind : slotKinds()) {
        const Members complete = with(kind.members, "apps", std::string("[") + kind.element + "]");
        for (const auto& member : kind.members) {
            for (const auto& [value, reason] : kWrongTypes.at(member.first)) {
                SCOPED_TRACE(std::string(kind.className) + " with " + member.first + "=" + value);
                EXPECT_EQ(kind.parse(bodyOf(with(complete, member.first, value))),
                          std::make_pair(false, std::size_t{0}));
                EXPECT_EQ(takeReports(), (std::vector<Report>{jsonError(kind.className, reason)}));
            }
        }
    }
}

Members screenStartMembers() {
    return slotKinds().at(0).members;
}

TEST_F(RespondItemSlotTest, ScreenStartConvertsUnitsAndCopiesItsSettingsIntoEveryKeptItem) {
    RespondItemScreenStart reply;
    const std::string apps =
        std::string("[") + kScreenElement + R"(,{"package":"","store_url":"","screen_url":""},)" +
        R"({"store_url":"x","screen_url":"y"},{"package":"s3","store_url":"u3","screen_url":"i3","frame":9}])";
    ASSERT_TRUE(reply.deserialize(bodyOf(with(screenStartMembers(), "apps", apps))));
    EXPECT_DOUBLE_EQ(reply.getTime(), 1700000000.5);
    EXPECT_FLOAT_EQ(reply.getMethod(), 30.0f);
    EXPECT_EQ(reply.getFrame(), 2);
    EXPECT_EQ(reply.getCache(), 3);
    EXPECT_EQ(reply.getRestartInterval(), 7200);
    EXPECT_EQ(reply.getTrackInterval(), 600);
    EXPECT_FLOAT_EQ(reply.getStartFullDelayTime(), 1.5f);
    EXPECT_EQ(reply.getStoreJumpAction(), 0);
    EXPECT_EQ(reply.getStartFullShowMode(), StartFullShowModeAlways);
    EXPECT_FALSE(reply.getSuccess());

    // An element with an empty package still reads; only the one without "package" is dropped.
    ASSERT_EQ(reply.getApps().size(), 3u);
    EXPECT_EQ(reply.getApps()[0].getPackage(), "s1");
    EXPECT_EQ(reply.getApps()[2].getPackage(), "s3");
    for (const AppScreenItem& item : reply.getApps()) {
        SCOPED_TRACE(item.getPackage());
        // The element's own "frame" is ignored: the reply's frame is copied in.
        EXPECT_EQ(item.getFrame(), 2);
        EXPECT_FLOAT_EQ(item.getStartFullDelayTime(), 1.5f);
        EXPECT_EQ(item.getStoreJumpAction(), 0);
    }
    EXPECT_EQ(
        takeReports(),
        (std::vector<Report>{jsonError("AppScreenItem", "Deserialize Error: \"/package\" is not found")}));
}

TEST_F(RespondItemSlotTest, StickeeRepliesCopyTheCloseButtonIntoEveryItem) {
    const Members members = slotKinds().at(1).members;
    const std::string apps = std::string("[") + kStickeeElement + "," + kStickeeElement + "]";
    struct Case {
        std::string close;
        bool showClose;
    };
    for (const Case& c : {Case{"1", true}, Case{"0", false}, Case{"-3", true}}) {
        SCOPED_TRACE(c.close);
        RespondItemStickeeStart start;
        ASSERT_TRUE(start.deserialize(bodyOf(with(with(members, "stickee_close", c.close), "apps", apps))));
        EXPECT_EQ(start.getShowClose(), c.showClose);
        EXPECT_FLOAT_EQ(start.getSwitchTime(), 2.5f);
        ASSERT_EQ(start.getApps().size(), 2u);
        for (const AppStickeeItem& item : start.getApps()) {
            EXPECT_EQ(item.getShowClose(), c.showClose);
            EXPECT_EQ(item.getStoreJumpAction(), 0);
            EXPECT_EQ(item.getStickeeFrames(), 4u);
            EXPECT_FLOAT_EQ(item.getStickeeSpeed(), 0.5f);
        }
    }

    RespondItemStickeeCatch catchReply;
    ASSERT_TRUE(catchReply.deserialize(bodyOf(with(slotKinds().at(4).members, "apps", apps))));
    EXPECT_TRUE(catchReply.getApps().at(1).getShowClose());
}

TEST_F(RespondItemSlotTest, AlertAndMoreRepliesCopyTheStoreJumpAction) {
    RespondItemAlertStart alert;
    ASSERT_TRUE(alert.deserialize(bodyOf(with(with(slotKinds().at(2).members, "ios_jump_mode", "7"), "apps",
                                              std::string("[") + kAlertElement + "]"))));
    EXPECT_EQ(alert.getApps().at(0).getStoreJumpAction(), 7);
    EXPECT_EQ(alert.getRestartInterval(), 7200);

    RespondItemMore more;
    ASSERT_TRUE(more.deserialize(bodyOf(with(with(slotKinds().at(6).members, "ios_jump_mode", "5"), "apps",
                                             std::string("[") + kMoreElement + "]"))));
    EXPECT_EQ(more.getApps().at(0).getStoreJumpAction(), 5);
    EXPECT_EQ(more.getTrackInterval(), 600);
}

TEST_F(RespondItemSlotTest, MembersOfTheWrongJsonTypeFailTheReply) {
    struct Case {
        std::string key;
        std::string value;
        std::string reason;
    };
    const std::array<Case, 8> cases = {{
        {"cache", "3.0", "Deserialize Error: \"/cache\" value is not int"},
        {"frame", "true", "Deserialize Error: \"/frame\" value is not int"},
        {"time", "4294967296", "Deserialize Error: \"/time\" value is not double"},
        {"time", "\"1700000000\"", "Deserialize Error: \"/time\" value is not double"},
        {"method", "null", "Deserialize Error: \"/method\" value is not double"},
        {"time_interval", "2147483648", "Deserialize Error: \"/time_interval\" value is not int"},
        {"full_show_mode", "1", "Deserialize Error: \"/full_show_mode\" value is not string"},
        {"ios_jump_mode", "1.0", "Deserialize Error: \"/ios_jump_mode\" value is not int"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + "=" + c.value);
        RespondItemScreenStart reply;
        EXPECT_FALSE(
            reply.deserialize(bodyOf(with(with(screenStartMembers(), c.key, c.value), "apps", "[]"))));
        EXPECT_EQ(takeReports(), (std::vector<Report>{jsonError("RespondItemScreenStart", c.reason)}));
    }

    RespondItemStickeeStart stickee;
    EXPECT_FALSE(stickee.deserialize(
        bodyOf(with(with(slotKinds().at(1).members, "stickee_close", "true"), "apps", "[]"))));
    EXPECT_EQ(takeReports(),
              (std::vector<Report>{jsonError("RespondItemStickeeStart",
                                             "Deserialize Error: \"/stickee_close\" value is not int")}));
}

TEST_F(RespondItemSlotTest, NumbersAreStoredAsTheyComeWithTheRestartIntervalClamped) {
    struct Case {
        std::string timeInterval;
        int restartInterval;
    };
    const std::array<Case, 5> cases = {{
        {"120", 7200},
        {"0", 0},
        {"-2", -120},
        {"40000000", std::numeric_limits<int>::max()},
        {"-40000000", std::numeric_limits<int>::min()},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeInterval);
        RespondItemScreenStart reply;
        ASSERT_TRUE(reply.deserialize(
            bodyOf(with(with(screenStartMembers(), "time_interval", c.timeInterval), "apps", "[]"))));
        EXPECT_EQ(reply.getRestartInterval(), c.restartInterval);
    }

    RespondItemScreenStart integerTime;
    ASSERT_TRUE(integerTime.deserialize(bodyOf(with(with(screenStartMembers(), "time", "7"), "apps", "[]"))));
    EXPECT_DOUBLE_EQ(integerTime.getTime(), 7.0);
    EXPECT_TRUE(takeReports().empty());
}

TEST_F(RespondItemSlotTest, OnlyTheExactTextAlwaysGivesTheAlwaysShowMode) {
    struct Case {
        std::string text;
        StartFullShowMode mode;
    };
    const std::array<Case, 5> cases = {{
        {"\"always\"", StartFullShowModeAlways},
        {"\"once\"", StartFullShowModeOnce},
        {"\"\"", StartFullShowModeOnce},
        {"\"Always\"", StartFullShowModeOnce},
        {"\"sometimes\"", StartFullShowModeOnce},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RespondItemScreenCatch reply;
        ASSERT_TRUE(reply.deserialize(
            bodyOf(with(with(slotKinds().at(3).members, "full_show_mode", c.text), "apps", "[]"))));
        EXPECT_EQ(reply.getStartFullShowMode(), c.mode);
    }
}

TEST_F(RespondItemSlotTest, AMemberMissingHalfwayLeavesTheEarlierSettingsStored) {
    RespondItemScreenStart reply;
    EXPECT_FALSE(reply.deserialize(bodyOf(with(without(screenStartMembers(), "cache"), "apps", "[]"))));
    EXPECT_DOUBLE_EQ(reply.getTime(), 1700000000.5);
    EXPECT_FLOAT_EQ(reply.getMethod(), 30.0f);
    EXPECT_EQ(reply.getFrame(), 2);
    EXPECT_EQ(reply.getCache(), 0);
    EXPECT_EQ(reply.getRestartInterval(), 7200);
    EXPECT_EQ(reply.getStoreJumpAction(), 1);

    // Without "apps" every setting is stored and the list stays empty.
    RespondItemScreenStart noApps;
    EXPECT_FALSE(noApps.deserialize(bodyOf(with(screenStartMembers(), "time_interval", "3"))));
    EXPECT_EQ(noApps.getRestartInterval(), 180);
    EXPECT_EQ(noApps.getStartFullShowMode(), StartFullShowModeAlways);
    EXPECT_TRUE(noApps.getApps().empty());
}

TEST_F(RespondItemSlotTest, DefaultsBeforeAnyParse) {
    const RespondItemScreenStart screen;
    EXPECT_EQ(screen.getRestartInterval(), 7200);
    EXPECT_EQ(screen.getStoreJumpAction(), 1);
    EXPECT_DOUBLE_EQ(screen.getTime(), 0.0);
    EXPECT_EQ(RespondItemStickeeStart().getRestartInterval(), 7200);
    EXPECT_EQ(RespondItemAlertStart().getRestartInterval(), 7200);
    EXPECT_EQ(RespondItemMore().getRestartInterval(), 7200);
    EXPECT_FALSE(RespondItemStickeeCatch().getShowClose());
    EXPECT_EQ(RespondItemAlertCatch().getStoreJumpAction(), 1);
}

TEST_F(RespondItemSlotTest, CatchRepliesCopyEveryFieldWithTheList) {
    RespondItemScreenCatch reply;
    ASSERT_TRUE(reply.deserialize(
        bodyOf(with(slotKinds().at(3).members, "apps", std::string("[") + kScreenElement + "]"))));
    reply.setSuccess(true);
    const RespondItemScreenCatch copy(reply);
    EXPECT_TRUE(copy.getSuccess());
    EXPECT_DOUBLE_EQ(copy.getTime(), reply.getTime());
    EXPECT_EQ(copy.getFrame(), 2);
    EXPECT_FLOAT_EQ(copy.getStartFullDelayTime(), 1.5f);
    EXPECT_EQ(copy.getStartFullShowMode(), StartFullShowModeAlways);
    ASSERT_EQ(copy.getApps().size(), 1u);
    EXPECT_EQ(copy.getApps()[0].serialize(), kScreenElement);
}

} // namespace
} // namespace kavuna::recordtest
