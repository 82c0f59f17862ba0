// The share facade against the ZBJni stand-in: each operation reaches its Java method with its
// arguments, and the operations without work on this platform reach nothing.
#include "template/ZBSharers.h"

#include "FacadeFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using ZBSharersTest = FacadeTest;

// An empty expected text marks an operation that must reach no Java method, so forwarded and idle
// operations share one table.
TEST_F(ZBSharersTest, EachOperationReachesItsJavaMethodOrNothing) {
    // The last case captures this array by reference, so it has to live until the table has been
    // run. Being an array and not a pointer, it gives sizeof its full length, 3 bytes.
    const unsigned char picked[] = {1, 2, 3};
    const std::vector<JavaCallCase> cases = {
        {"ZBJni.saveToAlbumWithFile(\"/w/screen.png\")",
         [] { ZBSharers::saveToAlbumWithFile("/w/screen.png"); }},
        {"ZBJni.shareByEmailWithFile(\"/w/screen.png\")",
         [] { ZBSharers::shareByEmailWithFile("/w/screen.png"); }},
        {"ZBJni.showNativeShareUI(\"\", \"/w/screen.png\")",
         [] { ZBSharers::showNativeShareUI("", "/w/screen.png"); }},
        {"ZBJni.showPickPhotoWindow()", [] { ZBSharers::showPickPhotoWindow(); }},
        {"ZBJni.showLoadingIndicator()", [] { ZBSharers::showLoadingIndicator(); }},
        {"ZBJni.hideLoadingIndicator()", [] { ZBSharers::hideLoadingIndicator(); }},
        {"", [] { ZBSharers::pictureDidSave(1); }},
        {"", [] { ZBSharers::showActivity("Saving"); }},
        {"", [] { ZBSharers::hideActivity(); }},
        {"", [] { ZBSharers::shareToTwitterWithFile("/w/screen.png"); }},
        {"", [] { ZBSharers::shareToFaceBookWithFile("/w/screen.png"); }},
        {"", [] { ZBSharers::photoIsPickedWithPath("/w/photo.png"); }},
        {"", [&picked] { ZBSharers::photoIsPickedWithData(picked, sizeof picked); }},
    };
    expectEachReachesJava(cases);
}

// Java is set to answer false and the facade still says true. The empty record shows why: the
// facade does not ask Java at all, so a change that forwarded the question would fail on both
// counts.
TEST_F(ZBSharersTest, NativeShareIsOfferedEvenWhenJavaCannotShare) {
    ASSERT_TRUE(androidhost::setAnswer("ZBJni.canShare", "false"));
    EXPECT_THAT(javaCallsOf([] { EXPECT_TRUE(ZBSharers::isSupportNativeShare()); }), IsEmpty());
}

} // namespace
