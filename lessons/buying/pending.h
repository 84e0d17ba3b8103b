#pragma once
// The lesson frame's own routines that the buying lessons need in order to
// link while the frame is not part of this build: the smallest bodies are
// in pending.cpp. They go when the frame lands.
#include "lessons/frame.h"
