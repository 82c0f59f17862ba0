// A program of its own JVM for the store's restart test:
//   probe <folder> set <key> <text>   stores the text
//   probe <folder> get <key>          prints the stored text ("<unset>" when there is none)
// Exits 0 on success, 1 when the JVM or a Java call fails, 2 on bad arguments.
#include <cstdio>
#include <string>

#include "androidhost/Jvm.h"
#include "engine/android/JniHelper.h"

namespace {
constexpr const char* kStore = "com/tamble/veskogameshow/KVUserDefault";
}

int main(int argc, char** argv) {
    if (argc < 4) {
        return 2;
    }
    const std::string command = argv[2];
    if (!androidhost::startJvm() || !androidhost::setUserDefaultFolder(argv[1])) {
        return 1;
    }
    if (command == "set" && argc == 5) {
        return engine::JniHelper::callStaticVoidMethod(kStore, "setStringForKey",
                                                       "(Ljava/lang/String;Ljava/lang/String;)V",
                                                       std::string(argv[3]), std::string(argv[4]))
                   ? 0
                   : 1;
    }
    if (command == "get" && argc == 4) {
        const std::string value = engine::JniHelper::callStaticStringMethod(
            kStore, "getStringForKey", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
            std::string(argv[3]), std::string("<unset>"));
        std::fputs(value.c_str(), stdout);
        return 0;
    }
    return 2;
}
