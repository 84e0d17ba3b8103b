#pragma once
// The screen's mouse pointer: the hourglass over the whole program while a
// long drawing runs, and back to the default after it.
namespace plat {

// The toolkit's numbering: 0 default, 11 hourglass.
constexpr int mpDefault = 0;
constexpr int mpHourglass = 11;

void setScreenMousePointer(int pointer);
int screenMousePointer();

}  // namespace plat
