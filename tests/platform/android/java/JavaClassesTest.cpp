// The Java stand-ins carry every method native code calls, and every native method whose export
// native code provides, with the exact JNI signatures; and the SDK's views and responder record
// and answer as their comments say.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "JvmFixture.h"
#include "engine/android/JniHelper.h"

namespace {

using engine::JniHelper;
using engine::LocalRef;
using engine::LocalRefDeleter;
using ::testing::ElementsAre;

// Says where the body of a method lives: Java methods are called from C++, Native ones are
// declared in Java and implemented by an exported C++ function.
enum class Kind { Java, Native };

// One row of the tables below. The fields are bare pointers, so the text behind them must outlive
// the table; string literals do, and built strings need static storage.
struct StaticMethod {
    const char* className;
    const char* name;
    const char* signature;
    Kind kind;
};

// Class names in the slashed form that JNI lookups take. The part after the last slash is also how
// the recorded calls and the answer keys name the class.
constexpr const char* kHelper = "com/tamble/veskogameshow/KVHelper";
constexpr const char* kStore = "com/tamble/veskogameshow/KVUserDefault";
constexpr const char* kShow = "com/tamble/veskogameshow/VeskoGameShow";
constexpr const char* kResponder = "com/tamble/veskogameshow/VeskoGameShowResponder";
constexpr const char* kScreen = "com/tamble/veskogameshow/KVScreenShower";
constexpr const char* kStickee = "com/tamble/veskogameshow/KVStickeeShower";
constexpr const char* kMore = "com/tamble/veskogameshow/KVMoreShower";
constexpr const char* kLoading = "com/tamble/veskogameshow/KVLoadingUI";
constexpr const char* kTrack = "com/tamble/veskogameshow/VeskoUserTrack";
constexpr const char* kAppConfig = "com/stagekit/vesko/template/AppConfig";
constexpr const char* kShare = "com/stagekit/vesko/template/PubShareService";

// Stops after the closing parenthesis, because methods with these parameters differ in what they
// return; with() adds the "V" or "Z". The parameters are three strings, an int, a string, an int
// and a float.
constexpr const char* kScreenItem =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;IF)";
// Complete with its return type, since every method that takes this list returns void: three
// strings, a boolean, an int, a float, a string and an int.
constexpr const char* kStickeeItem =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ZIFLjava/lang/String;I)V";

// Returns a temporary string. Its c_str() may be passed straight into a call, where it lives until
// the full expression ends, but must not be stored from there.
std::string with(const char* prefix, const char* suffix) {
    return std::string(prefix) + suffix;
}

