#pragma once

#include <functional>
#include <string>

// The cached copy of one configuration file of the configuration store ("appconfig.json",
// "ccbconfig.json"), and its packaged copy under "Configs/JSON/". The cached copy lies directly
// in the SDK's writable folder and holds the file exactly as the store sent it; it is replaced
// atomically (see AtomicFile), and its entity tag is stored only once it has been written. A
// cached copy that does not parse is never offered for revalidation, so a 304 can never keep a
// broken file. Used on the SDK main loop (or under the SDK entry lock); holds no lock itself.

namespace kavuna {

class ConfigETag;

class ConfigFileCache {
public:
    // Parses a file's text into the caller's record; true when the text is usable.
    using Parser = std::function<bool(const std::string& text)>;

    explicit ConfigFileCache(std::string fileName) : fileName_(std::move(fileName)) {}

    // The writable folder followed by the file name; "" without a writable folder.
    [[nodiscard]] std::string cachedPath() const;
    // The packaged copy's path ("Configs/JSON/" + the file name, inside the app's assets).
    [[nodiscard]] std::string packagedPath() const;

    // Offers the cached copy, then the packaged copy, to `parse`, skipping a file that is missing
    // or that `parse` refuses. False when neither was usable (the caller keeps its defaults).
    bool load(const Parser& parse);

    // The path to name as the cached copy of a revalidating fetch: the cached copy while it is
    // known to parse (it was loaded or written in this run), else "".
    [[nodiscard]] std::string revalidationPath() const;

    // Replaces the cached copy with `body` and then stores `tag`. When the file cannot be
    // written it reports a FileSystemError (detail `detail`, reason "Write failed"), leaves the
    // old copy and its tag as they were and returns false.
    bool keep(const std::string& body, const ConfigETag& tag, const std::string& detail);

private:
    std::string fileName_;
    bool cacheUsable_ = false;
};

} // namespace kavuna
