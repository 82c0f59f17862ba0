// Opens the key-value store on one file, reads a key of every kind, writes one and flushes: a
// store that opened must write a file that opens again with the same values.

#include "../promotion-sdk/fuzz/FuzzCheck.h"
#include "ReaderFuzzSupport.h"
#include "engine/services/TestHooks.h"
#include "engine/services/UserDefault.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    readerfuzz::resources();
    engine::testhooks::reopenUserDefault();
    readerfuzz::writeFile(readerfuzz::writable() / "UserDefault.xml", data, size);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    static_cast<void>(store->getBoolForKey("b", false));
    static_cast<void>(store->getIntegerForKey("i", 0));
    static_cast<void>(store->getFloatForKey("f", 0.f));
    static_cast<void>(store->getDoubleForKey("d", 0.0));
    static_cast<void>(store->getStringForKey("s", ""));
    store->setIntegerForKey("fuzz_written", 7);
    FUZZ_CHECK(store->flush());
    const std::string written = fileText(store->getFilePath());
    engine::testhooks::reopenUserDefault();
    store = engine::UserDefault::getInstance();
    FUZZ_CHECK(store->getIntegerForKey("fuzz_written", 0) == 7);
    FUZZ_CHECK(store->flush());
    FUZZ_CHECK(fileText(store->getFilePath()) == written);
    return 0;
}
