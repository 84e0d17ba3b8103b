#include "lessons/buying/pending.h"

#include "engine/text/grid.h"
#include "lessons/frame.h"

void PrintMarkupInControl(plat::PictureBox*, const std::string&, double, double, double, double, double, int, double,
                          plat::Color, const std::string&, bool, int) {}
void ArialPrint(const std::string&, int) {}
void wbArialPrint(const std::string&, int) {}
void wbPrepare(double, int, double, plat::Color, plat::Color) {}
void wbShow() {}
void wbWipe(int) {}
void isDrawBoxFilled(double, double, double, double, plat::Color) {}
void isDrawSunkenBox(double, double, double, double, plat::Color) {}

// The lesson frame's own routines.
void Visit::LocateRpCp() { Locate(rp, cp); }
void Visit::Continue() {}
void LessonContent::conceptScreen(Visit&) {}
void RunLesson(LessonContent&) {}
