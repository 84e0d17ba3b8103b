#pragma once
// Runs one worked solution as "Turbo" does, without waiting: every animation
// and wipe step is drawn in order but none waits out its delay, and every
// pause goes on at once. Returns everything printed, in order.
#include <functional>
#include <vector>

#include "engine/text/printlog.h"
#include "lessons/frame.h"

// Clears the lesson panel first; solve gets a fresh Visit (set its fields,
// then call the lesson's WorkedSolution). The speed and the delay mode are
// restored afterwards. atPause, when given, is called at every pause with
// what has been printed so far.
std::vector<PrintedPiece> RunWorkedSolution(const std::function<void(Visit&)>& solve,
                                            const std::function<void(const std::vector<PrintedPiece>&)>& atPause = {});
