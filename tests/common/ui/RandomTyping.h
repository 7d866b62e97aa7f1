#pragma once
// Random typing into a window's input boxes, as a fast or careless user types:
// digits, signs, both decimal separators, exponents, letters, nothing, very
// long texts, huge and tiny numbers, each sequence ended by Enter, Tab or an
// arrow key. The seed is fixed, so a run that finds a fault finds it again.
// MERVANE_TYPING_SOAK=N runs N times as many sequences (a longer soak).
//
// After each sequence the window is looked at: no text shows "NaN" or "Inf",
// and no usage factor shown in green is negative, not a finite number or above
// the allowed one.
#include "common/core/Notifier.h"
#include "common/core/ResultRow.h"
#include "common/ui/InputBoxes.h"
#include "tests/common/ui/MessageBoxCloser.h"
#include "tests/common/ui/WindowTestHelp.h"

#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace windowtest {

// How many sequences a test types: `base`, times MERVANE_TYPING_SOAK when set.
inline int TypingSequences(int base) {
    const char* soak = std::getenv("MERVANE_TYPING_SOAK");
    const int factor = soak ? std::max(1, std::atoi(soak)) : 1;
    return base * factor;
}

class RandomTypist {
public:
    explicit RandomTypist(unsigned seed) : rng_(seed) {}

    // One random entry.
    QString Entry() {
        static const char* const kFixed[] = {
            "1e40",        "-1e40", "1E+308",  "1e309",      "9.99E+307", "3.5e38",    "3.4028236E+38",
            "99999999999", "32768", "-32769",  "2147483648", "1e-40",     "1e-320",    "0.0000001",
            "-0",          "0",     "0,0",     "NaN",        "inf",       "-Infinity", "--5",
            "1..2",        "1,2,3", "1.2.3",   " 12 ",       "-",         "+",         ".",
            ",",           "e",     "1e",      "1e+",        "&H10",      "1d2",       "%",
            "12abc",       "1 000", "1.000,5", "1,000.5",    "0x1F"};
        std::uniform_int_distribution<int> kind(0, 9);
        switch (kind(rng_)) {
        case 0: return Digits(1, 6);
        case 1: return Sign() + Digits(1, 5) + Separator() + Digits(1, 4);
        case 2: return Sign() + Digits(1, 2) + Separator() + Digits(0, 3) + Exponent();
        case 3: return Letters(1, 6);
        case 4: return QString();
        case 5: return Sign() + Digits(150, 400);
        case 6: return Digits(1, 3) + Separator() + Digits(200, 300);
        case 7:
        case 8: return QString::fromUtf8(kFixed[Pick(std::size(kFixed))]);
        default: return Sign() + Digits(1, 4) + Letters(0, 1) + Separator() + Digits(0, 2);
        }
    }

    // The key that ends a sequence.
    Qt::Key Leaving() {
        static const Qt::Key kKeys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab,  Qt::Key_Backtab,
                                        Qt::Key_Up,     Qt::Key_Down,  Qt::Key_Left, Qt::Key_Right};
        return kKeys[Pick(std::size(kKeys))];
    }

    // Clicks into `box`, types a random entry over its text and ends with a
    // random key; returns the number of keystrokes.
    // A box that refused its value keeps the focus: the user types there.
    int TypeInto(QLineEdit* chosen) {
        chosen->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!box || !box->isVisible() || !box->isEnabled() || box->isReadOnly()) return 0;
        box->selectAll();
        const QString text = Entry();
        if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Delete);
        else QTest::keyClicks(box, text);
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : box;
        const Qt::Key key = Leaving();
        lastText_ = text;
        last_ = box->objectName() + " <- \"" + text.left(40) + (text.size() > 40 ? "...\"" : "\"") +
                QString(" key %1").arg(key, 0, 16);
        QTest::keyClick(target, key);
        QApplication::processEvents();
        return static_cast<int>(text.size()) + 1;
    }

    // A box of the list, at random.
    template <class List>
    auto Choose(const List& boxes) {
        return boxes[static_cast<int>(Pick(static_cast<std::size_t>(boxes.size())))];
    }

