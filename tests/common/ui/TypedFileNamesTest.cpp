// The file dialogs of every program as a user types into them: a bare name,
// a relative path and a path into another folder, each with and without a
// dot and an extension, and with double quotes, in Save As, Save of a new
// case, the Save of the question before closing, and Open. The bytes land where the name typed
// says, the question before a file is replaced names that file, and a file
// is read as the format its extension names, else as the file type selected.
#include "common/core/Notifier.h"
#include "common/core/RecentFiles.h"
#include "common/ui/FileChooser.h"
#include "kolbar1/ui/MainWindow.h"
#include "kolbar2/ui/MainWindow.h"
#include "kolbarg/ui/MainWindow.h"
#include "kolbars/ui/MainWindow.h"
#include "tests/common/ui/WindowTestHelp.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// A user at the next file dialog: the dialog is at `folder` (where the user
// went), the file-type list at `row`; the user types `text` into the name
// box and presses Return. A question that comes up is answered `replace`,
// any other box OK; a dialog still open afterwards is cancelled.
class DialogUser {
public:
    DialogUser(QString folder, QString text, int row = 0, QMessageBox::StandardButton replace = QMessageBox::No)
        : folder_(std::move(folder)), text_(std::move(text)), row_(row), replace_(replace) {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
        // Two hands: a timer is not run again while it runs, and the boxes
        // come up while the Return key is being pressed.
        QObject::connect(&timer_, &QTimer::timeout, [this] { Type(); });
        QObject::connect(&boxTimer_, &QTimer::timeout, [this] { Answer(); });
        timer_.start(20);
        boxTimer_.start(20);
    }
    bool typed = false;
    QStringList boxes;  // the texts of the boxes over the dialog, as read
    QStringList left;   // what the name box held selected after each Return but the last

private:
    void Answer() {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes << QString(box->text()).remove(QChar(0x2060)).remove(QChar(0x200B));
            QAbstractButton* yes = box->button(QMessageBox::Yes);
            (yes ? box->button(replace_) : box->button(QMessageBox::Ok))->click();
        }
    }
    void Type() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (typed || !dialog || !dialog->isVisible()) return;
        typed = true;
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (!types || !name) return dialog->reject();
        types->setFocus(Qt::TabFocusReason);
        while (types->currentIndex() < row_) QTest::keyClick(types, Qt::Key_Down);
        dialog->setDirectory(folder_);
        // The user is in the dialog: its name box has the keyboard while the
        // name is typed (the dialog writes the rows its list selects into a
        // name box that has not).
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog)) return dialog->reject();
        name->setFocus(Qt::TabFocusReason);
        name->selectAll();
        // Names on lines of their own are typed one after another, each with
        // its Return, into the box as the one before left it.
        const QStringList parts = text_.split('\n');
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (!dialog->isVisible()) break;
            QTest::keyClicks(name, parts[i]);
            // The name box's completion list would take the Return key.
            if (QCompleter* completer = name->completer()) completer->popup()->hide();
            QTest::keyClick(name, Qt::Key_Return);
            if (i + 1 < parts.size() && dialog->isVisible()) left << name->selectedText();
        }
        if (dialog->isVisible()) dialog->reject();
    }
    QString folder_, text_;
    int row_;
    QMessageBox::StandardButton replace_;
    QTimer timer_, boxTimer_;
};

// Every file below `root`, as paths relative to it, with its bytes.
QMap<QString, QByteArray> FilesBelow(const QString& root) {
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[QDir(root).relativeFilePath(path)] = windowtest::FileBytes(path);
    }
    return files;
}

struct Program {
    std::function<std::unique_ptr<QWidget>(common::RecordingNotifier&, common::MemorySettingsStore&)> make;
    QString extension;     // "kbrg"
    QString olderFixture;  // below the source tree's tests folder
    QString olderExtension;
    const char* olderIdentification;
    QString oldestFixture;
    QString oldestExtension;
    const char* oldestIdentification;
    QStringList openTypes;  // the Open dialog's file types
    const char* box;        // a number box, a value it takes, and a control to leave it for
    const char* value;
    const char* next;
    const char* database;  // the Database menu's command; null: no batch window
    QString batchFixture;
    QString batchExtension;
    QString resultExtension;
};

