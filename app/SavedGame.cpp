/*
 * Checks the source and target folders, resolves both to canonical paths and then copies the tree
 * recursively. The helpers report failure by returning false with the message already in `error`,
 * and callers pass that straight up, so the copy stops at the first problem. Filesystem calls are
 * given an error_code, so their failures come back as messages and not as exceptions.
 */
#include "SavedGame.h"

#include <filesystem>
#include <system_error>

namespace desktop {

namespace {

namespace fs = std::filesystem;

bool fail(std::string& error, const fs::path& path, const std::string& reason) {
    error = path.string() + ": " + reason;
    return false;
}

bool failWith(std::string& error, const fs::path& path, const std::error_code& ec) {
    return fail(error, path, "cannot be copied (" + ec.message() + ")");
}

// Whether `inner` is `outer` or lies below it, both already canonical.
bool liesWithin(const fs::path& inner, const fs::path& outer) {
    // Compares whole path components, not characters: /a/bc does not lie within /a/b, though the
    // text begins alike.
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (i == inner.end() || *i != *o) {
            return false;
        }
    }
    return true;
}

bool copyFile(const fs::path& from, const fs::path& to, std::string& error) {
    std::error_code ec;
    // Without options copy_file refuses to overwrite, so a file already present in the target is
    // an error.
    fs::copy_file(from, to, ec);
    if (!ec) {
        // Adds the owner's bits to whatever mode the copy has and leaves its other bits alone.
        fs::permissions(to, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
    }
    return !ec || failWith(error, from, ec);
}

bool copyFolder(const fs::path& from, const fs::path& to, std::string& error) {
    std::error_code ec;
    fs::directory_iterator entry(from, ec);
    // A failed increment sets ec, which ends the loop; the return after it then reports the folder
    // being read.
    for (; !ec && entry != fs::directory_iterator(); entry.increment(ec)) {
        const fs::path source = entry->path();
        const fs::path target = to / source.filename();
        const fs::file_status status = fs::status(source, ec);
        if (ec) {
            return failWith(error, source, ec);
        }
        if (fs::is_directory(status)) {
            fs::create_directory(target, ec);
            if (ec) {
                return failWith(error, source, ec);
            }
            if (!copyFolder(source, target, error)) {
                return false;
            }
        } else if (fs::is_regular_file(status)) {
            if (!copyFile(source, target, error)) {
                return false;
            }
        } else {
            return fail(error, source, "neither a file nor a folder");
        }
    }
    return !ec || failWith(error, from, ec);
}

} // namespace

bool copySavedGame(const std::string& source, const std::string& target, std::string& error) {
    std::error_code ec;
    const fs::file_status status = fs::status(source, ec);
    // Tested before ec, because a missing path may set ec too and would then get the less exact
    // message.
    if (status.type() == fs::file_type::not_found) {
        return fail(error, source, "no such folder");
    }
    if (ec) {
        return fail(error, source, "cannot be read (" + ec.message() + ")");
    }
    if (!fs::is_directory(status)) {
        return fail(error, source, "not a folder");
    }
    // Links and ".." must be resolved first, as liesWithin compares only the spelling of paths.
    const fs::path from = fs::canonical(source, ec);
    if (ec) {
        return fail(error, source, "cannot be read (" + ec.message() + ")");
    }
    const fs::path to = fs::canonical(target, ec);
    if (ec) {
        return fail(error, target, "cannot be written (" + ec.message() + ")");
    }
    // Copying /a into /a/run would make the walk meet its own output. Equal folders are refused
    // too.
    if (liesWithin(to, from)) {
        return fail(error, source, "holds the run's writable folder " + to.string());
    }
    return copyFolder(from, to, error);
}

} // namespace desktop