private:
    std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }
    QString Digits(int from, int to) {
        const int n = std::uniform_int_distribution<int>(from, to)(rng_);
        QString s;
        for (int i = 0; i < n; ++i) s += QChar('0' + static_cast<int>(Pick(10)));
        return s;
    }
    QString Letters(int from, int to) {
        static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzEDQ";
        const int n = std::uniform_int_distribution<int>(from, to)(rng_);
        QString s;
        for (int i = 0; i < n; ++i) s += QChar(kLetters[Pick(sizeof kLetters - 1)]);
        return s;
    }
    QString Sign() {
        static const char* const kSigns[] = {"", "", "-", "+"};
        return kSigns[Pick(4)];
    }
    QString Separator() { return Pick(2) ? "." : ","; }
    QString Exponent() {
        static const char* const kMarks[] = {"e", "E", "e+", "E-", "e-"};
        return QString(kMarks[Pick(5)]) + Digits(1, 3);
    }

    std::mt19937 rng_;
    QString last_;
    QString lastText_;

public:
    // The text typed in the last sequence.
    const QString& LastText() const { return lastText_; }
    // The box, the text and the key of the last sequence.
    const QString& Last() const { return last_; }
};

// The boxes of `root` a user can type into (shown, enabled, writable).
inline QList<QLineEdit*> TypingBoxes(QWidget* root) {
    QList<QLineEdit*> boxes;
    for (QLineEdit* box : root->findChildren<QLineEdit*>())
        if (box->isVisible() && box->isEnabled() && !box->isReadOnly() && !box->objectName().isEmpty()) boxes << box;
    return boxes;
}

// True when the text shows a number that is none: "nan", "inf" or "infinity"
// as a word, in any case.
inline bool ShowsNonNumber(const QString& text) {
    static const QRegularExpression kWord("(^|[^A-Za-z])(nan|inf|infinity)([^A-Za-z]|$)",
                                          QRegularExpression::CaseInsensitiveOption);
    return kWord.match(text).hasMatch();
}

// The free-text boxes of every program (project name, identification):
// whatever they hold is the user's words, "NaN" included.
inline bool FreeTextBox(const QLineEdit* box) { return box->objectName() == "iproj" || box->objectName() == "iident"; }

// A panel, label or list text without the typed texts it quotes as refused ("p = \"-Infinity\"
// is not a number"): those are the user's own text, not a number shown.
inline QString WithoutRefusedTexts(QString text) {
    static const QRegularExpression kQuoted("\".*?\" is not a number");
    return text.remove(kQuoted);
}

// The first text of `root` (a box, a label, a result list cell) that shows a
// number that is none; empty when there is none. A box that still holds
// what was typed into it (`typed`, a text it refused) and a free-text box
// hold the user's text.
inline QString NonNumberShown(QWidget* root, const QString& typed = QString()) {
    for (QLineEdit* box : root->findChildren<QLineEdit*>())
        if (!FreeTextBox(box) && box->text() != typed && ShowsNonNumber(box->text()))
            return box->objectName() + ": " + box->text();
    for (QLabel* label : root->findChildren<QLabel*>())
        if (ShowsNonNumber(WithoutRefusedTexts(label->text()))) return label->objectName() + ": " + label->text();
    for (QTreeWidget* list : root->findChildren<QTreeWidget*>())
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            for (int c = 0; c < list->columnCount(); ++c)
                if (ShowsNonNumber(WithoutRefusedTexts(list->topLevelItem(i)->text(c))))
                    return list->topLevelItem(i)->text(c);
    return {};
}

// A usage factor text as a number (either separator); NaN when the text is
// no number.
inline double UsageValue(QString text) {
    text = text.trimmed();
    text.replace(',', '.');
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? v : std::nan("");
}

// Why a usage factor shown in green is wrong, or empty: green only for a
// finite value from 0 up to the allowed one (as the shown digits round it).
inline QString GreenUsageFault(const QString& ratio, double allowed = HUGE_VAL, bool mayBeNegative = false) {
    const QString t = ratio.trimmed();
    if (t.isEmpty()) return {};
    const double v = UsageValue(t);
    if (ShowsNonNumber(t) || !std::isfinite(v)) return "green usage factor that is no number: " + t;
    const int decimals =
        t.contains('.') || t.contains(',') ? static_cast<int>(t.size() - t.indexOf(QRegularExpression("[.,]")) - 1) : 0;
    const double slack = 0.5 * std::pow(10.0, -decimals) + 1e-9;
    if (v < 0 && !mayBeNegative) return "green usage factor below 0: " + t;
    if (v > allowed + slack) return QString("green usage factor %1 above the allowed %2").arg(t).arg(allowed);
    return {};
}

