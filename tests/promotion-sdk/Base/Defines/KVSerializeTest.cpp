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
    std::function<std::pair<bool, bool>(const std::string& text)> readIntoFilled;
};

template <typename Record> ReadableKind writableKind(const char* className, void (*fill)(Record&)) {
    return ReadableKind{className, [fill](const std::string& text) {
                            Record record;
                            fill(record);
                            const std::string before = record.serialize();
                            const bool read = record.deserialize(text);
                            return std::make_pair(read, record.serialize() == before);
                        }};
}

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
                         return std::make_pair(read, record.getTheId() == 4 && record.getName().empty());
                     }},
        ReadableKind{"AppConfigItem",
                     [](const std::string& text) {
                         AppConfigItem record;
                         record.setLocalCbVersion("2.0");
                         const bool read = record.deserialize(text);
                         return std::make_pair(read, record.getLocalCbVersion() == "2.0");
                     }},
    };
}

class SerializableTest : public RecordTest {};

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
    for (const ReadableKind& kind : readableKinds()) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(std::string(kind.className) + " reading <" + text.substr(0, 40) + ">");
            const auto [read, untouched] = kind.readIntoFilled(text);
            EXPECT_FALSE(read);
            EXPECT_TRUE(untouched);
            EXPECT_EQ(takeReports(), (std::vector<Report>{jsonError(kind.className, kNullReason)}));
        }
    }
}

TEST_F(SerializableTest, TextAfterANulCharacterIsNotRead) {
    AppScreenItem item;
    const std::string text =
        std::string("{\"package\":\"a\",\"store_url\":\"b\",\"screen_url\":\"c\"}") + '\0' + "trailing";
    EXPECT_TRUE(item.deserialize(text));
    EXPECT_EQ(item.getPackage(), "a");
    EXPECT_TRUE(takeReports().empty());
}

TEST_F(SerializableTest, StringsWithQuotesBackslashesAndControlCharactersAreEscapedAndReadBack) {
    AppMoreItem item;
    item.setPackage("a\"b");
    item.setStoreURL("c\\d");
    item.setImageURL("line\nbreak");
    item.setName(std::string("tab\tbell\x07", 9));
    const std::string text = item.serialize();
    EXPECT_EQ(text, "{\"package\":\"a\\\"b\",\"store_url\":\"c\\\\d\",\"icon_url\":\"line\\nbreak\","
                    "\"name\":\"tab\\tbell\\u0007\"}");

    AppMoreItem read;
    ASSERT_TRUE(read.deserialize(text));
    EXPECT_EQ(read.getPackage(), item.getPackage());
    EXPECT_EQ(read.getStoreURL(), item.getStoreURL());
    EXPECT_EQ(read.getImageURL(), item.getImageURL());
    EXPECT_EQ(read.getName(), item.getName());
}

TEST_F(SerializableTest, AStringIsWrittenUpToItsFirstNulCharacter) {
    AppScreenItem item;
    item.setPackage(std::string("pkg\0hidden", 10));
    EXPECT_EQ(item.serialize(), "{\"package\":\"pkg\",\"store_url\":\"\",\"screen_url\":\"\"}");
}

TEST_F(SerializableTest, ExtraKeysAndAnotherKeyOrderChangeNothing) {
    AppScreenItem item;
    ASSERT_TRUE(item.deserialize("{\"extra\":[1,2],\"screen_url\":\"c\",\"frame\":4,\"store_url\":\"b\","
                                 "\"package\":\"a\",\"more\":null}"));
    EXPECT_EQ(item.serialize(), "{\"package\":\"a\",\"store_url\":\"b\",\"screen_url\":\"c\"}");
    EXPECT_EQ(item.getFrame(), 0);
    EXPECT_TRUE(takeReports().empty());
}

TEST_F(SerializableTest, BasePlaceholdersAreProgrammingErrors) {
    // The init reply keeps both base operations; nothing in the SDK calls them.
    RespondItemInit reply;
    EXPECT_DEBUG_DEATH(EXPECT_EQ(reply.serialize(), ""), "false");
    EXPECT_DEBUG_DEATH(EXPECT_FALSE(reply.deserialize("{}")), "false");
}

} // namespace
} // namespace kavuna::recordtest
