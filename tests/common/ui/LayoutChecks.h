#pragma once
// What a user sees of a window's form, checked as the user would look at it:
// no caption or box stands on another, every text has the room it needs
// (descenders and the top of a list's text included), and the boxes of one
// column of a form's grid have the one width its rows give them.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace windowtest {

namespace layoutcheck {

// The part of `w` that shows something, in `window`'s coordinates: the
// text of a label where it is drawn, any other control inside its outer
// pixel (two boxes may share a border line).
inline QRect Drawn(const QWidget* w, const QWidget* window) {
    QRect r = QRect(QPoint(0, 0), w->size()).adjusted(1, 1, -1, -1);
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        const QRect inside =
            label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        QSize text;
        if (label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
            QTextDocument doc;
            doc.setDefaultFont(label->font());
            doc.setHtml(label->text());
            doc.setDocumentMargin(0);
            if (label->wordWrap()) doc.setTextWidth(inside.width());
            text = doc.size().toSize();
        } else {
            const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
            text = label->fontMetrics().boundingRect(QRect(0, 0, inside.width(), 100000), flags, label->text()).size();
        }
        r = QStyle::alignedRect(label->layoutDirection(),
                                QStyle::visualAlignment(label->layoutDirection(), label->alignment()), text, inside);
    }
    return QRect(w->mapTo(window, r.topLeft()), r.size());
}

// What of `w`'s drawing shows: inside the viewports of the scroll areas it
// stands in (a text that scrolls in a box draws nothing over the buttons
// below its viewport).
inline QRect Shown(const QWidget* w, const QWidget* window) {
    QRect r = Drawn(w, window);
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (const auto* scroll = qobject_cast<const QAbstractScrollArea*>(p); scroll && scroll->viewport())
            r &= QRect(scroll->viewport()->mapTo(window, QPoint(0, 0)), scroll->viewport()->size());
    return r;
}

// A control a user reads or types into, shown in `window` itself.
inline bool Looked(const QWidget* w, const QWidget* window) {
    if (w->window() != window || !w->isVisible()) return false;
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QTabBar*>(p) || qobject_cast<const QAbstractItemView*>(p) ||
            qobject_cast<const QScrollBar*>(p) || qobject_cast<const QMenuBar*>(p))
            return false;
    }
    if (auto* label = qobject_cast<const QLabel*>(w)) return !label->text().isEmpty();
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           (qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QTabBar*>(w->parentWidget()));
}

inline QString Name(const QWidget* w) {
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(w)) text = label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) text = button->text();
    if (auto* combo = qobject_cast<const QComboBox*>(w)) text = combo->currentText();
    if (auto* box = qobject_cast<const QGroupBox*>(w)) text = box->title();
    return QString("%1 %2 \"%3\"").arg(w->metaObject()->className(), w->objectName(), text.left(40));
}

inline QString Rect(const QRect& r) {
    return QString("at %1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Where a button, check box, radio button or group box draws its own text,
// in its own coordinates: `needed` the text's size in its font, `room` what
// the style gives it there (where the style draws it, `needed` is laid in
// `room` and cut at its edge). Nothing for a control without a text.
struct TextPlace {
    QSize needed;
    QRect room;
};

// What of `text` shows: its blanks at the end draw nothing.
inline QString Inked(const QString& text) {
    QString shown = text;
    while (!shown.isEmpty() && shown.back().isSpace()) shown.chop(1);
    return shown;
}

inline bool TextOf(const QWidget* w, TextPlace* place) {
    const QStyle* style = w->style();
    if (auto* box = qobject_cast<const QGroupBox*>(w)) {
        if (box->title().isEmpty()) return false;
        QStyleOptionGroupBox opt;
        opt.initFrom(box);
        opt.text = box->title();
        opt.lineWidth = 1;
        opt.midLineWidth = 0;
        opt.textAlignment = box->alignment();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (box->isFlat()) opt.features |= QStyleOptionFrame::Flat;
        if (box->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        // The label's rectangle is the text's size where the title stands;
        // the box draws nothing of it outside its own rectangle.
        const QRect label = style->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
        place->needed = box->fontMetrics().size(Qt::TextShowMnemonic, Inked(box->title()));
        place->room = label & box->rect();
        return true;
    }
    auto* button = qobject_cast<const QAbstractButton*>(w);
    if (!button || button->text().isEmpty()) return false;
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    opt.icon = button->icon();
    opt.iconSize = button->iconSize();
    place->needed = button->fontMetrics().size(Qt::TextShowMnemonic, Inked(button->text()));
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
        const bool check = qobject_cast<const QCheckBox*>(w);
        place->room =
            style->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, button);
        if (!opt.icon.isNull()) place->room.setLeft(place->room.left() + opt.iconSize.width() + 4);
    } else if (auto* push = qobject_cast<const QPushButton*>(w)) {
        if (push->isFlat()) opt.features |= QStyleOptionButton::Flat;
        place->room = style->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
        if (!opt.icon.isNull()) place->room.setLeft(place->room.left() + opt.iconSize.width() + 4);
    } else if (auto* tool = qobject_cast<const QToolButton*>(w);
               tool && tool->toolButtonStyle() != Qt::ToolButtonIconOnly) {
        // Beside or under its picture, inside its frame.
        const int frame = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, tool);
        place->room = tool->rect().adjusted(frame / 2, 0, -frame / 2, 0);
        if (tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
            place->room.setLeft(place->room.left() + tool->iconSize().width());
    } else {
        return false;
    }
    return true;
}

}  // namespace layoutcheck

