// Missing or broken files of every kind the renderer reads: the create that needed the file gives
// null (or false), a log line names the file, and nothing crashes or allocates absurd amounts.
#include "RenderFixture.h"

#include "engine/render/Label.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextRenderer.h"

#include <array>
#include <functional>
#include <iterator>

using namespace engine;
using rendertest::RenderTest;
namespace fs = std::filesystem;

namespace {

// Keeps the bytes of one valid PNG so that tests can cut or scramble copies of it, and offers
// helpers that build otherwise valid sheets and fonts around a picture name. A case can then break
// one thing at a time.
class BadInputTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        writeSolidPicture("good.png", 8, 8, Color4B(255, 0, 0, 255));
        std::ifstream in(resources() / "good.png", std::ios::binary);
        goodPng.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Creates the folders in the name first, since opening a stream does not. The stream is a
    // temporary, closed at the end of its statement, so the file is complete when the method
    // returns.
    void writeBytes(const std::string& name, const std::string& bytes) {
        fs::create_directories((resources() / name).parent_path());
        std::ofstream(resources() / name, std::ios::binary) << bytes;
    }

    // A sheet with one 2 x 2 frame cut from `picture`.
    static std::string sheet(const std::string& picture) {
        // The frame is called "one", the name the sheetFrames check looks up in the cache.
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
               "<key>frames</key><dict><key>one</key><dict><key>frame</key><string>{{0,0},{2,2}}</string>"
               "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
               "<key>sourceSize</key><string>{2,2}</string></dict></dict>"
               "<key>metadata</key><dict><key>format</key><integer>2</integer>"
               "<key>textureFileName</key><string>" +
               picture + "</string></dict></dict></plist>\n";
    }

    static std::string bitmapFont(const std::string& page,
                                  const std::string& pageLine = "page id=0 file=\"") {
        // pageLine has to end with an opening quote, as the text after the page name closes it.
        // The single glyph is id 49, the character "1", which the bitmap font cases ask for.
        return "info face=\"t\" size=3\ncommon lineHeight=3 base=3 scaleW=4 scaleH=3 pages=1\n" + pageLine +
               page +
               "\"\nchars count=1\nchar id=49 x=0 y=0 width=2 height=3 xoffset=0 yoffset=0 xadvance=3 "
               "page=0\n";
    }

    std::string goodPng;
};

