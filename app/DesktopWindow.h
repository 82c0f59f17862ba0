#pragma once
// The SDL2 window of the frame size that shows the renderer's frame. Owns its SDL window, renderer
// and streaming texture; SDL's video subsystem is started by `open` and stopped with the window.
#include "engine/render/Image.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace desktop {

class DesktopWindow {
public:
    DesktopWindow() = default;
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Opens the window; false (with the reason in `error`) when there is no display.
    bool open(const std::string& title, int width, int height, std::string& error);
    // Copies the frame (premultiplied RGBA, opaque in practice) to the window; a frame of another
    // size resizes the window.
    void present(const engine::Image& frame);

private:
    struct WindowDeleter {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };
    struct TextureDeleter {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };

    bool videoStarted_ = false;
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
    std::unique_ptr<SDL_Texture, TextureDeleter> texture_;
    int width_ = 0, height_ = 0;
};

} // namespace desktop
