#pragma once
// Clocks. Every elapsed time is measured on the monotonic clock; the time of
// day and the date are used only for what records store. Tests may fix the
// date and time of day.
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cstdint>
#include <optional>

namespace plat {

// Nanoseconds on a monotonic clock (arbitrary origin).
std::int64_t monotonicNs();
inline double monotonicSeconds() { return double(monotonicNs()) / 1e9; }

QDateTime now();  // local date and time of day
QDate today();
double secondsSinceMidnight();

void fixNow(std::optional<QDateTime> when);

}  // namespace plat