// The result list ("ListView1") as texts: every cell and the colour of the
// usage factor, one line per row.
inline QStringList ListSnapshot(const QTreeWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        QString row;
        for (int c = 0; c < list->columnCount(); ++c) row += item->text(c) + " | ";
        rows << row + item->foreground(1).color().name() + "/" + item->foreground(0).color().name();
    }
    return rows;
}

// The first fault of the result list: a number that is none, or a usage
// factor in green that is out of bounds.
inline QString ListFault(const QTreeWidget* list, double allowed) {
    const QColor green(0, 128, 0);
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        for (int c = 0; c < list->columnCount(); ++c)
            if (ShowsNonNumber(WithoutRefusedTexts(item->text(c)))) return "result list shows " + item->text(c);
        if (item->foreground(1).color() == green) {
            // An interaction equation of the axial force and the moment
            // ("Nsd/NksRd+...") is its own value: it falls below 0 where the
            // axial term is taken off twice or the axial force is tension.
            const bool interaction = item->text(0).contains("Nsd/N", Qt::CaseInsensitive);
            const QString fault = GreenUsageFault(item->text(1), allowed, interaction);
            if (!fault.isEmpty()) return fault + " (" + item->text(0) + ")";
        }
    }
    return {};
}

// The same for one row of a result panel.
inline QString RowFault(const common::ResultRow& row, double allowed) {
    for (const std::string& s : {row.Label, row.Values, row.Ratio, row.Reference})
        if (ShowsNonNumber(QString::fromStdString(s))) return "panel shows " + QString::fromStdString(s);
    if (row.Colour == common::kColourGreen) {
        const QString fault = GreenUsageFault(QString::fromStdString(row.Ratio), allowed);
        if (!fault.isEmpty()) return fault + " (" + QString::fromStdString(row.Label) + ")";
    }
    return {};
}

inline QString RowSnapshot(const common::ResultRow& row) {
    return QString::fromStdString(row.Label + " | " + row.Values + " | " + row.Ratio + " | " + row.Reference + " | " +
                                  std::to_string(row.Colour));
}

// Types `sequences` random sequences into the boxes `boxes()` gives (asked
// anew each time: boxes come and go with the case). After each sequence
// `fault(settled)` must be empty. A sequence is settled when it gave no
// warning and left no box holding a text it refused: the value was taken and
// the case rechecked. A refused value stays
// stored until it is corrected, and the results on show are then those of
// the case before it; so the allowed usage factor is only compared on a
// settled window, and every `compareEvery` sequences, once settled,
// `results()` must equal `freshResults()`, the results of a fresh window
// given the same input.
struct TypingRun {
    common::RecordingNotifier* notifier = nullptr;
    std::function<QList<QLineEdit*>()> boxes;
    std::function<QString(bool settled, const QString& typed)> fault;
    std::function<QStringList()> results;
    std::function<QStringList()> freshResults;
    // The window rechecked as it stands (for the message of a difference:
    // whether the window showed stale results or depends on its past).
    std::function<QStringList()> recheckedResults;
    int sequences = 300;
    int compareEvery = 20;
};

