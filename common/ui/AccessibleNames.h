#pragma once
// What a screen reader says of the controls: each input box, list and button
// is named by its caption ("L1 (side 1)", "Material Factor: gm"), the caption
// label is the buddy of its box (its access key reaches the box), and a window
// of dialog type is told as a dialog. Without these a box takes its frame's
// title as its name ("Geometry (mm)" for every box of the frame), a grade list
// its value and an "i" button its letter.
#include <QString>

#include <initializer_list>
#include <utility>

class QLabel;
class QWidget;

namespace common {

// `caption` as it is spoken: without its access-key marks, blanks and a
// closing ":" or "=" ("Material Factor: gm =" -> "Material Factor: gm").
QString SpokenCaption(QString caption);

// `caption` becomes the buddy of `control`, which is named by its text
// (SpokenCaption) and described by its tip where the control has none.
void NameByCaption(QWidget* control, QLabel* caption);

// Names every box and list below `root` that has no buddy yet by its
// caption: the label that stands before it on its line (the nearest cell to
// its left in its grid row; in a form placed by rectangles, the nearest label
// to its left on its line, else the label just above it). Called once the
// form is built (a form placed by rectangles: once it is placed).
void NameByCaptions(QWidget* root);

// `control` named `name` as a screen reader speaks it. The reader speaks a
// control's caption (the label whose buddy it is) before the control's own
// name, and leaves out the title of the frame the control stands in (it has
// spoken it on the way in); a combo box's own name on Linux is its value.
// So the caption of a box is named too (a caption two boxes share, "Buckling
// length Lk:", names each by its own), and a combo box without a caption gets
// one the eye does not see: a hidden label beside it, its buddy, named
// <object name>_caption.
void NameControl(QWidget* control, const QString& name);

// Gives the controls below `root` their names (NameControl), object name
// first: the controls that have no caption (an "i" button, a picture button,
// a result list, a grade list) and those whose caption more than one of the
// window shares. An object name not found below `root` is a fault of the
// table, thrown.
void NameControls(QWidget* root, std::initializer_list<std::pair<const char*, const char*>> names);

// A caption that a program writes anew (a title that follows the safety
// format): its buddy's name follows it.
void CaptionChanged(QLabel* caption);

// From now on a window of dialog type that is no QDialog (the profile
// dialogs, the bracket guideline) is told to assistive technology as a
// dialog where its title bar has only a close button, as a window where it has
// the others too; and a frame (a group box) is named by its own title, never
// by the title of a frame it stands in. Once is enough; called again it
// changes nothing.
void UseAccessibleRoles();

}  // namespace common
