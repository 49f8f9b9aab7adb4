// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "console/console.hpp"
#include "console/keys.hpp"
#include "console/page.hpp"
#include "console/palette.hpp"
#include "hosts/headless/first_key_picture.hpp"
#include "hosts/headless/headless_host.hpp"

namespace testkit {

// A headless host that notes what the screen showed when the script pressed the screenshot key
// and at the next key the program asked for after it.
class ScreenshotWatchingHost : public hosts::HeadlessHost {
  public:
    std::optional<console::KeyEvent> pollKey() override;
    std::optional<console::KeyEvent> waitKey(int timeoutMs) override;

    const console::Console* console = nullptr;
    std::vector<hosts::ShownPicture> shownAtScreenshotKey;
    std::vector<hosts::ShownPicture> shownAtNextAsk;

  private:
    std::optional<console::KeyEvent> watched(
        const std::function<std::optional<console::KeyEvent>()>& ask);

    bool nextAskWatched_ = false;
};

// The file holds the picture the screenshot key saves of what was shown: the page's 4:3 frame at
// the scale, in the palette's colours.
void expectScreenshotOf(const std::filesystem::path& file, const hosts::ShownPicture& shown,
                        int scale);

}  // namespace testkit
