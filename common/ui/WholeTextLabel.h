#pragma once
// A label whose text can be longer than its box (a profile's label with
// nine-digit dimensions beside "Girder profile:") keeps its whole text
// readable: it wraps at its blanks and also after each "x" between a
// profile's dimensions and after each "/", so that a label of dimensions
// runs on over the box's lines rather than off its right edge; where even so
// its lines do not all fit, the last line shown ends in "…" and the tool tip
// holds the whole text. The label's text() stays the whole text, for screen
// readers and for whatever reads it back.
#include <QLabel>
#include <QStringList>

namespace common {

// Paints `label` as above from now on (a plain text label; its alignment,
// font and colours are kept). The tool tip the label had is given back
// wherever the whole text shows.
void KeepLabelTextWhole(QLabel* label);

// The lines `label` shows as it paints now, in its box: its own wrapping at
// blanks (a line wider than the box cut at its edge, lines below the box
// left out), or the lines of KeepLabelTextWhole (the last one ending in "…"
// where the text is cut).
QStringList LabelLinesShown(const QLabel* label);

// True where the lines shown hold the label's whole text, each inside the box.
bool LabelShowsWholeText(const QLabel* label);

}  // namespace common
