/*
 * Nodes are drawn into an off-screen canvas between begin and end, and the result is read back
 * from the canvas image, from the frame, or from a saved PNG. Saves and screenshots do their work
 * while a frame is rendered, so the tests step a frame before they look at what the callback
 * stored. Two row orders meet here: getImage().pixelAt counts rows down from the top, pixel()
 * counts them up from the bottom. In an 8 pixel high picture, row 5 is therefore y = 2.
 */
#include "RenderFixture.h"

#include "engine/render/LayerColor.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

#include <optional>

using namespace engine;
using rendertest::RenderTest;

namespace {

// What a save callback delivered. The tests keep it in an optional, so "not called yet" stays
// distinct from "called and failed".
struct SaveResult {
    std::string path;
    bool saved = false;
};

class RenderTextureTest : public RenderTest {
protected:
    // The base set-up has to come first, since it resets the director and installs the renderer
    // that runScene needs for its first frame.
    void SetUp() override {
        RenderTest::SetUp();
        scene = runScene();
    }

    // The result of loadPng is not checked here, so callers establish success by comparing the
    // size or the pixels of the returned image.
    [[nodiscard]] static Image decode(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Image image;
        image.loadPng(bytes.data(), bytes.size());
        return image;
    }

    Scene* scene = nullptr;
};

TEST_F(RenderTextureTest, StartsTransparentAndTakesNodesByTheirOwnTransform) {
    RenderTexture* canvas = RenderTexture::create(8, 8);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->getImage().pixelAt(3, 3), Color4B::TRANSPARENT_BLACK);

