/*
 * Finds asset file names in C++ source text and reports those that cannot be matched to the pack.
 * scanTree collects the source files and passes each text to scanSource, which walks it character
 * by character and records string literals with an asset extension, together with the folders they
 * may be relative to. checkNames then tries these folders through the caller's inPack function and
 * returns one message per problem. The folder table links the two halves: scanning looks up getter
 * names in it, and checking joins its folders to the literals.
 */
#include "SourceNames.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace assettest {
namespace {

bool isAssetName(const std::string& literal) {
    static const char* const extensions[] = {".png", ".jpg", ".mp3", ".wav",  ".ogg",  ".plist",
                                             ".ttf", ".fnt", ".txt", ".json", ".atlas"};
    for (const char* ext : extensions) {
        std::string e(ext);
        // The literal must be longer than the extension, so a bare ".png" used to build names does
        // not count. The comparison is case-sensitive.
        if (literal.size() > e.size() && literal.compare(literal.size() - e.size(), e.size(), e) == 0) {
            return true;
        }
    }
    return false;
}

bool isIdentifierChar(char ch) {
    // The cast matters: isalnum is undefined for negative values, which a plain char can have for
    // non-ASCII bytes.
    return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_';
}

// The identifier before "(" that directly precedes position `quote`, or "".
std::string callBefore(const std::string& text, size_t quote) {
    // Walks backwards over blanks, the bracket, blanks again and then the name. For
    // createTopBar("a.png") it returns createTopBar; for a second argument, as in f(x, "a.png"),
    // it meets the comma first and returns an empty string.
    size_t at = quote;
    while (at > 0 && std::isspace(static_cast<unsigned char>(text[at - 1]))) {
        --at;
    }
    if (at == 0 || text[at - 1] != '(') {
        return "";
    }
    --at;
    while (at > 0 && std::isspace(static_cast<unsigned char>(text[at - 1]))) {
        --at;
    }
    size_t end = at;
    while (at > 0 && isIdentifierChar(text[at - 1])) {
        --at;
    }
    return text.substr(at, end - at);
}

} // namespace

// The folder getters, and the mini-game framework's helpers that build from its shared folder.
const std::map<std::string, std::string>& folderGetters() {
    // Folders end in a slash because checkNames puts the literal directly behind them.
    static const std::map<std::string, std::string> getters{
        {"getUICommonPath", "MiniGames/UICommon/"},        {"getFindDiffPath", "MiniGames/FindDifferences/"},
        {"getSortingPath", "MiniGames/Sorting/"},          {"getJumpPath", "MiniGames/Jump/"},
        {"getBirdFlyPath", "MiniGames/BirdFly/"},          {"getBreakOutPath", "MiniGames/BreakOut/"},
        {"getFishingPath", "MiniGames/Fishing/"},          {"getGetThingPath", "MiniGames/GetThing/"},
        {"getCardMemoryPath", "MiniGames/CardMemory/"},    {"getWhackBooPath", "MiniGames/WhackBoo/"},
        {"getGetJumpLadderPath", "MiniGames/JumpLadder/"}, {"getBonusPath", "bonus/"},
        {"createCommonSprite", "MiniGames/UICommon/"},     {"createCommonButton", "MiniGames/UICommon/"},
        {"createTopBar", "MiniGames/UICommon/"},           {"createTitleBar", "MiniGames/UICommon/"},
    };
    return getters;
}