// Built on the first call and shared by later ones. Each row is looked up on its own, so the order
// of the rows does not matter to the test.
const std::vector<StaticMethod>& sdkMethods() {
    // The table stores c_str() of these two strings, so they must be static like the table and be
    // declared before it. As plain locals they would leave its rows dangling once the function
    // returned.
    static const std::string screenVoid = with(kScreenItem, "V");
    static const std::string screenBool = with(kScreenItem, "Z");
    // The Kind column is checked as strictly as the signature: a method that changes from native
    // to Java, or back, has to change here too. The same name may stand under several classes, as
    // show does, because the lookup goes by class, name and signature together.
    static const std::vector<StaticMethod> methods = {
        {kHelper, "getDeviceId", "()Ljava/lang/String;", Kind::Java},
        {kHelper, "getDeviceWidth", "()I", Kind::Java},
        {kHelper, "getDeviceHeight", "()I", Kind::Java},
        {kHelper, "getPackageName", "()Ljava/lang/String;", Kind::Java},
        {kHelper, "getAppVersion", "()Ljava/lang/String;", Kind::Java},
        {kHelper, "getCountry", "()Ljava/lang/String;", Kind::Java},
        {kHelper, "getLanguage", "()Ljava/lang/String;", Kind::Java},
        {kHelper, "openStoreURL", "(Ljava/lang/String;Ljava/lang/String;)V", Kind::Java},
        {kHelper, "getAppIsInstalled", "(Ljava/lang/String;)Z", Kind::Java},
        {kHelper, "getNetworkIsAvailable", "()Z", Kind::Java},
        {kHelper, "getWritablePath", "()Ljava/lang/String;", Kind::Java},
        {kHelper, "getLocalizedString", "(Ljava/lang/String;)Ljava/lang/String;", Kind::Java},
        {kHelper, "setDeviceId", "(Ljava/lang/String;)V", Kind::Native},
        {kStore, "getBoolForKey", "(Ljava/lang/String;Z)Z", Kind::Java},
        {kStore, "setBoolForKey", "(Ljava/lang/String;Z)V", Kind::Java},
        {kStore, "getIntegerForKey", "(Ljava/lang/String;I)I", Kind::Java},
        {kStore, "setIntegerForKey", "(Ljava/lang/String;I)V", Kind::Java},
        {kStore, "getFloatForKey", "(Ljava/lang/String;F)F", Kind::Java},
        {kStore, "setFloatForKey", "(Ljava/lang/String;F)V", Kind::Java},
        {kStore, "getDoubleForKey", "(Ljava/lang/String;D)D", Kind::Java},
        {kStore, "setDoubleForKey", "(Ljava/lang/String;D)V", Kind::Java},
        {kStore, "getStringForKey", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;", Kind::Java},
        {kStore, "setStringForKey", "(Ljava/lang/String;Ljava/lang/String;)V", Kind::Java},
        {kShow, "nativeSetContext", "(Landroid/content/Context;Landroid/content/res/AssetManager;)V",
         Kind::Native},
        {kShow, "nativeMainLoop", "()V", Kind::Native},
        {kShow, "nativeOnPause", "()V", Kind::Native},
        {kShow, "nativeOnResume", "()V", Kind::Native},
        {kShow, "start", "()V", Kind::Native},
        {kShow, "willShowInterstitlal", "()V", Kind::Native},
        {kShow, "cacheInterstitial", "()V", Kind::Native},
        {kShow, "hasInterstitial", "()Z", Kind::Native},
        {kShow, "showInterstitial", "(Ljava/lang/String;)V", Kind::Native},
        {kShow, "isStartInterstitialShowed", "()Z", Kind::Native},
        {kShow, "showStartInterstitial", "(Ljava/lang/String;)V", Kind::Native},
        {kShow, "cacheStickee", "()V", Kind::Native},
        {kShow, "showStickee", "(ILjava/lang/String;)V", Kind::Native},
        {kShow, "hideStickee", "()V", Kind::Native},
        {kShow, "cacheAlert", "()V", Kind::Native},
        {kShow, "hasAlert", "()Z", Kind::Native},
        {kShow, "getVeskoAlertDataTag", "()I", Kind::Native},
        {kShow, "getVeskoAlertDataPackage", "()Ljava/lang/String;", Kind::Native},
        {kShow, "getVeskoAlertDataImageURL", "()Ljava/lang/String;", Kind::Native},
        {kShow, "getVeskoAlertDataStoreURL", "()Ljava/lang/String;", Kind::Native},
        {kShow, "getVeskoAlertDataName", "()Ljava/lang/String;", Kind::Native},
        {kShow, "getVeskoAlertDataDescription", "()Ljava/lang/String;", Kind::Native},
        {kShow, "setAlertIsPresented", "(Ljava/lang/String;Z)V", Kind::Native},
        {kShow, "setAlertIsClicked", "()V", Kind::Native},
        {kShow, "setBannerIsPresented", "(Ljava/lang/String;Z)V", Kind::Native},
        {kShow, "setBannerIsClicked", "()V", Kind::Native},
        {kShow, "cacheMore", "()V", Kind::Native},
        {kShow, "hasMore", "()Z", Kind::Native},
        {kShow, "showMore", "(Ljava/lang/String;)V", Kind::Native},
        {kShow, "showStartInterstitialFinishedCallback", "()V", Kind::Java},
        {kResponder, "shouldDisplayInterstitial", "()Z", Kind::Java},
        {kResponder, "shouldDisplayStartInterstitial", "()Z", Kind::Java},
        {kResponder, "didCloseInterstitial", "()V", Kind::Java},
        {kResponder, "didCloseStartInterstitial", "()V", Kind::Java},
        {kResponder, "didCloseStickee", "()V", Kind::Java},
        {kResponder, "didCacheAlertData", "()V", Kind::Java},
        {kResponder, "didCloseAlert", "()V", Kind::Java},
        {kResponder, "didCloseMore", "()V", Kind::Java},
        {kResponder, "didDisplayInterstitial", "(Ljava/lang/String;)V", Kind::Java},
        {kResponder, "didClickInterstitial", "(Ljava/lang/String;)V", Kind::Java},
        {kResponder, "didFailedToShowInterstitial", "(Ljava/lang/String;)V", Kind::Java},
        {kResponder, "didDisplayStartInterstitial", "(Ljava/lang/String;)V", Kind::Java},
        {kResponder, "didClickStartInterstitial", "(Ljava/lang/String;)V", Kind::Java},
        {kResponder, "didDisplayStickee", "(Ljava/lang/String;)V", Kind::Java},
        {kResponder, "didClickStickee", "(Ljava/lang/String;)V", Kind::Java},
        {kResponder, "didDisplayAlert", "(Ljava/lang/String;)V", Kind::Java},
        {kResponder, "didClickAlert", "(Ljava/lang/String;)V", Kind::Java},
        {kResponder, "didDisplayBanner", "(Ljava/lang/String;)V", Kind::Java},
        {kResponder, "didClickBanner", "(Ljava/lang/String;)V", Kind::Java},
        {kResponder, "didDisplayMore", "(Ljava/lang/String;)V", Kind::Java},
        {kResponder, "didClickMore", "(Ljava/lang/String;)V", Kind::Java},
        {kResponder, "didReciveError", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         Kind::Java},
        {kResponder, "didReciveWebRespondTimeTrack",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", Kind::Java},
        {kScreen, "setAppScreenItemByList", screenVoid.c_str(), Kind::Java},
        {kScreen, "doShow", "()V", Kind::Java},
        {kScreen, "shouldDisplay", screenBool.c_str(), Kind::Native},
        {kScreen, "onDisplay", screenVoid.c_str(), Kind::Native},
        {kScreen, "onClick", screenVoid.c_str(), Kind::Native},
        {kScreen, "onClose", screenVoid.c_str(), Kind::Native},
        {kStickee, "setAppStickeeItemByList", kStickeeItem, Kind::Java},
        {kStickee, "setPosition", "(I)V", Kind::Java},
        {kStickee, "show", "()V", Kind::Java},
        {kStickee, "hide", "()V", Kind::Java},
        {kStickee, "onDisplay", kStickeeItem, Kind::Native},
        {kStickee, "onClick", kStickeeItem, Kind::Native},
        {kStickee, "onClose", kStickeeItem, Kind::Native},
        {kMore, "setAppMoreItemsByList",
         "([Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;[I)V", Kind::Java},
        {kMore, "show", "()V", Kind::Java},
        {kMore, "shouldDisplay", "()Z", Kind::Native},
        {kMore, "onDisplay", "()V", Kind::Native},
        {kMore, "onClick", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
         Kind::Native},
        {kMore, "onClose", "()V", Kind::Native},
        {kLoading, "show", "()V", Kind::Java},
        {kLoading, "hide", "()V", Kind::Java},
        {kTrack, "start", "()V", Kind::Native},
        {kTrack, "traceAd", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", Kind::Native},
    };
    return methods;
}

// Every row here is Native: these classes are checked only for the functions that C++ provides to
// them. All texts are literals, so no static strings are needed, and the signature written in two
// pieces is joined by the compiler into one with a boolean and five strings.
const std::vector<StaticMethod>& templateMethods() {
    static const std::vector<StaticMethod> methods = {
        {kAppConfig, "getIsStartInterstitial", "()Z", Kind::Native},
        {kAppConfig, "getIsStickee", "()Z", Kind::Native},
        {kAppConfig, "getIsLocalCBInterstititial", "()Z", Kind::Native},
        {kAppConfig, "getIsChargingBoost", "()Z", Kind::Native},
        {kAppConfig, "getIsFriendGame", "()Z", Kind::Native},
        {kAppConfig, "getIsMoreGame", "()Z", Kind::Native},
        {kAppConfig, "getIsRatingPage", "()Z", Kind::Native},
        {kAppConfig, "getIsGameWall", "()Z", Kind::Native},
        {kAppConfig, "getIsRewardVideo", "()Z", Kind::Native},
        {kAppConfig, "getHBannerShowTime", "()F", Kind::Native},
        {kAppConfig, "getIsCBVideoFirst", "()Z", Kind::Native},
        {kAppConfig, "getCBVideoRate", "()F", Kind::Native},
        {kAppConfig, "getCBInterstitialRate", "()F", Kind::Native},
        {kAppConfig, "getCBInterstitialLocation", "()Ljava/lang/String;", Kind::Native},
        {kAppConfig, "getCustomCBDataTheId", "()I", Kind::Native},
        {kAppConfig, "getCustomCBDataName", "()Ljava/lang/String;", Kind::Native},
        {kAppConfig, "getCustomCBDataBundleId", "()Ljava/lang/String;", Kind::Native},
        {kAppConfig, "getCustomCBDataStoreURL", "()Ljava/lang/String;", Kind::Native},
        {kAppConfig, "getCustomCBDataLocalImagePath", "()Ljava/lang/String;", Kind::Native},
        {kAppConfig, "setCurrentCustomCBShowed", "()V", Kind::Native},
        {kAppConfig, "getGameFunctionSettingBool", "(Ljava/lang/String;)Z", Kind::Native},
        {kAppConfig, "getGameFunctionSettingString", "(Ljava/lang/String;)Ljava/lang/String;", Kind::Native},
        {kAppConfig, "getGameFunctionSettingFloat", "(Ljava/lang/String;)F", Kind::Native},
        {kShare, "pictureDidSave", "(I)V", Kind::Native},
        {kShare, "changeTotalMoney", "(I)V", Kind::Native},
        {kShare, "didReceiveRewardResponse",
         "(ZLjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
         "Ljava/lang/String;)V",
         Kind::Native},
        {kShare, "didFailToReceiveRewardResponse", "()V", Kind::Native},
        {kShare, "showWarnVideo", "()V", Kind::Native},
        {kShare, "removeWarnVideo", "()V", Kind::Native},
        {kShare, "endDirector", "()V", Kind::Native},
        {kShare, "setWritablePaht", "(Ljava/lang/String;)V", Kind::Native},
    };
    return methods;
}

// Whether the static method is declared native, by Java's reflection.
bool isNative(JNIEnv* env, jclass owner, jmethodID method) {
    // JNI_TRUE says that the method ID belongs to a static method; it has to agree with how the ID
    // was obtained, here through getStaticMethodInfo.
    LocalRef<jobject> reflected(env->ToReflectedMethod(owner, method, JNI_TRUE), LocalRefDeleter(env));
    jclass methodClass = env->FindClass("java/lang/reflect/Method");
    jmethodID getModifiers = env->GetMethodID(methodClass, "getModifiers", "()I");
    const jint modifiers = env->CallIntMethod(reflected.get(), getModifiers);
    // A failed read is cleared, so that the following JNI calls are allowed again, and counts as
    // not native. A row that expects Native then fails in expectDeclared.
    if (JniHelper::clearException(env, "reading modifiers")) {
        return false;
    }
    env->DeleteLocalRef(methodClass);
    // The bit that Java's Modifier class uses for native. A public static native method has
    // modifiers 0x109, and 0x109 & 0x100 is not zero; a public static one has 0x9, which gives
    // zero.
    constexpr jint kNativeModifier = 0x100;
    return (modifiers & kNativeModifier) != 0;
}

// Looks up each row as a static method and compares its native flag. A missing method ends the
// whole loop, since ASSERT returns from this function and there is no method ID to go on with; a
// wrong kind is reported and the next row still runs.
void expectDeclared(const std::vector<StaticMethod>& methods) {
    JNIEnv* env = androidhost::env();
    for (const StaticMethod& m : methods) {
        // Names the row in any failure message, for example
        // "com/tamble/veskogameshow/KVHelper.getDeviceWidth()I", as the assertions themselves are
        // the same for each row.
        SCOPED_TRACE(std::string(m.className) + "." + m.name + m.signature);
        engine::JniMethodInfo info;
        ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, m.className, m.name, m.signature));
        EXPECT_EQ(isNative(env, info.classID, info.methodID), m.kind == Kind::Native);
        // The class reference in info is the caller's to release. Doing so on each pass keeps
        // local references from piling up over a long table.
        env->DeleteLocalRef(info.classID);
    }
}

using JavaClassesTest = JvmTest;

TEST_F(JavaClassesTest, TheSdkClassesDeclareEveryMethodWithItsSignature) {
    expectDeclared(sdkMethods());
}

TEST_F(JavaClassesTest, TheTemplateClassesDeclareEveryNativeWithItsSignature) {
    expectDeclared(templateMethods());
}

// Hands one item to the screen view, one to the stickee view and a list of two to the more view,
// then compares the recorded calls. Each argument has its own value or type, so swapped parameters
// would show in the text.
TEST_F(JavaClassesTest, TheViewsRecordTheItemsTheyAreGiven) {
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(
        kScreen, "setAppScreenItemByList", with(kScreenItem, "V").c_str(), std::string("com.a"),
        std::string("http://i"), std::string(""), 4, std::string("/w/a.png"), 17, 0.5f));
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(kStickee, "setAppStickeeItemByList", kStickeeItem,
                                                std::string("com.b"), std::string("i"), std::string("s"),
                                                true, 3, 0.25f, std::string("p"), 8));

    // The third call takes arrays, so it is made with plain JNI calls: build the arrays, look up
    // the method, call it and check for an exception by hand.
    JNIEnv* env = androidhost::env();
    jclass stringClass = env->FindClass("java/lang/String");
    // Makes a Java String[] from C++ strings. The array starts out full of nulls and keeps its own
    // reference to each element, so the local reference to each string can go at the end of its
    // pass. The caller owns the returned array, and each use below puts it into a LocalRef at
    // once.
    auto texts = [&](std::vector<std::string> values) {
        jobjectArray array = env->NewObjectArray(static_cast<jsize>(values.size()), stringClass, nullptr);
        for (std::size_t i = 0; i < values.size(); ++i) {
            LocalRef<jstring> text(JniHelper::newString(env, values[i]), LocalRefDeleter(env));
            env->SetObjectArrayElement(array, static_cast<jsize>(i), text.get());
        }
        return array;
    };
    LocalRef<jobjectArray> packages(texts({"com.a", "com.b"}), LocalRefDeleter(env));
    LocalRef<jobjectArray> images(texts({"", "i2"}), LocalRefDeleter(env));
    LocalRef<jobjectArray> stores(texts({"s1", "s2"}), LocalRefDeleter(env));
    // The Japanese text checks that characters outside ASCII survive the way into Java and back
    // out through the record.
    LocalRef<jobjectArray> names(texts({"Cake ケーキ", "B"}), LocalRefDeleter(env));
    LocalRef<jintArray> tags(env->NewIntArray(2), LocalRefDeleter(env));
    const std::array<jint, 2> tagValues = {5, 6};
    // Copies both values from C++ memory into the Java array: start at index 0, length 2, which
    // must not exceed the size given to NewIntArray.
    env->SetIntArrayRegion(tags.get(), 0, 2, tagValues.data());
    engine::JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(
        info, kMore, "setAppMoreItemsByList",
        "([Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;[I)V"));
    // The variadic call checks nothing at compile time. The order has to follow the signature:
    // packages, images, stores and names as string arrays, then the tags as an int array.
    env->CallStaticVoidMethod(info.classID, info.methodID, packages.get(), images.get(), stores.get(),
                              names.get(), tags.get());
    // Has to come before the clean-up and the next lookups, as an exception thrown by the Java
    // method would otherwise still be pending.
    EXPECT_FALSE(JniHelper::clearException(env, "handing over the list"));
    env->DeleteLocalRef(info.classID);
    env->DeleteLocalRef(stringClass);

    // ElementsAre asks for exactly these three records in the order of the calls, so an extra
    // recorded call fails too. Strings are recorded in quotes, numbers and booleans bare, and
    // arrays in square brackets.
    EXPECT_THAT(androidhost::takeCalls(),
                ElementsAre("KVScreenShower.setAppScreenItemByList(\"com.a\", \"http://i\", \"\", "
                            "4, \"/w/a.png\", 17, 0.5)",
                            "KVStickeeShower.setAppStickeeItemByList(\"com.b\", \"i\", \"s\", true, "
                            "3, 0.25, \"p\", 8)",
                            "KVMoreShower.setAppMoreItemsByList([\"com.a\", \"com.b\"], [\"\", "
                            "\"i2\"], [\"s1\", \"s2\"], [\"Cake ケーキ\", \"B\"], [5, 6])"));
}

