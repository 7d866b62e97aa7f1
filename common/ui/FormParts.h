#pragma once
// Small parts the programs' main windows build their forms and menus from:
// every control gets the object name tests and settings find it by.
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QVariant>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "common/core/NumberBoxTable.h"

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QString;
class QTabWidget;
class QToolButton;
class QWidget;

namespace common {

// `widget` with its object name set.
template <class Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

// The focus target of Enter in a numeric box that goes to `enter`, looked up
// when Enter is pressed: the widget `box` gives for the next box,
// `plateGrades`, or the widget `byCase` decides.
template <class Box>
std::function<QWidget*()> EnterTargetOf(const EnterTarget<Box>& enter, std::function<QWidget*(Box)> box,
                                        QWidget* plateGrades, std::function<QWidget*()> byCase) {
    switch (enter.kind) {
    case EnterTarget<Box>::kBox: return [box = std::move(box), next = enter.box] { return box(next); };
    case EnterTarget<Box>::kPlateGrade: return [plateGrades] { return plateGrades; };
    case EnterTarget<Box>::kByCase: break;
    }
    return byCase;
}

// Where a control of a form stands: a cell of its parent's grid (the forms'
// close grid, made at the first control placed in it), or nowhere in the
// table: the window's LayOut places it in twips (common::TwipsLayout).
// Spans are their own type, so that an alignment is never taken for a span.
class Place {
public:
    struct Span {
        int rows = 1;
        int columns = 1;
    };
    Place() = default;
    Place(int row, int column, Qt::Alignment alignment = {}) : Place(row, column, {}, alignment) {}
    Place(int row, int column, Span span, Qt::Alignment alignment = {})
        : inGrid_(true), row_(row), column_(column), span_(span), alignment_(alignment) {}

    // Puts `control` there in `parent`.
    void Put(QWidget* control, QWidget* parent) const;
    bool InGrid() const { return inGrid_; }
    // The cell right of this one, where a caption's input box stands.
    Place Beside() const { return Place(row_, column_ + span_.columns); }

private:
    bool inGrid_ = false;
    int row_ = 0;
    int column_ = 0;
    Span span_;
    Qt::Alignment alignment_ = {};
};

// What a row of a form may ask of its control, as bits.
enum FormLook : unsigned {
    kWrap = 1,          // a label breaks its text into lines at its width
    kCaptionFirst = 2,  // a check box's caption stands before the box
    kNoMenu = 4,        // a right-click opens no menu
};

// The controls of a form that the window keeps no member for.
enum class Unkept { kLabel, kPanel };

// The kinds of control a form is made of; the "i" button is the only tool
// button of the forms.
enum class FormKind { kLabel, kPanel, kBox, kCombo, kRadio, kCheck, kPush, kInfo, kTabs };

// What a row of a form makes: a control of a kind the type of the window's
// member tells, kept in that member; a label or panel the window keeps no
// member for; or the input box `Box` names.
template <class Window, class Box>
class FormControl {
public:
    FormControl(Unkept kind) : kind_(kind == Unkept::kLabel ? FormKind::kLabel : FormKind::kPanel) {}
    FormControl(Box box) : kind_(FormKind::kBox), box_(box) {}
    FormControl(QLabel* Window::*member) : kind_(FormKind::kLabel), keep_(Keep(member)) {}
    FormControl(QComboBox* Window::*member) : kind_(FormKind::kCombo), keep_(Keep(member)) {}
    FormControl(QRadioButton* Window::*member) : kind_(FormKind::kRadio), keep_(Keep(member)) {}
    FormControl(QCheckBox* Window::*member) : kind_(FormKind::kCheck), keep_(Keep(member)) {}
    FormControl(QPushButton* Window::*member) : kind_(FormKind::kPush), keep_(Keep(member)) {}
    FormControl(QToolButton* Window::*member) : kind_(FormKind::kInfo), keep_(Keep(member)) {}
    FormControl(QTabWidget* Window::*member) : kind_(FormKind::kTabs), keep_(Keep(member)) {}

    FormKind Kind() const { return kind_; }
    Box BoxName() const { return box_; }
    void KeepIn(Window& window, QWidget* control) const {
        if (keep_) keep_(window, control);
    }

private:
    template <class Control>
    static std::function<void(Window&, QWidget*)> Keep(Control* Window::*member) {
        return [member](Window& window, QWidget* control) { window.*member = static_cast<Control*>(control); };
    }

