#pragma once
// Printing outside the grid printers: text into any picture box in that
// box's own font and scale, with seven special characters drawn from lines
// and a circle; and one line of the lesson panel in a given colour.
#include <optional>
#include <string>

#include "platform/color.h"

namespace plat {
class PictureBox;
}

// Prints s into obj from (x, y) in obj's scale units; afterwards x holds the
// position after the last character. colr and size (points), when given,
// hold for this call only.
void isTextOutInObject(plat::PictureBox& obj, const std::string& s, double& x, double y,
                       std::optional<plat::Color> colr = {}, std::optional<double> size = {});

// isPrint of s in colour colr; the default colour stays as it was.
void isColorPrint(const std::string& s, plat::Color colr);
