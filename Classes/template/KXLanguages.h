#pragma once
// The template's table of translated texts: one process-wide object that reads the packaged text
// file of the device language ("jp.txt" for Japanese, "en.txt" for every other language) and
// answers a text for a key. Used on the frame loop only.
//
// File layout (read whole, as bytes): a record is the text from the first double quote after the
// previous record up to the next ';' (or the end of the file). Anything before that double quote
// (line breaks, blanks, a byte-order mark, comments without a double quote) is skipped. Inside a
// record the pieces between double quotes count, runs of double quotes being one separator and
// empty pieces not counting: the first piece is the key, the second (normally " = ") is ignored,
// the third is the value, the rest is ignored. A record without a third piece (an empty value)
// stores nothing; a later record with the same key replaces the earlier value. So each line
//     "key" = "value";
// gives one entry. Keys and values cannot hold a double quote, values cannot hold a ';'. Records
// of any length are read whole; bytes that are not UTF-8 are kept as they are.
#include <map>
#include <string>

namespace KXSupports {

class KXLanguages {
public:
    // The instance, created and loaded (initCurLanguage) on the first call.
    static KXLanguages* curLanguages();

    KXLanguages(const KXLanguages&) = delete;
    KXLanguages& operator=(const KXLanguages&) = delete;
    virtual ~KXLanguages() = default;

    // Reads the device language and the file of that language into the table. A missing or
    // empty file leaves the table as it was.
    void initCurLanguage();
    // Empties the table, then loads it again (the device language is read again).
    void resetCurrentLanguage();

    // The value stored for the key when it is not empty, else the key pointer itself. A key not
    // in the table is stored with an empty value. The returned text stays valid until the table
    // is reset or that value replaced. A null key answers "".
    const char* valueForString(const char* key);

    // The engine's code of the language read at the last load.
    [[nodiscard]] int getCurrentLanguage() const { return currentLanguage_; }

private:
    KXLanguages() = default;
    // Stores the entries of a whole file's bytes, as the layout above says.
    void loadRecords(const std::string& data);
    void storeRecord(const std::string& record);

    int currentLanguage_ = 0;
    std::map<std::string, std::string> table_;
};

} // namespace KXSupports
