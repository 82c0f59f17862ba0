/*
 * Checks a key-value store through its getters and through the bytes of its file. Most tests set
 * values, flush them, then reopen the store so that the getters answer from the file and not from
 * memory. Tests that plant a file write it first and reopen afterwards, since the reopened store
 * is the one that reads it. The captured log separates what must pass silently from what must be
 * reported. The last test adds threads that read the file or call flush, while the setters stay on
 * the main thread.
 */
#include "engine/services/UserDefault.h"

#include "ServicesFixture.h"
#include "engine/services/FileUtils.h"
#include "engine/services/PropertyList.h"

#include <array>
#include <atomic>
#include <limits>
#include <thread>
#include <vector>

using engine::UserDefault;

class UserDefaultTest : public ServicesTest {
protected:
    // Asks for the instance on every call, so no test carries a pointer across
    // reopenUserDefault().
    UserDefault* store() { return UserDefault::getInstance(); }
    // Built from the fixture's own writable path, so it does not follow a later
    // FileUtils::setWritablePath(); a test that moves the folder has to spell out the new path.
    std::string storePath() const { return writablePath() + "UserDefault.xml"; }
};

TEST_F(UserDefaultTest, FlushedValuesSurviveAReopen) {
    // Markup characters, quotes, a line break and a three-byte UTF-8 character all have to come
    // back unchanged.
    const std::string text = "<tag> & \"q\"\nsecond line \xE3\x81\x82";
    store()->setBoolForKey("LEVEL_1_PASSED_1", true);
    store()->setIntegerForKey("My_Coins", std::numeric_limits<int>::min());
    store()->setFloatForKey("volume", 0.1f);
    // Doubles of this size are about 2.4e-7 apart, so the literal is rounded to the nearest one.
    // The exact comparison after the reopen holds only if the file keeps enough digits, up to 17,
    // to find that same double again.
    store()->setDoubleForKey("SANDBOX_BONUS_PRE_SAVE_TIME", 1766745600.123456789);
    store()->setStringForKey("name", text);
    ASSERT_TRUE(store()->flush());

    engine::testhooks::reopenUserDefault();

    EXPECT_TRUE(store()->getBoolForKey("LEVEL_1_PASSED_1"));
    EXPECT_EQ(store()->getIntegerForKey("My_Coins"), std::numeric_limits<int>::min());
    EXPECT_EQ(store()->getFloatForKey("volume"), 0.1f);
    EXPECT_EQ(store()->getDoubleForKey("SANDBOX_BONUS_PRE_SAVE_TIME"), 1766745600.123456789);
    EXPECT_EQ(store()->getStringForKey("name"), text);
    EXPECT_TRUE(logLines_.empty());
}

TEST_F(UserDefaultTest, AFileWrittenByTheEarlierHandWrittenReaderVersionLoadsAndIsWrittenBackTheSame) {
    // The bytes the store's flush wrote before the file was read through the XML library.
    const std::string earlier = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<plist version=\"1.0\">\n"
                                "<dict>\n"
                                "  <key>LEVEL_1_PASSED_1</key>\n"
                                "  <true/>\n"
                                "  <key>My_Coins</key>\n"
                                "  <integer>-2147483648</integer>\n"
                                "  <key>SANDBOX_BONUS_PRE_SAVE_TIME</key>\n"
                                "  <real>1766745600.1234567</real>\n"
                                "  <key>music_off</key>\n"
                                "  <false/>\n"
                                "  <key>name</key>\n"
                                "  <string>&lt;tag&gt; &amp; \"q\"&#13;\n"
                                "&#1; a&#0;b \xE3\x81\x82</string>\n"
                                "  <key>volume</key>\n"
                                "  <real>0.1</real>\n"
                                "</dict>\n"
                                "</plist>\n";
    writeFile("writable/UserDefault.xml", earlier);
    engine::testhooks::reopenUserDefault();

    EXPECT_TRUE(store()->getBoolForKey("LEVEL_1_PASSED_1"));
    // The default is true, so a false result can only come from the stored entry.
    EXPECT_FALSE(store()->getBoolForKey("music_off", true));
    EXPECT_EQ(store()->getIntegerForKey("My_Coins"), std::numeric_limits<int>::min());
    EXPECT_EQ(store()->getDoubleForKey("SANDBOX_BONUS_PRE_SAVE_TIME"), 1766745600.1234567);
    EXPECT_EQ(store()->getFloatForKey("volume"), 0.1f);
    // The length is given because the text holds a zero byte: built from the pointer alone, the
    // string would stop after 16 of its 22 bytes. XML 1.0 does not permit the references &#0; and
    // &#1;, yet the store must decode them, and &#13; must stay a carriage return before the line
    // break.
    EXPECT_EQ(store()->getStringForKey("name"), std::string("<tag> & \"q\"\r\n\x01 a\0b \xE3\x81\x82", 22));
    EXPECT_TRUE(logLines_.empty());
    ASSERT_TRUE(store()->flush());
    // Compares byte for byte, so key order, indentation, escapes and number texts are all part of
    // the format. The keys stand in byte order, capitals before small letters, and 0.1 must not
    // grow into the longer digits of a float widened to double.
    EXPECT_EQ(readFile(storePath()), earlier);
}

