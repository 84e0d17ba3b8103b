#pragma once
// Everything a new screen resets of the overlays over the lesson panel. The
// new-screen routine hides, for indx 1 to 5, picCommentBoxHide,
// lblNotesHide and picGalleryImageHide, then picPrintCellBoxHide and
// lstDrawingSubsHide; the boxes keep their contents until the next Prepare.
#include "engine/drawing/boxprint.h"
#include "engine/drawing/commentbox.h"
#include "engine/drawing/headings.h"
#include "engine/drawing/printcells.h"
#include "engine/drawing/transparent.h"
