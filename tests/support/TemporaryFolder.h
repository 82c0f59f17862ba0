#pragma once
// A fresh folder under the system's temporary folder for one test (or one fixture), removed with
// everything in it when the object goes. Every test program of the tree can include it: it
// depends on nothing but the standard library.
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace cooktest {

class TemporaryFolder {
public:
    // `prefix` starts the folder's name, so a left-over folder tells which tests made it.
    explicit TemporaryFolder(const std::string& prefix = "cook-test") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed for " + pattern);
        }
        m_path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    [[nodiscard]] const std::string& path() const { return m_path; }
    // path() + "/" + name.
    [[nodiscard]] std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

} // namespace cooktest