TEST_F(UserDefaultTest, WritesWithoutAFlushAreLostOnReopen) {
    store()->setIntegerForKey("App_first_launch", 1);
    ASSERT_TRUE(store()->flush());
    store()->setIntegerForKey("App_first_launch", 2);
    store()->setIntegerForKey("My_Coins", 5);

    engine::testhooks::reopenUserDefault();

    // The flushed 1 returns, not the later 2, and the key that was never flushed falls back to the
    // default.
    EXPECT_EQ(store()->getIntegerForKey("App_first_launch"), 1);
    EXPECT_EQ(store()->getIntegerForKey("My_Coins", -1), -1);
}

TEST_F(UserDefaultTest, AbsentKeysGiveTheCallersDefaultAndStoredKindsConvert) {
    EXPECT_FALSE(store()->getBoolForKey("LEVEL_2_PASSED_1"));
    EXPECT_EQ(store()->getIntegerForKey("CURRENT_LEVEL", 1), 1);
    EXPECT_EQ(store()->getFloatForKey("f", 2.5f), 2.5f);
    EXPECT_EQ(store()->getDoubleForKey("d", -1.0), -1.0);
    EXPECT_EQ(store()->getStringForKey("s", "fallback"), "fallback");

    // One stored integer is read as three other kinds: 7 becomes 7.0, "7" and true.
    store()->setIntegerForKey("n", 7);
    EXPECT_EQ(store()->getDoubleForKey("n"), 7.0);
    EXPECT_EQ(store()->getStringForKey("n"), "7");
    EXPECT_TRUE(store()->getBoolForKey("n"));

    store()->deleteValueForKey("n");
    EXPECT_EQ(store()->getIntegerForKey("n", 3), 3);
}

TEST_F(UserDefaultTest, MissingFileStartsEmptyWithoutComplaint) {
    EXPECT_TRUE(store()->getContents().empty());
    EXPECT_EQ(store()->getFilePath(), storePath());
    EXPECT_TRUE(logLines_.empty());
}

