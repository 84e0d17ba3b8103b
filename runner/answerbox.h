#pragma once
// The five answer boxes picAnswer(1..5) of the lesson window: their layout
// for a screen, the letter badges, and their own small printer (plain runs
// one 16-pixel cell per character, caret markup for raised characters, and
// the special mathematical characters drawn with lines, text or the sheet).
#include <array>
#include <string>

// Parameters of the current screen, set by picAnswerSetParameters.
inline int gpicAnswerLayout = 0;
inline double gpicAnswerRow = 0, gpicAnswerCol1 = 0, gpicAnswerCol2 = 0, gpicAnswerCol3 = 0;
inline double gpicAnswerWidth = 0;   // lesson columns
inline double gpicAnswerHeight = 0;  // pixels
inline double gpicAnswerGap = 0;     // pixels between box rows
inline std::string gpicAnswerFontName = "Courier New";
inline double gpicAnswerFontSize = 20;
inline double gpicAnswerYOffset = 0;
inline int gpicAnswerParamsSet = 0;

// Print positions of the boxes (1..5), pixels.
inline std::array<int, 6> gpicAnswerCurX{};
inline std::array<int, 6> gpicAnswerCurY{};

void picAnswerSetParameters(int kind, double row, double col1, double col2, double col3, double width, double height,
                            double gap, const std::string& fontName = "", double fontSize = 0, double yOffset = 0);
void picAnswerLayout();
double RowOrColumnInTwips(const std::string& which, double n);
void picAnswerLocate(int i, double y, double x);
void picAnswerisPrint(int i, const std::string& text);
void picAnswerisPrints(int i, const std::string& text);
void picAnswerisTextOut(int i, const std::string& text);
void picAnswerisPrintExponentExpression(int i, const std::string& text, int size);
void picAnswerisPrintExponent1(int i, const std::string& text, int size);
void picAnswerSetFont(int i, const std::string& name, bool bold, double size);
void picAnswerSetFontSize(int i, double n);
void picAnswerRestoreFontSize(int i);
void picAnswerRestoreTutorFont(int i);

// The background picture of box b: the box colour with the letter badge of
// "ABCDE"[b - 1] in its right 33 pixels (x 100 to 132).
void picAnswerInstallBadge(int b);