TEST_F(BadInputTest, EveryCreateGivesNothingWithALogLineForAMissingOrBrokenFile) {
    // One row of the table: write puts the broken file in place, create tries to load it, and
    // logged is the text some log line must contain.
    struct Case {
        const char* name;
        std::function<void()> write;
        std::function<bool()> create; // true when something was created
        const char* logged;
    };
    // This helper and the ones below return a function instead of loading at once, because the
    // load must wait until the case has written its file. They capture only the pointer, which is
    // enough for string literals.
    auto sprite = [](const char* file) { return [file] { return Sprite::create(file) != nullptr; }; };
    auto sheetFrames = [](const char* file) {
        return [file] {
            // A load that reports failure but leaves its frame in the cache also counts as
            // created, so half-loaded sheets are caught.
            bool added = SpriteFrameCache::getInstance()->addSpriteFramesWithFile(file);
            return added || SpriteFrameCache::getInstance()->getSpriteFrameByName("one") != nullptr;
        };
    };
    auto ttf = [](const char* file) {
        return [file] { return Label::createWithTTF("1", file, 12.f) != nullptr; };
    };
    auto bmfont = [](const char* file) {
        return [file] { return Label::createWithBMFont(file, "1") != nullptr; };
    };
    auto particles = [](const char* file) {
        return [file] { return ParticleSystem::create(file) != nullptr; };
    };
    // Left open on purpose: a case that uses it must close both the dict and the plist.
    const std::string particleStart =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>";
    // The count must match the rows. A larger one would compile and leave rows with empty
    // functions, which throw when called.
    const std::array<Case, 19> cases{{
        {"missing picture", [] {}, sprite("nowhere.png"), "nowhere.png"},
        {"text instead of a picture", [this] { writeBytes("text.png", "not a picture"); }, sprite("text.png"),
         "text.png"},
        {"empty picture file", [this] { writeBytes("empty.png", ""); }, sprite("empty.png"), "empty.png"},
        {"picture cut off half way", [this] { writeBytes("cut.png", goodPng.substr(0, goodPng.size() / 2)); },
         sprite("cut.png"), "cut.png"},
        {"picture with scrambled data",
         [this] {
             std::string bytes = goodPng;
             // The signature and the header chunk of a PNG take its first 33 bytes and the end
             // chunk its last 12. Starting at 40 and stopping 12 short keeps both intact, so the
             // size still reads correctly and the fault only shows up while the contents are
             // decoded.
             for (std::size_t i = 40; i + 12 < bytes.size(); ++i) {
                 bytes[i] = char(bytes[i] ^ 0x5A);
             }
             writeBytes("scrambled.png", bytes);
         },
         sprite("scrambled.png"), "scrambled.png"},
        {"missing sheet", [] {}, sheetFrames("nowhere.plist"), "nowhere.plist"},
        {"sheet that is not a property list", [this] { writeText("junk.plist", "{frames: 1"); },
         sheetFrames("junk.plist"), "junk.plist"},
        {"sheet whose picture is missing", [this] { writeText("lost.plist", sheet("lost.png")); },
         sheetFrames("lost.plist"), "lost.png"},
        {"sheet whose picture is broken",
         [this] {
             // Here the sheet itself is well formed, so the log line has to name the picture, not
             // the sheet.
             writeBytes("broken.png", "garbage");
             writeText("broken.plist", sheet("broken.png"));
         },
         sheetFrames("broken.plist"), "broken.png"},
        {"missing font", [] {}, ttf("fonts/Nowhere.ttf"), "fonts/Nowhere.ttf"},
        {"text instead of a font", [this] { writeText("fonts/Bad.ttf", "not a font"); }, ttf("fonts/Bad.ttf"),
         "fonts/Bad.ttf"},
        {"missing bitmap font", [] {}, bmfont("bm/none.fnt"), "bm/none.fnt"},
        {"bitmap font that is garbage", [this] { writeText("bm/junk.fnt", "garbage"); },
         bmfont("bm/junk.fnt"), "bm/junk.fnt"},
        {"bitmap font whose page picture is missing",
         [this] { writeText("bm/lost.fnt", bitmapFont("lost.png")); }, bmfont("bm/lost.fnt"), "lost.png"},
        {"bitmap font whose page picture is broken",
         [this] {
             // The font gives its page as plain "broken.png" and the picture is written beside it
             // in bm/, because page names are looked up from the font's folder.
             writeBytes("bm/broken.png", "garbage");
             writeText("bm/broken.fnt", bitmapFont("broken.png"));
         },
         bmfont("bm/broken.fnt"), "broken.png"},
        {"bitmap font with an absurd page number",
         [this] {
             // The page picture is valid here, which leaves the page number as the only reason to
             // refuse the font. A table with a slot for each number up to 2000000000 would be
             // enormous.
             writeBytes("bm/good.png", goodPng);
             writeText("bm/pages.fnt", bitmapFont("good.png", "page id=2000000000 file=\""));
         },
         bmfont("bm/pages.fnt"), "bm/pages.fnt"},
        {"missing particle file", [] {}, particles("nowhere.plist"), "nowhere.plist"},
        {"particle file that is not a property list",
         [this] { writeText("fx/junk.plist", "<plist><dict><key>"); }, particles("fx/junk.plist"),
         "fx/junk.plist"},
        {"property list that is not a particle file",
         [this, particleStart] {
             // Well formed, but with a speed as its only entry, so parsing succeeds and the
             // refusal has to come from reading the contents.
             writeText("fx/other.plist", particleStart + "<key>speed</key><real>1</real></dict></plist>");
         },
         particles("fx/other.plist"), "fx/other.plist"},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a line logged by an earlier case could satisfy a later one that expects
        // the same name, such as "nowhere.plist".
        logLines.clear();
        c.write();
        EXPECT_FALSE(c.create());
        EXPECT_TRUE(logged(c.logged)) << "no log line names " << c.logged;
    }
}

TEST_F(BadInputTest, AbsurdSizesInFontsAndParticleFilesAreRefusedOrCappedInsteadOfAllocated) {
    Scene* scene = runScene();
    writeBytes("bm/page.png", goodPng);
    // A glyph claiming a huge rectangle and advance: the text would be millions of pixels wide.
    writeText("bm/wide.fnt",
              "common lineHeight=3 base=3\npage id=0 file=\"page.png\"\n"
              "char id=49 x=0 y=0 width=8000 height=8000 xoffset=0 yoffset=0 xadvance=8000 page=0\n");
    // Ten advances of 8000 make a text 80000 pixels wide and 3 high. The label still exists but
    // has no size, so callers get an object they can use.
    Label* wide = Label::createWithBMFont("bm/wide.fnt", "1111111111");
    ASSERT_NE(wide, nullptr) << "the font itself is readable";
    EXPECT_TRUE(logged("too large"));
    EXPECT_EQ(wide->getContentSize(), Size::ZERO);
    scene->addChild(wide);
    // One glyph of it: only the part of its rectangle on the 8 x 8 page is read.
    Label* one = Label::createWithBMFont("bm/wide.fnt", "1");
    ASSERT_NE(one, nullptr);
    // One advance wide by the line height of 3; the glyph's claimed height of 8000 does not count.
    EXPECT_EQ(one->getContentSize(), Size(8000.f, 3.f));
    // A font size no screen needs.
    logLines.clear();
    // The log was cleared just before because the wide label already wrote "too large", which
    // would hide a missing line here.
    Label* huge = Label::createWithSystemFont("x", "Helvetica", 1.0e6f);
    ASSERT_NE(huge, nullptr);
    EXPECT_TRUE(logged("too large"));
    scene->addChild(huge);
    // A particle count no effect needs.
    writeText("fx/many.plist",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
              "<key>maxParticles</key><integer>2000000000</integer>"
              "<key>duration</key><real>0.1</real><key>particleLifespan</key><real>0.1</real>"
              "</dict></plist>\n");
    ParticleSystem* many = ParticleSystem::create("fx/many.plist");
    ASSERT_NE(many, nullptr);
    EXPECT_TRUE(logged("capped"));
    scene->addChild(many);
    // Runs the scene with the oversized label, the huge font and the capped particles in it, since
    // each must also survive being updated and drawn.
    frames(3);
}

TEST_F(BadInputTest, ADamagedFontsHugeGlyphIsRefusedBeforeItIsRendered) {
    std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The font header is 12 bytes long. A font that is not installed leaves the vector empty and
    // stops the test here, before any indexing.
    ASSERT_GT(bytes.size(), 12u);
    // Font files store numbers with the high byte first, whatever the processor does.
    auto u16At = [&](size_t at) { return size_t(bytes[at] << 8 | bytes[at + 1]); };
    // Negative values go in as two's complement: -2 becomes FF FE.
    auto setU16 = [&](size_t at, int v) {
        bytes[at] = uint8_t(uint16_t(v) >> 8);
        bytes[at + 1] = uint8_t(v);
    };
    // The damage: 16 font units to the em instead of 2048 blows every glyph up 128 times, while
    // the line metrics stay a few pixels, so the text picture itself stays small.
    for (size_t t = 0; t < u16At(4); ++t) {
        // Table records follow the 12-byte header, 16 bytes each: a tag, a checksum, the table's
        // offset at byte 8 and its length.
        const size_t entry = 12 + 16 * t;
        const std::string tag(bytes.begin() + long(entry), bytes.begin() + long(entry) + 4);
        // The offset has 32 bits; the top two bytes are shifted in singly and u16At supplies the
        // lower half.
        const size_t table =
            size_t(bytes[entry + 8]) << 24 | size_t(bytes[entry + 9]) << 16 | u16At(entry + 10);
        if (tag == "head") {
            // Offset 18 of this table holds the units per em: 2048 / 16 gives the factor of 128.
            setU16(table + 18, 16);
        } else if (tag == "hhea") {
            // Ascender 10, descender -2 and no line gap make a line of 12 units. With 16 units to
            // the em that is 24 pixels at size 32, within the limit of 64 checked below.
            setU16(table + 4, 10);
            setU16(table + 6, -2);
            setU16(table + 8, 0);
        }
    }
    // The bytes are moved into the face and must not be read afterwards. The name given here is
    // the one the log line has to contain.
    auto font = FontFace::load(std::move(bytes), "damaged.ttf");
    ASSERT_NE(font, nullptr);
    // "A" at 32 pixels would render to about 2800 x 3000 pixels and be walked pixel by pixel.
    Image picture = font->render(U"A", 32, TextBox{});
    EXPECT_TRUE(logged("a glyph of damaged.ttf is"));
    ASSERT_FALSE(picture.empty());
    EXPECT_LT(picture.height(), 64);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            ASSERT_EQ(picture.pixelAt(x, y).a, 0) << "nothing of the refused glyph is drawn";
        }
    }
}

} // namespace
