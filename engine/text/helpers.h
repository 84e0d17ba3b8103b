#pragma once
// Small pure helpers of the lessons: rounding, money and number text, and
// a few window and text routines.
#include <cstdint>
#include <string>

class QWidget;

// Rounding family: unit x Int(x / unit + 0.5000001).
double RoundToMultiple(double x, double unit);
double RoundTo(double x, int places);
double RoundWhole(double x);
double RoundCents(double x);
double Round3(double x);
double Round4(double x);

void SwapLong(std::int32_t& a, std::int32_t& b);

// Centres a window on the screen (whole twips, halves truncated).
void CenterForm(QWidget* window);