    FormKind kind_;
    Box box_{};
    std::function<void(Window&, QWidget*)> keep_;
};

// One control of a main window's form as data: what it is, its object name
// (nullptr: none), its caption, the object name of its parent (nullptr: the
// form's root), where it stands, its tip, its fixed width in pixels at 96
// dots per inch (0: free) and its looks. An input box's row describes the caption label before
// it: the name, caption, tip and looks are the label's (no caption: no
// label), the width is the box's, and the box stands in the cell beside the
// label's.
template <class Window, class Box>
struct FormRow {
    FormControl<Window, Box> control;
    const char* name;
    const char* caption;
    const char* parent;
    Place place;
    const char* tip = nullptr;
    int width = 0;
    unsigned look = 0;
};

// The parent `parent` names below `root` (nullptr: `root` itself) for the
// control `name`; no such widget is a fault of the form's table, thrown.
QWidget* FormParent(QWidget* root, const char* parent, const char* name);

// A control of `kind` other than an input box, with its name, caption, tip,
// width and looks, placed in `parent`.
QWidget* MakeFormControl(FormKind kind, const char* name, const char* caption, QWidget* parent, const Place& place,
                         const char* tip, int width, unsigned look);

// Makes the controls of `rows` in their order (which is the order of the
// Tab key), each into its member of `window` and each input box into
// `boxes`, named as `boxNames` lists them in the order of `Box`. A parent
// not made before, a box made twice, a captioned box without a cell or a
// cell in a frame laid out otherwise is a fault of the table, thrown at
// once.
template <class Window, class Box, class Rows, std::size_t N>
void PlaceRows(Window& window, QWidget* root, const Rows& rows, std::map<Box, QLineEdit*>& boxes,
               const char* const (&boxNames)[N]) {
    for (const FormRow<Window, Box>& row : rows) {
        QWidget* parent = FormParent(root, row.parent, row.name);
        const FormControl<Window, Box>& control = row.control;
        if (control.Kind() != FormKind::kBox) {
            control.KeepIn(window, MakeFormControl(control.Kind(), row.name, row.caption, parent, row.place, row.tip,
                                                   row.width, row.look));
            continue;
        }
        const auto index = static_cast<std::size_t>(control.BoxName());
        if (index >= N || boxes.count(control.BoxName())) {
            throw std::logic_error(std::string("input box ") + std::to_string(index) + " made twice or unnamed");
        }
        Place place = row.place;
        if (row.caption && !place.InGrid()) {
            throw std::logic_error(std::string("the caption of input box ") + boxNames[index] + " has no cell");
        }
        if (row.caption) {
            MakeFormControl(FormKind::kLabel, row.name, row.caption, parent, place, row.tip, 0, row.look);
            place = place.Beside();
        }
        boxes[control.BoxName()] = static_cast<QLineEdit*>(
            MakeFormControl(FormKind::kBox, boxNames[index], nullptr, parent, place, nullptr, row.width, 0));
    }
}

// Throws unless `boxes` holds a box for each of the `N` values of `Box`.
template <class Box, std::size_t N>
void RequireEveryBox(const std::map<Box, QLineEdit*>& boxes, const char* const (&boxNames)[N]) {
    for (std::size_t k = 0; k < N; ++k) {
        if (!boxes.count(static_cast<Box>(k))) throw std::logic_error(std::string("no input box ") + boxNames[k]);
    }
}

// In the grid of each of `frames`, made by PlaceRows, the column `column`
// takes the spare width.
void StretchColumn(int column, std::initializer_list<QWidget*> frames);

// Adds to `tabs` a page titled `title` on which two untitled frames, named
// `upper` and `lower`, stand one above the other over the spare height.
std::pair<QGroupBox*, QGroupBox*> AddFramesPage(QTabWidget* tabs, const QString& title, const char* upper,
                                                const char* lower);

// The forms' font: 8 points of a face metric-compatible with Arial.
QFont FormFont();

// The windows' fit rule, for a font wider than the one the forms are laid out
// for: `widget` takes the font it had when first fitted and, as long as
// `fits` says its texts do not fit their places, smaller type a quarter
// point at a time, down to 6 points. Where the design font fits, nothing
// changes.
void SetSmallerUntilFits(QWidget* widget, const std::function<bool()>& fits);

// A label that shows `text` as it is (never as rich text).
QLabel* PlainLabel(const QString& text, QWidget* parent);

// A one-line input box of the forms, 19 pixels high at 96 dots per inch
// (FormPx), with its object name.
QLineEdit* FormLineEdit(const char* name, QWidget* parent);

// A menu item with its caption and object name.
QAction* NamedAction(QMenu* menu, const char* name, const QString& caption);

// A frame with its title and object name.
QGroupBox* NamedGroup(const QString& title, const char* name, QWidget* parent);

// One frame of a main window's form as data: the member of `Window` that
// keeps it, its object name and caption, and the object name of its parent
// (nullptr: the form's root). The window's LayOut places the frames.
// BuildFrames makes the frames of a table.
template <class Window>
struct FrameRow {
    QGroupBox* Window::*frame;
    const char* name;
    const char* caption;
    const char* parent;
};

// Makes the frames of `rows` in their order, each into its member of `window`.
// A parent no frame before it and nothing below `root` is named is a fault of
// the table, thrown at once.
template <class Window, std::size_t N>
void BuildFrames(Window& window, QWidget* root, const FrameRow<Window> (&rows)[N]) {
    for (const FrameRow<Window>& row : rows) {
        QWidget* parent = row.parent ? root->findChild<QWidget*>(row.parent) : root;
        if (!parent) throw std::logic_error(std::string("no parent ") + row.parent + " for frame " + row.name);
        window.*row.frame = NamedGroup(row.caption, row.name, parent);
    }
}

// The close grid of the input frames: margins 6, 2, 6, 2; 4 pixels between
// columns and 2 between rows.
QGridLayout* CompactGrid(QWidget* parent);

// The small "i" button beside an input that opens its explanation
// (20 by 20 pixels at 96 dots per inch, tip "Explanation"); hidden, it
// keeps its place.
QToolButton* InfoButton(const char* name, QWidget* parent);

// A right-click on `widget` opens `menu` at the pointer.
void ContextMenuFrom(QWidget* widget, QMenu* menu);

// A command of this version that does nothing: disabled, with the tip
// "Not available in this version".
void Unavailable(QWidget* widget);
void Unavailable(QAction* action);

// The safety format of a case on the form: LRFD (`format` 0) checks `lrfd`
// and titles the factor box "Allowable Usage Factor, UF ="; WSD checks `wsd`,
// titles it "Basic Usage Factor, n0 =" and shows the factor's "i" button.
void ShowSafetyFormat(int format, QAbstractButton* lrfd, QAbstractButton* wsd, QLabel* factorTitle,
                      QWidget* factorInfo);

}  // namespace common