template <class Window, class Options>
std::unique_ptr<QWidget> Make(common::RecordingNotifier& notifier, common::MemorySettingsStore& settings) {
    return windowtest::MakeMainWindow<Window, Options>(notifier, settings);
}

// clang-format off
const Program kPrograms[] = {
    {Make<kolbarg::MainWindow, kolbarg::MainWindowOptions>, "kbrg",
     "kolbarg/files/fixtures/case.fg", "fg", "G-7",
     "common/ui/fixtures/shipped-tables.qng", "qng", "B2",
     {"KolbarG case (*.kbrg)", "Fenk case (*.fg)", "QuenG case (*.qng)"}, "igm", "1.33", "iufa",
     "mnudatabase", "kolbarg/ui/fixtures/two-decks.fenki", "fenki", "fenko"},
    {Make<kolbars::MainWindow, kolbars::MainWindowOptions>, "kbrs",
     "kolbars/files/fixtures/case.ops", "ops", "Frame 12",
     "kolbars/files/fixtures/case.qns", "qns", "Frame 3",
     {"KolbarS case (*.kbrs)", "OrvaS case (*.ops)", "QuenS case (*.qns)"}, "igm", "1.33", "iufa",
     "mnuDatabase", "kolbars/ui/fixtures/deck.tolmi", "tolmi", "tolmo"},
    {Make<kolbar1::MainWindow, kolbar1::MainWindowOptions>, "kbr1",
     "kolbar1/files/fixtures/case.op1", "op1", "Field A",
     "kolbar1/files/fixtures/case.qn1", "qn1", "Field B",
     {"Kolbar1 case (*.kbr1)", "Orva1 ver 5.0 (*.op1)", "Quen1 ver 1.2 (*.qn1)"}, "igm", "1.33", "iuf",
     "mnuDatabase", "kolbar1/batch/fixtures/example.orva1i", "orva1i", "orva1o"},
    {Make<kolbar2::MainWindow, kolbar2::MainWindowOptions>, "kbr2",
     "kolbar2/files/fixtures/strip.op2", "op2", "Field A",
     "kolbar2/files/fixtures/strip.qn2", "qn2", "Strip 7",
     {"Kolbar2 case (*.kbr2)", "Orva2 ver 5.0 (*.op2)", "Quen2 ver 1.2 (*.qn2)"}, "igm", "1.33", "iuf",
     nullptr, {}, {}, {}},
};
// clang-format on

// A folder of its own for each case: "home", the folder the dialog shows,
// with "w" in it, and "t2" beside it.
struct Folders {
    Folders() {
        QDir(dir.path()).mkpath("home/w");
        QDir(dir.path()).mkpath("t2");
        QDir(dir.path()).mkpath(kQuoted);
    }
    // A folder whose name holds double and single quotes.
    static constexpr const char* kQuoted = "sub \"q\" 'a'";
    QString Path(const QString& below) const { return dir.filePath(below); }
    QString Home() const { return Path("home"); }
    QTemporaryDir dir;
};

// `pattern` with "%1", "%2" and "%3" standing for `one`, `two` and `three`.
QString Fill(QString pattern, const QString& one, const QString& two, const QString& three = {}) {
    return pattern.replace("%1", one).replace("%2", two).replace("%3", three);
}

QString Joined(const std::vector<std::string>& texts) {
    QStringList all;
    for (const std::string& t : texts) all << QString::fromStdString(t);
    return all.join(" | ");
}

void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

void CopyFixture(const QString& fixture, const QString& to) {
    QVERIFY2(QFile::copy(QString(MERVANE_SOURCE_DIR "/tests/") + fixture, to), qPrintable(to));
}

enum class Command { SaveAs, SaveNew, CloseQuestion };

// The command that asks for a name, on a new case: Save As, Save, or the
// Save of the question before the window closes (the case changed first).
void Give(QWidget* window, common::RecordingNotifier& notifier, const Program& p, Command command) {
    switch (command) {
    case Command::SaveAs: windowtest::TriggerAction(window, "mnusaveas"); break;
    case Command::SaveNew: windowtest::TriggerAction(window, "mnusave"); break;
    case Command::CloseQuestion:
        windowtest::TypeAndLeave(window->findChild<QLineEdit*>(p.box), p.value, window->findChild<QWidget*>(p.next));
        notifier.answers = {common::SaveAnswer::Save};
        window->close();
        QApplication::processEvents();
        break;
    }
}

}  // namespace

