/*
 * Saves the renderer's last frame as a PNG and lays a folder's PNGs out as one captioned sheet.
 * saveScreen takes the folder lock, writes the picture, appends a log line and, when no sheet
 * exists, goes on to writeContactSheet under that same lock. writeContactSheet takes no lock
 * itself: it collects and sorts the files, then hands each decoded picture to drawScaled and its
 * name to drawCaption. A caption passes through captionLines, which chooses the break by measuring
 * rendered text, and renderCaption, which draws the chosen lines.
 */
#include "ScreenShots.h"

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace fs = std::filesystem;

namespace cooktest {
namespace {

constexpr const char* kSheetName = "contact-sheet.png";
constexpr const char* kSavedLog = ".saved";
// 240 less a margin of 4 on each side: a caption line may be 232 pixels wide.
constexpr int kCaptionWidth = kSheetCellWidth - 2 * kCaptionMargin;

std::vector<std::uint8_t> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators copy raw bytes and skip no whitespace; a file that does not open
    // gives an empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Holds an exclusive lock on the folder's lock file while it lives.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder)
        : fd_(::open((folder / ".lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644)) {
        // Waits until every other holder has let go. flock ties the lock to this open of the file,
        // so a second FolderLock on the same folder, made while the first still lives in the same
        // thread, would wait for ever.
        if (fd_ >= 0) {
            ::flock(fd_, LOCK_EX);
        }
    }
    ~FolderLock() {
        if (fd_ >= 0) {
            ::flock(fd_, LOCK_UN);
            ::close(fd_);
        }
    }
    // A copy would unlock and close the same descriptor a second time.
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_;
};

// The running program's file name.
std::string programName() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("unknown") : self.filename().string();
}

// Fits the picture into the cell's picture area with 4 pixels spare on each side, keeping its
// proportions. A 928x624 picture has ratios 232/928 = 0.25 and 312/624 = 0.5; the smaller wins, so
// it is drawn 232x156, starting 4 pixels from the left and 82 from the top.
void drawScaled(engine::Image& sheet, const engine::Image& picture, int left, int top) {
    const float scale = std::min(float(kSheetCellWidth - 8) / float(picture.width()),
                                 float(kSheetPictureHeight - 8) / float(picture.height()));
    // A very long or flat picture could round down to nothing; one pixel is the least drawn.
    const int w = std::max(1, int(float(picture.width()) * scale));
    const int h = std::max(1, int(float(picture.height()) * scale));
    const int x0 = left + (kSheetCellWidth - w) / 2;
    const int y0 = top + (kSheetPictureHeight - h) / 2;
    for (int y = 0; y < h; ++y) {
        engine::PackedPixel* row = sheet.row(y0 + y);
        for (int x = 0; x < w; ++x) {
            // Takes the nearest source pixel without blending, and writes it opaque whatever its
            // alpha.
            const engine::Color4B c = picture.pixelAt(int(float(x) / scale), int(float(y) / scale));
            row[x0 + x] = engine::packPixel(c.r, c.g, c.b, 255);
        }
    }
}

int textWidth(const engine::FontFace& face, const std::string& text) {
    return face.render(engine::decodeUtf8(text), kCaptionPixels, engine::TextBox{}).width();
}

// Grey text on the sheet, centred in the cell's caption band and clipped to its margins.
void drawCaption(engine::Image& sheet, const engine::FontFace* face, const std::string& name, int left,
                 int top) {
    if (face == nullptr) {
        return;
    }
    const engine::Image glyphs = renderCaption(*face, name);
    // A caption wider than the cell would get a negative offset from centring; the margin is then
    // used, and the loop below cuts the right end.
    const int x0 = left + std::max(kCaptionMargin, (kSheetCellWidth - glyphs.width()) / 2);
    for (int y = 0; y < glyphs.height() && y < kSheetCaptionHeight && top + y < sheet.height(); ++y) {
        engine::PackedPixel* row = sheet.row(top + y);
        for (int x = 0; x < glyphs.width() && x0 + x < left + kSheetCellWidth - kCaptionMargin; ++x) {
            // Only the glyphs' alpha counts: 255 becomes black, 0 becomes white.
            const std::uint8_t a = glyphs.pixelAt(x, y).a;
            const std::uint8_t grey = static_cast<std::uint8_t>(255 - a);
            row[x0 + x] = engine::packPixel(grey, grey, grey, 255);
        }
    }
}

} // namespace

std::string screensFolder() {
    std::error_code ec;
    fs::create_directories(COOK_SCREENS_DIR, ec);
    return COOK_SCREENS_DIR;
}

bool saveScreen(const std::string& name) {
    const engine::Image& frame = engine::Renderer::getInstance()->getFrame();
    if (frame.empty()) {
        return false;
    }
    const fs::path folder = screensFolder();
    // Held until the return, so the picture, its log line and a first sheet are written as one
    // step with respect to other programs.
    const FolderLock lock(folder);
    if (!frame.savePng((folder / (name + ".png")).string())) {
        return false;
    }
    std::ofstream(folder / kSavedLog, std::ios::app) << programName() << ' ' << name << '\n';
    // The whole sheet is written by the gallery check after the run's screen tests (rewriting it
    // here would decode every screen in the folder at each save); the first save starts one.
    if (fs::exists(folder / kSheetName)) {
        return true;
    }
    return writeContactSheet(folder.string());
}

std::vector<std::string> captionLines(const engine::FontFace& face, const std::string& name) {
    if (textWidth(face, name) <= kCaptionWidth) {
        return {name};
    }
    // Of the breaks after a dash, the one whose wider line is the narrowest when both lines fit;
    // otherwise the last one whose first line fits.
    std::vector<std::string> lines = {name};
    int bestWidth = 0;
    bool bestFits = false;
    for (std::size_t dash = name.find('-'); dash != std::string::npos; dash = name.find('-', dash + 1)) {
        const std::string first = name.substr(0, dash + 1);
        const std::string second = name.substr(dash + 1);
        const int firstWidth = textWidth(face, first);
        if (firstWidth > kCaptionWidth || second.empty()) {
            continue;
        }
        const int width = std::max(firstWidth, textWidth(face, second));
        const bool fits = width <= kCaptionWidth;
        // A pair that fits replaces any that does not, or a wider one that does; a pair that does
        // not fit replaces only its own kind. With fitting pairs of widths 220, then 200, the
        // second is kept; on a tie the earlier stays.
        const bool better = fits ? !bestFits || width < bestWidth : !bestFits;
        if (lines.size() == 1 || better) {
            lines = {first, second};
            bestWidth = width;
            bestFits = fits;
        }
    }
    return lines;
}

engine::Image renderCaption(const engine::FontFace& face, const std::string& name) {
    std::string text;
    for (const std::string& line : captionLines(face, name)) {
        text += (text.empty() ? "" : "\n") + line;
    }
    engine::TextBox box;
    box.hAlignment = engine::TextHAlignment::CENTER;
    return face.render(engine::decodeUtf8(text), kCaptionPixels, box);
}

bool writeContactSheet(const std::string& folder) {
    return writeContactSheet(folder, {});
}

bool writeContactSheet(const std::string& folder, const std::vector<std::string>& order) {
    std::vector<fs::path> screens;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        // The prefix test leaves out both the finished sheet and its temporary file, and so also
        // any screen whose name begins that way.
        if (entry.path().extension() == ".png" &&
            entry.path().stem().string().rfind("contact-sheet", 0) != 0) {
            screens.push_back(entry.path());
        }
    }
    if (screens.empty()) {
        return false;
    }
    // The names in `order` first, in that order; every other screen after them, by name.
    auto rank = [&order](const fs::path& path) {
        // A name not in the list ranks as order.size(), behind all listed ones, and such names
        // then sort by path.
        const auto found = std::find(order.begin(), order.end(), path.stem().string());
        return static_cast<std::size_t>(found - order.begin());
    };
    std::sort(screens.begin(), screens.end(), [&rank](const fs::path& a, const fs::path& b) {
        const std::size_t ra = rank(a);
        const std::size_t rb = rank(b);
        return ra != rb ? ra < rb : a < b;
    });
    const std::vector<std::uint8_t> fontBytes =
        readFile(fs::path(COOK_RESOURCE_DIR) / "fonts/Helvetica-Bold.ttf");
    const std::shared_ptr<engine::FontFace> face = engine::FontFace::load(fontBytes, "caption");
    // Rounds up: 17 screens give (17 + 7) / 8 = 3 rows, a sheet of 1920x1092.
    const int rows = int((screens.size() + kSheetColumns - 1) / kSheetColumns);
    const int cellHeight = kSheetPictureHeight + kSheetCaptionHeight;
    engine::Image sheet(kSheetColumns * kSheetCellWidth, rows * cellHeight,
                        engine::packPixel(250, 250, 250, 255));
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const std::vector<std::uint8_t> bytes = readFile(screens[i]);
        engine::Image picture;
        // A file that cannot be decoded leaves its cell blank, and the later screens keep their
        // places.
        if (!picture.loadPng(bytes.data(), bytes.size())) {
            continue;
        }
        const int left = int(i % kSheetColumns) * kSheetCellWidth;
        const int top = int(i / kSheetColumns) * cellHeight;
        drawScaled(sheet, picture, left, top);
        drawCaption(sheet, face.get(), screens[i].stem().string(), left, top + kSheetPictureHeight);
    }
    // Written beside the target and then renamed over it, so a reader finds the old sheet or the
    // new one, not a half-written file.
    const fs::path temporary = fs::path(folder) / "contact-sheet.tmp.png";
    if (!sheet.savePng(temporary.string())) {
        return false;
    }
    fs::rename(temporary, fs::path(folder) / kSheetName, ec);
    return !ec;
}

} // namespace cooktest
