#pragma once
// The print-cell table: a small grid of labelled cells over the lesson
// panel that holds the quantities of a word problem, laid out for mixture
// problems (three rows of solutions by three columns of quantities).
#include <string>

#include "platform/color.h"

void picPrintCellBoxPrepare1(double rp);
void picPrintCellBoxShow();
void picPrintCellBoxHide();
// Prints text centred in cell n (1..12) without clearing it first.
void picPrintCellPrint(int n, const std::string& text, plat::Color colr);
void picPrintCellBoxMove(double rows, double cols, std::string& first, int speed);
void picPrintCellBoxMove(double rows, double cols, const std::string& first, int speed);
