/*
 * Shows finished frames by copying their pixels into a streaming texture that is drawn over the
 * whole window. Window, renderer and texture are created in that order, each of the later two
 * needing what came before, and are released in reverse. Until a renderer exists, presenting does
 * nothing.
 */
#include "DesktopWindow.h"

namespace desktop {

DesktopWindow::~DesktopWindow() {
    // The members would otherwise be destroyed after this body, when the video subsystem has
    // already been stopped.
    texture_.reset();
    renderer_.reset();
    window_.reset();
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool DesktopWindow::open(const std::string& title, int width, int height, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    // Set before the later steps, so the destructor stops the subsystem even when one of them
    // fails.
    videoStarted_ = true;
    window_.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0));
    if (!window_) {
        error = SDL_GetError();
        return false;
    }
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (!renderer_) {
        error = SDL_GetError();
        return false;
    }
    // Bytes R, G, B, A in memory: ABGR8888 on a little-endian machine.
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING,
                                     width, height));
    if (!texture_) {
        error = SDL_GetError();
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

void DesktopWindow::present(const engine::Image& frame) {
    if (!renderer_ || frame.empty()) {
        return;
    }
    if (frame.width() != width_ || frame.height() != height_) {
        // The game changed the frame size: the window follows it.
        texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ABGR8888,
                                         SDL_TEXTUREACCESS_STREAMING, frame.width(), frame.height()));
        if (!texture_) {
            return;
        }
        SDL_SetWindowSize(window_.get(), frame.width(), frame.height());
        width_ = frame.width();
        height_ = frame.height();
    }
    // The last argument is the length of a row in bytes, at 4 bytes a pixel: a frame 640 wide has
    // rows of 2560.
    SDL_UpdateTexture(texture_.get(), nullptr, frame.data(), frame.width() * 4);
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer_.get());
}

} // namespace desktop
