#pragma once
// Test-only: puts the engine services back to their start-up state between tests, and
// simulates a restart of the key-value store. Game code never calls these. Pointers obtained
// from getInstance() before a reset are dangling afterwards.
#include <cstdint>
#include <string>

namespace engine::testhooks {

struct ServicesSetup {
    std::string resourceRoot; // FileUtils' resource root ("" = current directory)
    std::string writablePath; // a per-test temporary folder
    std::uint32_t randomSeed = 1;
    double wallClockSeconds = 1.7e9; // the engine clock is fixed at this reading (2023-11-14)
};

// Destroys the notification centre, key-value store, file utilities and audio engine (each is
// created afresh on next use), then applies the setup: resource root, the one search path "",
// writable path, random seed, wall clock (fixed at the setup's reading), target platform
// Android, language English, and every texture kind supported. The key-value store is not
// flushed; it reads its file from the new writable path on next use.
void resetServices(const ServicesSetup& setup);

// Forgets the key-value store's memory without flushing; the next getInstance() reads the file
// again, as a restarted game would.
void reopenUserDefault();

} // namespace engine::testhooks
