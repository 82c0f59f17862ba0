#pragma once
// The functions a shared library exports, as `nm -D --defined-only` lists them: the names of its
// defined text symbols ("T"), unmangled names as they stand, C++ names in their mangled form.
// An empty set when nm cannot be run or lists nothing.

#include <array>
#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace cooktest {

inline std::set<std::string> exportedFunctions(const std::string& library) {
    std::set<std::string> symbols;
    const std::string command = "nm -D --defined-only '" + library + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe) {
        return symbols;
    }
    std::array<char, 4096> line{};
    while (std::fgets(line.data(), static_cast<int>(line.size()), pipe.get()) != nullptr) {
        std::istringstream fields(line.data());
        std::string address;
        std::string type;
        std::string name;
        if (fields >> address >> type >> name && type == "T") {
            symbols.insert(name);
        }
    }
    return symbols;
}

} // namespace cooktest