class TypedFileNamesTest : public QObject {
    Q_OBJECT
private slots:
    // Each name typed lands where it says, with the program's extension,
    // through each command that asks for a name, in every program.
    void typedNamesLandWhereTheySay() {
        struct Typed {
            QString text;     // typed; "%1" is the folder below which it all is
            QString written;  // where the file is, below that folder
            QString left{};   // what the name box holds selected after a folder's Return
        };
        // clang-format off
        const Typed names[] = {
            {"Deck",                    "home/Deck.%2"},
            {"Deck 2.5",                "home/Deck 2.5.%2"},
            {"Deck.%2",                 "home/Deck.%2"},
            {"DECK.%3",                 "home/DECK.%2"},
            {"w/Deck",                  "home/w/Deck.%2"},
            {"w/Deck 2.5",              "home/w/Deck 2.5.%2"},
            {"w/../Deck rev.B",         "home/Deck rev.B.%2"},
            {"%1/t2/Deck",              "t2/Deck.%2"},
            {"%1/t2/Deck 2.5",          "t2/Deck 2.5.%2"},
            {"%1/t2/Panel 3.5.%2",      "t2/Panel 3.5.%2"},
            {"%1/t2/OLD.%3",            "t2/OLD.%2"},
            {"%1/sub \"q\" 'a'/case 3", "sub \"q\" 'a'/case 3.%2"},
            {"\"q\" deck",             "home/\"q\" deck.%2"},
            // A folder typed with Return opens it, its name gone from the box: the name typed next is
            // a file in it.
            {"w\nDeck 2.5",             "home/w/Deck 2.5.%2"},
            {"%1/t2\nDeck",             "t2/Deck.%2"},
            // ".." with Return goes up a folder and keeps ".." in the box, selected, as Qt's dialog does.
            {"..\nDeck",                "Deck.%2",                ".."},
        };
        // clang-format on
        for (const Program& p : kPrograms) {
            for (Command command : {Command::SaveAs, Command::SaveNew, Command::CloseQuestion}) {
                for (const Typed& t : names) {
                    // The Save of a new case and of the closing question take
                    // the two ways of naming another folder, and names
                    // with quotes.
                    if (command != Command::SaveAs && !t.text.contains("Deck 2.5") && !t.text.contains('"')) continue;
                    Folders folders;
                    const QString text = Fill(t.text, folders.dir.path(), p.extension, p.olderExtension);
                    const QString written = Fill(t.written, folders.dir.path(), p.extension);
                    const QByteArray where = (p.extension + " " + QString::number(int(command)) + " " + text).toUtf8();
                    common::RecordingNotifier notifier;
                    common::MemorySettingsStore settings;
                    auto window = p.make(notifier, settings);
                    notifier.texts.clear();
                    DialogUser user(folders.Home(), text);
                    Give(window.get(), notifier, p, command);
                    QVERIFY2(user.typed, where);
                    QVERIFY2(user.boxes.isEmpty(), qPrintable(where + ": " + user.boxes.join(" | ")));
                    if (text.contains('\n'))
                        QVERIFY2(user.left == QStringList{t.left}, qPrintable(where + ": " + user.left.join(" | ")));
                    QVERIFY2(notifier.texts.empty(), qPrintable(where + ": " + Joined(notifier.texts)));
                    const auto files = FilesBelow(folders.dir.path());
                    QVERIFY2(files.keys() == QStringList{written},
                             qPrintable(where + ": " + QStringList(files.keys()).join(" | ")));
                    QVERIFY2(!files.first().isEmpty(), where);
                    if (command != Command::CloseQuestion)
                        QVERIFY2(window->windowTitle().contains(folders.Path(written) + "[*]"),
                                 qPrintable(where + ": " + window->windowTitle()));
                    else QVERIFY2(!window->isVisible(), where);
                }
            }
        }
    }

