// Every message a program's departures page quotes for an input (a text
// typed into a named box, a file opened, a table read at start, a batch file
// and its rows, a menu command) is the program's own: each row of a
// program's table gives the input to the real window, reads what the window
// says, and finds the quoted text there; it also finds the same text standing
// in double quotes on the page. A message changed in the code, or a quote
// changed on the page, fails its row.
#include "common/core/NumberParse.h"
#include "common/core/RecordingSurface.h"
#include "common/ui/HelpWindow.h"
#include "kolbar1/files/InputFiles.h"
#include "kolbar1/report/PlateDrawing.h"
#include "kolbar1/ui/BatchWindow.h"
#include "kolbar1/ui/MainWindow.h"
#include "kolbar2/files/InputFiles.h"
#include "kolbar2/report/Drawing.h"
#include "kolbar2/ui/MainWindow.h"
#include "kolbarg/files/InputFiles.h"
#include "kolbarg/report/GirderReport.h"
#include "kolbarg/ui/BatchWindow.h"
#include "kolbarg/ui/MainWindow.h"
#include "kolbarg/ui/dialogs/BracketWindow.h"
#include "kolbarg/ui/dialogs/ProfileDialogs.h"
#include "kolbars/files/InputFiles.h"
#include "kolbars/report/StiffenerReport.h"
#include "kolbars/ui/BatchWindow.h"
#include "kolbars/ui/GraphicsWindows.h"
#include "kolbars/ui/MainWindow.h"
#include "launcher/LauncherWindow.h"
#include "tests/common/SlowFolder.h"
#include "tests/common/ui/FileDialogDriver.h"
#include "tests/common/ui/HelpSearchDriver.h"
#include "tests/common/ui/ScriptedFileChooser.h"
#include "tests/common/ui/WindowSnapshot.h"
#include "tests/common/ui/WindowTestHelp.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// One quoted message: the text between the double quotes on the page, the
// part of it the program says (the page may stand for a path or a number by
// "..."), and the input that makes the program say it.
struct Quote {
    // The text exactly as it stands between the double quotes on the page. CheckQuotes looks for
    // it wrapped by Quoted, and CheckEveryQuoteAccountedFor cuts that wrapped form out of the
    // page. It may hold "..." where the page stands for a path, a number or a longer message.
    std::string page;
    // The piece searched for inside what `input` returns. The search uses find, so a part of a
    // message is enough. For example, the page's "... is beyond the number range" is checked by
    // its said part " is beyond the number range", which leaves out the number the page elides.
    std::string said;
    std::function<std::string()> input;  // what the program said, every message joined
};

// Builds a row for a quote whose page text and spoken text are the same string, so both fields get
// `text`. Most rows of the program slots are built this way; rows that elide a path or a number
// with "..." give the two fields separately instead.
Quote Same(const std::string& text, std::function<std::string()> input) { return {text, text, std::move(input)}; }

// The departures page of `program` as it reads: entities replaced, tags
// dropped, every run of white space one blank.
std::string PageText(const char* program) {
    // The page is read from the installed data folder, under manuals/<program>/departures.html.
    // The fixtures, in contrast, are read from the source tree.
    QFile page(QString(MERVANE_DATA_DIR "/manuals/") + program + "/departures.html");
    // A page that cannot be opened reads as empty. CheckQuotes stops on that before any row runs.
    // In CheckEveryQuoteAccountedFor, an empty page makes every ledger line "not quoted on the
    // page".
    if (!page.open(QIODevice::ReadOnly)) return {};
    // Tags are dropped before entities are decoded, so an escaped "&lt;" in the wording is not
    // mistaken for the start of a tag. Entities not listed here, such as &hellip;, stay as
    // written; this is why some rows quote "&hellip;/" or "Pr&Atilde;&cedil;ve" in their page
    // field.
    QString text = QString::fromUtf8(page.readAll()).remove(QRegularExpression("<[^>]*>"));
    // "&amp;" is replaced last. That way "&amp;lt;" on the page reads as the text "&lt;" rather
    // than being decoded twice into "<".
    text.replace("&lt;", "<").replace("&gt;", ">").replace("&nbsp;", " ").replace("&amp;", "&");
    // simplified() trims the ends and turns every run of white space, line breaks included, into
    // one blank. A quote that the HTML source breaks across lines therefore reads as one line.
    return text.simplified().toStdString();
}

// `text` in double quotes, with every run of blanks as one, as the page is read.
std::string Quoted(const std::string& text) {
    // Applies the same collapsing to the quote that PageText applies to the page, so the two can
    // be compared. For example, "tf\n=\n0.05" becomes "\"tf = 0.05\"". The double quotes are added
    // because the page's own quote marks take part in the match.
    return "\"" + QString::fromStdString(text).replace(QRegularExpression("\\s+"), " ").toStdString() + "\"";
}

// The quotes of a program's page that are no message of the window's, or
// whose message has no row yet (tests/common/ui/fixtures/quotes/<program>.txt):
// a line "kind: text", the kind one of
//   input    a name, path, number or text the user gives or a file holds;
//   earlier  what an earlier version said or wrote, which the program no
//            longer says;
//   label    a text the window shows (a caption, title, menu or list line),
//            which its control-texts fixture must hold;
//   pending  a message the program says that has no row here yet.
struct LedgerLine {
    // `kind` is empty when the ledger line holds no ": ". In that case `text` is the whole line,
    // and CheckEveryQuoteAccountedFor reports "no kind of quote" for it.
    std::string kind, text;
};
// Reads the ledger fixture from the source tree, one LedgerLine per line of the file, in file
// order.
std::vector<LedgerLine> Ledger(const char* program) {
    std::vector<LedgerLine> lines;
    QFile file(QString(MERVANE_SOURCE_DIR "/tests/common/ui/fixtures/quotes/") + program + ".txt");
    // A program with no ledger file gets no lines. Every quote on its page must then be given by a
    // row.
    if (!file.open(QIODevice::ReadOnly)) return lines;
    // Lines are split at LF. Empty lines and lines starting with '#' are skipped, so the ledger
    // can carry remarks of its own.
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (line.isEmpty() || line.startsWith('#')) continue;
        // Only the first ": " separates the kind from the text. For example, "earlier: Web: hw =
        // 188.0" gives kind "earlier" and text "Web: hw = 188.0", and the colon inside the text is
        // kept.
        const qsizetype colon = line.indexOf(": ");
        lines.push_back({colon < 0 ? std::string() : line.left(colon).toStdString(),
                         colon < 0 ? line.toStdString() : line.mid(colon + 2).toStdString()});
    }
    return lines;
}

// The texts of every window of `program` its control-texts fixtures hold.
std::string ControlTexts(const char* program) {
    // Joins the raw bytes of every matching control-texts fixture with no separator. Callers only
    // search this text for substrings.
    std::string texts;
    const QDir folder(MERVANE_SOURCE_DIR "/tests/common/ui/fixtures/texts");
    // Two name patterns are used. "<program>.txt" is the main window's fixture. "<program>-*.txt"
    // matches the windows its openers show, which ControlTextsTest names "<program>-<last step>".
    for (const QString& name : folder.entryList({QString(program) + ".txt", QString(program) + "-*.txt"})) {
        QFile file(folder.filePath(name));
        // A fixture that cannot be opened adds nothing. Fixture lines hold their texts in double
        // quotes, which CheckEarlierQuotesAreNoLongerSaid relies on when it searches for '"' +
        // text + '"'.
        if (file.open(QIODevice::ReadOnly)) texts += file.readAll().toStdString();
    }
    return texts;
}

