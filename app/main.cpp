// Desktop host. Until the director and the renderer are in, it only counts frames.
#include "engine/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    long frames = -1;
    bool headless = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0) {
            headless = true;
        } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            frames = std::strtol(argv[++i], nullptr, 10);
        } else {
            std::fprintf(stderr, "usage: %s [--headless] [--frames N]\n", argv[0]);
            return 2;
        }
    }
    if (!headless) {
        engine::log("the window arrives with the renderer; running headless");
    }
    if (frames < 0) {
        frames = 1;
    }
    engine::log("ran " + std::to_string(frames) + " frames");
    return 0;
}
