// SPDX-License-Identifier: MIT
#include "hosts/common/window_picture.hpp"

#include <algorithm>
#include <cstring>
#include <optional>

namespace hosts {

using console::attributeCount;
using console::copyRect;
using console::Page;
using console::Palette;
using console::PixelRect;
using console::screenHeightPx;
using console::screenWidthPx;
using console::wholePage;

namespace {

constexpr std::uint32_t blackPixel = 0;

constexpr int fullWeight = 256;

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

// Each byte of the two pixels mixed on its own; two bytes at a time, each product kept below
// 2^16, so that no byte spills into the next.
std::uint32_t mixed(std::uint32_t first, std::uint32_t second, int weight) {
    if (weight == 0) {
        return first;
    }
    const auto keep = static_cast<std::uint32_t>(fullWeight - weight);
    const auto take = static_cast<std::uint32_t>(weight);
    const std::uint32_t evenBytes =
        (((first & 0x00FF00FFU) * keep + (second & 0x00FF00FFU) * take) >> 8) & 0x00FF00FFU;
    const std::uint32_t oddBytes =
        (((first >> 8) & 0x00FF00FFU) * keep + ((second >> 8) & 0x00FF00FFU) * take) & 0xFF00FF00U;
    return evenBytes | oddBytes;
}

// Two rows of window pixels mixed into a third, byte by byte as mixed() does: the same sums,
// in 16-bit lanes that the compiler can do many at a time.
void mixRows(const std::uint32_t* first, const std::uint32_t* second, int weight, int count,
             std::uint32_t* out) {
    const auto* const firstBytes = reinterpret_cast<const std::uint8_t*>(first);
    const auto* const secondBytes = reinterpret_cast<const std::uint8_t*>(second);
    auto* const outBytes = reinterpret_cast<std::uint8_t*>(out);
    const auto keep = static_cast<std::uint16_t>(fullWeight - weight);
    const auto take = static_cast<std::uint16_t>(weight);
    const std::size_t bytes = static_cast<std::size_t>(count) * sizeof(std::uint32_t);
    for (std::size_t i = 0; i < bytes; ++i) {
        outBytes[i] = static_cast<std::uint8_t>(
            static_cast<std::uint16_t>(firstBytes[i] * keep + secondBytes[i] * take) >> 8);
    }
}

// Sharp scaling's sample of window pixel i: its centre (i + 1/2) in the page scaled up by
// `blocks` lies (2i + 1) * scaledSize / (2 * frameSize) scaled pixels in, and linear sampling
// mixes the two scaled pixels whose centres are on either side of it.
PageSample sharpSample(int i, int frameSize, int pageSize, int blocks) {
    const long scaledSize = static_cast<long>(pageSize) * blocks;
    const long twiceFrame = 2L * frameSize;
    // Twice the frame size times the distance from the first scaled pixel's centre.
    const long offset = std::max(0L, (2L * i + 1) * scaledSize - frameSize);
    const long before = offset / twiceFrame;
    const long after = std::min(before + 1, scaledSize - 1);
    const int weight =
        static_cast<int>((offset % twiceFrame * fullWeight + frameSize) / twiceFrame);
    PageSample sample{static_cast<int>(before / blocks), static_cast<int>(after / blocks), weight};
    if (sample.first == sample.second || weight == 0) {
        return PageSample{sample.first, sample.first, 0};
    }
    if (weight == fullWeight) {
        return PageSample{sample.second, sample.second, 0};
    }
    return sample;
}

// The first of the samples whose side (first or second page pixel) is pagePixel or a later
// one: with second, the first sample that reaches pagePixel; with first, the first that takes
// only pagePixel and later ones.
int firstSampleAt(const std::vector<PageSample>& samples, int PageSample::*side, int pagePixel) {
    return static_cast<int>(std::partition_point(samples.begin(), samples.end(),
                                                 [side, pagePixel](const PageSample& sample) {
                                                     return sample.*side < pagePixel;
                                                 }) -
                            samples.begin());
}

}  // namespace

std::vector<PageSample> pageSamples(int frameSize, int pageSize, PixelScaling scaling) {
    std::vector<PageSample> samples(static_cast<std::size_t>(std::max(0, frameSize)));
    const int blocks = std::max(1, (frameSize + pageSize - 1) / pageSize);
    for (int i = 0; i < frameSize; ++i) {
        if (scaling == PixelScaling::crisp) {
            const int under = pagePixelUnder(i, frameSize, pageSize);
            samples[i] = PageSample{under, under, 0};
        } else {
            samples[i] = sharpSample(i, frameSize, pageSize, blocks);
        }
    }
    return samples;
}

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
    columns_ = pageSamples(frame_.width, screenWidthPx, scaling_);
    rows_ = pageSamples(frame_.height, screenHeightPx, scaling_);
    mixedColumns_.clear();
    for (int xPx = 0; xPx < frame_.width; ++xPx) {
        if (columns_[xPx].weight != 0) {
            mixedColumns_.push_back(xPx);
        }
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

PixelRect WindowPicture::drawFrameArea(const PixelRect& changed, const WindowPixels& window) {
    const int left = firstSampleAt(columns_, &PageSample::second, changed.x);
    const int right = firstSampleAt(columns_, &PageSample::first, changed.x + changed.width);
    const int top = firstSampleAt(rows_, &PageSample::second, changed.y);
    const int bottom = firstSampleAt(rows_, &PageSample::first, changed.y + changed.height);
    if (top < bottom && left < right) {
        scaleRowsAcross(rows_[top].first, rows_[bottom - 1].second + 1, left, right);
    }
    std::optional<PageSample> drawnRow;
    for (int yPx = top; yPx < bottom; ++yPx) {
        const PageSample pageRows = withRowsAlike(rows_[yPx]);
        std::uint32_t* row = windowRow(window, frame_.y + yPx) + frame_.x + left;
        // Window rows that sample alike page rows alike are the same: the first is built, the
        // rest copied.
        if (drawnRow == pageRows) {
            const std::uint32_t* above = windowRow(window, frame_.y + yPx - 1) + frame_.x + left;
            std::memcpy(row, above, (right - left) * sizeof(std::uint32_t));
            continue;
        }
        const std::uint32_t* upper = acrossRow(pageRows.first) + left;
        if (pageRows.weight == 0) {
            std::memcpy(row, upper, (right - left) * sizeof(std::uint32_t));
        } else {
            mixRows(upper, acrossRow(pageRows.second) + left, pageRows.weight, right - left, row);
        }
        drawnRow = pageRows;
    }
    return PixelRect{frame_.x + left, frame_.y + top, right - left, bottom - top};
}

PageSample WindowPicture::withRowsAlike(const PageSample& pageRows) const {
    const int first = firstAlike_[pageRows.first];
    const int second = firstAlike_[pageRows.second];
    // Two alike rows mixed are the row itself.
    return first == second ? PageSample{first, first, 0}
                           : PageSample{first, second, pageRows.weight};
}

std::uint32_t* WindowPicture::acrossRow(int pageRow) {
    return &across_[static_cast<std::size_t>(pageRow) * columns_.size()];
}

void WindowPicture::scaleRowsAcross(int firstPageRow, int endPageRow, int left, int right) {
    across_.resize(static_cast<std::size_t>(screenHeightPx) * columns_.size());
    std::array<std::uint32_t, attributeCount> attributePixels{};
    for (int attribute = 0; attribute < attributeCount; ++attribute) {
        attributePixels[attribute] = colours_[palette_[attribute]];
    }
    const int firstPageColumn = columns_[left].first;
    const int endPageColumn = columns_[right - 1].second + 1;
    std::array<std::uint32_t, screenWidthPx> pagePixels{};
    const auto columnsBytes = static_cast<std::size_t>(endPageColumn - firstPageColumn);
    for (int pageRow = firstPageRow; pageRow < endPageRow; ++pageRow) {
        const std::uint8_t* page = &page_.pixels[static_cast<std::size_t>(pageRow) * screenWidthPx];
        // A row like the one above (a blank band, a rule) is not scaled again: it is the row
        // above.
        firstAlike_[pageRow] = pageRow;
        if (pageRow > firstPageRow &&
            std::memcmp(page + firstPageColumn, page - screenWidthPx + firstPageColumn,
                        columnsBytes) == 0) {
            firstAlike_[pageRow] = firstAlike_[pageRow - 1];
            continue;
        }
        for (int xPx = firstPageColumn; xPx < endPageColumn; ++xPx) {
            pagePixels[xPx] = attributePixels[page[xPx] & 15];
        }
        // Every column first takes its first page pixel; the few that mix two are mixed after.
        std::uint32_t* row = acrossRow(pageRow);
        for (int xPx = left; xPx < right; ++xPx) {
            row[xPx] = pagePixels[columns_[xPx].first];
        }
        for (auto column = std::lower_bound(mixedColumns_.begin(), mixedColumns_.end(), left);
             column != mixedColumns_.end() && *column < right; ++column) {
            const PageSample& sample = columns_[*column];
            row[*column] =
                mixed(pagePixels[sample.first], pagePixels[sample.second], sample.weight);
        }
    }
}

}  // namespace hosts
