#include "hosts/common/window_picture.hpp"

#include <algorithm>
#include <cstring>

namespace console {

namespace {

constexpr std::uint32_t blackPixel = 0;

// The first of the frame's pixels (out of frameSize) whose centre lies on page pixel
// pagePixel or after it (out of pageSize): pixel i has its centre over page pixel
// floor((2i + 1) * pageSize / (2 * frameSize)).
int firstFramePixel(int pagePixel, int pageSize, int frameSize) {
    const long numerator = 2L * pagePixel * frameSize - pageSize;
    const long denominator = 2L * pageSize;
    return static_cast<int>(std::max(0L, (numerator + denominator - 1) / denominator));
}

int pagePixelUnder(int framePixel, int frameSize, int pageSize) {
    return static_cast<int>((2L * framePixel + 1) * pageSize / (2L * frameSize));
}

std::uint32_t* windowRow(const WindowPixels& window, int yPx) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(window.pixels) +
                                            static_cast<std::ptrdiff_t>(yPx) * window.pitchBytes);
}

void fillBlack(const WindowPixels& window, const PixelRect& area) {
    for (int yPx = area.y; yPx < area.y + area.height; ++yPx) {
        std::fill_n(windowRow(window, yPx) + area.x, area.width, blackPixel);
    }
}

}  // namespace

FramePicture framePicture(const Page& page, int scale) {
    FramePicture picture;
    picture.widthPx = frameWidthPx * scale;
    picture.heightPx = frameHeightPx * scale;
    picture.attributes.resize(static_cast<std::size_t>(picture.widthPx) * picture.heightPx);
    const std::span<std::uint8_t> attributes(picture.attributes);
    for (int yPx = 0; yPx < picture.heightPx; ++yPx) {
        frameRow(page, scale, yPx,
                 attributes.subspan(static_cast<std::size_t>(yPx) * picture.widthPx,
                                    static_cast<std::size_t>(picture.widthPx)));
    }
    return picture;
}

void frameRow(const Page& page, int scale, int yPx, std::span<std::uint8_t> row) {
    // The frame is the page's width times the scale, so each page pixel of a row becomes scale
    // frame pixels; the rows repeat as the frame's height stretches them.
    const int pageRow = pagePixelUnder(yPx, frameHeightPx * scale, screenHeightPx);
    for (int xPx = 0; xPx < screenWidthPx; ++xPx) {
        std::fill_n(row.begin() + static_cast<std::ptrdiff_t>(xPx) * scale, scale,
                    page.at(xPx, pageRow));
    }
}

PixelRect frameRect(int windowWidth, int windowHeight) {
    int width = windowWidth;
    int height = windowWidth * 3 / 4;
    if (height > windowHeight) {
        height = windowHeight;
        width = windowHeight * 4 / 3;
    }
    return PixelRect{(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

bool WindowPicture::fitTo(const WindowPixels& window) {
    if (window.width == windowWidth_ && window.height == windowHeight_) {
        return false;
    }
    windowWidth_ = window.width;
    windowHeight_ = window.height;
    frame_ = frameRect(window.width, window.height);
    pageColumn_.resize(std::max(0, frame_.width));
    for (int xPx = 0; xPx < frame_.width; ++xPx) {
        pageColumn_[xPx] = pagePixelUnder(xPx, frame_.width, screenWidthPx);
    }
    return true;
}

void WindowPicture::update(const Page& page, const Palette& palette, const PixelRect& changed) {
    copyRect(page, page_, changed);
    palette_ = palette;
    pageShown_ = true;
}

PixelRect WindowPicture::draw(const PixelRect& changed, const WindowPixels& window) {
    if (fitTo(window)) {
        return redraw(window);
    }
    return drawFrameArea(changed, window);
}

PixelRect WindowPicture::redraw(const WindowPixels& window) {
    fitTo(window);
    fillBlack(window, PixelRect{0, 0, window.width, frame_.y});
    fillBlack(window, PixelRect{0, frame_.y, frame_.x, frame_.height});
    const int rightOfFrame = frame_.x + frame_.width;
    fillBlack(window,
              PixelRect{rightOfFrame, frame_.y, window.width - rightOfFrame, frame_.height});
    const int belowFrame = frame_.y + frame_.height;
    fillBlack(window, PixelRect{0, belowFrame, window.width, window.height - belowFrame});
    if (pageShown_) {
        drawFrameArea(wholePage, window);
    } else {
        fillBlack(window, frame_);
    }
    return PixelRect{0, 0, window.width, window.height};
}

PixelRect WindowPicture::drawFrameArea(const PixelRect& changed, const WindowPixels& window) const {
    const int left = firstFramePixel(changed.x, screenWidthPx, frame_.width);
    const int right = firstFramePixel(changed.x + changed.width, screenWidthPx, frame_.width);
    const int top = firstFramePixel(changed.y, screenHeightPx, frame_.height);
    const int bottom = firstFramePixel(changed.y + changed.height, screenHeightPx, frame_.height);
    std::array<std::uint32_t, attributeCount> attributePixels{};
    for (int attribute = 0; attribute < attributeCount; ++attribute) {
        attributePixels[attribute] = colours_[palette_[attribute]];
    }
    int drawnPageRow = -1;
    for (int yPx = top; yPx < bottom; ++yPx) {
        const int pageRow = pagePixelUnder(yPx, frame_.height, screenHeightPx);
        std::uint32_t* row = windowRow(window, frame_.y + yPx) + frame_.x;
        // Window rows over the same page row are the same: the first is built, the rest copied.
        if (pageRow == drawnPageRow) {
            const std::uint32_t* above = windowRow(window, frame_.y + yPx - 1) + frame_.x;
            std::memcpy(row + left, above + left, (right - left) * sizeof(std::uint32_t));
            continue;
        }
        const std::uint8_t* pixels =
            &page_.pixels[static_cast<std::size_t>(pageRow) * screenWidthPx];
        for (int xPx = left; xPx < right; ++xPx) {
            row[xPx] = attributePixels[pixels[pageColumn_[xPx]] & 15];
        }
        drawnPageRow = pageRow;
    }
    return PixelRect{frame_.x + left, frame_.y + top, right - left, bottom - top};
}

}  // namespace console
