#pragma once
// A picture that nodes can be drawn into: begin(), draw nodes with Renderer::visit (each with its
// children and its own current transform; world points map to the texture's points), end(). It
// starts fully transparent. As a node it shows its picture through a child sprite centred in its
// content box (content size = its size, anchor (0.5, 0.5)), so placed at the window's centre a
// window-sized render texture covers the window.
//
// saveToFile writes the picture as PNG into the writable folder while the next frame is rendered,
// then calls the call-back on the frame loop with the full path and whether the file was written.
#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <functional>
#include <string>

namespace engine {

class RenderTexture : public Node {
public:
    using SaveCallback = std::function<void(RenderTexture* texture, const std::string& fullPath, bool saved)>;

    // Width and height in points, whole numbers (fractions are cut off); the picture has
    // size x content scale factor pixels. Null (with a log line) when a side is below 1 point.
    static RenderTexture* create(int width, int height);
    virtual bool initWithWidthAndHeight(int width, int height);

    // Draws between begin and end go into this picture. Calls nest (another render texture may be
    // drawn into inside); an end without begin is ignored with a log line.
    virtual void begin();
    virtual void beginWithClear(float r, float g, float b, float a);
    virtual void end();
    // Fills the whole picture with the straight colour (components 0..1).
    virtual void clear(float r, float g, float b, float a);

    // Queues the save of `fileName` (relative to the writable folder; ".png" only) for the next
    // rendered frame. `isRGBA` false writes the picture as if over black, fully opaque. Returns
    // false when the save cannot even be queued (a name that is not a PNG name); the call-back is
    // then called with saved = false on the next frame as well, so a caller waiting for it never
    // hangs. The render texture is kept alive until its call-back has run.
    bool saveToFile(const std::string& fileName, bool isRGBA = true, SaveCallback callback = nullptr);

    [[nodiscard]] Sprite* getSprite() const { return sprite_; }
    [[nodiscard]] Texture2D* getTexture() const { return texture_.get(); }
    [[nodiscard]] const Image& getImage() const { return texture_->getImage(); }

protected:
    RenderTexture() = default;
    friend struct Construction;

private:
    RefPtr<Texture2D> texture_;
    Sprite* sprite_ = nullptr; // child
    int beginDepth_ = 0;
};

// Saves the whole frame (as the next rendered frame shows it) as a PNG file: `fileName` relative to
// the writable folder, or an absolute path. The call-back receives whether the file was written and
// its full path, on the frame loop after that frame.
void captureScreen(const std::function<void(bool saved, const std::string& fullPath)>& callback,
                   const std::string& fileName);

} // namespace engine