// The truncated case holds a readable 12 for My_Coins, yet 0 is expected: a damaged file is
// dropped whole, not used in part. The array case is well formed but has no dictionary at its
// root, and counts as corrupt too.
TEST_F(UserDefaultTest, CorruptFileGivesDefaultsALogLineAndIsRepairedByTheNextFlush) {
    struct Case {
        const char* name;
        const char* content;
    };
    const std::array<Case, 3> cases{{
        {"truncated", "<plist version=\"1.0\"><dict><key>My_Coins</key><integer>12"},
        {"garbage", "\x01\x02not xml at all"},
        {"array root", "<plist><array><integer>1</integer></array></plist>"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the log line of the case before would satisfy the check for this one.
        logLines_.clear();
        writeFile("writable/UserDefault.xml", c.content);
        engine::testhooks::reopenUserDefault();

        EXPECT_EQ(store()->getIntegerForKey("My_Coins", 0), 0);
        EXPECT_TRUE(logged("UserDefault")) << "a corrupt store must be reported";

        store()->setIntegerForKey("My_Coins", 3);
        ASSERT_TRUE(store()->flush());
        engine::testhooks::reopenUserDefault();
        EXPECT_EQ(store()->getIntegerForKey("My_Coins"), 3);
    }
}

TEST_F(UserDefaultTest, FlushReplacesTheFileWholeAndLeavesNoTemporaryFile) {
    // The long value goes first so that a write over the old bytes without truncation would leave
    // a tail of x behind the short document.
    store()->setStringForKey("a", std::string(100000, 'x'));
    ASSERT_TRUE(store()->flush());
    store()->setStringForKey("a", "short");
    ASSERT_TRUE(store()->flush());

    EXPECT_FALSE(std::filesystem::exists(storePath() + ".tmp"));
    engine::Value root;
    ASSERT_TRUE(engine::parsePropertyList(readFile(storePath()), root));
    EXPECT_EQ(root, engine::Value(engine::ValueMap{{"a", engine::Value("short")}}));
}

TEST_F(UserDefaultTest, FailedFlushReportsFalseAndKeepsThePreviousFile) {
    store()->setIntegerForKey("My_Coins", 10);
    ASSERT_TRUE(store()->flush());
    const std::string before = readFile(storePath());

    // A folder where the temporary file must go makes the write fail.
    std::filesystem::create_directories(storePath() + ".tmp");
    // The obstacle works because flush puts its temporary file at the store's path plus ".tmp"; a
    // change of that name has to be made here and in the checks that no such file remains.
    store()->setIntegerForKey("My_Coins", 20);
    EXPECT_FALSE(store()->flush());
    EXPECT_TRUE(logged("cannot write"));
    EXPECT_EQ(readFile(storePath()), before);

    engine::testhooks::reopenUserDefault();
    EXPECT_EQ(store()->getIntegerForKey("My_Coins"), 10);
}

TEST_F(UserDefaultTest, FlushCreatesTheWritableFolderAndReportsWhenItCannot) {
    // None of the three nested folders exists yet, and the path has no closing slash; the file
    // must still land inside the last one.
    engine::FileUtils::getInstance()->setWritablePath(root_ + "deep/er/folder");
    engine::testhooks::reopenUserDefault();
    store()->setBoolForKey("k", true);
    EXPECT_TRUE(store()->flush());
    EXPECT_TRUE(std::filesystem::exists(root_ + "deep/er/folder/UserDefault.xml"));

    // A plain file stands where a parent folder is needed, so creating "plainfile/sub" must fail.
    writeFile("plainfile", "x");
    engine::FileUtils::getInstance()->setWritablePath(root_ + "plainfile/sub");
    engine::testhooks::reopenUserDefault();
    store()->setBoolForKey("k", true);
    EXPECT_FALSE(store()->flush());
    EXPECT_TRUE(logged("cannot create"));
}

TEST_F(UserDefaultTest, ReadersOfTheFileNeverSeeHalfAFlushAndConcurrentFlushesLeaveTheLastState) {
    // Two large stores written in turn while another thread keeps reading the file: a write in
    // place would show it truncated or mixed.
    const engine::ValueMap first{{"a", engine::Value(std::string(200000, 'x'))}};
    const engine::ValueMap second{{"a", engine::Value(std::string(150000, 'y'))}, {"b", engine::Value(7)}};
    // The file has to hold the first store before the reader starts, or its first read would count
    // as broken.
    store()->setStringForKey("a", std::string(200000, 'x'));
    ASSERT_TRUE(store()->flush());

    std::atomic<bool> done{false};
    std::atomic<int> reads{0};
    std::atomic<int> broken{0};
    std::thread reader([&] {
        // Reads at least once even if the writer has finished before this thread gets going, which
        // keeps the check on the read count from depending on scheduling.
        while (!done.load() || reads.load() == 0) {
            engine::Value root;
            if (!engine::parsePropertyList(readFile(storePath()), root) ||
                (root != engine::Value(first) && root != engine::Value(second))) {
                ++broken;
            }
            ++reads;
        }
    });
    // Even rounds write the second store and odd rounds the first, so round 39 leaves the 200000 x
    // and no "b" for the part that follows.
    for (int i = 0; i < 40; ++i) {
        if (i % 2 == 0) {
            store()->setStringForKey("a", std::string(150000, 'y'));
            store()->setIntegerForKey("b", 7);
        } else {
            store()->deleteValueForKey("b");
            store()->setStringForKey("a", std::string(200000, 'x'));
        }
        ASSERT_TRUE(store()->flush());
    }
    done = true;
    reader.join();
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(broken.load(), 0) << "a reader saw a file that was neither the old nor the new store";

    // Flushes from several threads at once share no temporary file; the last state wins whole.
    store()->setIntegerForKey("b", 8);
    std::vector<std::thread> flushers;
    std::atomic<int> failed{0};
    // Four threads flush five times each with no setter running, so all 20 flushes write the same
    // state and each must succeed.
    for (int t = 0; t < 4; ++t) {
        flushers.emplace_back([&] {
            for (int i = 0; i < 5; ++i) {
                failed += store()->flush() ? 0 : 1;
            }
        });
    }
    for (std::thread& f : flushers) {
        f.join();
    }
    EXPECT_EQ(failed.load(), 0);
    engine::testhooks::reopenUserDefault();
    EXPECT_EQ(store()->getIntegerForKey("b"), 8);
    EXPECT_EQ(store()->getStringForKey("a"), std::string(200000, 'x'));
    EXPECT_FALSE(std::filesystem::exists(storePath() + ".tmp"));
}
