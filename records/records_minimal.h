#pragma once
// The smallest form of the student-records services the menu and the
// lesson runner call: the logged-in identity, the session list, the
// progress codes and the practice record. The records subsystem replaces
// this file with the full routines (record files, marks, logins).
#include <array>
#include <string>

inline int gRecordKeepingEnabled = 0;
inline double gTestPassPercent = 60;
inline std::string gClassName;
inline std::string gStudentName;
inline int gClassNum = 99;
inline int gStudentNum = 0;

// Session list: entries 0..99, gSessionRecordCount in use.
inline std::array<std::string, 100> gSessionRecords{};
inline int gSessionRecordCount = 0;

// [unit 1..20][entry 0..20][column 1..2]: code ("", "W", "T", "C") and last
// test percent.
inline std::array<std::array<std::array<std::string, 3>, 21>, 21> gProgressCode{};

// Stores the practice run of the lesson (nothing when no problem was
// attempted) and resets the practice counts.
void SavePracticeRecord();
// Rebuilds the progress codes of a student.
void LoadProgressCodes(int classNo, int studentNo);
void SummarizeUnitProgress();
// Redraws the progress marks of a unit on the menu.
void ShowProgressMarks(int unit);