    // A layer inside a moved parent: drawn by its own position only, as if its parent were the
    // world; given the parent's transform, where it stands on screen.
    auto* parent = Node::create();
    parent->setPosition(4.f, 0.f);
    auto* square = LayerColor::create(Color4B(255, 0, 0, 255), 2.f, 2.f);
    square->setPosition(0.f, 2.f);
    parent->addChild(square);
    scene->addChild(parent);
    canvas->begin();
    // The square spans y = 2 to 4, which is rows 4 and 5 of the picture, and x = 0 to 2 because
    // the parent's shift by 4 is left out.
    Renderer::getInstance()->visit(square);
    canvas->end();
    const Image& image = canvas->getImage();
    EXPECT_EQ(image.pixelAt(0, 5), (Color4B{255, 0, 0, 255})) << "rows of the picture run down from y = 8";
    EXPECT_EQ(image.pixelAt(4, 5), Color4B::TRANSPARENT_BLACK);
    // Without this clear the first square would still stand in columns 0 and 1, and the last check
    // on (0, 5) would fail.
    canvas->clear(0.f, 0.f, 0.f, 0.f);
    canvas->begin();
    Renderer::getInstance()->visit(square, parent->getNodeToWorldTransform());
    canvas->end();
    // The reference taken before the clear is read again: getImage gives the live picture, not a
    // snapshot.
    EXPECT_EQ(image.pixelAt(4, 5), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(image.pixelAt(0, 5), Color4B::TRANSPARENT_BLACK);

    // On screen, centred on its position, it shows what was drawn into it.
    parent->removeFromParent();
    // Centred on (4, 4), the 8 x 8 canvas covers the frame exactly. pixel(5, 3) is then column 5
    // of picture row 7 - 3 = 4, inside the square drawn with the parent's transform.
    canvas->setPosition(4.f, 4.f);
    scene->addChild(canvas);
    frame();
    EXPECT_EQ(pixel(5, 3), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(pixel(1, 3), Color4B::BLACK);
}

TEST_F(RenderTextureTest, EraseBrushClearsUnderItsOpaquePartAndThinsUnderItsSoftEdge) {
    // The eat layer's bite: a brush with GL_ZERO, GL_ONE_MINUS_SRC_ALPHA over an opaque canvas.
    writePicture("brush.png", 2, 1,
                 [](int x, int) { return x == 0 ? Color4B(0, 0, 0, 255) : Color4B(0, 0, 0, 64); });
    RenderTexture* canvas = RenderTexture::create(8, 8);
    canvas->clear(1.f, 1.f, 1.f, 1.f);
    Sprite* brush = Sprite::create("brush.png");
    // Nearest filtering keeps the two texels apart; smoothing would mix their alphas 255 and 64
    // and spoil the exact values below.
    brush->getTexture()->setAliasTexParameters();
    // The brush adds no colour of its own. It multiplies what is there by 1 - alpha: alpha 255
    // leaves 0, alpha 64 leaves 255 * 191 / 255 = 191 in all four channels.
    brush->setBlendFunc({gl::ZERO, gl::ONE_MINUS_SRC_ALPHA});
    brush->setPosition(4.f, 4.f);
    canvas->begin();
    Renderer::getInstance()->visit(brush);
    canvas->end();
    const Image& image = canvas->getImage();
    // The brush is 2 x 1 and centred on (4, 4), so it touches columns 3 and 4. Row 3 of the
    // picture is the same row as pixel(x, 4) on screen.
    EXPECT_EQ(image.pixelAt(3, 3), Color4B::TRANSPARENT_BLACK) << "opaque brush pixel clears";
    EXPECT_EQ(image.pixelAt(4, 3), (Color4B{191, 191, 191, 191})) << "soft edge thins colour and alpha";
    EXPECT_EQ(image.pixelAt(2, 3), Color4B::WHITE) << "outside the brush nothing changes";

    // The bitten canvas over a blue background shows the background through the bite.
    scene->addChild(LayerColor::create(Color4B(0, 0, 255, 255)));
    canvas->setPosition(4.f, 4.f);
    scene->addChild(canvas);
    frame();
    EXPECT_EQ(pixel(3, 4), (Color4B{0, 0, 255, 255}));
    // The canvas is premultiplied, so 191 is added as it stands and the blue behind keeps 255 -
    // 191 = 64: red and green are 191, blue is 191 + 64 = 255.
    EXPECT_EQ(pixel(4, 4), (Color4B{191, 191, 255, 255}));
    EXPECT_EQ(pixel(2, 4), Color4B::WHITE);
}

TEST_F(RenderTextureTest, SaveWritesThePngAfterTheNextFrameAndReportsSuccess) {
    RenderTexture* canvas = RenderTexture::create(4, 2);
    canvas->clear(0.f, 1.f, 0.f, 0.5f);
    std::optional<SaveResult> result;
    // The return value only says that the save was accepted; whether the file was written comes
    // through the callback.
    EXPECT_TRUE(
        canvas->saveToFile("screen.png", true, [&](RenderTexture*, const std::string& path, bool saved) {
            result = SaveResult{path, saved};
        }));
    EXPECT_FALSE(result) << "nothing happens before the frame is rendered";
    frame();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->saved);
    EXPECT_EQ(result->path, FileUtils::getInstance()->getWritablePath() + "screen.png");
    Image written = decode(result->path);
    ASSERT_EQ(written.width(), 4);
    ASSERT_EQ(written.height(), 2);
    // Alpha 0.5 is stored as 128. The file holds straight colour and loading multiplies by alpha
    // again, so green comes back near 128; the tolerance of 1 allows for rounding on the way.
    Color4B p = written.pixelAt(1, 1);
    EXPECT_EQ(p.a, 128);
    EXPECT_NEAR(p.g, 128, 1) << "premultiplied in memory, half-transparent green in the file";
}

// No clear and no begin/end come before the save: a canvas nobody has drawn on must still be
// written at its full size.
TEST_F(RenderTextureTest, EmptyCanvasSavesAFullyTransparentPictureOfItsSize) {
    RenderTexture* canvas = RenderTexture::create(8, 8);
    bool saved = false;
    std::string path;
    canvas->saveToFile("empty.png", true, [&](RenderTexture*, const std::string& p, bool ok) {
        saved = ok;
        path = p;
    });
    frame();
    ASSERT_TRUE(saved);
    Image written = decode(path);
    EXPECT_EQ(written.width(), 8);
    EXPECT_EQ(written.pixelAt(5, 5), Color4B::TRANSPARENT_BLACK);
}

TEST_F(RenderTextureTest, SaveIntoAFolderThatCannotBeWrittenReportsFailure) {
    // The writable "folder" is a regular file: nothing can be created below it.
    std::ofstream(writable() / "blocker") << "x";
    // Every path built from this prefix runs through a regular file, so opening it for writing
    // fails whatever rights the user running the tests has.
    FileUtils::getInstance()->setWritablePath((writable() / "blocker").string() + "/");
    RenderTexture* canvas = RenderTexture::create(2, 2);
    std::optional<SaveResult> result;
    canvas->saveToFile("screen.png", true, [&](RenderTexture*, const std::string& path, bool saved) {
        result = SaveResult{path, saved};
    });
    frame();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->saved);
    // The callback gets the intended path on failure too, which is what makes this check possible.
    EXPECT_FALSE(std::filesystem::exists(result->path));
    EXPECT_TRUE(logged("cannot"));
}

