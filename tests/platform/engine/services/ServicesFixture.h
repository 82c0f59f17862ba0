#pragma once
// Fixture for the services' tests: a fresh temporary folder holding "res/" (resource root) and
// "writable/" (writable path), services reset onto them, and the engine log captured.
#include "EngineTestSupport.h"
#include "TemporaryFolder.h"
#include "engine/Log.h"
#include "engine/services/TestHooks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(resourceRoot());
        engine::testhooks::resetServices({resourceRoot(), writablePath(), 1});
    }

    void TearDown() override { engine::testhooks::resetServices({"", root_ + "unused/", 1}); }

    [[nodiscard]] std::string resourceRoot() const { return root_ + "res/"; }
    [[nodiscard]] std::string writablePath() const { return root_ + "writable/"; }

    // Writes a file below the temporary folder, creating its folders.
    std::string writeFile(const std::string& relativePath, const std::string& content) const {
        std::filesystem::path path = root_ + relativePath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    [[nodiscard]] static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Whether some captured log line contains the text.
    [[nodiscard]] bool logged(const std::string& text) const { return log_.contains(text); }

private:
    cooktest::TemporaryFolder folder_{"services-test"};
    enginetest::LogCapture log_;

protected:
    // The temporary folder, with a "/" at the end.
    std::string root_ = folder_.path() + "/";
    std::vector<std::string>& logLines_ = log_.lines;
};
