#pragma once
// The calls the Java part makes into the game library on its own threads, as one table the soak
// picks from at random: the share service's callbacks, the configuration exports, the SDK's
// facade, its ad-event tracker and its three views' reports. With a JVM each call gets the
// calling thread's environment and real Java strings; without one (env null) only the calls
// that need no Java string are made, with null for every string the SDK reads.
#include <jni.h>

#include <cstdint>

namespace soak {

// Makes call number choice % (size of the table) and returns its name; a call that needs an
// environment is replaced by the next one that does not when env is null.
const char* callJavaExport(JNIEnv* env, std::uint32_t choice);

} // namespace soak
