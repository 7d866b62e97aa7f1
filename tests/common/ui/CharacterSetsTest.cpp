// The case files of every program in the character sets a user's editor
// writes: Windows-1252 (the files' own), UTF-8 without the byte-order mark
// that the program cannot have written ("Prøve Á": the 0x81 of "Á" is no
// Windows-1252 character), which is read as UTF-8 and not as Windows-1252
// ("PrÃ¸ve"), and UTF-16, which is refused as such with the case kept as it
// was. The user saves a case through the real window, the file is written
// anew in the other character set and opened again. A name typed whose
// Windows-1252 bytes are valid UTF-8 as well ("Deck 2×½ 3", "Ã©") opens
// again as typed.
#include "common/core/TextFile.h"
#include "kolbar1/ui/MainWindow.h"
#include "kolbar2/ui/MainWindow.h"
#include "kolbarg/ui/MainWindow.h"
#include "kolbars/ui/MainWindow.h"
#include "tests/common/ui/WindowSnapshot.h"
#include "tests/common/ui/WindowTestHelp.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <string>

namespace {

// The bytes of a UTF-8 text in UTF-16 (little-endian), with or without its
// byte-order mark.
std::string Utf16(const std::string& utf8, bool mark) {
    const QString text = QString::fromStdString(utf8);
    std::string bytes = mark ? std::string("\xFF\xFE") : std::string();
    bytes.append(reinterpret_cast<const char*>(text.utf16()), static_cast<std::size_t>(text.size()) * 2);
    return bytes;
}

// Types `text` over the whole text of `box`, one key event a character with
// the character as its text (as a keyboard layout or an input method gives
// it; QTest's key names stop at ASCII), and leaves the box for `next`.
void TypeAnyAndLeave(QLineEdit* box, const QString& text, QWidget* next) {
    windowtest::FocusAndSelectAll(box);
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
    }
    next->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
}

template <class Window, class Options>
void CaseFileInEveryCharacterSet(const QString& extension) {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    windowtest::TestedWindow<Window, Options> w;
    QVERIFY(windowtest::ShowActive(w.window.get()));
    auto* project = w.window->template findChild<QLineEdit*>("iproj");
    const QString name = QString::fromUtf8("Pr\u00f8ve \u00c1 \u00b5 \u20ac");  // "Prøve Á µ €"
    project->setText(name);  // as pasted: QTest types Latin-1 keys only
    const QString saved = dir.filePath("case." + extension);
    w.files.Answer(saved);
    windowtest::TriggerAction(w.window.get(), "mnusaveas");
    QVERIFY2(
        w.notifier.texts.empty() && w.notifier.questions.empty(),
        qPrintable(extension + QString::fromStdString(w.notifier.texts.empty() ? std::string() : w.notifier.texts[0]) +
                   QString::fromStdString(w.notifier.questions.empty() ? std::string() : w.notifier.questions[0])));
    const std::string bytes = common::ReadFileBytes(saved.toStdString()).value_or("");
    QVERIFY2(bytes.find("Pr\xF8ve \xC1 \xB5 \x80") != std::string::npos, qPrintable(extension));

    auto openNew = [&](const QString& file, const std::string& content) {
        windowtest::TriggerAction(w.window.get(), "mnunew");
        QVERIFY(project->text() != name);
        QVERIFY(common::SaveFileAtomic(file.toStdString(), content));
        w.notifier.texts.clear();
        w.files.Answer(file);
        windowtest::TriggerAction(w.window.get(), "mnuopen");
    };
    // Names that could pass for UTF-8, typed into the box, saved and opened
    // again: as typed.
    auto* identification = w.window->template findChild<QLineEdit*>("iident");
    int saves = 0;
    for (const char* typed : {"Deck 2\u00d7\u00bd 3", "\u00c3\u00a9 \u00ef\u00bb\u00bf", "\u00c2\u00b0C"}) {
        TypeAnyAndLeave(project, QString::fromUtf8(typed), identification);
        QCOMPARE(project->text(), QString::fromUtf8(typed));
        const QString typedFile = dir.filePath(QString("typed%1.").arg(++saves) + extension);
        w.files.Answer(typedFile);
        windowtest::TriggerAction(w.window.get(), "mnusaveas");
        windowtest::TriggerAction(w.window.get(), "mnunew");
        QVERIFY(project->text() != QString::fromUtf8(typed));
        w.notifier.texts.clear();
        w.files.Answer(typedFile);
        windowtest::TriggerAction(w.window.get(), "mnuopen");
        QVERIFY2(w.notifier.texts.empty(), w.notifier.texts.empty() ? "" : w.notifier.texts[0].c_str());
        QCOMPARE(project->text(), QString::fromUtf8(typed));
    }

    // The same case in UTF-8 without the mark: the name as it stands.
    openNew(dir.filePath("utf8." + extension), common::Cp1252ToUtf8(bytes));
    QVERIFY2(w.notifier.texts.empty(), w.notifier.texts.empty() ? "" : w.notifier.texts[0].c_str());
    QCOMPARE(project->text(), name);

    // In UTF-16, with its mark or without: refused as such, the file's case
    // not taken.
    for (const bool mark : {true, false}) {
        openNew(dir.filePath("utf16." + extension), Utf16(common::Cp1252ToUtf8(bytes), mark));
        QCOMPARE(w.notifier.texts.size(), std::size_t(1));
        QVERIFY2(
            w.notifier.texts[0].find(dir.filePath("utf16." + extension).toStdString() +
                                     "\nthe file is UTF-16; save it as UTF-8 or Windows-1252") != std::string::npos,
            w.notifier.texts[0].c_str());
        QVERIFY(project->text() != name);
    }
}

}  // namespace

class CharacterSetsTest : public QObject {
    Q_OBJECT
private slots:
    void girderProgram() { CaseFileInEveryCharacterSet<kolbarg::MainWindow, kolbarg::MainWindowOptions>("kbrg"); }
    void stiffenerProgram() { CaseFileInEveryCharacterSet<kolbars::MainWindow, kolbars::MainWindowOptions>("kbrs"); }
    void plateProgram() { CaseFileInEveryCharacterSet<kolbar1::MainWindow, kolbar1::MainWindowOptions>("kbr1"); }
    void stripProgram() { CaseFileInEveryCharacterSet<kolbar2::MainWindow, kolbar2::MainWindowOptions>("kbr2"); }
};

QTEST_MAIN(CharacterSetsTest)
#include "CharacterSetsTest.moc"
