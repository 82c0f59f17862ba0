#pragma once

#include <string>

namespace kavuna::testing {

// A fresh directory under the system's temporary folder, removed with everything in it when the
// object goes.
class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    [[nodiscard]] const std::string& path() const { return m_path; }
    // path() + "/" + name.
    [[nodiscard]] std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

} // namespace kavuna::testing
