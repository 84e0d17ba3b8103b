#pragma once
// Erasing lesson records.
#include <string>

// deletecase 1: removes the lesson records of one student number (of every
// class and product); 2: removes every lesson record. The other records
// keep their order. Then reloads the logged-in student's progress codes and
// redraws the menu's marks. False (after a message naming the file) when
// the records file could not be rewritten; it is then unchanged.
bool EraseStudentRecords(int studentnum, int deletecase);

// The message for a file that could not be written.
std::string WriteFailureMessage(const char* name, const std::string& path, const std::string& why);
