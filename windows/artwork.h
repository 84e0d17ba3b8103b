#pragma once
// The auxiliary windows' pictures, drawn by the program itself when a
// window needs them.
#include <QImage>

namespace art {

// Warning sign beside the display-setting text, 60 x 63 pixels.
QImage AlertPicture();
// Settings screen that goes with the display-setting steps of one Windows
// version (1 XP, 2 Vista, 3 Windows 7) or of a Linux desktop (4), 616 x 250
// pixels.
QImage DpiStepsPicture(int version);

}  // namespace art

namespace art {

// The tour's pictures: screens 1, 2 and 5 (867 x 668 pixels), arrows 1 and
// 2 (on white, which the tour leaves out), text 1 (290 x 290, for the
// navigation box).
// Other numbers give a null image: the holder keeps no picture there.
QImage TourScreenPicture(int n);
QImage TourArrowPicture(int n);
QImage TourTextPicture(int n);

}  // namespace art