    // A file there under the name typed into another folder: the question
    // names that file by its path; No leaves every file as it was, Yes
    // replaces that one file (never the one of that name in the dialog's
    // folder).
    void theReplaceQuestionNamesTheFileTyped() {
        for (const Program& p : kPrograms) {
            for (auto answer : {QMessageBox::No, QMessageBox::Yes}) {
                Folders folders;
                const QString there = folders.Path("t2/Deck 2.5." + p.extension);
                Put(there, "another case");
                Put(folders.Path("home/Deck 2.5." + p.extension), "a case here");
                common::RecordingNotifier notifier;
                common::MemorySettingsStore settings;
                auto window = p.make(notifier, settings);
                notifier.texts.clear();
                DialogUser user(folders.Home(), folders.Path("t2/Deck 2.5"), 0, answer);
                windowtest::TriggerAction(window.get(), "mnusaveas");
                QVERIFY(user.typed);
                QCOMPARE(user.boxes, QStringList{common::ReplaceQuestion(there)});
                QCOMPARE(windowtest::FileBytes(folders.Path("home/Deck 2.5." + p.extension)),
                         QByteArray("a case here"));
                if (answer == QMessageBox::No) QCOMPARE(windowtest::FileBytes(there), QByteArray("another case"));
                else QVERIFY(windowtest::FileBytes(there) != "another case" && !windowtest::FileBytes(there).isEmpty());
                QCOMPARE(FilesBelow(folders.dir.path()).size(), 2);
                QVERIFY(notifier.texts.empty());
            }
        }
    }

    // A folder typed that is not there: the dialog says so and stays open
    // (here for Cancel); nothing is written.
    void aFolderThatIsNotThereIsSaid() {
        for (const Program& p : kPrograms) {
            Folders folders;
            common::RecordingNotifier notifier;
            common::MemorySettingsStore settings;
            auto window = p.make(notifier, settings);
            notifier.texts.clear();
            DialogUser user(folders.Home(), folders.Path("none/Deck 2.5"));
            windowtest::TriggerAction(window.get(), "mnusaveas");
            QVERIFY(user.typed);
            QCOMPARE(user.boxes,
                     QStringList{common::FolderNotThereMessage(folders.Path("none/Deck 2.5." + p.extension))});
            QVERIFY(FilesBelow(folders.dir.path()).isEmpty());
            QVERIFY(notifier.texts.empty());
        }
    }

    // Open, typed as a user does: a file is read as the format its extension
    // names (in any letters) whatever file type is selected, else as the one
    // selected; one that does not read as that format says which it was.
    void openReadsAFileAsWhatItIs() {
        for (const Program& p : kPrograms) {
            Folders folders;
            CopyFixture(p.olderFixture, folders.Path("t2/DECK." + p.olderExtension.toUpper()));
            CopyFixture(p.oldestFixture, folders.Path("home/w/case." + p.oldestExtension));
            CopyFixture(p.olderFixture, folders.Path("t2/deck.txt"));
            const QString quoted = folders.Path(Folders::kQuoted) + "/case \"3\"." + p.olderExtension;
            CopyFixture(p.olderFixture, quoted);
            Put(folders.Path("home/bad." + p.olderExtension.toUpper()), "x\r\n");
            struct Opened {
                QString typed;
                int row;                     // the file type selected
                const char* identification;  // read; null: refused
                QString said;                // the refusal's last line
            };
            const QString byExtension = "It was read as %1, the format its extension names.";
            const QString bySelection =
                "It was read as %1, the file type selected in the Open dialog (its extension names none of the "
                "formats).";
            const Opened cases[] = {
                {folders.Path("t2/DECK." + p.olderExtension.toUpper()), 0, p.olderIdentification, {}},
                {"w/case." + p.oldestExtension, 0, p.oldestIdentification, {}},
                {"w/case." + p.oldestExtension, 1, p.oldestIdentification, {}},
                {folders.Path("t2/deck.txt"), 1, p.olderIdentification, {}},
                {folders.Path("t2/deck.txt"), 0, nullptr, bySelection.arg(p.openTypes[0])},
                {"bad." + p.olderExtension.toUpper(), 0, nullptr, byExtension.arg(p.openTypes[1])},
                {quoted, 0, p.olderIdentification, {}},
            };
            for (const Opened& c : cases) {
                const QByteArray where = (p.extension + " " + c.typed + " " + QString::number(c.row)).toUtf8();
                common::RecordingNotifier notifier;
                common::MemorySettingsStore settings;
                auto window = p.make(notifier, settings);
                auto* ident = window->findChild<QLineEdit*>("iident");
                QVERIFY(ident);
                const QString before = ident->text();
                notifier.texts.clear();
                DialogUser user(folders.Home(), c.typed, c.row);
                windowtest::TriggerAction(window.get(), "mnuopen");
                QVERIFY2(user.typed && user.boxes.isEmpty(), qPrintable(where + ": " + user.boxes.join(" | ")));
                if (c.identification) {
                    // Read: at most the note of the settings an older format does not
                    // hold and of the yield stresses the table gives its grades otherwise.
                    for (const std::string& text : notifier.texts)
                        QVERIFY2(QString::fromStdString(text).contains("holds no value for some settings") ||
                                     QString::fromStdString(text).startsWith(
                                         "The material table gives other yield stresses than the file holds"),
                                 qPrintable(where + ": " + Joined(notifier.texts)));
                    QCOMPARE(ident->text(), QString(c.identification));
                } else {
                    QVERIFY2(notifier.texts.size() == 1, qPrintable(where + ": " + Joined(notifier.texts)));
                    const QString said = QString::fromStdString(notifier.texts.front());
                    QVERIFY2(said.endsWith("\n" + c.said), qPrintable(said));
                    QCOMPARE(ident->text(), before);
                }
            }
            // A name that is no file: the dialog says so and stays open.
            common::RecordingNotifier notifier;
            common::MemorySettingsStore settings;
            auto window = p.make(notifier, settings);
            notifier.texts.clear();
            DialogUser user(folders.Home(), "w/case");
            windowtest::TriggerAction(window.get(), "mnuopen");
            QCOMPARE(user.boxes, QStringList{common::NotFoundMessage(folders.Path("home/w/case"))});
            QVERIFY(notifier.texts.empty());
        }
    }

