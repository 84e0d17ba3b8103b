#pragma once
// Student names. The student file keeps a name as Windows-1252 text of at
// most 21 characters. Two names that look the same on the screen are one
// student's: spaces of every kind count as the plain space, and characters
// that show nothing (format characters such as the soft hyphen, zero-width
// spaces and joiners, byte order marks, and controls) count as nothing.
#include <QString>
#include <string>
#include <string_view>

constexpr int kStudentNameLength = 21;

// A typed name as the student file would keep it, or why it cannot be kept.
struct EnteredName {
    std::string name;  // composed, every space the plain one, without blanks at either end
    QString refusal;   // the message when the name cannot be kept, else empty
};
// Takes a typed name in composed form ("E" and a combining accent become
// "É"), with every kind of space made the plain one and the blanks at both
// ends gone. Refused, with each character named by its code (after the
// character itself where it shows a mark, "Ł (U+0141)"): controls (Tab,
// line breaks, DEL), format characters and other characters that show
// nothing (wherever they stand: they are never dropped unseen), and
// characters without a Windows-1252 code; and a name longer than 21
// characters.
EnteredName TakeEnteredName(const QString& typed);

// Whether two stored names look the same (in capitals, without blanks at
// either end).
bool SameStudentName(std::string_view a, std::string_view b);
// Whether a stored name shows nothing at all.
bool BlankStudentName(std::string_view name);
