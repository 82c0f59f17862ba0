// The game library exports every native method of the SDK's Java facade, views and ad-event
// tracker under its JNI name, unmangled (C linkage), so the JVM finds each by name; and nothing
// under those classes' names that no Java method declares.
#include "ExportedSymbols.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

struct JavaClassNatives {
    const char* javaClass;
    std::vector<const char*> natives;
};

TEST(PromotionExportsSymbolTest, TheGameLibraryExportsEveryNativeOfTheSdksJavaClassesWithCLinkage) {
    const std::vector<JavaClassNatives> classes = {
        {"VeskoGameShow",
         {// the runtime's main loop, life cycle and context
          "nativeSetContext", "nativeMainLoop", "nativeOnPause", "nativeOnResume",
          // the facade
          "start", "willShowInterstitlal", "cacheInterstitial", "hasInterstitial", "showInterstitial",
          "isStartInterstitialShowed", "showStartInterstitial", "cacheStickee", "showStickee", "hideStickee",
          "cacheAlert", "hasAlert", "getVeskoAlertDataTag", "getVeskoAlertDataPackage",
          "getVeskoAlertDataImageURL", "getVeskoAlertDataStoreURL", "getVeskoAlertDataName",
          "getVeskoAlertDataDescription", "setAlertIsPresented", "setAlertIsClicked", "setBannerIsPresented",
          "setBannerIsClicked", "cacheMore", "hasMore", "showMore"}},
        {"KVScreenShower", {"shouldDisplay", "onDisplay", "onClick", "onClose"}},
        {"KVStickeeShower", {"onDisplay", "onClick", "onClose"}},
        {"KVMoreShower", {"shouldDisplay", "onDisplay", "onClick", "onClose"}},
        {"VeskoUserTrack", {"start", "traceAd"}},
    };
    const std::set<std::string> symbols = cooktest::exportedFunctions(COOK_GAME_LIBRARY);
    ASSERT_FALSE(symbols.empty()) << "nm listed nothing for " << COOK_GAME_LIBRARY;
    for (const JavaClassNatives& javaClass : classes) {
        SCOPED_TRACE(javaClass.javaClass);
        const std::string prefix = std::string("Java_com_tamble_veskogameshow_") + javaClass.javaClass + "_";
        std::size_t exports = 0;
        for (const std::string& symbol : symbols) {
            exports += symbol.compare(0, prefix.size(), prefix) == 0 ? 1 : 0;
        }
        for (const char* name : javaClass.natives) {
            EXPECT_EQ(symbols.count(prefix + name), 1u) << prefix + name << " is not exported unmangled";
        }
        EXPECT_EQ(exports, javaClass.natives.size()) << "exports that no Java method declares";
    }
}

} // namespace