// What is wrong with the form of `window` as it is shown now: captions or
// boxes that overlap, texts cut (a label smaller than its text, a box, list
// or button lower than its font's line), a box narrower or wider than its
// fixed width, and boxes of one grid column that differ in width.
inline QStringList LayoutFaults(const QWidget* window) {
    using namespace layoutcheck;
    QStringList faults;
    std::vector<const QWidget*> looked;
    for (const QWidget* w : window->findChildren<QWidget*>())
        if (Looked(w, window)) looked.push_back(w);

    for (std::size_t i = 0; i < looked.size(); ++i) {
        const QRect a = Shown(looked[i], window);
        for (std::size_t j = i + 1; j < looked.size(); ++j) {
            if (looked[i]->isAncestorOf(looked[j]) || looked[j]->isAncestorOf(looked[i])) continue;
            const QRect b = Shown(looked[j], window);
            if (a.intersects(b))
                faults << Name(looked[i]) + " " + Rect(a) + " overlaps " + Name(looked[j]) + " " + Rect(b);
        }
    }

    // The texts the buttons, check boxes, radio buttons and group boxes
    // draw themselves: whole inside the room their style gives them.
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!Looked(w, window) && !(qobject_cast<const QGroupBox*>(w) && w->isVisible() && w->window() == window))
            continue;
        if (TextPlace text; TextOf(w, &text) && text.needed.width() > text.room.width())
            faults << QString("%1 needs %2 across for its text, has %3")
                          .arg(Name(w))
                          .arg(text.needed.width())
                          .arg(text.room.width());
    }

    std::map<std::pair<const QGridLayout*, int>, std::vector<const QLineEdit*>> columns;
    for (const QWidget* w : looked) {
        const int line = w->fontMetrics().height();
        if (auto* label = qobject_cast<const QLabel*>(w)) {
            const QRect text = Drawn(w, window);
            const QRect inside(w->mapTo(window, label->contentsRect().topLeft()), label->contentsRect().size());
            if (text.height() > inside.height() || text.width() > inside.width())
                faults << QString("%1 needs %2x%3, has %4x%5")
                              .arg(Name(w))
                              .arg(text.width())
                              .arg(text.height())
                              .arg(inside.width())
                              .arg(inside.height());
        } else if (w->height() < line + 2) {
            faults << QString("%1 is %2 high for a line of %3").arg(Name(w)).arg(w->height()).arg(line);
        }
        if (w->minimumWidth() > 0 && w->minimumWidth() == w->maximumWidth() && w->width() != w->minimumWidth())
            faults << QString("%1 is %2 wide, not %3").arg(Name(w)).arg(w->width()).arg(w->minimumWidth());
        auto* box = qobject_cast<const QLineEdit*>(w);
        auto* grid = w->parentWidget() ? qobject_cast<const QGridLayout*>(w->parentWidget()->layout()) : nullptr;
        if (!box || !grid) continue;
        const int index = grid->indexOf(const_cast<QWidget*>(w));
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        if (index < 0) continue;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        if (columnSpan == 1) columns[{grid, column}].push_back(box);
    }
    for (const auto& [where, boxes] : columns) {
        for (const QLineEdit* box : boxes) {
            if (box->width() != boxes.front()->width())
                faults << QString("%1 is %2 wide, %3 in its column %4")
                              .arg(Name(box))
                              .arg(box->width())
                              .arg(Name(boxes.front()))
                              .arg(boxes.front()->width());
        }
    }
    return faults;
}

// The faults `check` finds in `window` on each page of each of its tab
// widgets in turn, each once.
inline QStringList OnEveryPage(QWidget* window, const std::function<QStringList(QWidget*)>& check) {
    QStringList faults = check(window);
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        const int shown = tabs->currentIndex();
        for (int k = 0; k < tabs->count(); ++k) {
            tabs->setCurrentIndex(k);
            QApplication::processEvents();
            for (const QString& fault : check(window))
                if (!faults.contains(fault)) faults << fault;
        }
        tabs->setCurrentIndex(shown);
    }
    return faults;
}

// The layout faults of `window` on each page of each of its tab widgets.
inline QStringList LayoutFaultsOnEveryPage(QWidget* window) {
    return OnEveryPage(window, [](QWidget* w) { return LayoutFaults(w); });
}

}  // namespace windowtest
