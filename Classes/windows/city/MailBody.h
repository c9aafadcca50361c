#pragma once

#include "engine/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

/// One run of a mail body as it is laid out: a style and the characters it shows.
struct SMailBodyRun {
    std::string font;
    int size = 24;
    engine::Color color{0, 0, 0};
    std::string text; ///< UTF-8
    bool lineBreak = false;
};

/// The runs of a body's markup (GBK), in order; none when it does not parse. Only its line and text elements count,
/// and their sizes are kept within what a body shows, so that another player's body can't break the layout.
std::vector<SMailBodyRun> ParseMailBody(std::string_view gbkMarkup);

/// The markup that carries a typed body (GBK) to the receiver.
std::string MailBodyMarkup(std::string_view gbkText);