// Every text the page of `program` quotes is a row of `quotes` or a line of
// its ledger: with those quotes taken out, the page holds no quote mark.
void CheckEveryQuoteAccountedFor(const char* program, const std::vector<Quote>& quotes) {
    // A working copy of the page. Every known quote is cut out of it below, so that only the
    // unaccounted quote marks are left.
    std::string page = PageText(program);
    std::vector<std::string> known;
    // The rows' quotes come first, in the form the page holds them: blanks collapsed and wrapped
    // in double quotes.
    for (const Quote& q : quotes) known.push_back(Quoted(q.page));
    // `rows` marks where the rows end. The ledger lines pushed after that point are then kept out
    // of the "a row gives it" test, so a ledger line is compared against the rows alone.
    const auto rows = static_cast<std::ptrdiff_t>(known.size());
    // Read once here and used for every label line of the ledger.
    const std::string controls = ControlTexts(program);
    QStringList faults;
    for (const LedgerLine& line : Ledger(program)) {
        const std::string where = std::string(program) + " ledger \"" + line.text + "\"";
        // Any other kind, including the empty kind of a line without ": ", is reported. The loop
        // goes on, so every problem of the ledger is listed in one run.
        if (line.kind != "input" && line.kind != "earlier" && line.kind != "label" && line.kind != "pending")
            faults << QString::fromStdString(where + ": no kind of quote");
        // A label must appear somewhere in the program's control-texts fixtures. This is a plain
        // substring search over the joined fixtures.
        if (line.kind == "label" && controls.find(line.text) == std::string::npos)
            faults << QString::fromStdString(where + ": no window of the program shows it");
        // Every ledger line must itself be quoted on the page. A line left behind after its quote
        // has gone from the page is reported.
        if (page.find(Quoted(line.text)) == std::string::npos)
            faults << QString::fromStdString(where + ": not quoted on the page");
        // A ledger line whose quote a row already checks is redundant, so it is reported and
        // should be deleted.
        if (std::find(known.begin(), known.begin() + rows, Quoted(line.text)) != known.begin() + rows)
            faults << QString::fromStdString(where + ": a row gives it, the line goes");
        // The ledger text joins the known quotes, so it is cut out of the page together with the
        // rows' quotes.
        known.push_back(Quoted(line.text));
    }
    // The longest first, so that a quote standing inside another goes with it.
    std::sort(known.begin(), known.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    // Each occurrence is replaced by the byte \x01 rather than removed. The marker keeps the text
    // on either side from joining into something that matches a shorter quote. Because no known
    // quote starts with \x01, searching again from `at` cannot find the same place twice.
    for (const std::string& quoted : known)
        for (std::size_t at = page.find(quoted); at != std::string::npos; at = page.find(quoted, at))
            page.replace(at, quoted.size(), "\x01");
    // MERVANE_WRITE_QUOTES=<folder> leaves there the page as it reads with
    // the rows and the ledger taken out, to list what is left.
    if (const QByteArray folder = qgetenv("MERVANE_WRITE_QUOTES"); !folder.isEmpty()) {
        // The leftover page is written to <folder>/<program>.txt. It holds the page with every
        // known quote already replaced by \x01.
        QFile left(QString::fromLocal8Bit(folder) + "/" + program + ".txt");
        // A failure to write here is ignored. The file is only an aid for listing what is left and
        // plays no part in the test's verdict.
        if (left.open(QIODevice::WriteOnly)) left.write(page.data(), static_cast<qint64>(page.size()));
    }
    // Every quote mark still on the page opens an unaccounted quote. Each pair of marks is
    // reported as one text, and a lone mark is reported with up to 80 characters after it. For
    // example, a remainder of `see "Foo" and "Bar"` yields two faults.
    for (std::size_t at = page.find('"'); at != std::string::npos;) {
        const std::size_t close = page.find('"', at + 1);
        faults << QString::fromStdString(std::string(program) + ": no row and no ledger line for " +
                                         page.substr(at, close == std::string::npos ? 80 : close - at + 1));
        // The next search starts after the closing mark. When no closing mark was found, `at`
        // becomes npos and the loop ends.
        at = close == std::string::npos ? close : page.find('"', close + 1);
    }
    // All faults of the ledger and of the leftover page are joined and reported as one failure.
    QVERIFY2(faults.isEmpty(), faults.join("\n").toUtf8());
}

// The texts the sources of `program` (its folder and common/) write: every
// string literal, those standing next to each other joined as the compiler
// joins them. Comments are left out.
std::set<std::string> SourceTexts(const char* program) {
    // Collects string literals by scanning the source text directly rather than parsing it.
    // Character literals and comments are skipped so that their quote marks do not start a string.
    std::set<std::string> texts;
    // The program's own folder and common/ are both scanned, because a message may be written in
    // either.
    for (const QString& folder : {QString(program), QString("common")}) {
        // Walks every .cpp and .h file at any depth below each folder.
        QDirIterator files(QString(MERVANE_SOURCE_DIR "/") + folder, {"*.cpp", "*.h"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            // A file that cannot be read is skipped.
            if (!file.open(QIODevice::ReadOnly)) continue;
            const std::string code = file.readAll().toStdString();
            // `literal` and `open` are declared per file, so a run of literals never carries over
            // from one file into the next.
            std::string literal;
            bool open = false;  // a literal that the next one may continue
            for (std::size_t i = 0; i < code.size(); ++i) {
                const char c = code[i];
                if (c == '/' && i + 1 < code.size() && (code[i + 1] == '/' || code[i + 1] == '*')) {
                    const std::size_t end = code.find(code[i + 1] == '/' ? "\n" : "*/", i + 2);
                    // With no end found, the comment runs to the end of the file and the scan
                    // stops there.
                    i = end == std::string::npos ? code.size() : end;
                } else if (c == '\'') {
                    // A character literal is skipped so that '"' is not read as the start of a
                    // string. The added `code[i] == '\\'` steps over an escaped character, so '\''
                    // ends at its real closing mark.
                    for (++i; i < code.size() && code[i] != '\''; ++i) i += code[i] == '\\';
                } else if (c == '"') {
                    // A literal that follows an open one, with only white space between them,
                    // continues it, as the compiler joins adjacent literals: "Calc " "OK" is
                    // recorded as "Calc OK".
                    if (!open) literal.clear();
                    for (++i; i < code.size() && code[i] != '"'; ++i) {
                        if (code[i] == '\\' && i + 1 < code.size()) {
                            const char e = code[++i];
                            literal += e == 'n' ? '\n' : e == 't' ? '\t' : e;
                        } else {
                            literal += code[i];
                        }
                    }
                    // `continue` steps past the closing quote and skips the insert below, so the
                    // literal stays open for a literal that may follow.
                    open = true;
                    continue;
                } else if (open && std::isspace(static_cast<unsigned char>(c))) {
                    // White space between literals keeps the run open.
                    continue;
                }
                // Any other character ends a run of literals, and the joined text is recorded.
                if (open) texts.insert(literal);
                open = false;
            }
        }
    }
    return texts;
}

// An `earlier` line of a ledger is a text the program no longer says: no
// literal of its sources is that text, nor are the worded pieces between its
// numbers all literals (a line built around its values, as "Web: hw = ",
// " <= " and " OK" give "Web: hw = 188.0 <= 326.5 OK"), and no window shows it. A single
// word ("Inf", "*.kbrg") is a name or value the page quotes, which the
// program may well use elsewhere; only texts of two words or more are held
// to it.
void CheckEarlierQuotesAreNoLongerSaid(const char* program) {
    // Both sources are read once for the whole ledger: the literals of the program's sources and
    // the texts of its windows.
    const std::set<std::string> said = SourceTexts(program);
    const std::string controls = ControlTexts(program);
    // A number is an optional minus sign, digits, and an optional fraction after a point or a
    // comma. For example, "188.0" and "-0,5" each match as one number.
    static const QRegularExpression number("-?\\d+(?:[.,]\\d+)?");
    QStringList faults;
    for (const LedgerLine& line : Ledger(program)) {
        // Only earlier lines that hold a blank, that is two words or more, are checked, as the
        // comment above explains.
        if (line.kind != "earlier" || line.text.find(' ') == std::string::npos) continue;
        const QString text = QString::fromStdString(line.text);
        // Splitting at the numbers leaves the worded pieces. For example, "Web: hw = 188.0 <=
        // 326.5 OK" gives "Web: hw = ", " <= " and " OK".
        const QStringList pieces = text.split(number);
        // Words between the numbers, not an operator or a profile's letters
        // alone ("0.77 < 1.00", "BF 370x16.5" are values any case may give).
        const bool worded = pieces.join("").count(QRegularExpression("[A-Za-z]")) >= 4;
        // A text counts as built from literals when it is worded, holds at least one number (more
        // than one piece), and every non-empty piece is a literal of the sources. "Web: hw = 188.0
        // <= 326.5 OK" has 7 letters, so it would be held as still said if all three of its pieces
        // are literals.
        const bool built =
            worded && pieces.size() > 1 && std::all_of(pieces.begin(), pieces.end(), [&](const QString& piece) {
                return piece.isEmpty() || said.count(piece.toStdString()) > 0;
            });
        // An earlier line is reported when its whole text is a literal, when it is built from
        // literals around numbers, or when a window fixture shows it in double quotes.
        if (said.count(line.text) > 0 || built || controls.find('"' + line.text + '"') != std::string::npos)
            faults << QString("%1 ledger \"%2\": filed as earlier, but the program still says it").arg(program, text);
    }
    // All wrongly filed lines are reported at once.
    QVERIFY2(faults.isEmpty(), faults.join("\n").toUtf8());
}

void CheckQuotes(const char* program, const std::vector<Quote>& quotes) {
    // The page is read once here. CheckEveryQuoteAccountedFor reads it again for its own copy,
    // which it changes.
    const std::string page = PageText(program);
    // A missing or empty page stops the check before any row runs its window.
    QVERIFY(!page.empty());
    for (const Quote& q : quotes) {
        const std::string what = std::string(program) + ": \"" + q.page + "\"";
        // The row's text must stand on the page inside double quotes, after the same collapsing of
        // blanks as the page.
        QVERIFY2(page.find(Quoted(q.page)) != std::string::npos, (what + " is not on the page").c_str());
        // Each row drives windows of its own through its input function. A failed QVERIFY2 returns
        // from CheckQuotes, so the rows after it and the accounting of the page are skipped.
        const std::string said = q.input();
        // A substring test. The failure message carries everything the program said, so the
        // difference can be read directly.
        QVERIFY2(said.find(q.said) != std::string::npos, (what + " is not what the program says: " + said).c_str());
    }
    // Runs only after every row has passed, so it reports the page's unaccounted quotes against a
    // set of rows that is already correct.
    CheckEveryQuoteAccountedFor(program, quotes);
}

// Each text is followed by "|", so {"a", "b"} gives "a|b|" and no texts give "". A row's `said`
// part may therefore span two messages only across that bar.
std::string Joined(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& text : texts) all += text + "|";
    return all;
}

// A folder of the test's own, made before the window that reads it.
struct OwnFolder {
    // Because this base class is listed before TestedWindow, the folder is built first. Its path
    // is therefore ready when the options lambda runs, and the folder is destroyed, with its
    // files, only after the window is gone.
    QTemporaryDir folder;
};

// A damaged table: its file name and the bytes it holds.
struct Damaged {
    // Null means that no table is damaged. Program's constructor tests this field first.
    const char* table = nullptr;
    // Written as given, with no conversion of line ends. The bytes may hold CR LF, a UTF-16 mark,
    // or nothing at all.
    std::string bytes;
};

// A program's main window, shown, with its messages recorded and its file
// dialogs answered from a queue: the tables beside the programs, or
// (`emptyTable`) a folder whose material table is an empty file and which
// holds no other table, or a folder of the tables beside the programs with
// one of them `damaged`. With `ownSettings` the window keeps its settings in
// the program's own settings file (QSettings) rather than in memory.
template <class Window, class Options>
struct Program : OwnFolder, windowtest::TestedWindow<Window, Options> {
    using windowtest::TestedWindow<Window, Options>::window;
    using windowtest::TestedWindow<Window, Options>::notifier;
    using windowtest::TestedWindow<Window, Options>::files;

    // Each row builds a fresh Program, so no state carries over from one row to the next. The
    // options lambda runs while the window is being built, so every table it writes is in place
    // before the window reads it at start.
    explicit Program(bool databaseMenu = false, bool emptyTable = false, const Damaged& damaged = {},
                     bool ownSettings = false)
        : windowtest::TestedWindow<Window, Options>([&](Options& options) {
              // The requires test lets windows whose options have no showDatabaseMenu compile, and
              // the flag is simply skipped for them.
              if constexpr (requires { options.showDatabaseMenu; }) options.showDatabaseMenu = databaseMenu;
              if (ownSettings) options.settings = nullptr;
              // Every shipped .dat table is copied in first, so the damaged table is the only one
              // that can be refused. Its file is then removed and written again with `bytes`.
              if (damaged.table) {
                  const QDir tables(MERVANE_DATA_DIR);
                  for (const QString& name : tables.entryList({"*.dat"}, QDir::Files))
                      QFile::copy(tables.filePath(name), folder.filePath(name));
                  QFile::remove(folder.filePath(damaged.table));
                  QFile file(folder.filePath(damaged.table));
                  file.open(QIODevice::WriteOnly);
                  file.write(damaged.bytes.data(), static_cast<qint64>(damaged.bytes.size()));
              } else if (emptyTable) {
                  // Opening with WriteOnly creates the file with zero bytes. No other table is
                  // placed in the folder.
                  QFile(folder.filePath("DNVmat.dat")).open(QIODevice::WriteOnly);
              } else {
                  // With neither a damaged table nor an empty one, the lambda returns before
                  // applicationFolder is changed.
                  return;
              }
              // Only the damaged and empty cases point the window at the test's own folder.
              options.applicationFolder = folder.path();
          }) {
        // The window is shown and made active before any row drives it with typed keys, focus
        // changes or menu commands.
        windowtest::ShowActive(window.get());
    }
    // What the program said so far.
    std::string Said() { return Joined(windowtest::TakeWarnings(notifier)); }
    // Finds a box by its object name. A name that the window lacks gives null.
    QLineEdit* Box(const char* name) { return window->template findChild<QLineEdit*>(name); }
    // Types `text` into the box and leaves it for `next`.
    std::string Typed(const char* box, const char* next, const char* text) {
        // The recorded texts are cleared first, so the result holds only what typing into this box
        // and leaving it made the window say.
        notifier.texts.clear();
        windowtest::TypeAndLeave(Box(box), text, Box(next));
        return Joined(windowtest::TakeWarnings(notifier));
    }
    // The file `name` holding `bytes`, its path.
    QString File(const QString& name, const std::string& bytes) {
        // The file is placed in the test's own folder. Failures to open or write are not checked
        // here; the row that uses the file then fails on what the window says.
        const QString path = folder.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path;
    }
    // File > Open of the file `name` holding `bytes`, with the dialog's file
    // type `filter`.
    std::string Opened(const QString& name, const std::string& bytes, int filter = 1) {
        // The answer is queued before the command is given, because the Open dialog takes its
        // answer from the queue. `filter` picks the dialog's file-type entry; some rows pass 2 or
        // 3 to pick another entry.
        notifier.texts.clear();
        files.Answer(File(name, bytes), filter);
        windowtest::TriggerAction(window.get(), "mnuopen");
        return Joined(windowtest::TakeWarnings(notifier));
    }
    // The menu command `action` given.
    std::string Triggered(const char* action) {
        // Clears the texts, then gives the command and returns what it made the window say.
        notifier.texts.clear();
        windowtest::TriggerAction(window.get(), action);
        return Said();
    }
    // File > Open of a folder named `name`.
    std::string OpenedFolder(const QString& name) {
        // A real folder is made under the given name and then offered as the file to open, so
        // opening fails on it.
        QDir(folder.path()).mkdir(name);
        files.Answer(folder.filePath(name));
        notifier.texts.clear();
        windowtest::TriggerAction(window.get(), "mnuopen");
        return Said();
    }
    // A text typed into a box of the dialog titled `title` that `command`
    // opens, not left; then File > Save.
    std::string TypedInDialogThenSaved(const char* command, const char* title, const char* box, const char* text) {
        // Finds the dialog by its title among all widgets. It waits up to 40 times 50 ms, about
        // two seconds, for the dialog to be shown.
        windowtest::TriggerAction(window.get(), command);
        QWidget* shown = nullptr;
        for (int wait = 0; !shown && wait < 40; ++wait) {
            QTest::qWait(50);
            for (QWidget* w : QApplication::allWidgets())
                if (w->isWindow() && w->isVisible() && w->windowTitle() == title) shown = w;
        }
        // When no dialog is found, the text returned cannot hold any quote, so the row fails and
        // shows the reason.
        if (!shown || !windowtest::ShowActive(shown)) return "no dialog " + std::string(title);
        auto* edit = shown->template findChild<QLineEdit*>(box);
        // The value is typed but the box is not left. It therefore still holds the refused value
        // when Save runs, and Save is the command that has to stop on it.
        windowtest::FocusAndSelectAll(edit);
        QTest::keyClicks(edit, text);
        notifier.texts.clear();
        // A file name is queued in case Save asks for one. The texts were cleared first, so the
        // result holds only what Save said.
        files.Answer(folder.filePath("saved"));
        windowtest::TriggerAction(window.get(), "mnusave");
        return Joined(windowtest::TakeWarnings(notifier));
    }
    // The sniped tab's own km2 refused (0), the other tab chosen, then File >
    // Save; with the result list's first line.
    std::string RefusedOnHiddenTabThenSaved() {
        // The second tab is chosen, the sniped option is set to no, and 0 is typed into imsf and
        // left. The first tab is then chosen again, so the refused box is on a hidden tab when
        // Save runs.
        auto* tabs = window->template findChild<QTabWidget*>("sstabcont");
        tabs->setCurrentIndex(1);
        window->template findChild<QRadioButton*>("optsnipedno")->click();
        std::string said = Typed("imsf", "iproj", "0");
        tabs->setCurrentIndex(0);
        files.Answer(folder.filePath("saved"));
        windowtest::TriggerAction(window.get(), "mnusave");
        said += Said();
        const auto* list = window->template findChild<QTreeWidget*>("ListView1");
        // The first line of the result list is appended, or nothing when the list is empty, so a
        // row can find the list's reason too.
        return said + (list->topLevelItemCount() > 0 ? list->topLevelItem(0)->text(0).toStdString() : "");
    }
};

// The lines of a file's bytes, and back.
std::vector<std::string> Lines(const std::string& bytes) {
    // Splits at CR LF. A trailing CR LF leaves an empty last line, which Bytes turns back into
    // that CR LF: "a\r\nb\r\n" gives {"a", "b", ""} and back again.
    std::vector<std::string> lines;
    for (const QString& line : QString::fromStdString(bytes).split("\r\n")) lines.push_back(line.toStdString());
    return lines;
}
std::string Bytes(const std::vector<std::string>& lines) {
    std::string bytes;
    // CR LF is written between lines only, not after the last one.
    for (std::size_t i = 0; i < lines.size(); ++i) bytes += lines[i] + (i + 1 < lines.size() ? "\r\n" : "");
    return bytes;
}

// Bytes that no case format reads. They are used by the rows that quote the messages shown when a
// case file is opened and cannot be read.
const char* const kNoCase = "these bytes are no case\r\n";

// The quotes both plate programs share for their number boxes: a text that
// is no number, a number beyond a single (and what the panel says of it),
// the breadth and thickness rules. `panel` reads the result panel's reason.
template <class P>
std::vector<Quote> PlateBoxQuotes(std::string (*panel)(P&)) {
    // Every row builds a fresh P each time it runs, because the lambda captures only the box names
    // and the text.
    auto typed = [](const char* box, const char* next, const char* text) {
        return [box, next, text] { return P().Typed(box, next, text); };
    };
    // "-1OO" ends in two capital letters O rather than zeros. 1e40 is beyond the range of a float.
    // The third row types the same 1e40, but reads the panel instead of the warnings.
    return {Same(common::kInputStringMismatch, typed("isigx1", "isigx2", "-1OO")),
            Same(common::kBeyondNumberRange, typed("it", "isigx1", "1e40")),
            {"... is beyond the number range", " is beyond the number range",
             [panel] {
                 // The same typing as the row before it, but the result comes from `panel` of this
                 // window instead of its warnings.
                 P p;
                 p.Typed("it", "isigx1", "1e40");
                 return panel(p);
             }},
            Same(" 50 <= s ", typed("ib", "it", "20")),
            Same(" 0.1 <= t ", typed("it", "isigx1", "0.01"))};
}

// A material table whose second row ends too soon, at the line end before
// the next grade's name: the quote both plate programs give for it.
template <class P>
Quote DamagedMaterialQuote() {
    // The page field keeps "Error in databasefile: .../" before the file name. The said field
    // starts at the file name, so the test's own folder does not have to appear in the text.
    return {
        "Error in databasefile: .../DNVmat.dat, line 2: the row is short: this line holds a name and 2 numbers "
        "where a row has 13 (a row is a name and 13 numbers and ends at a line end)",
        "DNVmat.dat, line 2: the row is short: this line holds a name and 2 numbers where a row has 13 (a row is a "
        "name and 13 numbers and ends at a line end)",
        [] {
            // Two table rows are intact and one is short between them. The second row holds
            // "NV-27" and two numbers where a row has 13.
            return P(false, false,
                     {"DNVmat.dat",
                      "\"NV-NS\",235,50,215,63,215,80,215,100,195,150,185,200,175\r\n"
                      "\"NV-27\",265,50\r\n"
                      "\"NV-32\",315,50,295,63,285,80,275,100,255,150,245,200,235\r\n"})
                .Said();
        }};
}

// `said` with the folder of the test's tables written "...", as the pages
// write a path.
std::string Dotted(std::string said, const QString& folder) {
    // Every occurrence of the folder's path is replaced. The search goes on at at + 3, just past
    // the "..." written in its place. For example, "/tmp/ab/DNVmat.dat" with folder "/tmp/ab"
    // becomes ".../DNVmat.dat".
    const std::string path = folder.toStdString();
    for (std::size_t at = said.find(path); at != std::string::npos; at = said.find(path, at + 3))
        said.replace(at, path.size(), "...");
    return said;
}

// The shipped bulb-flat table cut to its first 300 bytes, inside its line 18.
std::string CutBulbFlats() {
    // If the shipped table is missing, the text returned is empty and the table written in its
    // place holds no bytes.
    QFile file(QString(MERVANE_DATA_DIR "/bfprof.dat"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.read(300).toStdString();
}
// A single text shared by the start message and by the two programs' lookup messages that quote
// the start reason in parentheses.
inline constexpr const char* kCutBulbFlatRefusal =
    ".../bfprof.dat, line 18: the file ends inside the row, after 1 of its 5 fields (a row is 5 numbers)";

// The profile programs with a profile table refused at start: the start's
// box, a case file whose stiffener is of that table (`bulbCase` of the new
// case's state: its bytes with a bulb-flat stiffener BF 200x10) and the check
// of the new case with an empty lprof.dat (`reason` reads what the window
// shows of it).
template <class P, class BulbCase, class Reason>
std::vector<Quote> RefusedProfileTableQuotes(const QString& caseName, const std::string& lookup,
                                             const std::string& checked, BulbCase bulbCase, Reason reason) {
    // The start message is the prefix the programs put before a database error, followed by the
    // shared refusal.
    const std::string start = std::string("Error in databasefile: ") + kCutBulbFlatRefusal;
    return {Same(start,
                 [] {
                     // The window starts with the cut bulb-flat table and reports it. Dotted
                     // writes the folder as "...", as the page does.
                     P p(false, false, {"bfprof.dat", CutBulbFlats()});
                     return Dotted(p.Said(), p.folder.path());
                 }),
            Same(lookup,
                 [caseName, bulbCase] {
                     P p(false, false, {"bfprof.dat", CutBulbFlats()});
                     // The case bytes come from `bulbCase` applied to this window's new case.
                     // Opening a case with a bulb flat then needs the table that was refused at
                     // start.
                     return Dotted(p.Opened(caseName, bulbCase(p.window->State())), p.folder.path());
                 }),
            Same(checked, [reason] {
                // An lprof.dat that holds only a CR LF, that is a table with no rows. `reason`
                // reads what the window shows for the new case.
                P p(false, false, {"lprof.dat", "\r\n"});
                return Dotted(reason(p), p.folder.path());
            })};
}

// A material table whose first grade yields at 3E+38 MPa.
template <class P>
Quote MaterialRangeQuote() {
    // 3e38 still fits in a float, but it is far above the 2000 MPa that the message names as the
    // top of the range.
    return {
        "Error in databasefile: .../DNVmat.dat, line 1: the yield stress fy1 3E+38 is outside 100 to 2000 MPa, the "
        "range of a steel",
        "DNVmat.dat, line 1: the yield stress fy1 3E+38 is outside 100 to 2000 MPa, the range of a steel", [] {
            return P(false, false,
                     {"DNVmat.dat",
                      "\"NV-NS\",3e38,50,215,63,215,80,215,100,195,150,185,200,175\r\n"
                      "\"User defined\",235,16,235,40,235,63,235,80,235,100,235,150,235\r\n"})
                .Said();
        }};
}

// The shipped material table without its last line, the user's own grade,
// and with a second S355 at 390 MPa before it: both are refused at start.
std::string ShippedMaterialLines(const std::string& beforeTheLast) {
    // If the shipped table is missing, the text is empty.
    QFile file(QString(MERVANE_DATA_DIR "/DNVmat.dat"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    std::string bytes = file.readAll().toStdString();
    const std::size_t last = bytes.rfind("\"User defined\"");
    return bytes.substr(0, last) + beforeTheLast + (beforeTheLast.empty() ? "" : bytes.substr(last));
}

template <class P>
std::vector<Quote> MaterialGradeQuotes() {
    // Three rows that both plate programs and both profile programs share, each refusing the
    // material table at start.
    return {Same("the row does not end at a line end",
                 [] {
                     // The shipped table cut inside its last number: 23 for 235.
                     QFile file(QString(MERVANE_DATA_DIR "/DNVmat.dat"));
                     // The text returned cannot hold the quote, so the row fails and names the
                     // missing file.
                     if (!file.open(QIODevice::ReadOnly)) return std::string("no DNVmat.dat");
                     const std::string bytes = file.readAll().toStdString();
                     // Cutting the last three bytes of a table that ends "235\r\n" leaves "23"
                     // with no line end after it.
                     return P(false, false, {"DNVmat.dat", bytes.substr(0, bytes.size() - 3)}).Said();
                 }),
            {"Error in databasefile: .../DNVmat.dat, line 15: the last grade \"S460M\" is not the user's own grade: "
             "the table ends with \"User defined\", the grade whose yield stress is typed",
             "DNVmat.dat, line 15: the last grade \"S460M\" is not the user's own grade: the table ends with \"User "
             "defined\", the grade whose yield stress is typed",
             [] {
                 return P(false, false, {"DNVmat.dat", ShippedMaterialLines("")}).Said();
             }},
            {"Error in databasefile: .../DNVmat.dat, line 16: the grade \"S355\" has the name of the grade on line 8: "
             "a table holds each grade once",
             "DNVmat.dat, line 16: the grade \"S355\" has the name of the grade on line 8: a table holds each grade "
             "once",
             [] {
                 return P(false, false,
                          {"DNVmat.dat",
                           ShippedMaterialLines("\"S355\",390,16,380,40,370,63,360,80,350,100,340,150,330\r\n")})
                     .Said();
             }}};
}

// The profile programs' tables: the shipped bulb flats with HP 100x6's bulb
// widened to 155 mm, and the shipped angles with L 150x90x12 cut short.
template <class P>
std::vector<Quote> ProfileTableQuotes() {
    // Three damaged profile tables and the material range row, shared by the girder and stiffener
    // programs.
    return {
        {"Error in databasefile: .../bfprof.dat, line 3: the bulb width c 155 exceeds the height H 100",
         "bfprof.dat, line 3: the bulb width c 155 exceeds the height H 100",
         [] {
             // The third row's bulb width c of 155 exceeds its height H of 100.
             return P(false, false, {"bfprof.dat", "80,5,14,4,541\r\n80,6,14,4,621\r\n100,6,155,4.5,774\r\n"}).Said();
         }},
        {"lprof.dat, line 3: the row is short: this line holds 3 of its 4 fields, and read on, the row would end "
         "inside line 4 (a row is 4 numbers and ends at a line end)",
         "lprof.dat, line 3: the row is short: this line holds 3 of its 4 fields, and read on, the row would end "
         "inside line 4 (a row is 4 numbers and ends at a line end)",
         [] {
             // The third line holds three of its four numbers, so the row would read on into the
             // fourth line.
             return P(false, false, {"lprof.dat", "150,90,9,9\r\n150,90,10,10\r\n150,90,12\r\n150,90,15,15\r\n"})
                 .Said();
         }},
        {"Error in databasefile: .../bfprof.dat, line 3: the same profile as line 1 (H 180, tw 9): a table holds "
         "each profile once",
         "bfprof.dat, line 3: the same profile as line 1 (H 180, tw 9): a table holds each profile once",
         [] {
             // The first and third rows are both H 180 with tw 9.
             return P(false, false, {"bfprof.dat", "180,9,25,7,2066\r\n200,10,28,8,2566\r\n180,9,27,7.5,2150\r\n"})
                 .Said();
         }},
        MaterialRangeQuote<P>()};
}

// A case file and the material table in UTF-16 (with the byte-order mark):
// each refused as such, the case file when opened, the table when the
// program starts.
template <class P>
std::vector<Quote> Utf16Quotes(const QString& caseName) {
    // The FF FE byte-order mark is followed by the string's raw UTF-16 code units.
    // "220\r\nProject\r\n" has 14 characters, giving 2 + 28 bytes.
    const auto utf16 = [](const QString& text) {
        return std::string("\xFF\xFE") +
               std::string(reinterpret_cast<const char*>(text.utf16()), static_cast<std::size_t>(text.size()) * 2);
    };
    // The same reason is quoted twice: once when a case file is opened and once when a table is
    // read at start.
    const char* why = "the file is UTF-16; save it as UTF-8 or Windows-1252";
    return {Same(why, [=] { return P().Opened(caseName, utf16("220\r\nProject\r\n")); }), Same(why, [=] {
                return P(false, false, {"DNVmat.dat", utf16("NV-NS,235,235\r\n")}).Said();
            })};
}

// A case file of the user's own grade whose yield stress is `held` MPa: the
// note that the case is checked with the whole number `checked`.
template <class P, class Bytes>
Quote HeldWholeQuote(const QString& caseName, const std::string& held, const std::string& checked, Bytes bytes) {
    // The page quotes the whole note. `held` and `checked` give its numbers, for example 355.5
    // held and 356 checked.
    return Same("The yield stress is held as a whole number: the file holds fyk = " + held +
                    " MPa; the case is checked with fyk = " + checked + " MPa.",
                [=] {
                    P p;
                    // The case uses the user's own grade, the last of the table. 9999 marks the
                    // line of fyk in the bytes, so that line can be found and replaced by the held
                    // text.
                    auto in = p.window->State().Input;
                    in.MaterialIndex = p.window->State().Materials.LastGrade();
                    in.fyk = 9999;
                    std::string file = bytes(in);
                    // "\r\n9999\r\n" is 8 bytes long. It becomes "\r\n" + held + "\r\n", so only
                    // the value on fyk's line changes.
                    file.replace(file.find("\r\n9999\r\n"), 8, "\r\n" + held + "\r\n");
                    return p.Opened(caseName, file);
                });
}

// The new case as the window saves it (`bytes` of its state), opened with
// its last `cut` bytes cut off: refused, its value maybe cut short.
template <class P, class Bytes>
Quote CutFileQuote(const QString& caseName, std::size_t cut, const std::string& page, Bytes bytes) {
    // The bytes are built from each new window's own state. Cutting 2 bytes drops the final CR LF;
    // cutting 3 drops a character of the last value as well.
    return Same(page, [=] {
        P p;
        const std::string whole = bytes(p.window->State());
        return p.Opened(caseName, whole.substr(0, whole.size() - cut));
    });
}

// The new case's file (`bytes` of the window's state) opened with a line
// after its last one: refused, the file going on after its last field.
inline constexpr const char* kGoesOn =
    "the file goes on after its last field: a file of another program, or a line added or doubled?";
template <class P, class Bytes>
Quote GoesOnQuote(const QString& caseName, Bytes bytes) {
    // "1\r\n" adds one more line after the last field of the new case.
    return Same(kGoesOn, [=] {
        P p;
        return p.Opened(caseName, bytes(p.window->State()) + "1\r\n");
    });
}

// Save of a case read from the older-format file `fixture` (of the source
// tree, read under the Open entry `entry`) beside a current-format file of
// its name (extension `current`): Save asks for a name, and the older file's
// own is given.
template <class P>
Quote SaveOverAnotherCaseQuote(const char* fixture, const char* current, int entry) {
    // The older-format case is opened under its own name "deck.<suffix>", while a current-format
    // file "deck.<current>" already stands beside it. Save then proposes the current-format name
    // and refuses it.
    return Same("a file of this name is already there: save the case with Save As to replace it", [=] {
        QFile file(QString(MERVANE_SOURCE_DIR "/") + fixture);
        // The text returned names the missing fixture, so the row fails with a readable reason.
        if (!file.open(QIODevice::ReadOnly)) return std::string("no ") + fixture;
        const QString name = "deck." + QFileInfo(file.fileName()).suffix();
        P p;
        p.File(QString("deck.") + current, "another case\r\n");
        const std::string opened = p.Opened(name, file.readAll().toStdString(), entry);
        // Save asks for a name, and the older file's own path is queued as the answer.
        p.files.Answer(p.folder.filePath(name));
        return opened + p.Triggered("mnusave");
    });
}

// Help > Theory Manual in a folder that holds no manuals.
template <class P>
Quote ManualMissingQuote() {
    // The empty-table folder holds no manuals, so Help > Theory Manual cannot find its file.
    return Same("can't find file - ", [] { return P(false, true).Triggered("mnuTheory"); });
}

// Help > Theory Manual where the desktop's opener has no program for PDF
// files: it exits with an error.
template <class P>
Quote ManualNoProgramQuote() {
    return Same("No program to show PDF files opened the manual - ", [] {
        // xdg-open is the opener looked up on PATH. A script of that name that exits with 3 is put
        // in a folder of its own, and that folder is placed first on PATH.
        QTemporaryDir bin;
        QFile script(bin.filePath("xdg-open"));
        script.open(QIODevice::WriteOnly);
        script.write("#!/bin/sh\nexit 3\n");
        // The script is closed before its mode is set, so it is complete when it is made
        // executable.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        // PATH is joined with ":", the separator of Unix-like systems.
        qputenv("PATH", bin.path().toUtf8() + ":" + path);
        const std::string said = P().Triggered("mnuTheory");
        // PATH is set back before the lambda returns, so later rows use the desktop's real opener.
        qputenv("PATH", path);
        return said;
    });
}

// Help > Search given through the window's menu, `typed` searched as a user
// searches: the lines of the result list once the search is done.
QStringList HelpSearched(QWidget* window, const QString& typed) {
    // The help window is found as a child of the main window. Without one, the text returned
    // cannot hold the quote, so the row fails.
    windowtest::TriggerAction(window, "mnuhelpsearch");
    auto* help = window->findChild<common::HelpWindow*>();
    if (!help) return {"no help window"};
    // Waits up to 400 times 50 ms, about 20 seconds, for the help index to be built before
    // searching.
    for (int wait = 0; !help->Indexed() && wait < 400; ++wait) QTest::qWait(50);
    QStringList shown = windowtest::TypedSearch(*help, typed);
    // The help window is closed, so it does not stay shown while the next row runs.
    help->close();
    return shown;
}

#include "tests/common/ui/departures/GirderRows.h"
#include "tests/common/ui/departures/PlateRows.h"
#include "tests/common/ui/departures/StiffenerRows.h"
#include "tests/common/ui/departures/RefusedSaveRows.h"

}  // namespace

// Each program slot builds the list of rows for its program and hands it to CheckQuotes. The last
// two slots check the ledgers' earlier lines and the launcher. QTest runs the slots in the order
// they are declared.
class DeparturesMessagesTest : public QObject {
    Q_OBJECT
private slots:
    // Every lambda here returns a function, so a row builds its window only when CheckQuotes runs
    // it, and every run starts from a new window.
    void girderProgram() {
        using G = Program<kolbarg::MainWindow, kolbarg::MainWindowOptions>;
        // Every box is left for the project box "iproj", which is how a typed value gets checked.
        auto typed = [](const char* box, const char* text) {
            return [box, text] { return G().Typed(box, "iproj", text); };
        };
        // The change is made to the new window's own input. The result is written as a .kbrg file
        // and opened, as if it were a file from disk.
        auto opened = [](const std::function<void(kolbarg::GirderInput&)>& change) {
            return [change] {
                G g;
                kolbarg::GirderInput in = g.window->State().Input;
                change(in);
                return g.Opened("case.kbrg", kolbarg::InputFileBytes(in));
            };
        };
        // The same, with every line of the result list after what was said.
        auto openedAndListed = [](const std::function<void(kolbarg::GirderInput&)>& change) {
            // Every cell of every top-level line of the result list is appended, each one after a
            // "|".
            return [change] {
                G g;
                kolbarg::GirderInput in = g.window->State().Input;
                change(in);
                std::string said = g.Opened("case.kbrg", kolbarg::InputFileBytes(in));
                const auto* list = g.window->findChild<QTreeWidget*>("ListView1");
                for (int i = 0; list && i < list->topLevelItemCount(); ++i)
                    for (int c = 0; c < list->columnCount(); ++c)
                        said += "|" + list->topLevelItem(i)->text(c).toStdString();
                return said;
            };
        };
        // The batch window over a batch file with a row whose Eq 7.16 has no
        // real root and one whose effective width cannot be worked out: its
        // results saved (`blocked`: a folder stands where the results file
        // goes) or (`chosen`) every row chosen in turn. What the window said
        // and the results file it wrote.
        enum class Run { Saved, Blocked, Chosen };
        // G(true) shows the database menu, which opens the batch window. The golden eq716.fenki
        // batch file is copied into the test's folder and opened in it.
        auto batchRun = [](Run run) {
            return [run] {
                G g(true);
                windowtest::TriggerAction(g.window.get(), "mnudatabase");
                auto* batch = g.window->findChild<kolbarg::BatchWindow*>();
                if (!batch) return std::string("no batch window");
                QFile rows(MERVANE_SOURCE_DIR "/tests/kolbarg/batch/golden/eq716.fenki");
                rows.open(QIODevice::ReadOnly);
                g.files.Answer(g.File("eq716.fenki", rows.readAll().toStdString()));
                batch->OpenBatch();
                if (run == Run::Chosen) {
                    // Each of the first three rows is chosen in turn, and the texts said while
                    // choosing them are returned.
                    for (int row = 0; row < 3; ++row) batch->ChooseRow(row);
                    return g.Said();
                }
                // A folder named like the results file stands where that file goes, so writing the
                // results fails.
                if (run == Run::Blocked) QDir(g.folder.path()).mkdir("eq716.fenko");
                g.notifier.texts.clear();
                batch->SaveResults();
                QFile results(g.folder.filePath("eq716.fenko"));
                results.open(QIODevice::ReadOnly);
                // The results file is read after the save. It reads as empty when a folder stands
                // in its place.
                return g.Said() + results.readAll().toStdString();
            };
        };
        // The shared profile-table rows come first. The girder program's own rows are added to the
        // same list.
        std::vector<Quote> quotes = ProfileTableQuotes<G>();
        quotes.insert(
            quotes.end(),
            {Same(common::kInputStringMismatch, typed("ip1", "O.25")),
             Same(common::kBeyondNumberRange, typed("it", "1e40")),
             Same(" 3 <= moment factor <= 40 ",
                  [] {
                      // The option optcontno is clicked before the moment factor is typed into
                      // imcf.
                      G g;
                      g.window->findChild<QRadioButton*>("optcontno")->click();
                      return g.Typed("imcf", "iproj", "41");
                  }),
             Same("The command stops: the box \"H =\" of the window \"Stiffener: T-built-up\" holds a value it refuses "
                  "(the warning before says why). Correct it there, then give the command again.",
                  [] { return G().TypedInDialogThenSaved("mnustiffenertb", "Stiffener: T-built-up", "isth", "1"); }),
             Same(
                 "The command stops: the box \"Field moment factor km2:\" on the tab \"Sniped girder\" of the window "
                 "\"KolbarG: New File\" holds a value it refuses (the warning before says why). Correct it there, then "
                 "give the command again.",
                 [] { return G().RefusedOnHiddenTabThenSaved(); }),
             Same("No results: the check could not be evaluated (km2 (sniped girder) = 0.0 is refused (3 <= moment "
                  "factor <= 40))",
                  [] { return G().RefusedOnHiddenTabThenSaved(); }),
             Same("No results: the check could not be evaluated (UF = 12.00 is refused (0.5 < UF < 1.5))",
                  [] {
                      // UF 12 reaches the window through a case file rather than the box. The
                      // first line of the result list gives the reason for having no results.
                      G g;
                      kolbarg::GirderInput in = g.window->State().Input;
                      in.UF = 12;
                      const std::string said = g.Opened("case.kbrg", kolbarg::InputFileBytes(in));
                      return said +
                             g.window->findChild<QTreeWidget*>("ListView1")->topLevelItem(0)->text(0).toStdString();
                  }),
             Same("tf (girder) = 0.05 is refused (tf >= 0.1)",
                  [] {
                      // tf is set both in the girder's dimensions and in its built-up T. The
                      // second line of the list gives the refusal.
                      G g;
                      kolbarg::GirderInput in = g.window->State().Input;
                      in.GirderDims.tf = in.GirderBuiltUp.T.tf = 0.05f;
                      const std::string said = g.Opened("case.kbrg", kolbarg::InputFileBytes(in));
                      return said +
                             g.window->findChild<QTreeWidget*>("ListView1")->topLevelItem(1)->text(0).toStdString();
                  }),
             // A value the box's pattern would round onto its bound is named as typed.
             Same("t = 0.05 is refused (0.1 <= t)",
                  [] {
                      G g;
                      const std::string said = g.Typed("it", "iproj", "0.05");
                      return said +
                             g.window->findChild<QTreeWidget*>("ListView1")->topLevelItem(0)->text(0).toStdString();
                  }),
             Same("Error in input file - ", [] { return G().Opened("case.kbrg", kNoCase); }),
             Same("Error in databasefile", [] { return G(false, true).Said(); }),
             {"Error in databasefile: .../tprof.dat, line 2: the web thickness tw 120 exceeds the height H 100",
              "tprof.dat, line 2: the web thickness tw 120 exceeds the height H 100",
              [] {
                  // The second row's web thickness tw of 120 exceeds its height H of 100.
                  return G(false, false, {"tprof.dat", "100,100,11,11\r\n100,100,120,13\r\n"}).Said();
              }},
             Same("Open a database file first",
                  [] {
                      // SaveResults is given with no batch file opened.
                      G g(true);
                      windowtest::TriggerAction(g.window.get(), "mnudatabase");
                      auto* batch = g.window->findChild<kolbarg::BatchWindow*>();
                      if (!batch) return std::string("no batch window");
                      batch->SaveResults();
                      return g.Said();
                  }),
             Same("Calc Error, ", batchRun(Run::Saved)),
             Same("can't save file - ", batchRun(Run::Blocked)),
             Same("Error in calculation", batchRun(Run::Chosen)),
             ManualMissingQuote<G>(),
             ManualNoProgramQuote<G>(),
             SaveOverAnotherCaseQuote<G>("tests/kolbarg/files/fixtures/case.fg", "kbrg", 2),
             Same("plate grade 99 is not in the material table", opened([](auto& in) { in.PlateGrade = 99; })),
             Same("walls overlap: 2 tw not less than the width B", openedAndListed([](auto& in) {
                      in.GirderType = kolbarg::kRhs;
                      in.GirderDims = {600, 20, 12, 12, 0};
                  })),
             Same("flange offset a more than B - tw: the flange stops short of the web", openedAndListed([](auto& in) {
                      in.GirderType = kolbarg::kBuiltUpL;
                      in.GirderDims = {600, 200, 12, 20, 200};
                  })),
             Same("stiffener foot not narrower than the stiffener spacing s: it overlaps the next stiffener",
                  openedAndListed([](auto& in) {
                      in.StiffenerType = kolbarg::kRhs;
                      in.StiffenerDims = {200, 600, 9, 9};
                  })),
             Same("the stiffener profile L 210x95x9.0x12.0 of the file is not in the L table", opened([](auto& in) {
                      in.StiffenerType = kolbarg::kTableL;
                      in.StiffenerDims = {210, 95, 9, 12};
                  })),
             {"The local forces of the QuenG case (support moment ... kNm, field moment ... kNm, shear force ... kN) "
              "are not kept in a .kbrg file: ... holds the case without them, and opened again it is checked without "
              "them.",
              "The local forces of the QuenG case (support moment 10.0 kNm, field moment 20.0 kNm, shear force 5.0 kN) "
              "are not kept in a .kbrg file: ",
              [] {
                  // The oldest-format case of the file tests, its stiffener a
                  // row of the tables beside the programs.
                  QFile file(MERVANE_SOURCE_DIR "/tests/kolbarg/files/fixtures/case.qng");
                  if (!file.open(QIODevice::ReadOnly)) return std::string("no case.qng");
                  const std::string bytes = file.readAll().replace(",250,75,11,13,", ",150,90,9,9,").toStdString();
                  G g;
                  const std::string opened = g.Opened("case.qng", bytes, 3);
                  return opened + g.Triggered("mnusave");
              }},
             Same("holds no value for some settings of the case; they are taken as: ",
                  [] {
                      QFile file(MERVANE_SOURCE_DIR "/tests/kolbarg/files/fixtures/case.fg");
                      if (!file.open(QIODevice::ReadOnly)) return std::string("no case.fg");
                      return G().Opened("case.fg", file.readAll().toStdString(), 2);
                  }),
             Same("Error in Database File", [] {
                 // The batch file's one row holds only two cells.
                 G g(true);
                 windowtest::TriggerAction(g.window.get(), "mnudatabase");
                 auto* batch = g.window->findChild<kolbarg::BatchWindow*>();
                 if (!batch) return std::string("no batch window");
                 g.files.Answer(g.File("rows.fenki", "header\r\nG1\tonly two cells\r\nEnd\r\n"));
                 batch->OpenBatch();
                 return Joined(windowtest::TakeWarnings(g.notifier));
             })});
        // Rows shared with the other programs are moved in from their builders.
        for (Quote& q : Utf16Quotes<G>("case.kbrg")) quotes.push_back(std::move(q));
        quotes.push_back(CutFileQuote<G>("case.kbrg", 2, "before the line end that ends the field: it may be cut short",
                                         [](const auto& state) { return kolbarg::InputFileBytes(state.Input); }));
        quotes.push_back(
            GoesOnQuote<G>("case.kbrg", [](const auto& state) { return kolbarg::InputFileBytes(state.Input); }));
        // A Fenk file with Lp below L1 + L2 and Lg below 2 s: one check
        // corrects both.
        for (const char* warning :
             {" Lp >= (L1+L2),Program corrects the value ", " Lg >= 2*s, Program corrects the value "})
            quotes.push_back(Same(warning, [] {
                // A Fenk case with both Lp and Lg too small. It is opened under Open entry 2.
                QFile file(MERVANE_SOURCE_DIR "/tests/fuzz/regressions/fg/lp-and-lg-both-corrected.fg");
                if (!file.open(QIODevice::ReadOnly)) return std::string("no .fg file");
                return G().Opened("deck.fg", file.readAll().toStdString(), 2);
            }));
        quotes.push_back(CutFileQuote<G>("case.kbrg", 3, "the file ends at line 56, before OnlyPoint2",
                                         [](const auto& state) { return kolbarg::InputFileBytes(state.Input); }));
        for (Quote& q : RefusedProfileTableQuotes<G>(
                 "case.kbrg",
                 std::string("the stiffener profile BF 200x10.0 of the file cannot be looked up: the bulb-flat table "
                             "was not read at start (") +
                     kCutBulbFlatRefusal + ")",
                 "the L table was not read at start (.../lprof.dat: the table holds no rows)",
                 [](const auto& state) {
                     // A bulb flat of the table, BF 200x10. Only H and tw are set in its
                     // dimensions.
                     kolbarg::GirderInput in = state.Input;
                     in.StiffenerType = kolbarg::kBulbFlat;
                     in.StiffenerDims = {200, 0, 10, 0};
                     return kolbarg::InputFileBytes(in);
                 },
                 [](G& g) { return g.window->State().Status.Reason(); }))
            quotes.push_back(std::move(q));
        for (Quote& q : MaterialGradeQuotes<G>()) quotes.push_back(std::move(q));
        // Sigy = -300 leaves Eq 7.16 without a real root.
        const auto noRoot = [] { return GirderTypedShown("isigy1", "-300"); };
        const auto bracket = [](const char* typed) { return [typed] { return GirderBracketTyped(typed); }; };
        quotes.insert(quotes.end(),
                      {Same("not evaluated", noRoot),
                       Same("N/A", noRoot),
                       Same("Eq 7.16 has no real root: Sigy-stress too high for the plate", noRoot),
                       Same("Girder incl. eff. plate", [] { return GirderTypedShown("it", "20"); }),
                       Same("tb = \"xyz\" is not a number", bracket("xyz")),
                       Same("tb = 0.5 is refused (tb >= 1)", bracket("0.5")),
                       Same(" tb >= 1 ", bracket("0.5")),
                       Same("it is the batch file itself: writing the results would replace it",
                            [] { return GirderBatchSaved(GirderBatchRow({}) + "End\r\n", "rows.fenki", true); }),
                       Same(" - ", GirderGoldenBatchSaved),
                       Same("Calc OK", GirderGoldenBatchSaved),
                       Same("n/a", GirderGoldenBatchSaved),
                       Same("0.05", GirderSavedBytes),
                       Same(": no such file", [] { return GirderStartedWithout("tprof.dat"); }),
                       Same(": the table holds no rows",
                            [] {
                                // A tprof.dat of zero bytes, which is a table with no rows.
                                return G(false, false, {"tprof.dat", ""}).Said();
                            }),
                       DamagedMaterialQuote<G>(),
                       Same("the plate grade \"NV-36\" gives fyp = 355 MPa where the file holds 315 MPa",
                            [] {
                                return GirderOpenedShown([](auto& in) {
                                    in.PlateGrade = 3;
                                    in.fyp = 315;
                                });
                            }),
                       Same("*", GirderTitleOfChangedCase),
                       {"the file ends at line ..., before ...", "the file ends at line 56, before ",
                        [] {
                            G g;
                            const std::string whole = kolbarg::InputFileBytes(g.window->State().Input);
                            return g.Opened("case.kbrg", whole.substr(0, whole.size() - 3));
                        }},
                       Same("the file ends without an End line", [] { return GirderBatchSaved(GirderBatchRow({})); }),
                       Same("Lp = 4000 < L1 + L2: checked with Lp = 5000; Lg = 1000 < 2 s: checked with Lg = 1200; "
                            "Calc OK",
                            [] {
                                return GirderBatchSaved(GirderBatchRow({{26, "4000"}, {25, "1000"}}) + "End\r\n");
                            }),
                       Same("Lgt0 = N/A", GirderLgt0OfRhs)});
        // Reads the page of a new case. The rows below quote its header lines.
        const auto page = [] {
            G g;
            return GirderPage(g);
        };
        // The text a box of a new window shows.
        const auto boxText = [](const char* box) { return [box] { return G().Box(box)->text().toStdString(); }; };
        const auto ufRefused = [] { return GirderTypedShown("iufa", "12"); };
        // One batch file of rows that name their values with more digits
        // than a pattern writes: a row refused for its UF with its own mf
        // and ms, an own Lk, digits of t and Sigx1, a flange of 0.05.
        const auto digitRows = [] {
            // One batch file is run and its results are saved. That single run answers the seven
            // rows below that quote its digits.
            return GirderBatchSaved(GirderBatchRow({{3, "12"}, {11, "1"}, {12, "6000"}, {13, "20.06"}, {14, "10.06"}}) +
                                    GirderBatchRow({{11, "1"}, {12, "5500.4"}, {13, "24"}, {14, "12"}}) +
                                    GirderBatchRow({{29, "12.345678"}, {30, "-100.00001"}}) +
                                    GirderBatchRow({{19, "600x200x12x0.05"}}) + "End\r\n");
        };
        // Answers three rows: the profile label, the tf line, and the "TG" name of the flange.
        const auto flange005 = [] {
            return GirderOpenedShown([](auto& in) { in.GirderDims.tf = in.GirderBuiltUp.T.tf = 0.05; });
        };
        // A web of 12.05 of NV-36 (fyg 355: 4.72 x 315 / 355 = 4.19 mm asked
        // for) under Sigy -30.05.
        const auto web1205 = [](auto& in) {
            // tw is set in both the dimensions and the built-up T, with grade 3, which is NV-36,
            // and Sigy -30.05. The same change answers three rows.
            in.GirderDims.tw = in.GirderBuiltUp.T.tw = 12.05;
            in.GirderGrade = 3;
            in.Sigy = -30.05;
        };
        // s 5 is read from a case file. The text of the box is1 is appended after what the window
        // showed.
        const auto s5 = [] {
            return GirderOpenedShown([](auto& in) { in.s = 5; }) + G().Box("is1")->text().toStdString();
        };
        // A built-up L whose height H is only 8.
        const auto lowL = [] {
            return GirderOpenedShown([](auto& in) {
                in.GirderType = kolbarg::kBuiltUpL;
                in.GirderDims.H = in.GirderBuiltUp.L.H = 8;
            });
        };
        // The accessible name of a named widget in a new window.
        const auto accessible = [](const char* name) {
            return [name] { return G().window->findChild<QWidget*>(name)->accessibleName().toStdString(); };
        };
        quotes.insert(
            quotes.end(),
            {Same("KolbarG case (*.kbrg)", [] { return GirderFilters("mnuopen"); }),
             Same("Fenk case (*.fg)", [] { return GirderFilters("mnuopen"); }),
             Same("QuenG case (*.qng)", [] { return GirderFilters("mnuopen"); }),
             Same("KolbarG batch input (*.fenki)", [] { return GirderFilters("batch"); }),
             Same("not continuous", page),
             {"No results: the check could not be evaluated (...)", "No results: the check could not be evaluated (",
              ufRefused},
             {"It was read as ..., the format its extension names.", ", the format its extension names.",
              [] { return G().Opened("case.fg", kNoCase, 2); }},
             {"..., the file type selected in the Open dialog (its extension names none of the formats).",
              ", the file type selected in the Open dialog (its extension names none of the formats).",
              [] { return G().Opened("case.txt", kNoCase, 2); }},
             Same("> 1.00", noRoot),
             Same(" H >= 5 ", [] { return GirderDialogBox({}, "mnustiffenertb", "stifftb", "isth", "3"); }),
             Same("File:", page),
             Same("new file", page),
             Same("Page:", page),
             Same("Time:", page),
             Same("1/1", page),
             Same("Only control point 2: Yes (point 1, the support, was not checked)",
                  [] { return GirderOpenedShown([](auto& in) { in.OnlyPoint2 = 1; }); }),
             Same("Calc Error, UF = 12.00 is refused (0.5 < UF < 1.5)", digitRows),
             Same("1.00", boxText("iufa")),
             Same("2.10E+5", boxText("ie")),
             Same("Lg = 49.9 is refused (Lg >= 50)", [] { return GirderTypedShown("ilg", "49.9"); }),
             Same("s = 9.9 is refused (10 <= s1)", [] { return GirderTypedShown("is1", "9.9"); }),
             Same("Built-up: T 600x200x12.0x0.05", flange005),
             {"tf = 0.05 mm", "tf\n=\n0.05\n mm", flange005},
             Same("TG600x200x12.0x0.05", digitRows),
             Same("the stiffener profile L 150x90x9.0x9.04 of the file is not in the L table",
                  [] {
                      // 9.04 is a tw that the L table does not hold next to 150x90x9.
                      return GirderOpenedShown([](auto& in) {
                          in.StiffenerType = kolbarg::kTableL;
                          in.StiffenerDims = {150, 90, 9, 9.04};
                      });
                  }),
             Same("0.955", [] { return GirderTypedShown("iufa", "0.955"); }),
             {"0.34 < 0.4775 (Ch 7.8)", "0.34  < 0.4775  (Ch 7.8)", [] { return GirderTypedShown("iufa", "0.955"); }},
             Same("5500.4", digitRows),
             Same("20.06", digitRows),
             Same("10.06", digitRows),
             Same("12.345678", digitRows),
             Same("-100.00001", digitRows),
             Same("tw/t = 4.19/12.05", [web1205] { return GirderOpenedShown(web1205); }),
             Same("Sigyd = 30.05 MPa", [web1205] { return GirderOpenedShown(web1205); }),
             Same("120.5/355.55",
                  [] {
                      // Grade 15 is the user's own grade, so fyp comes from the file as 355.55.
                      return GirderOpenedShown([](auto& in) {
                          in.gm = 1;
                          in.PlateGrade = 15;  // the user's own grade
                          in.fyp = 355.55f;
                      });
                  }),
             {"-0.01 < 1.00 (Eq 7.51)", "-0.01  < 1.00 (Eq 7.51)", [] { return GirderTypedShown("it", "20"); }},
             Same("tb = 12.05 mm (= girder web thickness)", [web1205] { return GirderBracketTyped("12", web1205); }),
             Same("tb = 0.99999999 is refused (tb >= 1)", bracket("0.99999999")),
             Same("line 5: 32767.6 is beyond the range of a whole-number field",
                  [] {
                      G g;
                      std::vector<std::string> lines = Lines(kolbarg::InputFileBytes(g.window->State().Input));
                      lines.at(4) = "32767.6";
                      return g.Opened("case.kbrg", Bytes(lines));
                  }),
             Same("123456.79", [] { return GirderTypedShown("igm", "123456.7890625"); }),
             Same("Print", [] { return G().window->findChild<QMenu*>("mnuprint")->title().remove('&').toStdString(); }),
             {"zp = not evaluated (elastic)", "zp\n=\nnot evaluated\n (elastic)", noRoot},
             Same(" 0,5 < gm < 2,5 ",
                  [] { return GirderWithDecimalComma([] { return GirderTypedShown("igm", "0"); }); }),
             Same("0,00", [] { return GirderWithDecimalComma([] { return GirderTypedShown("igm", "0"); }); }),
             Same("0,00 is refused (0,5 < gm < 2,5)",
                  [] { return GirderWithDecimalComma([] { return GirderTypedShown("igm", "0"); }); }),
             Same("< 1,00",
                  [] {
                      return GirderWithDecimalComma([] {
                          G g;
                          g.window->findChild<QRadioButton*>("opt_wsd")->click();
                          return GirderList(g);
                      });
                  }),
             {".../DNVmat.dat, line 7: the character ...", ".../DNVmat.dat, line 7: the character ",
              [] {
                  G g(false, false, {"DNVmat.dat", GirderMaterials("\"S275\"", "\"S275 \u03A9\"")});
                  return Dotted(g.Said(), g.folder.path());
              }},
             Same("line 10001: more than 10000 rows before the End line",
                  [] {
                      // 10001 comment lines before the End line.
                      std::string rows;
                      for (int i = 0; i < 10001; ++i) rows += "% a comment\r\n";
                      return GirderBatchSaved(rows + "End\r\n");
                  }),
             Same("05", s5),
             {"s = 5 is refused (...)", "s = 5 is refused (", s5},
             Same("t = 0.04 is refused (0.1 <= t)", [] { return GirderOpenedShown([](auto& in) { in.t = 0.04; }); }),
             Same("600.5",
                  [] {
                      // The H of the girder's T profile is 600.5, read back from the box isth of
                      // its dialog.
                      return GirderDialogBox([](auto& in) { in.GirderDims.H = in.GirderBuiltUp.T.H = 600.5; },
                                             "mnugirdertb", "girdertb", "isth");
                  }),
             Same("200.6", [] { return GirderDialogBox({}, "mnustiffenertb", "stifftb", "isth", "200.6"); }),
             Same("355.5",
                  [] {
                      // The table's NV-32 is given a yield stress of 355.5 instead of 315. The box
                      // ifyp shows it.
                      G g(false, false, {"DNVmat.dat", GirderMaterials("\"NV-32\",315,", "\"NV-32\",355.5,")});
                      return g.Box("ifyp")->text().toStdString();
                  }),
             {"L 8x...", "L 8x", lowL},
             {"H = 8", "H\n=\n8\n mm", lowL},
             Same("E = 999.6 is refused (1000 <= E-modulus)", [] { return GirderTypedShown("ie", "999.6"); }),
             Same("999.6", [] { return GirderTypedShown("ie", "999.6"); }),
             // Tau 250 leaves no effective width.
             {"ch 8.4.2", "(ch 8.4.2)",
              [] { return GirderWithDecimalComma([] { return GirderTypedShown("itau1", "250"); }); }},
             Same("the stiffener L 200x95x10.0x14.0, which row 8 of the L table holds (the file names the "
                  "stiffener by its row alone)",
                  [] {
                      return GirderFenkOpened("3,1,6,5,2,", "3,1,0,5,8,",
                                              {"lprof.dat", GirderTable("lprof.dat", [](QStringList& lines) {
                                                   // A row "200,95,10,14" is inserted into the shipped
                                                   // L table, at zero-based place 8.
                                                   lines.insert(8, "200,95,10,14");
                                               })});
                  }),
             Same("stiffener row 12 is not in the bulb-flat table",
                  [] {
                      return GirderFenkOpened("3,1,6,5,", "3,1,6,12,",
                                              {"bfprof.dat", GirderTable("bfprof.dat", [](QStringList& lines) {
                                                   // The bulb-flat table is cut to its first ten lines
                                                   // and ends in a line end, so row 12 is not in it.
                                                   lines = lines.mid(0, 10);
                                                   lines.append("");
                                               })});
                  }),
             Same("stiffener row 12 cannot be looked up: the bulb-flat table was not read at start",
                  [] {
                      // The same Fenk case, but with the cut table, which is refused at start.
                      return GirderFenkOpened("3,1,6,5,", "3,1,6,12,", {"bfprof.dat", CutBulbFlats()});
                  }),
             {"Effective width Le = not evaluated calculated according to ...",
              "Effective width Le = not evaluated calculated according to ",
              [] { return GirderOpenedShown([](auto& in) { in.Tau = 250; }); }},
             {"1.39 > 1.00 (Eq 7.50)", "1.39  > 1.00 (Eq 7.50)", [] { return GirderTypedShown("ip1", "0.1346"); }},
             Same("1?2", [] { return GirderPasted("it", "1\n2"); }),
             Same("support moment 10.06 kNm, field moment 20.04 kNm, shear force 5.05 kN",
                  [] { return GirderQuenGSaved("10.06,20.04,5.05"); }),
             {"... (UF = 12.00 is refused (0.5 < UF < 1.5))", " (UF = 12.00 is refused (0.5 < UF < 1.5))",
              GirderChartTitleOfRefusedUF},
             // A long path: the menu's entry keeps its file name whole, the
             // page's "File:" line the name of a short one.
             Same("\u2026/",
                  [] {
                      // The case's name is long enough that the recent-file entry shortens its
                      // path.
                      return GirderRecentEntryOfDeepCase(
                          "a case file of a name long enough to take most of the width of the page line.kbrg");
                  }),
             Same("...", [] { return GirderRecentEntryOfDeepCase(); }),
             Same("10.25 mm", GirderWebOfTableL),
             Same("4.9", [] { return GirderDialogBox({}, "mnustiffenertb", "stifftb", "isth", "4.9"); }),
             Same("i: the stresses", accessible("glasses2")),
             Same("Buckling length Lk, sniped girder", accessible("ilks")),
             Same("Time: 23:09", [] {
                 // A print of a new case, showing the time 23:09.
                 G g;
                 return PrintedAt2309(g);
             })});
        // The typed-folder, refused-save, failed-save and settings rows are shared by the
        // programs. They are added last, before CheckQuotes runs every row.
        for (Quote& q : TypedFolderQuotes<kolbarg::MainWindow, kolbarg::MainWindowOptions>(".kbrg"))
            quotes.push_back(std::move(q));
        for (Quote& q : RefusedSaveQuotes<G>("case.kbrg")) quotes.push_back(std::move(q));
        for (Quote& q : FailedSaveQuotes<G>("case.kbrg")) quotes.push_back(std::move(q));
        for (Quote& q : SettingsQuotes<G>("KolbarG")) quotes.push_back(std::move(q));
        CheckQuotes("kolbarg", quotes);
    }

    // Built like girderProgram: every lambda builds its own S when run.
    void stiffenerProgram() {
        using S = Program<kolbars::MainWindow, kolbars::MainWindowOptions>;
        auto typed = [](const char* box, const char* text) {
            return [box, text] { return S().Typed(box, "iproj", text); };
        };
        // H typed into the T-built-up dialog and left: what the program says.
        // `text` typed into the box `box` of the dialog `dialogName` (opened by
        // the menu item `command`) and left for the box `next`.
        auto dialogTyped = [](const char* command, const char* dialogName, const char* box, const char* next,
                              const char* text) {
            // The dialog is found by its object name among the window's children.
            return [=] {
                S s;
                windowtest::TriggerAction(s.window.get(), command);
                auto* dialog = s.window->findChild<QDialog*>(dialogName);
                // A dialog that is missing or not shown gives "no dialog", so the row fails.
                if (!dialog || !windowtest::ShowActive(dialog)) return std::string("no dialog");
                windowtest::TypeAndLeave(dialog->findChild<QLineEdit*>(box), text, dialog->findChild<QLineEdit*>(next));
                return Joined(windowtest::TakeWarnings(s.notifier));
            };
        };
        // Answers the rows about the T-built-up dialog's H box.
        auto heightTyped = [dialogTyped](const char* text) {
            return dialogTyped("mnustifftb", "stifftb", "isth", "istb", text);
        };
        // The bytes of the new-project case with `change` made to its lines.
        auto opened = [](const std::function<void(std::vector<std::string>&)>& change) {
            // `change` edits lines by zero-based index, so at(3) is the fourth line of the case
            // file.
            return [change] {
                S s;
                std::vector<std::string> lines =
                    Lines(kolbars::InputFileBytes(s.window->State().Input, s.window->State().CurrentStiffener));
                change(lines);
                return s.Opened("case.kbrs", Bytes(lines));
            };
        };
        // A batch window over a file of rows, each the default L panel with
        // `changes` (column, text) made; `row` chosen when not -1. What the
        // window said and the results file the window wrote.
        using Changes = StiffenerChanges;
        // S(true) shows the database menu. The batch file gets an End line, so the rows alone
        // carry what is being tested.
        auto batch = [](const std::vector<Changes>& rows, int row) {
            return [rows, row] {
                S s(true);
                kolbars::BatchWindow* window = s.window->ShowBatchWindow();
                s.files.Answer(s.File("panels.tolmi", StiffenerBatchBytes(rows) + "End\r\n"));
                window->OpenBatchFile();
                if (row >= 0) {
                    // Only the chosen row's messages are returned. The results are not saved in
                    // this case.
                    window->ChooseRow(row);
                    return s.Said();
                }
                s.notifier.texts.clear();
                // The texts are cleared first, so only the save's messages come before the results
                // file.
                window->SaveResults();
                QFile results(s.folder.filePath("panels.tolmo"));
                results.open(QIODevice::ReadOnly);
                return s.Said() + results.readAll().toStdString();
            };
        };
        // Tau 210 above fyp/sqrt(3) = 205 (with gm 0.9, within the Tau box's
        // TauRd = 205 / 0.9 = 228); transverse stresses of -300; a flat bar
        // 100x10 on a 6 m span whose axial force passes its Euler force.
        const Changes shear = {{7, "0.9"}, {28, "210"}};
        // Columns 26 and 27 both hold -300.
        const Changes sigy = {{26, "-300"}, {27, "-300"}};
        // The flat bar is 100x10, with l and Lk of 6000 and an axial stress of -200. Its lateral
        // load and Tau are 0.
        const Changes column = {{16, "FB"},  {17, "100x10"}, {18, "6000"}, {19, "6000"}, {20, "12"},
                                {21, "600"}, {22, "600"},    {23, "6000"}, {24, "-200"}, {25, "-200"},
                                {26, "0"},   {27, "0"},      {28, "0"},    {29, "0.01"}};
        // The shared profile-table rows come first.
        std::vector<Quote> quotes = ProfileTableQuotes<S>();
        quotes.insert(
            quotes.end(),
            {Same(common::kInputStringMismatch, typed("it", "O.25")),
             Same(common::kBeyondNumberRange, typed("isigx1", "1e40")),
             Same(" 3 <= moment factor <= 40 ",
                  [] {
                      S s;
                      s.window->findChild<QRadioButton*>("optcontno")->click();
                      return s.Typed("imcf", "iproj", "41");
                  }),
             Same("km1 (continuous stiffener) = -12.0 is refused (3 <= moment factor <= 40)",
                  [] {
                      // As a case file read with its own km1 = -12 gives it.
                      S s;
                      // The texts are cleared after the click. Then only the recalculation's
                      // messages and the list's first line are returned.
                      s.window->findChild<QRadioButton*>("optcontno")->click();
                      s.notifier.texts.clear();
                      // The value is written straight into the window's state and recalculated,
                      // without any typing.
                      s.window->State().Input.Km1Continuous = -12.0f;
                      s.window->Recalculate();
                      return s.Said() +
                             s.window->findChild<QTreeWidget*>("ListView1")->topLevelItem(0)->text(0).toStdString();
                  }),
             {"H >= 5", " H >= 5 ", heightTyped("1")},
             Same("the stiffener profile could not be evaluated (web height hw not positive)", heightTyped("-5")),
             Same("the stiffener profile could not be evaluated (walls overlap: 2 tw not less than the width B)",
                  dialogTyped("mnustiffrhs", "stiffrhs", "istb", "isttw", "10")),
             Same(
                 "The command stops: the box \"H =\" of the window \"T-built-up\" holds a value it refuses (the warning "
                 "before says why). Correct it there, then give the command again.",
                 [] { return S().TypedInDialogThenSaved("mnustifftb", "T-built-up", "isth", "1"); }),
             Same(
                 "The command stops: the box \"Field moment factor km2:\" on the tab \"Sniped stiffener\" of the window "
                 "\"KolbarS: New File\" holds a value it refuses (the warning before says why). Correct it there, then "
                 "give the command again.",
                 [] { return S().RefusedOnHiddenTabThenSaved(); }),
             Same("No results: the check could not be evaluated (UF = 12.00 is refused (0.5 < UF < 1.5))",
                  [] {
                      // UF 12 is typed and left. The first line of the result list is appended.
                      S s;
                      const std::string said = s.Typed("iufa", "iproj", "12");
                      return said +
                             s.window->findChild<QTreeWidget*>("ListView1")->topLevelItem(0)->text(0).toStdString();
                  }),
             Same("s1 = 9.9 is refused (10 <= s1)",
                  [] {
                      S s;
                      const std::string said = s.Typed("is1", "iproj", "9.9");
                      return said +
                             s.window->findChild<QTreeWidget*>("ListView1")->topLevelItem(0)->text(0).toStdString();
                  }),
             Same("tw = 0.06 is refused (tw >= 0.1)",
                  [] {
                      // An RHS of H 200, B 90 and tw 0.06 is opened from a case file. Every first
                      // cell of the list follows what was said.
                      S s;
                      kolbars::StiffenerInput in = s.window->State().Input;
                      in.ProfileType = kolbars::kRHS;
                      in.BuiltUpRHS.H = 200;
                      in.BuiltUpRHS.B = 90;
                      in.BuiltUpRHS.tw = 0.06;
                      const std::string said =
                          s.Opened("case.kbrs", kolbars::InputFileBytes(in, s.window->State().CurrentStiffener));
                      const auto* list = s.window->findChild<QTreeWidget*>("ListView1");
                      std::string shown;
                      for (int i = 0; list && i < list->topLevelItemCount(); ++i)
                          shown += "|" + list->topLevelItem(i)->text(0).toStdString();
                      return said + shown;
                  }),
             Same("Error in input file - ", [] { return S().Opened("case.kbrs", kNoCase); }),
             Same("Error in databasefile", [] { return S(false, true).Said(); }),
             {"No results: the check could not be evaluated (Error in databasefile: ...)",
              "No results: the check could not be evaluated (Error in databasefile: ",
              [] {
                  // The empty material table leaves the new case without results. The first line
                  // of the list gives the reason.
                  S s(false, true);
                  auto* list = s.window->template findChild<QTreeWidget*>("ListView1");
                  return list && list->topLevelItemCount() ? list->topLevelItem(0)->text(0).toStdString() : "";
              }},
             Same("Open a database file first",
                  [] {
                      // SaveResults is given before any batch file is opened.
                      S s(true);
                      s.window->ShowBatchWindow()->SaveResults();
                      return s.Said();
                  }),
             {"Calc Error, ksp has no value, Tau >= fyp/sqrt(3), ...",
              "Calc Error, ksp has no value, Tau >= fyp/sqrt(3), ", batch({shear}, -1)},
             Same("Calc Error, Sigy-stress too high", batch({sigy}, -1)),
             Same("Error:  Nsd >= Ne, the stiffener buckles as a column (Eq 7.72)", batch({column}, 0)),
             ManualMissingQuote<S>(),
             ManualNoProgramQuote<S>(),
             SaveOverAnotherCaseQuote<S>("tests/kolbars/files/fixtures/case.qns", "kbrs", 3),
             Same("PlateGrade 99 is not in the material table", opened([](auto& lines) { lines.at(3) = "99"; })),
             Same("the profile L 210x95x9.0x12.0 of the file is not in the L table", opened([](auto& lines) {
                      lines.at(9) = "0";  // an L from the table
                      lines.at(36) = "210";
                      lines.at(37) = "95";
                      lines.at(38) = "9";
                      lines.at(39) = "12";
                  })),
             Same("line 15: the profile L 210x95x9.0x12.0 is not in the L table", [] {
                 S s(true);
                 kolbars::BatchWindow* batch = s.window->ShowBatchWindow();
                 s.files.Answer(QString(MERVANE_SOURCE_DIR "/tests/kolbars/batch/golden/panels.tolmi"));
                 batch->OpenBatchFile();
                 std::string refusals;
                 for (const auto& row : s.window->Batch().Rows) refusals += row.Refusal + "|";
                 return refusals;
             })});
        // What the window, its result list and its page show of a case.
        const auto noRoot = StiffenerShows({{"isigy1", "-300"}, {"isigy3", "-300"}});
        const auto newCase = StiffenerShows({});
        const auto wsd = StiffenerShows({}, 1, StiffenerClicked("opt_wsd"));
        const auto tNegativeT = StiffenerOpenedShows(StiffenerBuiltUpT(-5));
        quotes.insert(
            quotes.end(),
            {Same("not evaluated", noRoot),
             Same("se, p0, z*: not evaluated", noRoot),
             Same("n/a", noRoot),
             Same("Plate flange s = 750.0 mm, full width: no shear-lag reduction after DNV OS C101, sec 5, G400",
                  StiffenerShows({{"is2", "900"}}, 1)),
             {"... after DNV OS C201, sec 6, C400", " after DNV OS C201, sec 6, C400", wsd},
             Same("Based on the full plate flange s = (s1+s2)/2", StiffenerShows({}, 1, StiffenerClicked("def_chbox"))),
             Same("Shear check: Vsd/Vrd = 29.3/230.8", StiffenerShows({{"igm", "1"}, {"ip1", "0.03"}})),
             Same("Calc OK", batch({{}}, -1)),
             {"Refused, ...", "Refused, ", batch({{{9, "2"}}, {}}, -1)},
             Same("Error in input file", [] { return S().Opened("case.kbrs", kNoCase); }),
             Same(": the table holds no rows", [] { return S(false, true).Said(); }),
             DamagedMaterialQuote<S>(),
             {"the file ends at line ..., before ...", "the file ends at line 2, before ",
              [] { return S().Opened("case.kbrs", "220\r\nProject\r\n"); }},
             {"It was read as ..., the format its extension names.",
              "It was read as KolbarS case (*.kbrs), the format its extension names.",
              [] { return S().Opened("case.kbrs", "220\r\nProject\r\n"); }},
             {"..., the file type selected in the Open dialog (its extension names none of the formats).",
              "It was read as OrvaS case (*.ops), the file type selected in the Open dialog (its extension names none "
              "of the formats).",
              [] { return S().Opened("case.txt", "Deck\r\n", 2); }},
             Same("< 1.00 (Eq 7.51)", newCase),
             Same("STIFFENER YIELD CHECK:", newCase),
             Same("STIFFENER YIELD CHECK: (check at points 1-3, plate(p) and stiffener(s)). Plate flange s = 650.0 mm",
                  newCase),
             Same("Built-up: T -5x90x9.0x12.0",
                  [] {
                      // A built-up T with H -5, opened from a case file. The label stiffprof shows
                      // the profile.
                      S s;
                      kolbars::StiffenerInput in = s.window->State().Input;
                      in.ProfileType = kolbars::kBuiltUpT;
                      in.BuiltUpT.H = -5;
                      s.Opened("case.kbrs", kolbars::InputFileBytes(in, s.window->State().CurrentStiffener));
                      return s.window->findChild<QLabel*>("stiffprof")->text().toStdString();
                  }),
             Same(" H >= 5 ", heightTyped("1")),
             Same("UF1s = not evaluated", tNegativeT),
             // NSd >= NE: the interaction lines (of the Eq 7.54 set) not evaluated.
             {"n/a > 1.00 (Eq 7.50)", "= n/a > 1.00 (Eq 7.5", StiffenerShows({{"isigx1", "-600"}, {"isigx2", "-600"}})},
             Same("> 1.00", newCase),
             Same("Lk = not evaluated", tNegativeT),
             {"Point 1-3p: UF = Sigjd/fyd = not evaluated", "Point 1-3p: UF = Sigjd/fyd = not evaluated", tNegativeT},
             {"Point 1-2s: ...", "Point 1-2s: ", tNegativeT},
             Same("File:", newCase),
             Same("new file", newCase),
             {"Plate flange s = ..., full width: no shear-lag reduction after DNV OS C101, sec 5, G400",
              ", full width: no shear-lag reduction after DNV OS C101, sec 5, G400", newCase},
             Same("(1.0/0.5 - clamped/simply supported)", newCase),
             Same("kpp = ", newCase),
             Same("Page:", newCase),
             Same("Time:", newCase),
             Same("1/1", newCase),
             Same("(Eq 7.53)", newCase),
             Same("(DNV-OS-C201, sec 6, B 300)", wsd)});
        // Files named by the program, the file dialogs' types, the notes of
        // opening and the boxes' texts.

        const auto menu = [](const char* action) {
            // Returns a step that gives a menu command to an S that is already built.
            return [action](S& s) { windowtest::TriggerAction(s.window.get(), action); };
        };
        // The file types of the last Open dialog, joined by "|". Gives "no dialog" when no dialog
        // was recorded.
        const auto filters = [] {
            S s;
            windowtest::TriggerAction(s.window.get(), "mnuopen");
            return s.files.opened.empty() ? std::string("no dialog")
                                          : s.files.opened.back().filters.join("|").toStdString();
        };
        // Tau 158.15 read from a file against TauRd = 315 / (sqrt(3) 1.15) = 158.14, its box then left.
        const auto tauRead = StiffenerTextAfterOpen([](auto& in) { in.Tau = 158.15f; },
                                                    [](S& s) {
                                                        // Focus goes to itau1 and then to iproj, which
                                                        // leaves the Tau box the way a user would.
                                                        s.Box("itau1")->setFocus();
                                                        s.Box("iproj")->setFocus();
                                                    },
                                                    "itau1");
        const auto ufTyped = StiffenerShows({{"iufa", "0.955"}});
        // The user's own fyp, fys, E and gm, then (z* not optimised, continuous) the own lk, km2 and km1.
        const auto ownValues =
            StiffenerResultCells({StiffenerCells(4, "355.555\t355.555\t206123\t1.155\t0\t0\t1\t2500.4\t10.06\t12.06")});
        quotes.insert(
            quotes.end(),
            {Same("DECK.kbrs", StiffenerFilesAfter([](S& s) {
                      // The OrvaS fixture is opened as DECK.OPS and saved. Save then names the
                      // case DECK.kbrs.
                      QFile fixture(MERVANE_SOURCE_DIR "/tests/kolbars/files/fixtures/case.ops");
                      fixture.open(QIODevice::ReadOnly);
                      s.Opened("DECK.OPS", fixture.readAll().toStdString());
                      windowtest::TriggerAction(s.window.get(), "mnusave");
                  })),
             Same("Deck 2.5 rev.B.tolmo", StiffenerResultsSaved("Deck 2.5 rev.B")),
             Same("x.tolmo.tolmo", StiffenerResultsSaved("x.tolmo")),
             Same("it is the batch file itself: writing the results would replace it",
                  StiffenerResultsSaved("panels.tolmi",
                                        [](const QDir& folder) {
                                            // The results file is a link to the batch file, so
                                            // writing the results would replace the batch file.
                                            QFile::link(folder.filePath("panels.tolmi"),
                                                        folder.filePath("panels.tolmo"));
                                        })),
             Same("can't save file - ",
                  StiffenerResultsSaved("panels.tolmi", [](const QDir& folder) { folder.mkdir("panels.tolmo"); })),
             Same("KolbarS case (*.kbrs)", filters),
             Same("OrvaS case (*.ops)", filters),
             Same("QuenS case (*.qns)", filters),
             Same(": no such file",
                  [] {
                      // A folder with no tables at all. The window reports the missing files at
                      // start.
                      QTemporaryDir empty;
                      windowtest::TestedWindow<kolbars::MainWindow, kolbars::MainWindowOptions> s(
                          [&](kolbars::MainWindowOptions& options) { options.applicationFolder = empty.path(); });
                      return Joined(windowtest::TakeWarnings(s.notifier));
                  }),
             Same("the plate grade \"NV-36\" gives fyp = 355 MPa where the file holds 315 MPa",
                  StiffenerOpenedShows([](auto& in) { in.PlateGrade = 3; })),
             Same("This OrvaS file holds no value for some settings of the case; they are taken as: safety format "
                  "LRFD with gm = 1.00; \"Optimize z*\" not ticked; \"Stiffness Control\" not ticked; web stiffener "
                  "Transverse; plate fixation: Clamped edges (kpp=1.0); \"Consider Vsd/Vrd > 0.5\" not ticked.",
                  [] {
                      // The OrvaS fixture lacks the newer settings. The note names the value it
                      // takes for each.
                      QFile fixture(MERVANE_SOURCE_DIR "/tests/kolbars/files/fixtures/case.ops");
                      fixture.open(QIODevice::ReadOnly);
                      return S().Opened("case.ops", fixture.readAll().toStdString());
                  }),
             Same("*",
                  [] {
                      // A typed value changes the case, so the title gains a "*".
                      S s;
                      s.Typed("it", "iproj", "12");
                      return windowtest::ShownTitle(s.window.get()).toStdString();
                  }),
             Same("the \"End\" line is missing", [] { return StiffenerBatchOpened(StiffenerBatchBytes({{}})); }),
             {"1.39 > 1.00 (Eq 7.50)", " > 1.00 (Eq 7.50)", newCase},
             Same("RHS 200x90x9.0",
                  StiffenerTextAfterOpen([](auto& in) { in.gm = 3; }, menu("mnustiffrhs"), "stiffprof")),
             Same("This stiffener is not checked: line 2: the profile L 210x95x9.0x12.0 is not in the L table",
                  batch({{}, {{16, "LR"}, {17, "210x95x9x12"}}}, 1)),
             {"No results: the check could not be evaluated (...)", "No results: the check could not be evaluated (",
              StiffenerShows({{"it", "0.05"}})},
             Same("(not computed)", StiffenerOpenedShows(StiffenerBuiltUpT(-5), 32)),
             Same("KolbarS - Capacity Curve: Plate", [] { return StiffenerCurveTitle(kolbars::CurveDiagram::Plate); }),
             {": Stiffener", "KolbarS - Capacity Curve: Stiffener",
              [] { return StiffenerCurveTitle(kolbars::CurveDiagram::Stiffener); }},
             {": Plate/Stiffener", "KolbarS - Capacity Curve: Plate/Stiffener",
              [] { return StiffenerCurveTitle(kolbars::CurveDiagram::Both); }},
             {"90", "|90", StiffenerTextAfterOpen(StiffenerBuiltUpT(-5), menu("mnustifftb"), "istb")},
             {"158.15", "|158.15", tauRead},
             Same("Tau < TauRd =158 MPa", tauRead),
             Same("ref ch 7.4", tauRead),
             Same("Calc Error, UF = 12.00 is refused (0.5 < UF < 1.5)", batch({{{3, "12"}}}, -1)),
             {"12.0", "|12.0", StiffenerBoxAfter({{"it", "12"}}, "it")},
             Same("2.10E+5", StiffenerBoxAfter({}, "ie")),
             Same("t = 0.05 is refused (0.1 <= t)", StiffenerShows({{"it", "0.05"}})),
             Same("Lg = 49.9 is refused (Lg >= 50)", StiffenerShows({{"ilg", "49.9"}})),
             Same("500.04 is refused", StiffenerShows({{"itau1", "500.04"}})),
             Same("RHS200x16.1x8.0", StiffenerResultCells({{{16, "RHS"}, {17, "200x16.1x8"}}})),
             Same("BF 80.04x5.0 is not in the bulb-flat table", StiffenerResultCells({{{16, "BF"}, {17, "80.04x5"}}})),
             Same("0.955", ufTyped),
             Same("< 0.4775 (Ch 7.8)", ufTyped),
             {"355.555 | 355.555 | 206123 | 1.155 | ... | 2500.4 | 10.06 | 12.06",
              "355.555 | 355.555 | 206123 | 1.155 | ", ownValues},
             {"355.555 | 355.555 | 206123 | 1.155 | ... | 2500.4 | 10.06 | 12.06", " | 2500.4 | 10.06 | 12.06",
              ownValues},
             Same("3000.0625", StiffenerResultCells({{{18, "3000.0625"}}})),
             Same("s1 = 4000 > l: checked with s1 = 3000; Lg = 3000 < s1 + s2: checked with Lg = 3700; Calc OK",
                  StiffenerResultCells({{{21, "4000"}}})),
             Same("Lk = 6000.4 mm", StiffenerShows({{"ilkc", "6000.4"}}, 0, StiffenerClicked("optcontno"))),
             {"0.0355/...", "0.0355/", StiffenerShows({{"ip1", "0.0355"}}, 1)},
             Same("/20.04", StiffenerShows({{"it", "20.04"}}, 1)),
             Same("fyp/fys = 315/not evaluated MPa", StiffenerOpenedShows([](auto& in) {
                      in.ProfileType = kolbars::kRHS;
                      in.BuiltUpRHS.H = 200;
                      in.BuiltUpRHS.B = 16;
                      in.BuiltUpRHS.tw = 8;
                  })),
             {".../DNVmat.dat, line 7: the character ...", ".../DNVmat.dat, line 7: the character ", [] {
                  // The shipped table without its own last line, followed by a "User defined" row.
                  std::string bytes =
                      ShippedMaterialLines("") + "\"User defined\",235,16,235,40,235,63,235,80,235,100,235,150,235\r\n";
                  // Two bytes, the quote mark and the S of "S275", are replaced by a quote mark
                  // and the UTF-8 bytes CE A9 of an Omega.
                  bytes.replace(bytes.find("\"S275\""), 2, "\"\xCE\xA9");  // an omega on line 7
                  S s(false, false, {"DNVmat.dat", bytes});
                  return Dotted(s.Said(), s.folder.path());
              }}});
        // Boxes and dialogs, the decimal-comma setting, the capacity curves.
        const auto tDialog = [](const char* H) {
            // With H null, the dialog is only opened and nothing is typed into it.
            return [H](S& s) {
                windowtest::TriggerAction(s.window.get(), "mnustifftb");
                auto* dialog = s.window->findChild<QDialog*>("stifftb");
                windowtest::ShowActive(dialog);
                if (H)
                    windowtest::TypeAndLeave(dialog->findChild<QLineEdit*>("isth"), H,
                                             dialog->findChild<QLineEdit*>("istb"));
            };
        };
        // Both combos are set to the user's own grade, the boxes are typed, and page 33 and the
        // capacity curve's text are read. The same run answers four rows.
        const auto curves = [] {
            S s;
            StiffenerOwnGrade(s, "cbofyp");
            StiffenerOwnGrade(s, "cbofys");
            windowtest::TypeBoxes(s.window.get(), {{"ifyp", "355.5"},
                                                   {"ifys", "355.5"},
                                                   {"il", "3000.4"},
                                                   {"it", "20.04"},
                                                   {"is1", "600.5"},
                                                   {"itau1", "158.15"}});
            const std::string page = StiffenerPage(s, 33);
            const auto* text = s.window->ShowCapacityCurve(kolbars::CurveDiagram::Stiffener)
                                   ->findChild<QPlainTextEdit*>("txtCapCurve");
            return StiffenerBlanked(s.Said() + "|" + page + "|" + text->toPlainText().toStdString());
        };
        const auto comma = [] {
            // The default locale is saved first and set to German for the window, so it shows
            // decimal commas.
            const QLocale saved;
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
            std::string shown;
            {
                // The window is built in an inner block, so it is destroyed before the locale is
                // set back.
                S s;
                // The new case listed; gm 0 read from a file, then typed.
                const std::string before = StiffenerBlanked(StiffenerList(s));
                kolbars::StiffenerInput in = s.window->State().Input;
                in.gm = 0;
                shown = s.Opened("case.kbrs", kolbars::InputFileBytes(in, s.window->State().CurrentStiffener));
                shown += "|" + s.Box("igm")->text().toStdString() + "|" + StiffenerList(s) + "|" + before;
                shown += s.Typed("igm", "iproj", "0");
            }
            QLocale::setDefault(saved);
            return shown;
        };
        // l 500 and Lg 800 make the window correct s1, s2 and Lg. The three rows at the end of
        // this list quote those corrections.
        const auto lengths = [] {
            S s;
            kolbars::StiffenerInput in = s.window->State().Input;
            in.l = 500;
            in.Lg = 800;
            return s.Opened("case.kbrs", kolbars::InputFileBytes(in, s.window->State().CurrentStiffener));
        };
        // A built-up L of H 8, with tf and tw of 2.
        const auto builtUpL8 = StiffenerOpenedShows([](auto& in) {
            in.ProfileType = kolbars::kBuiltUpL;
            in.BuiltUpL.H = 8;
            in.BuiltUpL.tf = 2;
            in.BuiltUpL.tw = 2;
        });
        quotes.insert(
            quotes.end(),
            {{"?", "\r\n?\r\n",
              [] {
                  S s;
                  windowtest::FocusAndSelectAll(s.Box("iproj"));
                  // Inserting the Omega sets the text as a paste would.
                  s.Box("iproj")->insert(QString::fromUtf8("\u03A9"));  // an omega, as pasted
                  s.Box("iident")->setFocus();
                  s.files.Answer(s.folder.filePath("omega.kbrs"));
                  // Save As writes omega.kbrs. The saved bytes are read back, and the project line
                  // in them holds "?" where the Omega was.
                  windowtest::TriggerAction(s.window.get(), "mnusaveas");
                  QFile saved(s.folder.filePath("omega.kbrs"));
                  saved.open(QIODevice::ReadOnly);
                  return saved.readAll().toStdString();
              }},
             // Windows Notepad's UTF-8 without the mark, CR LF: read as Windows-1252.
             {"Pr&Atilde;&cedil;ve", "Pr\xC3\x83\xC2\xB8ve",
              [] {
                  S s;
                  std::string bytes =
                      kolbars::InputFileBytes(s.window->State().Input, s.window->State().CurrentStiffener);
                  // "\r\nProject\r\n" is 11 bytes. The line is replaced by "Prøve" in UTF-8 with
                  // no byte-order mark. Read as Windows-1252, its ø (C3 B8) becomes "Ã¸", which in
                  // UTF-8 is C3 83 C2 B8.
                  bytes.replace(bytes.find("\r\nProject\r\n"), 11, "\r\nPr\xC3\xB8ve\r\n");
                  const std::string said = s.Opened("case.kbrs", bytes);
                  return said + "|" + s.Box("iproj")->text().toStdString();
              }},
             {"1?2", "1?2",
              [] {
                  S s;
                  // The clipboard holds "1\n2" and is pasted into the box "it".
                  QApplication::clipboard()->setText("1\n2");
                  windowtest::FocusAndSelectAll(s.Box("it"));
                  QTest::keySequence(s.Box("it"), QKeySequence::Paste);
                  s.Box("iproj")->setFocus();
                  return s.Said() + StiffenerList(s);
              }},
             // H 4.9 left with its warning, then the dialog closed: the box and the case keep 4.9.
             {"4.9", "|4.9|4.9",
              [tDialog] {
                  // H 4.9 is typed and left. The dialog is then closed, and both the box and the
                  // case's H are read.
                  S s;
                  tDialog("4.9")(s);
                  auto* dialog = s.window->findChild<QDialog*>("stifftb");
                  const std::string shown = dialog->findChild<QLineEdit*>("isth")->text().toStdString();
                  dialog->close();
                  return s.Said() + "|" + shown + "|" +
                         QString::number(s.window->State().Input.BuiltUpT.H).toStdString();
              }},
             {"se = 478,7 mm", "se = 641,7 mm", comma},
             Same(" 0,5 < gm < 2,5 ", comma),
             {"0,00", "|0,00|", comma},
             Same("0,00 is refused (0,5 < gm < 2,5)", comma),
             {".../Documents/Batch/Case1.kbrs", "/Documents/Batch/Case1.kbrs",
              [] {
                  S s;
                  // The case file is opened from Documents/Batch under the test's folder. Page 0
                  // shows the path on its File line.
                  QDir(s.folder.path()).mkpath("Documents/Batch");
                  s.Opened("Documents/Batch/Case1.kbrs",
                           kolbars::InputFileBytes(s.window->State().Input, s.window->State().CurrentStiffener));
                  return StiffenerPage(s, 0);
              }},
             Same("fykp/fyks = 355.5/355.5", curves),
             Same("L = 3000.4; t = 20.04; s1/s2 = 600.5 /700", curves),
             Same("Tau = 158.15", curves),
             Same("Tau = 158.15 MPa", curves),
             Same("tw = 9.25 mm",
                  [] {
                      // An L table of a single row with tw 9.25. The texts of the L dialog's
                      // labels are joined.
                      S s(false, false, {"lprof.dat", "150,90,9.25,9.25\r\n"});
                      windowtest::TriggerAction(s.window.get(), "mnustiffl");
                      std::string texts;
                      for (const QLabel* label : s.window->findChild<QDialog*>("stiffl")->findChildren<QLabel*>())
                          texts += label->text().toStdString() + " ";
                      return StiffenerBlanked(texts);
                  }),
             Same("line 10001: more than 10000 rows before the End line",
                  [] {
                      // 10001 default rows, followed by an End line.
                      return StiffenerBatchOpened(StiffenerBatchBytes(std::vector<StiffenerChanges>(10001)) +
                                                  "End\r\n");
                  }),
             {"05", "|05", StiffenerTextAfterOpen([](auto& in) { in.s1 = 5; }, {}, "is1")},
             {"s1 = 5 is refused (...)", "s1 = 5 is refused (", StiffenerOpenedShows([](auto& in) { in.s1 = 5; })},
             Same("t = 0.04 is refused (0.1 <= t)", StiffenerOpenedShows([](auto& in) { in.t = 0.04; })),
             {"200.4", "|200.4", StiffenerTextAfterOpen(StiffenerBuiltUpT(200.4f), tDialog(nullptr), "isth")},
             {"200.6", "|200.6", StiffenerTextAfterOpen([](auto&) {}, tDialog("200.6"), "isth")},
             {"355.5", "|355.5",
              [] {
                  std::string table =
                      ShippedMaterialLines("") + "\"User defined\",235,16,235,40,235,63,235,80,235,100,235,150,235\r\n";
                  // "\"NV-32\",315," is 12 bytes long. The grade's first yield stress becomes
                  // 355.5.
                  table.replace(table.find("\"NV-32\",315,"), 12, "\"NV-32\",355.5,");
                  S s(false, false, {"DNVmat.dat", table});
                  return s.Said() + "|" + s.Box("ifyp")->text().toStdString();
              }},
             {"L 8x...", "L 8x", builtUpL8},
             Same("H = 8", builtUpL8),
             Same("E = 999.6 is refused (1000 <= E-modulus)", StiffenerShows({{"ie", "999.6"}})),
             {"999.6", "|999.6", StiffenerBoxAfter({{"ie", "999.6"}}, "ie")},
             Same("i: the stresses",
                  [] { return S().window->findChild<QWidget*>("glasses2")->accessibleName().toStdString(); }),
             Same("Buckling length lk, sniped stiffener",
                  [] { return S().Box("ilks")->accessibleName().toStdString(); }),
             Same(" s1 <= l, Program corrects the value ", lengths),
             Same(" s2 <= l, Program corrects the value ", lengths),
             Same(" Lg >= (s1 + s2), Program corrects the value ", lengths)});
        // A case of a name of 65 letters opened from a folder ten levels deep:
        // its recent-file entry, 60 average letters wide, and the printed
        // page's File line.
        const auto deepCase = [](bool menu) {
            // The folder name is repeated ten times. The case name is "deck " 13 times, 65
            // letters, followed by ".kbrs".
            return [menu] {
                S s;
                const QString deep = QString("a folder of a long name/").repeated(10);
                QDir(s.folder.path()).mkpath(deep);
                s.Opened(deep + QString("deck ").repeated(13) + ".kbrs",
                         kolbars::InputFileBytes(s.window->State().Input, s.window->State().CurrentStiffener));
                std::string texts;
                if (menu)
                    for (const QAction* entry : s.window->findChild<QMenu*>("mnufile")->actions())
                        texts += entry->text().toStdString() + "|";
                else  // the File line, when it ends in the whole name
                    for (const QString& line : QString::fromStdString(StiffenerPage(s, 0)).split("File: "))
                        if (line.contains(QString("deck ").repeated(13) + ".kbrs"))
                            texts = line.left(line.indexOf(".kbrs")).toStdString();
                return texts;
            };
        };
        // The page writes the ellipsis as &hellip;, which PageText leaves as it stands. The menu
        // shows U+2026.
        quotes.push_back({"&hellip;/", "\u2026/", deepCase(true)});
        quotes.push_back({"...", "...", deepCase(false)});
        quotes.push_back(Same("Deck 2.5 rev.B.kbrs", [] { return StiffenerSavedAs("Deck 2.5 rev.B"); }));
        quotes.push_back(Same("k2 trail.kbrs", [] { return StiffenerSavedAs("k2 trail."); }));
        for (Quote& q : TypedFolderQuotes<kolbars::MainWindow, kolbars::MainWindowOptions>(".kbrs"))
            quotes.push_back(std::move(q));
        // A path in the program's own message box breaks before a slash.
        quotes.push_back(Same(".../build", StiffenerManualPathBreaks));
        // The same message box answers both this row and the one before it.
        quotes.push_back(Same("/bin/Documentation/...", StiffenerManualPathBreaks));
        quotes.push_back(Same("Time: 23:09", [] {
            S s;
            return PrintedAt2309(s);
        }));
        for (Quote& q : Utf16Quotes<S>("case.kbrs")) quotes.push_back(std::move(q));
        quotes.push_back(CutFileQuote<S>(
            "case.kbrs", 2, "before its line end: the value may be cut short",
            [](const auto& state) { return kolbars::InputFileBytes(state.Input, state.CurrentStiffener); }));
        quotes.push_back(GoesOnQuote<S>("case.kbrs", [](const auto& state) {
            return kolbars::InputFileBytes(state.Input, state.CurrentStiffener);
        }));
        for (Quote& q : RefusedProfileTableQuotes<S>(
                 "case.kbrs",
                 std::string("the profile BF 200x10.0 of the file cannot be looked up: the bulb-flat table was not "
                             "read at start (") +
                     kCutBulbFlatRefusal + ")",
                 "No results: the check could not be evaluated (the L table was not read at start "
                 "(.../lprof.dat: the table holds no rows))",
                 [](const auto& state) {
                     std::vector<std::string> lines =
                         Lines(kolbars::InputFileBytes(state.Input, state.CurrentStiffener));
                     lines.at(9) = "6";  // a bulb flat from the table
                     lines.at(36) = "200";
                     lines.at(38) = "10";
                     return Bytes(lines);
                 },
                 [](S& s) {
                     // The first line of the list gives the reason. Gives "no list" when the list
                     // is missing or empty.
                     const auto* list = s.window->template findChild<QTreeWidget*>("ListView1");
                     return list && list->topLevelItemCount() > 0 ? list->topLevelItem(0)->text(0).toStdString()
                                                                  : std::string("no list");
                 }))
            quotes.push_back(std::move(q));
        for (Quote& q : MaterialGradeQuotes<S>()) quotes.push_back(std::move(q));
        for (Quote& q : FailedSaveQuotes<S>("case.kbrs")) quotes.push_back(std::move(q));
        for (Quote& q : SettingsQuotes<S>("KolbarS")) quotes.push_back(std::move(q));
        CheckQuotes("kolbars", quotes);
    }

    // Built like the other program slots. The kolbar1 window uses a batch window of its own.
    void plateProgram() {
        using P = Program<kolbar1::MainWindow, kolbar1::MainWindowOptions>;
        // The results file of a batch file of these rows, run from the batch window.
        static const auto ResultsOfRows = [](const std::string& rows) {
            // P(true) shows the database menu. The results file takes the batch file's name with
            // the .orva1o extension.
            P p(true);
            kolbar1::BatchWindow* batch = p.window->ShowBatchWindow();
            p.files.Answer(p.File("plates.orva1i", rows + "End\r\n"));
            batch->OpenBatchFile();
            batch->SaveResults();
            QFile results(p.folder.filePath("plates.orva1o"));
            // When the save writes no results file, what the program said is returned instead.
            if (!results.open(QIODevice::ReadOnly)) return "no results file|" + p.Said();
            return results.readAll().toStdString();
        };
        // The plate program's panel reason is its status Message.
        std::vector<Quote> quotes = PlateBoxQuotes<P>([](P& p) { return p.window->State().Status.Message(); });
        quotes.insert(
            quotes.end(),
            {Same(" 50 <= L ", [] { return P().Typed("ia", "ib", "20"); }),
             Same(" l >= s ", [] { return P().Typed("ib", "it", "99999"); }),
             Same("Input file not compatible with this version", [] { return P().Opened("case.kbr1", kNoCase); }),
             Same("Error in databasefile", [] { return P(false, true).Said(); }),
             Same("can't read file", [] { return P().OpenedFolder("folder.kbr1"); }),
             DamagedMaterialQuote<P>(),
             MaterialRangeQuote<P>(),
             ManualMissingQuote<P>(),
             ManualNoProgramQuote<P>(),
             Same("Database file not read",
                  [] {
                      // A batch file whose only row is followed by no End line.
                      P p(true);
                      p.files.Answer(p.File("plates.orva1i",
                                            "Deck\tRow1\t1.0\t355\t210000\t1.15\t2000\t1000\t10"
                                            "\t-30\t-30\t0\t0\t0\t0\r\n"));
                      p.window->ShowBatchWindow()->OpenBatchFile();
                      return p.Said();
                  }),
             Same("s = 2500 > L: checked with s = 2000",
                  [] {
                      // s 2500 is above L 2000, so the check uses s 2000.
                      return ResultsOfRows(
                          "Deck\tRow1\t1.0\t355\t210000\t1.15\t2000\t2500\t10\t-30\t-30\t0\t0\t0\t0\r\n");
                  }),
             {"No plate ... in the database file", "\" in the database file",
              [] {
                  P p(true);
                  kolbar1::BatchWindow* batch = p.window->ShowBatchWindow();
                  p.files.Answer(p.File("plates.orva1i",
                                        "Deck\tRow1\t1.0\t355\t210000\t1.15\t2000\t1000\t10\t-30\t-30\t0\t0\t0\t0\r\n"
                                        "End\r\n"));
                  batch->OpenBatchFile();
                  p.notifier.texts.clear();
                  // The name "Row9", which the batch file does not hold, is typed into the row
                  // list's box and confirmed with Return.
                  QLineEdit* typed = batch->RowList()->lineEdit();
                  typed->setFocus();
                  typed->selectAll();
                  QTest::keyClicks(typed, "Row9");
                  QTest::keyClick(typed, Qt::Key_Return);
                  return p.Said();
              }},
             {"1.39 > 1.00 (Ch 6.2)", "1.39 > 1.00  (Ch 6.2)",
              [] {
                  P p;  // NV-32 at t = 10: SigxRd = 315 Cx / 1.15 = 120.1, 167 / 120.1 = 1.39
                  p.Typed("isigx1", "isigx2", "-167");
                  p.Typed("isigx2", "isigy1", "-167");
                  const auto& row = p.window->State().Results.Buckling;
                  return row.Ratio + row.Reference;
              }},
             Same("a file of this name is already there: save the case with Save As to replace it",
                  [] {
                      P p;
                      // A current-format case.kbr1 stands beside the older case.op1 that is
                      // opened.
                      p.File("case.kbr1", "another case\r\n");
                      const std::string opened =
                          p.Opened("case.op1",
                                   "Deck,Field A\r\n2\r\n235\r\n210000\r\n0.9\r\n\"unused\"\r\n2000\r\n800\r\n"
                                   "12\r\n-100\r\n-100\r\n0\r\n0\r\n0\r\n0\r\n");
                      // Save asks for a name; the older file's own is given.
                      p.files.Answer(p.folder.filePath("case.op1"));
                      return opened + p.Triggered("mnusave");
                  }),
             Same("The check could not be evaluated: t = 0.0 is refused (0.1 <= t)",
                  [] {
                      // t 0 reaches the window from a case file. The status message gives the
                      // refusal.
                      P p;
                      kolbar1::Plate1Input in = p.window->State().Input;
                      in.t = 0;
                      p.Opened("case.kbr1", kolbar1::InputFileBytes(in));
                      return p.window->State().Status.Message();
                  }),
             Same("t = 0.05 is refused (0.1 <= t)",
                  [] {
                      P p;
                      kolbar1::Plate1Input in = p.window->State().Input;
                      in.t = 0.05f;
                      p.Opened("case.kbr1", kolbar1::InputFileBytes(in));
                      return p.window->State().Status.Message();
                  }),
             Same("Input file holds a value out of range",
                  [] {
                      P p;
                      kolbar1::Plate1Input in = p.window->State().Input;
                      // A material index of -1 is outside every table.
                      in.MaterialIndex = -1;
                      return p.Opened("case.kbr1", kolbar1::InputFileBytes(in));
                  }),
             HeldWholeQuote<P>("case.kbr1", "355.5", "356",
                               [](const kolbar1::Plate1Input& in) { return kolbar1::InputFileBytes(in); }),
             Same("fyk = 235.5 is not a whole number: checked with fyk = 236", [] {
                 // A batch row with fyk 235.5, which is checked with 236.
                 return ResultsOfRows("Deck\tRow1\t1.0\t235.5\t210000\t1.15\t2000\t800\t10\t-30\t-30\t0\t0\t0\t0\r\n");
             })});
        for (Quote& q : Utf16Quotes<P>("case.kbr1")) quotes.push_back(std::move(q));
        quotes.push_back(CutFileQuote<P>("case.kbr1", 2, "before its line end: the value may be cut short",
                                         [](const auto& state) { return kolbar1::InputFileBytes(state.Input); }));
        quotes.push_back(
            GoesOnQuote<P>("case.kbr1", [](const auto& state) { return kolbar1::InputFileBytes(state.Input); }));
        for (Quote& q : MaterialGradeQuotes<P>()) quotes.push_back(std::move(q));
        for (Quote& q : PlateQuotes()) quotes.push_back(std::move(q));
        for (Quote& q : RefusedSaveQuotes<P>("case.kbr1")) quotes.push_back(std::move(q));
        for (Quote& q : FailedSaveQuotes<P>("case.kbr1")) quotes.push_back(std::move(q));
        for (Quote& q : SettingsQuotes<P>("Kolbar1")) quotes.push_back(std::move(q));
        // Help > Search of "batch": a page whose matching text is its heading
        // alone is listed by its title once.
        quotes.push_back(Same("Batch runs", [] {
            // A search for "batch". The result list must not hold the page's title twice.
            P p;
            const QStringList shown = HelpSearched(p.window.get(), "batch");
            if (shown.contains("Batch runs\nBatch runs")) return std::string("the title read twice");
            return shown.join("|").toStdString();
        }));
        CheckQuotes("kolbar1", quotes);
    }

    // The strip program shares the plate program's box rows, reading its panel reason from
    // Status.Reason.
    void stripProgram() {
        using P = Program<kolbar2::MainWindow, kolbar2::MainWindowOptions>;
        std::vector<Quote> quotes = PlateBoxQuotes<P>([](P& p) { return p.window->State().Status.Reason(); });
        quotes.insert(
            quotes.end(),
            {Same("Input file not compatible with this version", [] { return P().Opened("case.kbr2", kNoCase); }),
             {"Error in databasefile: .../DNVmat.dat: the table holds no rows", "DNVmat.dat: the table holds no rows",
              [] { return P(false, true).Said(); }},
             {"Buckling check not possible: the material table \"DNVmat.dat\" could not be "
              "read ",
              "Buckling check not possible: the material table \"DNVmat.dat\" could not be "
              "read ",
              [] {
                  // With an empty material table, the start's message, a typed value and then the
                  // reason are read in that order.
                  P p(false, true);
                  std::string said = p.Said();
                  said += p.Typed("it", "isigx1", "12");  // before the reason it leads to
                  return said + p.window->State().Status.Reason();
              }},
             MaterialRangeQuote<P>(),
             Same("can't open file", [] { return P().OpenedFolder("folder.kbr2"); }),
             DamagedMaterialQuote<P>(),
             ManualMissingQuote<P>(),
             ManualNoProgramQuote<P>(),
             SaveOverAnotherCaseQuote<P>("tests/kolbar2/ui/fixtures/deck.op2", "kbr2", 2),
             Same("Buckling check not possible: UF = 1.60 is refused (0.5 < UF < 1.5) ",
                  [] {
                      // UF 1.6 from a case file is above the 1.5 limit.
                      P p;
                      kolbar2::Plate2Input in = p.window->State().Input;
                      in.UF = 1.6f;
                      const std::string said = p.Opened("case.kbr2", kolbar2::InputFileBytes(in));
                      return said + p.window->State().Status.Reason();
                  }),
             Same("gm = 2.504 is refused (0.5 < gm < 2.5)",
                  [] {
                      // gm 2.504 is typed and left. The reason follows what was said.
                      P p;
                      const std::string said = p.Typed("igm", "iproj", "2.504");
                      return said + p.window->State().Status.Reason();
                  }),
             // Both edges at -200 MPa against SigxRd 101.8 of NV-32.
             Same("1.96 > 1.00  (Ch 6.7)",
                  [] {
                      // Each edge's value is typed and left. The ratio is read from the buckling
                      // row.
                      P p;
                      p.Typed("isigx1", "isigx2", "-200");
                      p.Typed("isigx2", "iproj", "-200");
                      const common::ResultRow& row = p.window->State().Values.BucklingRow;
                      return row.Ratio + row.Reference;
                  }),
             HeldWholeQuote<P>("case.kbr2", "275.5", "276",
                               [](const kolbar2::Plate2Input& in) { return kolbar2::InputFileBytes(in); })});
        for (Quote& q : Utf16Quotes<P>("case.kbr2")) quotes.push_back(std::move(q));
        quotes.push_back(CutFileQuote<P>(
            "case.kbr2", 3,
            "the file ends inside line 12 (SigxB), after \"-3\", before its line end: the value may be cut short",
            [](const auto& state) { return kolbar2::InputFileBytes(state.Input); }));
        quotes.push_back(
            GoesOnQuote<P>("case.kbr2", [](const auto& state) { return kolbar2::InputFileBytes(state.Input); }));
        for (Quote& q : MaterialGradeQuotes<P>()) quotes.push_back(std::move(q));
        for (Quote& q : StripQuotes()) quotes.push_back(std::move(q));
        for (Quote& q : RefusedSaveQuotes<P>("case.kbr2")) quotes.push_back(std::move(q));
        for (Quote& q : FailedSaveQuotes<P>("case.kbr2")) quotes.push_back(std::move(q));
        for (Quote& q : SettingsQuotes<P>("Kolbar2")) quotes.push_back(std::move(q));
        CheckQuotes("kolbar2", quotes);
    }

    // The programs are checked in turn. QVERIFY2 returns from the helper only, so the loop checks
    // for a failure itself and stops after the first program that fails.
    void earlierQuotesAreNoLongerSaid() {
        for (const char* program : {"kolbar1", "kolbar2", "kolbarg", "kolbars"}) {
            CheckEarlierQuotesAreNoLongerSaid(program);
            if (QTest::currentTestFailed()) return;
        }
    }

    // Each row builds a launcher over an empty folder of its own, with its messages recorded.
    void launcher() {
        // The launcher over a folder of its own: a click on the KolbarS
        // button, the folder holding (`file`) a kolbars that cannot run.
        const auto clicked = [](bool file) {
            return [file] {
                QTemporaryDir folder;
                // A file named kolbars with zero bytes and no execute permission stands in the
                // folder.
                if (file) QFile(QDir(folder.path()).filePath("kolbars")).open(QIODevice::WriteOnly);
                common::RecordingNotifier notes;
                launcher::LauncherWindow window({folder.path(), 0, &notes});
                auto* button = window.findChild<QAbstractButton*>("cmd_kolbars");
                if (!button) return std::string("no button");
                button->click();
                return Joined(notes.texts);
            };
        };
        // The launcher's rows are checked against its own page and ledger, in the same way as the
        // programs'.
        CheckQuotes("launcher",
                    {Same("Mervane DNV-RP-C201",
                          [] {
                              QTemporaryDir folder;
                              common::RecordingNotifier notes;
                              launcher::LauncherWindow window({folder.path(), 0, &notes});
                              return window.windowTitle().toStdString();
                          }),
                     Same("can't find file - ", clicked(false)), Same("can't start program - ", clicked(true))});
    }
};

// QTEST_MAIN runs the slots in the order they are declared.
QTEST_MAIN(DeparturesMessagesTest)
#include "DeparturesMessagesTest.moc"
