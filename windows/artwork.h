#pragma once
// The auxiliary windows' pictures, drawn by the program itself when a
// window needs them.
#include <QImage>

namespace art {

// Warning sign beside the display-setting text, 60 x 63 pixels.
QImage AlertPicture();
// Settings screen that goes with the display-setting steps of one Windows
// version (1 XP, 2 Vista, 3 Windows 7), 616 x 250 pixels.
QImage DpiStepsPicture(int version);

}  // namespace art
