// The language table against files in a temporary resource folder: the record layout, malformed
// files, the choice of file by device language and the lookup rules.
#include "template/KXLanguages.h"

#include "engine/services/Application.h"
#include "engine/services/FileUtils.h"
#include "engine/testing/FrameDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using KXSupports::KXLanguages;

class KXLanguagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The trailing slash is needed, because file names are appended to this path by plain
        // concatenation.
        resources_ = driver_.writablePath() + "res/";
        std::filesystem::create_directories(resources_);
        // Must come after the driver exists, whose writable folder holds the files. From here on
        // the table reads only what a test writes.
        engine::FileUtils::getInstance()->setResourceRootPath(resources_);
    }

    void writeText(const std::string& name, const std::string& content) const {
        // Binary mode keeps every byte as given, which the byte-order mark and line-end cases rely
        // on. The temporary stream is closed at the end of the statement, so the file is complete
        // before the table reads it.
        std::ofstream(resources_ + name, std::ios::binary) << content;
    }

    // The table keeps its contents between calls, so a test has to call resetCurrentLanguage after
    // writing its files and before looking anything up.
    static KXLanguages& languages() { return *KXLanguages::curLanguages(); }

    engine::testing::FrameDriver driver_;
    std::string resources_;
};

TEST_F(KXLanguagesTest, RecordsAndMalformedFilesGiveTheKeysThatCanBeRead) {
    const std::string longValue(20000, 'x');
    struct Case {
        const char* what;
        std::optional<std::string> file; // none: no file at all
        // Pairs of key and expected answer. A lookup that finds no text answers with the key
        // itself, so a pair of equal strings, such as title and title, means the key was not read
        // from the file.
        std::vector<std::pair<std::string, std::string>> answers;
    };
    // Records are split at runs of double quotes: "key"""=""value"; gives key, the equals sign and
    // value. The UTF-16 case passes its length, 2 bytes of mark and 8 characters of 2 bytes,
    // because the string would otherwise end at the first zero byte.
    const std::vector<Case> cases = {
        {"one entry per line",
         "\"title\" = \"Cooking\";\n\"play\" = \"Play now\";\n",
         {{"title", "Cooking"}, {"play", "Play now"}}},
        {"byte-order mark and comment before the first record",
         "\xEF\xBB\xBF// texts\n\"a\" = \"A\";\n",
         {{"a", "A"}}},
        {"an empty value stores nothing",
         "\"empty\" = \"\";\n\"b\" = \"B\";\n",
         {{"empty", "empty"}, {"b", "B"}}},
        {"the later of two equal keys wins", "\"k\" = \"one\";\n\"k\" = \"two\";\n", {{"k", "two"}}},
        {"the last record needs no semicolon", "\"a\" = \"A\";\n\"z\" = \"Z\"", {{"a", "A"}, {"z", "Z"}}},
        {"runs of quotes are one separator", "\"key\"\"\"=\"\"value\";", {{"key", "value"}}},
        {"a record longer than the old buffer is read whole",
         "\"long\" = \"" + longValue + "\";",
         {{"long", longValue}}},
        {"bytes that are not UTF-8 are kept", "\"caf\xE9\" = \"cr\xE8me\";", {{"caf\xE9", "cr\xE8me"}}},
        {"no double quote at all", "title = Cooking;\n", {{"title", "title"}}},
        {"a lone double quote", "\"", {{"\"", "\""}}},
        {"an unterminated value", "\"a\" = \"A", {{"a", "A"}}},
        {"UTF-16 text gives no UTF-8 key",
         std::string("\xFF\xFE\"\0a\0\"\0=\0\"\0A\0\"\0;\0", 18),
         {{"a", "a"}}},
        {"an empty file", "", {{"title", "title"}}},
        {"no file", std::nullopt, {{"title", "title"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The file of the previous case must go, or the case without a file would read it.
        // Removing a file that does not exist is no error.
        std::filesystem::remove(resources_ + "en.txt");
        if (c.file) {
            writeText("en.txt", *c.file);
        }
        languages().resetCurrentLanguage();
        for (const auto& [key, value] : c.answers) {
            EXPECT_EQ(std::string(languages().valueForString(key.c_str())), value) << key.substr(0, 20);
        }
    }
}

TEST_F(KXLanguagesTest, JapaneseReadsItsOwnFileAndEveryOtherLanguageTheEnglishOne) {
    writeText("en.txt", "\"hello\" = \"Hello\";");
    writeText("jp.txt", "\"hello\" = \"\xE3\x81\x93\xE3\x82\x93\xE3\x81\xAB\xE3\x81\xA1\xE3\x81\xAF\";");
    const std::vector<std::pair<engine::LanguageType, std::string>> cases = {
        {engine::LanguageType::Japanese, "\xE3\x81\x93\xE3\x82\x93\xE3\x81\xAB\xE3\x81\xA1\xE3\x81\xAF"},
        {engine::LanguageType::Chinese, "Hello"},
        {engine::LanguageType::French, "Hello"},
        {engine::LanguageType::English, "Hello"},
    };
    for (const auto& [language, hello] : cases) {
        SCOPED_TRACE(static_cast<int>(language));
        // The language has to be set before the reset, because the reset is what picks the file to
        // read.
        engine::Application::setCurrentLanguage(language);
        languages().resetCurrentLanguage();
        EXPECT_EQ(languages().getCurrentLanguage(), static_cast<int>(language));
        EXPECT_EQ(std::string(languages().valueForString("hello")), hello);
    }
}

TEST_F(KXLanguagesTest, AMissingKeyAnswersItselfAndIsStoredEmpty) {
    writeText("en.txt", "\"known\" = \"Known\";");
    languages().resetCurrentLanguage();
    const char* key = "unknown";
    // EXPECT_EQ on two char pointers compares addresses, not text. A missing key comes back as the
    // caller's own pointer, so the answer is valid only as long as the caller's key.
    EXPECT_EQ(languages().valueForString(key), key) << "not the caller's own pointer";
    // The first lookup left an empty entry for the key; the second must still answer with the key
    // and not with that empty text.
    EXPECT_EQ(languages().valueForString(key), key);
    EXPECT_STREQ(languages().valueForString("known"), "Known");
    // A null key is accepted and answers with an empty string, not with null.
    EXPECT_STREQ(languages().valueForString(nullptr), "");
}

TEST_F(KXLanguagesTest, LoadingWithoutAFileKeepsTheTableAndAResetEmptiesIt) {
    writeText("en.txt", "\"known\" = \"Known\";");
    languages().resetCurrentLanguage();
    std::filesystem::remove(resources_ + "en.txt");
    // Loading alone does not clear the table first, so the entries read earlier survive when there
    // is no file.
    languages().initCurLanguage();
    EXPECT_STREQ(languages().valueForString("known"), "Known");
    // The reset clears before it loads; with the file gone nothing is left, and the key answers
    // for itself.
    languages().resetCurrentLanguage();
    EXPECT_STREQ(languages().valueForString("known"), "known");
}

} // namespace