// Runs it; returns the keystrokes typed (QVERIFY-style failures are reported
// through the Qt Test macros of the caller's test function).
inline int RunTyping(RandomTypist& typist, const TypingRun& run, QString* failure) {
    int keys = 0;
    int sinceCompared = 0;
    QStringList log;
    for (int n = 0; n < run.sequences; ++n) {
        const QList<QLineEdit*> boxes = run.boxes();
        if (boxes.isEmpty()) {
            *failure = "no box to type into";
            return keys;
        }
        run.notifier->texts.clear();
        keys += typist.TypeInto(typist.Choose(boxes));
        // A box still holding a text it refused (the last keys typed over it
        // without leaving it) keeps the checks off: not settled either.
        const bool settled = run.notifier->texts.empty() && std::none_of(boxes.begin(), boxes.end(), [](QLineEdit* b) {
                                 return common::StillRefused(b);
                             });
        const auto* focus = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        log << typist.Last() + (settled ? "" : " (warned)") + (focus ? ", focus " + focus->objectName() : QString());
        if (log.size() > 8) log.removeFirst();
        const QString fault = run.fault(settled, typist.LastText());
        if (!fault.isEmpty()) {
            *failure = QString("after sequence %1 (%2): %3").arg(n).arg(log.join("; ")).arg(fault);
            return keys;
        }
        if (settled && ++sinceCompared >= run.compareEvery) {
            sinceCompared = 0;
            const QStringList shown = run.results();
            const QStringList fresh = run.freshResults();
            if (shown != fresh) {
                QStringList differ;
                for (qsizetype i = 0; i < std::max(shown.size(), fresh.size()) && differ.size() < 6; ++i) {
                    const QString a = i < shown.size() ? shown[i] : "<none>";
                    const QString b = i < fresh.size() ? fresh[i] : "<none>";
                    if (a != b) differ << QString("line %1: %2\n    fresh: %3").arg(i).arg(a, b);
                }
                QString recheck;
                if (run.recheckedResults) {
                    const QStringList again = run.recheckedResults();
                    recheck = again == fresh ? " (rechecked, the window shows the fresh results: it showed stale ones)"
                              : again == shown ? " (rechecked, the window keeps its results: they depend on its past)"
                                               : " (rechecked, the window shows yet other results)";
                }
                *failure = QString("after sequence %1 (%2): the results differ from a fresh window's%3:\n  %4")
                               .arg(n)
                               .arg(log.join("; "))
                               .arg(recheck)
                               .arg(differ.join("\n  "));
                return keys;
            }
        }
    }
    return keys;
}

}  // namespace windowtest

namespace windowtest {

// The shown top-level window other than `main` that has boxes to type into
// (a profile dialog just opened); nullptr when there is none.
inline QWidget* OtherWindowWithBoxes(const QWidget* main) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != main && w->isVisible() && !TypingBoxes(w).isEmpty()) return w;
    return nullptr;
}

}  // namespace windowtest

namespace windowtest {

// Runs the typing and judges it: what went wrong, or empty. At least
// `minKeys` keys must have been typed, and no message box may have waited for
// a user (`closer` closed it).
inline QString TypeAndJudge(RandomTypist& typist, const TypingRun& run, int minKeys,
                            const common::MessageBoxCloser& closer) {
    QString failure;
    const int keys = RunTyping(typist, run, &failure);
    if (!failure.isEmpty()) return failure;
    if (keys < minKeys) return QString("only %1 keys typed").arg(keys);
    if (!closer.shown.isEmpty()) return "message boxes waited for a user: " + closer.shown.join("\n");
    return {};
}

// The typing run of a main window with a result list ("ListView1"), the girder
// and stiffener windows: `typedInto` is the window or one of its dialogs,
// `allowed` the allowed usage factor of the case, `copyCase` gives a fresh
// window the case of `w`.
template <class Window>
TypingRun ListWindowRun(Window& w, QWidget* typedInto, std::function<double()> allowed,
                        std::function<void(Window& fresh, Window& from)> copyCase) {
    auto list = [](Window& win) { return win.template Get<QTreeWidget>("ListView1"); };
    TypingRun run;
    run.notifier = &w.notifier;
    run.boxes = [typedInto] { return TypingBoxes(typedInto); };
    run.fault = [&w, typedInto, allowed, list](bool settled, const QString& typed) {
        for (QWidget* shown : {static_cast<QWidget*>(w.window.get()), typedInto}) {
            const QString text = NonNumberShown(shown, typed);
            if (!text.isEmpty()) return "shows " + text;
        }
        return ListFault(list(w), settled ? allowed() : HUGE_VAL);
    };
    run.results = [&w, list] { return ListSnapshot(list(w)); };
    run.freshResults = [&w, copyCase, list] {
        Window fresh;
        copyCase(fresh, w);
        return ListSnapshot(list(fresh));
    };
    run.recheckedResults = [&w, list] {
        w.window->Recalculate();
        return ListSnapshot(list(w));
    };
    return run;
}

}  // namespace windowtest
