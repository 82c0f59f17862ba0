/*
 * Loads a key-to-text table for the device language and falls back to the key itself when there is
 * no text. curLanguages triggers the first load; initCurLanguage picks the file, loadRecords cuts
 * it into records and storeRecord splits each one and fills table_. Lookups also write to table_,
 * since an unknown key gets an empty entry.
 */
#include "template/KXLanguages.h"

#include "engine/services/Application.h"
#include "engine/services/FileUtils.h"

#include <vector>

namespace KXSupports {
namespace {

constexpr char kQuote = '"';
constexpr char kRecordEnd = ';';

// The non-empty pieces of a record between double quotes, at most `limit` of them.
std::vector<std::string> quotedPieces(const std::string& record, std::size_t limit) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start < record.size() && pieces.size() < limit) {
        const std::size_t end = record.find(kQuote, start);
        // With no further quote the piece runs to the end of the record. Two quotes in a row give
        // length 0, which is skipped.
        const std::size_t length = (end == std::string::npos ? record.size() : end) - start;
        if (length > 0) {
            pieces.push_back(record.substr(start, length));
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return pieces;
}

} // namespace

KXLanguages* KXLanguages::curLanguages() {
    static KXLanguages instance;
    // A static initialiser runs once, so later calls return the instance without loading again.
    static const bool loaded = [] {
        instance.initCurLanguage();
        return true;
    }();
    (void)loaded;
    return &instance;
}

void KXLanguages::initCurLanguage() {
    const engine::LanguageType language = engine::Application::getInstance()->getCurrentLanguage();
    currentLanguage_ = static_cast<int>(language);
    const char* fileName = language == engine::LanguageType::Japanese ? "jp.txt" : "en.txt";
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(fileName);
    if (path.empty()) {
        // Returns without touching the table; on a first load every lookup then answers with its
        // key.
        return;
    }
    const std::string data = files->getStringFromFile(path);
    if (data.empty()) {
        return;
    }
    loadRecords(data);
}

void KXLanguages::resetCurrentLanguage() {
    // Cleared first, so keys that exist only in the previous language's file do not linger.
    table_.clear();
    initCurLanguage();
}

const char* KXLanguages::valueForString(const char* key) {
    if (key == nullptr) {
        return "";
    }
    // The reference points into the map, so the returned text lives as long as its entry. In the
    // fallback case the caller gets back its own pointer and must keep that text alive itself.
    const std::string& value = table_[key];
    return value.empty() ? key : value.c_str();
}

void KXLanguages::loadRecords(const std::string& data) {
    std::size_t position = 0;
    while (position < data.size()) {
        const std::size_t open = data.find(kQuote, position);
        if (open == std::string::npos) {
            return;
        }
        // Starts after the opening quote, so the line "key" = "value"; yields the record key" =
        // "value" without its first quote.
        const std::size_t start = open + 1;
        std::size_t end = data.find(kRecordEnd, start);
        if (end == std::string::npos) {
            end = data.size();
        }
        if (end > start) {
            storeRecord(data.substr(start, end - start));
        }
        // Steps past the ';'. For a last record without one, end is the data size, so position
        // goes beyond it and the loop ends.
        position = end + 1;
    }
}

void KXLanguages::storeRecord(const std::string& record) {
    const std::vector<std::string> pieces = quotedPieces(record, 3);
    // The example record splits into key, the text between the quotes, and value. With an empty
    // value only two pieces remain, so nothing is stored and an earlier entry for that key stays.
    if (pieces.size() == 3) {
        table_[pieces[0]] = pieces[2];
    }
}

} // namespace KXSupports