// Both questions are answered true while no answer is set, and setting one changes only the
// question it names from then on.
TEST_F(JavaClassesTest, TheResponderLetsPromotionsShowUntilToldOtherwise) {
    EXPECT_TRUE(JniHelper::callStaticBooleanMethod(kResponder, "shouldDisplayInterstitial", "()Z"));
    EXPECT_TRUE(JniHelper::callStaticBooleanMethod(kResponder, "shouldDisplayStartInterstitial", "()Z"));
    // The key is the class's short name and the method, joined by a dot; the value is given as
    // text and read back as a boolean.
    ASSERT_TRUE(androidhost::setAnswer("VeskoGameShowResponder.shouldDisplayStartInterstitial", "false"));
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod(kResponder, "shouldDisplayStartInterstitial", "()Z"));
    // A void method has no answer to compare, so the assertion says only that the call went
    // through; its arguments are checked in the record below.
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(
        kResponder, "didReciveError", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
        std::string("KVError_Network"), std::string("timeout"), std::string("")));
    // Questions are recorded as well as notifications, and on every call:
    // shouldDisplayStartInterstitial appears twice, once for its default answer and once for the
    // one that was set.
    EXPECT_THAT(androidhost::takeCalls(),
                ElementsAre("VeskoGameShowResponder.shouldDisplayInterstitial()",
                            "VeskoGameShowResponder.shouldDisplayStartInterstitial()",
                            "VeskoGameShowResponder.shouldDisplayStartInterstitial()",
                            "VeskoGameShowResponder.didReciveError(\"KVError_Network\", "
                            "\"timeout\", \"\")"));
}