    // The batch windows' Open Database File, typed as a user does, then
    // Save Result to File: the results land beside the batch file typed,
    // and nowhere else.
    void batchResultsLandBesideTheFileTyped() {
        for (const Program& p : kPrograms) {
            if (!p.database) continue;
            struct Typed {
                QString text, batch, result;  // typed; the batch file and its results below the folder of it all
            };
            // clang-format off
            const Typed typed[] = {
                {"%1/t2/Deck 2.5",    "t2/Deck 2.5.%2", "t2/Deck 2.5.%3"},
                {"%1/t2/deck",        "t2/deck.%2",     "t2/deck.%3"},
                {"w/deck",            "home/w/deck.%2", "home/w/deck.%3"},
                {"%1/sub \"q\" 'a'/d", "sub \"q\" 'a'/d.%2", "sub \"q\" 'a'/d.%3"},
            };
            // clang-format on
            for (const Typed& t : typed) {
                Folders folders;
                const QString name = Fill(t.text, folders.dir.path(), p.batchExtension);
                CopyFixture(p.batchFixture, folders.Path(Fill(t.batch, {}, p.batchExtension)));
                const auto before = FilesBelow(folders.dir.path());
                const QByteArray where = (p.extension + " " + name).toUtf8();
                common::RecordingNotifier notifier;
                common::MemorySettingsStore settings;
                auto window = p.make(notifier, settings);
                windowtest::TriggerAction(window.get(), p.database);
                auto* open = window->findChild<QAction*>("mnfileopen");
                auto* save = window->findChild<QAction*>("mnufilesave");
                QVERIFY2(open && save, where);
                {
                    DialogUser user(folders.Home(), name);
                    open->trigger();
                    QApplication::processEvents();
                    QVERIFY2(user.typed && user.boxes.isEmpty(), qPrintable(where + ": " + user.boxes.join(" | ")));
                }
                notifier.texts.clear();
                save->trigger();
                QApplication::processEvents();
                auto after = FilesBelow(folders.dir.path());
                const QString written = Fill(t.result, {}, p.batchExtension, p.resultExtension);
                QVERIFY2(after.contains(written), qPrintable(where + ": " + QStringList(after.keys()).join(" | ")));
                after.remove(written);
                QVERIFY2(after == before, where);
            }
        }
    }
};

QTEST_MAIN(TypedFileNamesTest)
#include "TypedFileNamesTest.moc"
