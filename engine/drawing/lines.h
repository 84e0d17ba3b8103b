#pragma once
// Lines, boxes and fills placed by rows and columns of the lesson grid, the
// conversions from grid positions to pixels that the drawing routines
// share, and the authoring grid overlay. Each routine converts its cells
// with its own formula: which edge it takes, and whether the 4-pixel text
// offset applies, differ from routine to routine.
#include "platform/color.h"

// Target of the next isDrawHorizLineWithColor, isDrawBox or isDrawBoxFilled:
// 0 the lesson panel, below 0 the wiper box, 1 to 5 that comment box. Each
// of the three sets it back to 0 after drawing.
inline int gDrawTarget = 0;

// Conversions (pixels).
int FineColToPixelX(double v);  // v in sevenths of a column, 0 at column 1's left edge
int FineRowToPixelY(double v);  // v in eighths of a row, 8 at row 2's top edge
// mode 1 the middle, 2 the top (left) edge, 3 the bottom (right) edge.
int RowToPixelY(int mode, int r);
int ColToPixelX(int mode, int c);
int ColCenterPixel(double c);
int RowCenterPixel(double r);  // the middle of the row's text band

// Lines: bars from the middle of a row (column) thickness pixels thick.
void isDrawHorizLine(double rp, double col1, double col2, int thickness);
void isDrawHorizLineWithColor(double rp, double col1, double col2, int thickness, plat::Color colr);
void isDrawVertLine(double col, double rp1, double rp2, int thickness);
void isDrawVertLineWithColor(double col, double rp1, double rp2, int thickness, plat::Color colr);
void isDrawDiagonalLineWithColor(double rp1, double col1, double rp2, double col2, int thickness, plat::Color colr);

// Boxes.
void isDrawBox(double rp1, double cp1, double rp2, double cp2, plat::Color colr, int thickness);
void isDrawBoxFilled(double rp1, double cp1, double rp2, double cp2, plat::Color colr);
void isDrawSunkenBox(double rp1, double cp1, double rp2, double cp2, plat::Color colr);
void isDrawBoxInverse(double rp1, double cp1, double rp2, double cp2);
// Fine units: x in sevenths of a column, y in eighths of a row. Mode 1 an
// XOR highlight in yellow (a second call removes it), else a white box.
void isDrawFineBox(double x1, double y1, double x2, double y2, int mode);

// Flood fills of the lesson panel up to the boundary colour.
void isPaint(double pixelRow, double pixelCol, plat::Color paintColor, plat::Color boundaryColor);
void Paint2(double rp, double cp, plat::Color paintColor, plat::Color boundaryColor);

// Authoring aid: 1 marks around the panel, 2 cell outlines; else nothing.
void ShowGrid(int mode = 0);
void ShowGridCells();
