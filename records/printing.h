#pragma once
// Printing lesson records: the landscape report of one student or of every
// student, the printer set-up and new-page routines shared by the records
// printouts, and the ending of a print job with its error messages.
#include <string>

inline int gPrintPageCount = 0;
inline int gPrintPageLabelCol = 6;
inline double gPrintBottom = 10.5;
inline double gPrintTop = 0.5;
inline double gPrintLeft = 0.5;

// Font "Courier New" of the given size, one unit per inch over the page in
// the printer's orientation, half-inch margins, no page begun.
void SetupPrinter(double fontSize = 12);
// Begins a page (the first call uses the page already open) with its label.
void NewPrintPage();
// The 113-character printed text of a record line.
std::string FormatPrintLine(const std::string& line);
// Prints the records of a student number, or of every student for -1: the
// printer first, then the pages with their progress; Cancel drops the job.
void PrintStudentRecords(int studentNo);

// Opens the printer for a document produced page by page (the print dialog
// comes up here). A printer that is not ready or out of paper is asked
// about (OK tries again, Cancel drops the job); any other failure is
// reported with its number. True when the printer is open.
bool BeginPrintJob();
// Sends the document, or finishes the one begun, with the same questions
// and messages; a document that cannot be sent is dropped. True when it was
// printed.
bool EndPrintJob();
