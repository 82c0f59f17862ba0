// Conventions every record shares: unreadable texts, the base placeholders, escapes, extra keys.

#include "KVAppConfigItem.h"
#include "KVAppItem.h"
#include "KVLocalCBItem.h"
#include "KVRespondItem.h"
#include "KVTracedItemAction.h"
#include "KVUserTracedItem.h"
#include "RecordTestSupport.h"

#include <array>
#include <functional>
#include <utility>

namespace kavuna::recordtest {
namespace {

// A readable record kind: fills a record with known values, reads a text into it and tells the
// result and whether the record still holds the known values.
struct ReadableKind {
    const char* className;
    // The pair holds the read's result first, then whether the record is unchanged.
    std::function<std::pair<bool, bool>(const std::string& text)> readIntoFilled;
};

// Builds the check from the record's own writer: the text written before the read must equal the
// text written after it. Only fields that the writer emits are covered. Record is named explicitly
// at each call, because a lambda converts to the fill pointer only when nothing has to be deduced
// from it.
template <typename Record> ReadableKind writableKind(const char* className, void (*fill)(Record&)) {
    return ReadableKind{className, [fill](const std::string& text) {
                            Record record;
                            fill(record);
                            // Taken after fill and before the read, so a read that reset the
                            // record to its defaults would give a different text.
                            const std::string before = record.serialize();
                            const bool read = record.deserialize(text);
                            return std::make_pair(read, record.serialize() == before);
                        }};
}

// Each fill sets at least one written field to a value other than its default. With a default
// value, a record wiped by a failed read would look the same as an untouched one. The last two
// kinds compare through getters instead of written text.
std::vector<ReadableKind> readableKinds() {
    return {
        writableKind<AppScreenItem>("AppScreenItem", [](AppScreenItem& r) { r.setPackage("kept"); }),
        writableKind<AppStickeeItem>("AppStickeeItem", [](AppStickeeItem& r) { r.setPackage("kept"); }),
        writableKind<AppAlertItem>("AppAlertItem", [](AppAlertItem& r) { r.setPackage("kept"); }),
        writableKind<AppMoreItem>("AppMoreItem", [](AppMoreItem& r) { r.setPackage("kept"); }),
        writableKind<TracedItemShowSingle>("TracedItemShowSingle",
                                           [](TracedItemShowSingle& r) { r.setTime(5.5); }),
        writableKind<TracedItemClickSingle>("TracedItemClickSingle",
                                            [](TracedItemClickSingle& r) { r.setPackage("kept"); }),
        writableKind<UserTracedItemAd>("UserTracedItemAd", [](UserTracedItemAd& r) { r.setCount(9); }),
        writableKind<UserTracedItemAdEcpm>("UserTracedItemAdEcpm",
                                           [](UserTracedItemAdEcpm& r) { r.setPosId("p"); }),
        ReadableKind{"LocalCBItem",
                     [](const std::string& text) {
                         LocalCBItem record;
                         record.setTheId(4);
                         const bool read = record.deserialize(text);
                         // The name is checked as well as the id, so a read that stored a later
                         // member before failing would be noticed too.
                         return std::make_pair(read, record.getTheId() == 4 && record.getName().empty());
                     }},
        ReadableKind{"AppConfigItem",
                     [](const std::string& text) {
                         AppConfigItem record;
                         record.setLocalCbVersion("2.0");
                         const bool read = record.deserialize(text);
                         // "2.0" differs from the default version "1.0.0", so falling back to the
                         // default counts as a change.
                         return std::make_pair(read, record.getLocalCbVersion() == "2.0");
                     }},
    };
}

class SerializableTest : public RecordTest {};

// The explicit length 3 keeps the leading NUL and the braces in the string; without it the literal
// would end at once and repeat the empty case. The last text is well-formed JSON, so its rejection
// has to come from its depth and not from its syntax. All of these give the same null reason,
// whatever made the text unreadable.
TEST_F(SerializableTest, UnreadableTextsReportANullDocumentAndLeaveTheRecordUntouched) {
    // Not JSON at all, the literal null, a lone brace, trailing text, a lone space, a text cut at
    // its first NUL character, and arrays nested far deeper than any record (read as is, they
    // would exhaust the stack).
    const std::array<std::string, 9> texts = {
        "",
        "null",
        "{",
        "{}a",
        " ",
        std::string("\0{}", 3),
        "{\"package\":\"a\",}",
        std::string(200000, '['),
        std::string(200000, '[') + std::string(200000, ']'),
    };
    // Every pair of kind and text is tried, 10 kinds by 9 texts. Each call fills a new record, so
    // one read cannot affect the next.
    for (const ReadableKind& kind : readableKinds()) {
        for (const std::string& text : texts) {
            // The cut at 40 characters keeps the texts of 200000 brackets and more out of the
            // failure output.
            SCOPED_TRACE(std::string(kind.className) + " reading <" + text.substr(0, 40) + ">");
            const auto [read, untouched] = kind.readIntoFilled(text);
            EXPECT_FALSE(read);
            EXPECT_TRUE(untouched);
            EXPECT_EQ(takeReports(), (std::vector<Report>{jsonError(kind.className, kNullReason)}));
        }
    }
}

// The members each record with one catch reads, in its reading order, with good values and the
// report the record gives when the member is missing.
struct ReadOrderKind {
    const char* className;
    // The order of the entries is what the test checks, so a new member belongs at the position
    // where the record reads it. Each value must have the type the record expects; otherwise the
    // next step would see a wrong-type report for this member instead of a missing one.
    std::vector<std::array<std::string, 3>> members; // key, JSON value, report when missing
    bool (*read)(const std::string& text);
    // A member read under a catch of its own, present in every text.
    std::string always = "";
};

// Starts from a new record each time, so fields stored by a shorter text cannot help a later read.
// Only the result comes back; the reason is left in the collected reports.
template <typename Record> bool readFresh(const std::string& text) {
    Record record;
    return record.deserialize(text);
}

// The order is that of reading, which can differ from that of writing: TracedItemShowSingle reads
// mode first but writes it as its last key.
std::vector<ReadOrderKind> readOrderKinds() {
    return {
        {"AppScreenItem",
         {
             {"package", "\"a\"", "Deserialize Error: \"/package\" is not found"},
             {"store_url", "\"b\"", "Deserialize Error: \"/store_url\" is not found"},
             {"screen_url", "\"c\"", "Deserialize Error: \"/screen_url\" is not found"},
         },
         &readFresh<AppScreenItem>},
        {"AppStickeeItem",
         {
             {"package", "\"a\"", "Deserialize Error: \"/package\" is not found"},
             {"store_url", "\"b\"", "Deserialize Error: \"/store_url\" is not found"},
             {"stickee_url", "\"c\"", "Deserialize Error: \"/stickee_url\" is not found"},
             {"stickee_frame", "2", "Deserialize Error: \"/stickee_frame\" is not found"},
             {"stickee_speed", "1500", "Deserialize Error: \"/stickee_speed\" is not found"},
         },
         &readFresh<AppStickeeItem>},
        {"AppAlertItem",
         {
             {"package", "\"a\"", "Deserialize Error: \"/package\" is not found"},
             {"store_url", "\"b\"", "Deserialize Error: \"/store_url\" is not found"},
             {"name", "\"n\"", "Deserialize Error: \"/name\" is not found"},
             {"popup_desc", "\"d\"", "Deserialize Error: \"/popup_desc\" is not found"},
         },
         &readFresh<AppAlertItem>,
         "\"icon_url\":\"i\""},
        {"AppMoreItem",
         {
             {"package", "\"a\"", "Deserialize Error: \"/package\" is not found"},
             {"store_url", "\"b\"", "Deserialize Error: \"/store_url\" is not found"},
             {"name", "\"n\"", "Deserialize Error: \"/name\" is not found"},
         },
         &readFresh<AppMoreItem>,
         "\"icon_url\":\"i\""},
        {"LocalCBItem",
         {
             {"id", "7", "Deserialize Error: \"/id\" is not found"},
             {"name", "\"n\"", "Deserialize Error: \"/name\" is not found"},
             {"description", "\"d\"", "Deserialize Error: \"/description\" is not found"},
             {"weight", "3", "Deserialize Error: \"/weight\" is not found"},
             {"bundleId", "\"b\"", "Deserialize Error: \"/bundleId\" is not found"},
             {"imageURL", "\"i\"", "Deserialize Error: \"/imageURL\" is not found"},
             {"storeURL", "\"s\"", "Deserialize Error: \"/storeURL\" is not found"},
         },
         &readFresh<LocalCBItem>},
        {"TracedItemShowSingle",
         {
             {"mode", "\"more\"", "Deserialize Error: \"/mode\" is not found"},
             {"device_id", "\"d\"", "Deserialize Error: \"/device_id\" is not found"},
             {"device_type", "\"android\"", "Deserialize Error: \"/device_type\" is not found"},
             {"package", "\"p\"", "Deserialize Error: \"/package\" is not found"},
             {"target_package", "\"t\"", "Deserialize Error: \"/target_package\" is not found"},
             {"country", "\"c\"", "Deserialize Error: \"/country\" is not found"},
             {"time", "1.5", "Deserialize Error: \"/time\" is not found"},
             {"method", "2", "Deserialize Error: \"/method\" is not found"},
             {"frame", "0", "Deserialize Error: \"/frame\" is not found"},
             {"platform", "\"googleplay\"", "Deserialize Error: \"/platform\" is not found"},
         },
         &readFresh<TracedItemShowSingle>},
        {"UserTracedItemAd",
         {
             {"count_type", "\"show\"", "Deserialize Error: \"/count_type\" is not found"},
             {"platform", "\"admob\"", "Deserialize Error: \"/platform\" is not found"},
             {"ad_type", "\"banner\"", "Deserialize Error: \"/ad_type\" is not found"},
             {"time", "3600", "Deserialize Error: \"/time\" is not found"},
             {"count", "1", "Deserialize Error: \"/count\" is not found"},
         },
         &readFresh<UserTracedItemAd>},
        {"UserTracedItemAdEcpm",
         {
             {"type", "\"t\"", "Deserialize Error: \"/type\" is not found"},
             {"pos_type", "\"pt\"", "Deserialize Error: \"/pos_type\" is not found"},
             {"pos_id", "\"pi\"", "Deserialize Error: \"/pos_id\" is not found"},
             {"time", "5", "Deserialize Error: \"/time\" is not found"},
             {"count", "2", "Deserialize Error: \"/count\" is not found"},
         },
         &readFresh<UserTracedItemAdEcpm>},
    };
}

TEST_F(SerializableTest, RecordsReadTheirMembersInTheirDocumentedOrder) {
    // With only the first i members present, the report names member i: member i is read before
    // every member after it. With all of them the record reads.
    for (const ReadOrderKind& kind : readOrderKinds()) {
        // Kept without its closing brace, which is added only in the argument of each read, so the
        // same text can go on growing.
        std::string text = "{" + kind.always;
        for (const auto& [key, value, missing] : kind.members) {
            SCOPED_TRACE(std::string(kind.className) + " up to " + key);
            // At this point the text holds the members before this one, so the read has to stop
            // exactly here.
            EXPECT_FALSE(kind.read(text + "}"));
            EXPECT_EQ(takeReports(), (std::vector<Report>{jsonError(kind.className, missing)}));
            // The comma is left out only while the text is a lone "{". AppScreenItem grows from
            // {"package":"a" to {"package":"a","store_url":"b", whereas AppAlertItem starts with
            // its icon and so needs a comma before its first member.
            text += (text.size() > 1 ? "," : "") + ("\"" + key + "\":" + value);
        }
        SCOPED_TRACE(text);
        // The complete text proves that the values were good and that no further member is
        // required.
        EXPECT_TRUE(kind.read(text + "}"));
        EXPECT_TRUE(takeReports().empty());
    }
}

TEST_F(SerializableTest, TextAfterANulCharacterIsNotRead) {
    AppScreenItem item;
    // Appending the NUL to a std::string keeps it and the text behind it within the string's
    // length.
    const std::string text =
        std::string("{\"package\":\"a\",\"store_url\":\"b\",\"screen_url\":\"c\"}") + '\0' + "trailing";
    // Reading ends at the NUL, so the object before it is complete. Without the NUL the same tail
    // would make the text unreadable, as "{}a" is above.
    EXPECT_TRUE(item.deserialize(text));
    EXPECT_EQ(item.getPackage(), "a");
    EXPECT_TRUE(takeReports().empty());
}

TEST_F(SerializableTest, StringsWithQuotesBackslashesAndControlCharactersAreEscapedAndReadBack) {
    AppMoreItem item;
    item.setPackage("a\"b");
    item.setStoreURL("c\\d");
    item.setImageURL("line\nbreak");
    // The length 9 counts three letters, the tab, four letters and the bell character.
    item.setName(std::string("tab\tbell\x07", 9));
    const std::string text = item.serialize();
    EXPECT_EQ(text, "{\"package\":\"a\\\"b\",\"store_url\":\"c\\\\d\",\"icon_url\":\"line\\nbreak\","
                    "\"name\":\"tab\\tbell\\u0007\"}");

    AppMoreItem read;
    // An assertion that ends the test, since comparing fields after a failed read would only add
    // noise.
    ASSERT_TRUE(read.deserialize(text));
    EXPECT_EQ(read.getPackage(), item.getPackage());
    EXPECT_EQ(read.getStoreURL(), item.getStoreURL());
    EXPECT_EQ(read.getImageURL(), item.getImageURL());
    EXPECT_EQ(read.getName(), item.getName());
}

TEST_F(SerializableTest, AStringIsWrittenUpToItsFirstNulCharacter) {
    AppScreenItem item;
    // The length 10 covers "pkg", the NUL and "hidden", so the hidden part really is passed to the
    // setter. The writer stops after "pkg".
    item.setPackage(std::string("pkg\0hidden", 10));
    EXPECT_EQ(item.serialize(), "{\"package\":\"pkg\",\"store_url\":\"\",\"screen_url\":\"\"}");
}

TEST_F(SerializableTest, ExtraKeysAndAnotherKeyOrderChangeNothing) {
    AppScreenItem item;
    // "frame" counts as an extra key here: the record has such a field, but it is neither read
    // from the text nor written, so it stays 0 although the text says 4.
    ASSERT_TRUE(item.deserialize("{\"extra\":[1,2],\"screen_url\":\"c\",\"frame\":4,\"store_url\":\"b\","
                                 "\"package\":\"a\",\"more\":null}"));
    // The written order is the record's own, not that of the text it was read from.
    EXPECT_EQ(item.serialize(), "{\"package\":\"a\",\"store_url\":\"b\",\"screen_url\":\"c\"}");
    EXPECT_EQ(item.getFrame(), 0);
    EXPECT_TRUE(takeReports().empty());
}

TEST_F(SerializableTest, BasePlaceholdersAreProgrammingErrors) {
    // The init reply keeps both base operations; nothing in the SDK calls them.
    RespondItemInit reply;
    // In a debug build the call must end the process with output that contains "false". In a build
    // with NDEBUG the statement simply runs, and the inner expectation then checks the returned
    // value, so both halves of the line matter.
    EXPECT_DEBUG_DEATH(EXPECT_EQ(reply.serialize(), ""), "false");
    EXPECT_DEBUG_DEATH(EXPECT_FALSE(reply.deserialize("{}")), "false");
}

} // namespace
} // namespace kavuna::recordtest
