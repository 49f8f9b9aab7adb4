// SPDX-License-Identifier: MIT
#include "testkit/screenshots.hpp"

#include <gtest/gtest.h>

#include "hosts/common/window_picture.hpp"
#include "testkit/png_reader.hpp"

namespace testkit {

// Records the page and palette around each press of F12, and compares a saved picture file with
// such a record. Both key calls go through watched(), which passes them on to the headless host,
// so polling and waiting record alike. The console pointer must be set before F12 arrives, because
// watched() reads the screen through it.
std::optional<console::KeyEvent> ScreenshotWatchingHost::pollKey() {
    return watched([this] { return HeadlessHost::pollKey(); });
}

std::optional<console::KeyEvent> ScreenshotWatchingHost::waitKey(int timeoutMs) {
    return watched([this, timeoutMs] { return HeadlessHost::waitKey(timeoutMs); });
}

std::optional<console::KeyEvent> ScreenshotWatchingHost::watched(
    const std::function<std::optional<console::KeyEvent>()>& ask) {
    // Taken before asking: the ask after the last key ends the run.
    if (nextAskWatched_) {
        shownAtNextAsk.push_back({console->visiblePage(), console->palette()});
        // One record for each press: later asks add nothing until F12 comes again. Entry i of both
        // lists belongs to the same press, and the last press has no second entry if no ask
        // follows it.
        nextAskWatched_ = false;
    }
    const std::optional<console::KeyEvent> key = ask();
    // An empty optional never equals a key, so an ask that brings no key records nothing.
    if (key == console::KeyEvent::extended(console::scan::f12)) {
        shownAtScreenshotKey.push_back({console->visiblePage(), console->palette()});
        nextAskWatched_ = true;
    }
    return key;
}

void expectScreenshotOf(const std::filesystem::path& file, const hosts::ShownPicture& shown,
                        int scale) {
    const std::optional<IndexedImage> image = readIndexedPng(file);
    ASSERT_TRUE(image) << "no picture in " << file;
    const hosts::FramePicture expected = hosts::framePicture(shown.page, scale);
    EXPECT_EQ(image->widthPx, expected.widthPx);
    EXPECT_EQ(image->heightPx, expected.heightPx);
    EXPECT_TRUE(image->indices == expected.attributes) << file << " shows another picture";
    // Has to stop the check here on a mismatch, since the loop indexes colours up to
    // attributeCount.
    ASSERT_EQ(image->colours.size(), static_cast<std::size_t>(console::attributeCount));
    for (int attribute = 0; attribute < console::attributeCount; ++attribute) {
        EXPECT_EQ(image->colours[attribute], console::attributeRgb(shown.palette, attribute))
            << "attribute " << attribute;
    }
}

}  // namespace testkit