TEST_F(JavaClassesTest, TheHelperAnswersFromItsSettings) {
    // Sets all the helper's answers before the first question. This key names a list that
    // getAppIsInstalled searches, while the others start with the name of the method they answer.
    ASSERT_TRUE(androidhost::setAnswer("KVHelper.installedApps", "com.a, com.b"));
    ASSERT_TRUE(androidhost::setAnswer("KVHelper.getWritablePath", "/data/w//"));
    // The argument is part of the key here: asking for "more" reads the entry that ends in
    // ".more".
    ASSERT_TRUE(androidhost::setAnswer("KVHelper.getLocalizedString.more", "Plus de jeux"));
    ASSERT_TRUE(androidhost::setAnswer("KVHelper.getDeviceHeight", "1920"));
    struct Case {
        const char* what;
        bool installed;
        const char* package;
    };
    // The second entry is the one asked for, so the blank after the comma must not count as part
    // of the name. "com" is the beginning of both entries but equals neither, so a plain substring
    // search would wrongly find it.
    for (const Case& c : std::array<Case, 3>{
             {{"listed", true, "com.b"}, {"not listed", false, "com.c"}, {"part of a name", false, "com"}}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(JniHelper::callStaticBooleanMethod(kHelper, "getAppIsInstalled", "(Ljava/lang/String;)Z",
                                                     std::string(c.package)),
                  c.installed);
    }
    // Both slashes at the end are dropped: "/data/w//" comes back as "/data/w".
    EXPECT_EQ(JniHelper::callStaticStringMethod(kHelper, "getWritablePath", "()Ljava/lang/String;"),
              "/data/w");
    EXPECT_EQ(JniHelper::callStaticStringMethod(kHelper, "getLocalizedString",
                                                "(Ljava/lang/String;)Ljava/lang/String;",
                                                std::string("more")),
              "Plus de jeux");
    // The text "1920" comes back as a number. The width was given no answer, so the next line
    // expects its default of 0, and an unset network state likewise reads as false.
    EXPECT_EQ(JniHelper::callStaticIntMethod(kHelper, "getDeviceHeight", "()I"), 1920);
    EXPECT_EQ(JniHelper::callStaticIntMethod(kHelper, "getDeviceWidth", "()I"), 0);
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod(kHelper, "getNetworkIsAvailable", "()Z"));
}

} // namespace