std::vector<SourceName> scanSource(const std::string& text, const std::string& fileName) {
    std::vector<SourceName> names;
    std::vector<std::string> fileFolders;
    // Done before the scan, so that a getter used near the end of the file also counts for names
    // above it. Folders are added in the order of the table, not of the text.
    for (const auto& [getter, folder] : folderGetters()) {
        for (size_t at = text.find(getter); at != std::string::npos; at = text.find(getter, at + 1)) {
            // Accepts whole identifiers only, so a longer name that merely contains a getter's
            // name does not add its folder. One hit is enough for each getter.
            bool whole = (at == 0 || !isIdentifierChar(text[at - 1])) &&
                         (at + getter.size() >= text.size() || !isIdentifierChar(text[at + getter.size()]));
            if (whole) {
                fileFolders.push_back(folder);
                break;
            }
        }
    }
    int line = 1;
    size_t i = 0;
    while (i < text.size()) {
        char ch = text[i];
        if (ch == '\n') {
            ++line;
            ++i;
        } else if (text.compare(i, 2, "//") == 0) {
            // Stops on the line break itself, leaving it to the next pass, which counts the line.
            i = text.find('\n', i);
            i = i == std::string::npos ? text.size() : i;
        } else if (text.compare(i, 2, "/*") == 0) {
            size_t end = text.find("*/", i + 2);
            end = end == std::string::npos ? text.size() : end + 2;
            // The jump over the block comment skips its line breaks, so they are added here to
            // keep later line numbers right.
            line += static_cast<int>(std::count(text.begin() + i, text.begin() + end, '\n'));
            i = end;
        } else if (ch == '\'') {
            // A character literal, possibly an escape.
            i += 1;
            // Skipping the literal as a whole keeps a double quote inside it, as in '"', from
            // opening a string. A backslash takes the next character with it, so '\'' does not end
            // at the escaped quote.
            while (i < text.size() && text[i] != '\'' && text[i] != '\n') {
                i += text[i] == '\\' ? 2 : 1;
            }
            ++i;
        } else if (ch == '"') {
            size_t quote = i;
            std::string literal;
            ++i;
            while (i < text.size() && text[i] != '"' && text[i] != '\n') {
                if (text[i] == '\\' && i + 1 < text.size()) {
                    // Keeps the escaped character and drops the backslash, so an escaped quote
                    // neither ends the literal nor loses its place in it.
                    literal += text[i + 1];
                    i += 2;
                } else {
                    literal += text[i++];
                }
            }
            ++i;
            if (isAssetName(literal)) {
                SourceName name;
                name.file = fileName;
                name.line = line;
                name.literal = literal;
                // Searches from the opening quote, since i is already past the closing one.
                // createCommonSprite("gbar1.png") gets the folder MiniGames/UICommon/ this way.
                auto getter = folderGetters().find(callBefore(text, quote));
                if (getter != folderGetters().end()) {
                    name.getterFolder = getter->second;
                }
                name.fileFolders = fileFolders;
                names.push_back(name);
            }
        } else {
            ++i;
        }
    }
    return names;
}

std::vector<SourceName> scanTree(const std::string& root, const std::string& base, int& filesRead) {
    namespace fs = std::filesystem;
    filesRead = 0;
    std::vector<fs::path> sources;
    // A root that is not a folder gives an empty result and leaves filesRead at 0, which lets the
    // caller tell "nothing scanned" from "no names found".
    if (fs::is_directory(root)) {
        for (const auto& item : fs::recursive_directory_iterator(root)) {
            std::string ext = item.path().extension().string();
            if (item.is_regular_file() && (ext == ".cpp" || ext == ".cc" || ext == ".h" || ext == ".hpp")) {
                sources.push_back(item.path());
            }
        }
    }
    // Directory iteration has no fixed order; sorting keeps the order of the results, and so of
    // the messages, the same between runs.
    std::sort(sources.begin(), sources.end());
    std::vector<SourceName> names;
    for (const fs::path& path : sources) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::vector<SourceName> some = scanSource(text.str(), fs::relative(path, base).generic_string());
        names.insert(names.end(), some.begin(), some.end());
        ++filesRead;
    }
    return names;
}

std::vector<std::string> checkNames(const std::vector<SourceName>& names,
                                    const std::function<bool(const std::string&)>& inPack,
                                    const std::vector<std::string>& patterns,
                                    const std::vector<std::string>& outputs) {
    std::vector<std::string> problems;
    for (const SourceName& name : names) {
        std::string where = name.file + ":" + std::to_string(name.line) + ": \"" + name.literal + "\"";
        const std::string& literal = name.literal;
        // Skipped without a check: names with a %s part, web addresses, literals starting with a
        // dot, and the files the caller lists as outputs.
        if (literal.find("%s") != std::string::npos || literal.find("://") != std::string::npos ||
            literal[0] == '.' || std::find(outputs.begin(), outputs.end(), literal) != outputs.end()) {
            continue;
        }
        // A format such as "ren%d.png" names no single file, so it only has to appear literally in
        // the caller's pattern list.
        if (literal.find('%') != std::string::npos) {
            if (std::find(patterns.begin(), patterns.end(), literal) == patterns.end()) {
                problems.push_back(where + " is a name format missing from the pattern table of the test");
            }
            continue;
        }
        std::vector<std::string> folders;
        // A getter directly before the literal settles the folder, and the root is not tried.
        // Otherwise the root comes first, then the folders of getters mentioned in the file:
        // "p1.png" in a file using getCardMemoryPath is tried as "p1.png" and as
        // "MiniGames/CardMemory/p1.png".
        if (!name.getterFolder.empty()) {
            folders.push_back(name.getterFolder);
        } else {
            folders.push_back("");
            folders.insert(folders.end(), name.fileFolders.begin(), name.fileFolders.end());
        }
        // One hit in one folder is enough; the message below lists the folders tried only when
        // there was none.
        bool found = std::any_of(folders.begin(), folders.end(),
                                 [&](const std::string& folder) { return inPack(folder + literal); });
        if (!found) {
            std::string looked;
            for (const std::string& folder : folders) {
                looked += (looked.empty() ? "" : ", ") + (folder.empty() ? std::string("the root") : folder);
            }
            problems.push_back(where + " is not in the pack (looked in " + looked + ")");
        }
    }
    return problems;
}

} // namespace assettest
