// The bare JVM start of the start-up benchmark: a process that only starts the JVM with the
// host's Java stand-ins on its class path (as the game's host does) and reports the milliseconds
// from its spawn, given as its argument, to the running JVM.
#include "StartupTiming.h"
#include "androidhost/Jvm.h"

int main(int argc, char** argv) {
    if (argc != 2 || !androidhost::startJvm()) {
        return 1;
    }
    startupbench::reportSince(argv[1]);
    return 0;
}
