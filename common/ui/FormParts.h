#pragma once
// Small parts the programs' main windows build their forms and menus from:
// every control gets the object name tests and settings find it by.
#include <QFont>

#include <cstddef>

class QAbstractButton;
class QAction;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QString;
class QToolButton;
class QWidget;

namespace common {

// `widget` with its object name set.
template <class Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

// Where Enter goes from a numeric input box of a main window, `Box` being
// the window's enum of its boxes: the next box, the plate's grade list, or a
// box the case decides.
template <class Box>
struct EnterTarget {
    enum Kind { kBox, kPlateGrade, kByCase };
    EnterTarget(Box next) : box(next) {}
    EnterTarget(Kind where) : kind(where) {}
    Kind kind = kBox;
    Box box{};
};

// The name of `item` in `names`, which lists them in the order of the enum.
template <class Enum, std::size_t N>
const char* NameOf(Enum item, const char* const (&names)[N]) {
    return names[static_cast<std::size_t>(item)];
}

// The forms' font: 8 points of a face metric-compatible with Arial.
QFont FormFont();

// A label that shows `text` as it is (never as rich text).
QLabel* PlainLabel(const QString& text, QWidget* parent);

// A one-line input box of the forms, 19 pixels high, with its object name.
QLineEdit* FormLineEdit(const char* name, QWidget* parent);

// A menu item with its caption and object name.
QAction* NamedAction(QMenu* menu, const char* name, const QString& caption);

// A frame with its title and object name.
QGroupBox* NamedGroup(const QString& title, const char* name, QWidget* parent);

// The close grid of the input frames: margins 6, 2, 6, 2; 4 pixels between
// columns and 2 between rows.
QGridLayout* CompactGrid(QWidget* parent);

// The small "i" button beside an input that opens its explanation
// (20 by 20 pixels, tip "Explanation").
QToolButton* InfoButton(const char* name, QWidget* parent);

// A right-click on `widget` opens `menu` at the pointer.
void ContextMenuFrom(QWidget* widget, QMenu* menu);

// A command of this version that does nothing: disabled, with the tip
// "Not available in this version".
void Unavailable(QWidget* widget);
void Unavailable(QAction* action);

// The grid of the safety-format frame: LRFD, the material factor's title
// and box on the first row; WSD, the usage factor's title, box and "i"
// button on the second. The title column takes the spare width.
void LaySafetyFormat(QGridLayout* layout, QWidget* lrfd, QWidget* gmTitle, QWidget* gm, QWidget* wsd,
                     QWidget* ufTitle, QWidget* uf, QWidget* ufInfo);

// The safety format of a case on the form: LRFD (`format` 0) checks `lrfd`
// and titles the factor box "Allowable Usage Factor, UF ="; WSD checks `wsd`,
// titles it "Basic Usage Factor, n0 =" and shows the factor's "i" button.
void ShowSafetyFormat(int format, QAbstractButton* lrfd, QAbstractButton* wsd, QLabel* factorTitle,
                      QWidget* factorInfo);

}  // namespace common