// A caller that waits only for the callback must not be left hanging, so a refused name is
// reported twice: by the return value and by a callback with saved = false. The test accepts the
// callback at any moment up to the end of the next frame.
TEST_F(RenderTextureTest, SaveUnderANameThatIsNotPngIsRefusedButStillCallsBack) {
    RenderTexture* canvas = RenderTexture::create(2, 2);
    std::optional<SaveResult> result;
    EXPECT_FALSE(
        canvas->saveToFile("screen.jpg", true, [&](RenderTexture*, const std::string& path, bool saved) {
            result = SaveResult{path, saved};
        }));
    frame();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->saved);
}

TEST_F(RenderTextureTest, CanvasWaitingForItsSaveOutlivesTheFrameThatCreatedIt) {
    bool called = false;
    // The canvas has no parent and the test keeps no pointer to it, so the pending save has to
    // hold it. The callback reads the canvas's image to show that the object is still usable at
    // that moment.
    RenderTexture::create(2, 2)->saveToFile("kept.png", true,
                                            [&](RenderTexture* t, const std::string&, bool saved) {
                                                called = saved && t->getImage().width() == 2;
                                            });
    frame(); // drains the autorelease pool after the save has run
    EXPECT_TRUE(called);
}

TEST_F(RenderTextureTest, ScreenshotWritesTheWholeFrame) {
    // Only the left half is blue, so the file must show both the layer and the cleared background.
    // The layer has the frame's full height, which makes the row order irrelevant for the checks.
    scene->addChild(LayerColor::create(Color4B(0, 0, 255, 255), 4.f, 8.f));
    bool saved = false;
    std::string path;
    // The callback takes its arguments in another order than the one of saveToFile: success first,
    // then the path.
    captureScreen(
        [&](bool ok, const std::string& p) {
            saved = ok;
            path = p;
        },
        "shot.png");
    frame();
    ASSERT_TRUE(saved);
    Image shot = decode(path);
    ASSERT_EQ(shot.width(), 8);
    EXPECT_EQ(shot.pixelAt(1, 1), (Color4B{0, 0, 255, 255}));
    EXPECT_EQ(shot.pixelAt(6, 1), Color4B::BLACK);
}

TEST_F(RenderTextureTest, ScreenshotIntoAFolderThatCannotBeWrittenReportsFailure) {
    std::ofstream(writable() / "blocker") << "x";
    std::optional<SaveResult> result;
    captureScreen(
        [&](bool ok, const std::string& p) {
            result = SaveResult{p, ok};
        },
        (writable() / "blocker" / "shot.png").string());
    frame();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->saved);
    // A full path is used as given and handed back unchanged, not placed below the writable folder
    // a second time.
    EXPECT_EQ(result->path, (writable() / "blocker" / "shot.png").string());
    EXPECT_TRUE(logged("cannot"));
}

TEST_F(RenderTextureTest, SizeBelowOnePointIsRefused) {
    // The refusal is a null result with a log line, so callers have to check the pointer before
    // use.
    EXPECT_EQ(RenderTexture::create(0, 5), nullptr);
    EXPECT_TRUE(logged("render texture"));
}

} // namespace

namespace {

TEST_F(RenderTextureTest, ContentScaleFactorSetsThePixelSizeOfTheCanvas) {
    // The game runs at a content scale factor of 0.5: an 8 x 8 point canvas holds 4 x 4 pixels,
    // and a 2 x 2 point square drawn at (4, 4) covers one pixel of it.
    Director::getInstance()->setContentScaleFactor(0.5f);
    RenderTexture* canvas = RenderTexture::create(8, 8);
    ASSERT_EQ(canvas->getImage().width(), 4);
    EXPECT_EQ(canvas->getContentSize(), Size(8.f, 8.f));
    auto* square = LayerColor::create(Color4B(255, 0, 0, 255), 2.f, 2.f);
    square->setPosition(4.f, 4.f);
    canvas->begin();
    Renderer::getInstance()->visit(square);
    canvas->end();
    // The square's points 4 to 6 become pixels 2 to 4 on both axes, which hold one pixel after
    // halving its 2 points: column 2, and row 4 - 1 - 2 = 1 counted from the top.
    EXPECT_EQ(canvas->getImage().pixelAt(2, 1), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(canvas->getImage().pixelAt(1, 1), Color4B::TRANSPARENT_BLACK);
    // Shown on screen (unfiltered here) it covers its 8 x 8 points again.
    canvas->getTexture()->setAliasTexParameters();
    canvas->setPosition(4.f, 4.f);
    scene->addChild(canvas);
    frame();
    EXPECT_EQ(pixel(4, 4), (Color4B{255, 0, 0, 255}));
    // One canvas pixel covers 2 x 2 points, so (5, 5) is the far corner of the same red pixel.
    // With smoothing it would mix with its transparent neighbours.
    EXPECT_EQ(pixel(5, 5), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(pixel(2, 2), Color4B::BLACK);
}

} // namespace
