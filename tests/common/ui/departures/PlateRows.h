#pragma once
// The inputs of the Kolbar1 and Kolbar2 rows of DeparturesMessagesTest: included by it,
// after its Program and Quote and inside its unnamed namespace: it includes
// nothing itself (headers go at the top of DeparturesMessagesTest.cpp).

// A plate program's window with the platform's own file dialogs (not a
// queue of answers): a command's dialog is given a typed name and its
// messages are read.
template <class Window, class Options>
struct WithFileDialogs : OwnFolder, windowtest::TestedWindow<Window, Options> {
    WithFileDialogs()
        : windowtest::TestedWindow<Window, Options>([](Options& options) { options.fileChooser = nullptr; }) {
        windowtest::ShowActive(this->window.get());
    }
    // The command `action` given, its file dialog's name box given `typed`
    // and accepted once (the dialog cancelled if it stays open): the texts
    // of every message box that came up and what the window said.
    std::string Through(const char* action, const QString& typed) {
        std::string said;
        bool accepted = false;
        QTimer answer;
        answer.setInterval(50);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                // Without the joiners that keep a path together.
                said += box->text().remove(QChar(0x2060)).remove(QChar(0x200B)).toStdString() + "|";
                box->done(QMessageBox::Yes);
            } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                if (accepted) return dialog->reject();
                accepted = true;
                if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit")) name->setText(typed);
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            }
        });
        answer.start();
        windowtest::TriggerAction(this->window.get(), action);
        return said + Joined(windowtest::TakeWarnings(this->notifier));
    }
};

// The files below `folder`, each by its path from there, in order.
inline std::string FilesBelow(const QString& folder) {
    QStringList names;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) names << QDir(folder).relativeFilePath(it.next());
    names.sort();
    return names.join('|').toStdString();
}

// Save As answered with `name` (a path below the test's folder): the files
// there afterwards.
template <class P>
std::string SavedAs(const QString& name) {
    P p;
    QDir(p.folder.path()).mkpath(QFileInfo(p.folder.filePath(name)).path());
    p.files.Answer(p.folder.filePath(name));
    const std::string said = p.Triggered("mnusaveas");
    return said + FilesBelow(p.folder.path());
}

// The text of the box `name` of `p`'s window.
template <class P>
std::string BoxShows(P& p, const char* name) {
    const QLineEdit* box = p.Box(name);
    return box ? box->text().toStdString() : std::string("no box ") + name;
}

// The windows in a decimal-comma setting while it lives.
struct DecimalComma {
    DecimalComma() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~DecimalComma() { QLocale::setDefault(QLocale::c()); }
};

// What a program says at start in a folder without its tables.
template <class Window, class Options>
std::string SaidWithoutTables() {
    QTemporaryDir empty;
    windowtest::TestedWindow<Window, Options> w([&](Options& options) { options.applicationFolder = empty.path(); });
    windowtest::ShowActive(w.window.get());
    return Joined(windowtest::TakeWarnings(w.notifier));
}

// The texts of a printed page, joined.
inline std::string PrintedTexts(const common::RecordingSurface& page) { return Joined(page.Texts()); }

// The page a program prints of its window's case, stamped at 23:09 of a
// day (its PrintReport found by the case's namespace).
template <class P>
std::string PrintedAt2309(P& p) {
    common::RecordingSurface page;
    PrintReport(page, p.window->State(), common::ReportStamp{"14.12.2026", 23, 9});
    return PrintedTexts(page);
}

// What the rows both plate programs share need to know of one of them.
template <class P>
struct PlateSide {
    std::string program;                                 // "Kolbar2"
    std::string suffix;                                  // its case files' extension, "kbr2"
    const char* olderFixture;                            // a case of an older layout, in the source tree
    QString olderName;                                   // the name it is opened under, in capitals: "DECK.OP2"
    std::string (*reason)(P&);                           // why no check was evaluated
    std::string (*printed)(P&);                          // the page printed of the window's case, at 23:09
    std::string (*newCase)(const std::string& project);  // the new case's file bytes, with that project
    std::string (*reference)(P&);                        // the buckling row's limit and chapter
    std::string chapter;                                 // "(Ch 6.7)"
};

// The new case's file bytes with the project `project` (the program's
// InputFileBytes, found by the case's namespace).
template <class Input>
std::string NewCaseWithProject(const std::string& project) {
    Input in;
    in.Project = project;
    return InputFileBytes(in);
}

// A long path of folders below the test's folder, made there.
template <class P>
QString DeepFolder(P& p) {
    QString deep = "folder with a long name";
    for (int i = 0; i < 12; ++i) deep += "/folder with a long name";
    QDir(p.folder.path()).mkpath(deep);
    return deep;
}

// The real Save As dialog of a program's window given `below` (a path below
// the test's folder, where the folders "w" and "sub "q" 'a'" are) typed with
// its folder: what it said and the files below the test's folder then.
template <class Window, class Options>
std::function<std::string()> TypedInSaveAs(const char* below) {
    return [below] {
        WithFileDialogs<Window, Options> w;
        QDir(w.folder.path()).mkdir("w");
        QDir(w.folder.path()).mkdir("sub \"q\" 'a'");
        const std::string said = w.Through("mnusaveas", w.folder.filePath(below));
        return said + FilesBelow(w.folder.path());
    };
}

// The rows of a name typed with its folder into the real Save As dialog,
// which every program says alike: saved in that folder, a folder that is
// not there refused, double quotes part of the name. `ext` is the case
// files' extension, ".kbrg".
template <class Window, class Options>
std::vector<Quote> TypedFolderQuotes(const std::string& ext) {
    const auto typed = TypedInSaveAs<Window, Options>;
    return {
        {"/home/u/w/Deck 2.5" + ext, "w/Deck 2.5" + ext, typed("w/Deck 2.5")},
        Same("can't save file - ", typed("nothere/Deck 2.5")),
        {"The folder ... is not there: choose a folder that is, or make it first.",
         " is not there: choose a folder that is, or make it first.", typed("nothere/Deck 2.5")},
        {"case 3", "sub \"q\" 'a'/case 3" + ext, typed("sub \"q\" 'a'/case 3")},
    };
}

// The rows of the texts both plate programs say alike: saved names, the
// file dialogs', the printed page's header, the decimal-comma setting, the
// boxes, the recent-file list and the characters a case file cannot hold.
template <class Window, class Options>
std::vector<Quote> PlateFileQuotes(const PlateSide<Program<Window, Options>>& side) {
    using P = Program<Window, Options>;
    const std::string ext = "." + side.suffix;
    // DECK.OP2 (an older layout's case, in capitals) opened and saved.
    const auto olderSaved = [side] {
        QFile file(QString(MERVANE_SOURCE_DIR "/") + side.olderFixture);
        if (!file.open(QIODevice::ReadOnly)) return std::string("no ") + side.olderFixture;
        P p;
        std::string said = p.Opened(side.olderName, file.readAll().toStdString(), 1);
        said += p.Triggered("mnusave");
        return said + FilesBelow(p.folder.path());
    };
    const auto savedAs = [](const char* name) { return [name] { return SavedAs<P>(name); }; };
    const auto printed = [side](const std::function<void(P&)>& change) {
        return [side, change] {
            P p;
            if (change) change(p);
            return side.printed(p);
        };
    };
    // gm 0 typed in a decimal-comma setting: the warning, the box and the panel.
    const auto commaGm = [side] {
        const DecimalComma comma;
        P p;
        std::string said = p.Typed("igm", "iuf", "0");
        said += BoxShows(p, "igm") + "|";
        return said + side.reason(p);
    };
    // Project name "Pr" e, combining acute, "ve", Identification an omega,
    // saved as: the bytes written.
    const auto savedTexts = [ext] {
        P p;
        p.window->template findChild<QLineEdit*>("iproj")->setText(QString::fromUtf8("Pre\u0301ve"));
        p.window->template findChild<QLineEdit*>("iident")->setText(QString::fromUtf8("\u03a9"));
        p.files.Answer(p.folder.filePath("case"));
        p.Triggered("mnusaveas");
        return windowtest::FileBytes(p.folder.filePath(QString::fromStdString("case" + ext))).toStdString();
    };
    std::vector<Quote> quotes = {
        {ext, "DECK" + ext, olderSaved},
        Same("DECK" + ext, olderSaved),
        Same("Deck 2.5 rev.B" + ext, savedAs("Deck 2.5 rev.B")),
        Same("k2 trail" + ext, savedAs("k2 trail.")),
        // The real Open dialog finds a name typed without its extension.
        {"Deck 2.5" + ext, "/Deck 2.5" + ext,
         [side, ext] {
             WithFileDialogs<Window, Options> w;
             QFile file(w.folder.filePath(QString::fromStdString("Deck 2.5" + ext)));
             file.open(QIODevice::WriteOnly);
             file.write(side.newCase("Deck 2.5").c_str());
             file.close();
             std::string said = w.Through("mnuopen", w.folder.filePath("Deck 2.5"));
             return said + w.window->State().Input.FileName;
         }},
        {"It was read as ..., the format its extension names.", ", the format its extension names.",
         [side] { return P().Opened(side.olderName.toLower(), kNoCase); }},
        {"..., the file type selected in the Open dialog (its extension names none of the formats).",
         ", the file type selected in the Open dialog (its extension names none of the formats).",
         [] { return P().Opened("case.txt", kNoCase); }},
        // Numbers are written with a point in a decimal-comma setting too.
        {".", "\r\n1.25\r\n",
         [ext] {
             const DecimalComma comma;
             P p;
             p.Typed("igm", "iuf", "1,25");
             p.files.Answer(p.folder.filePath("case"));
             p.Triggered("mnusaveas");
             return windowtest::FileBytes(p.folder.filePath(QString::fromStdString("case" + ext))).toStdString();
         }},
        {": no such file", "DNVmat.dat: no such file", SaidWithoutTables<Window, Options>},
        Same("*",
             [] {
                 P p;
                 p.Typed("it", "isigx1", "11");
                 return p.window->windowTitle().toStdString();
             }),
        Same("Time: 23:09", printed({})),
        Same(side.program + " case (*" + ext + ")",
             [] {
                 P p;
                 p.Triggered("mnuopen");
                 p.Triggered("mnusaveas");
                 std::string filters;
                 for (const auto* dialogs : {&p.files.opened, &p.files.saved})
                     for (const auto& setup : *dialogs) filters += setup.filters.join('|').toStdString() + "|";
                 return filters;
             }),
        Same("12.0",
             [] {
                 P p;
                 p.Typed("it", "isigx1", "12");
                 return BoxShows(p, "it");
             }),
        Same("1.00",
             [] {
                 P p;
                 return BoxShows(p, "iuf");
             }),
        {"2.100E+5", "E|=|2.100E+5", printed({})},
        Same("File:", printed({})),
        Same("new file", printed({})),
        Same("Page:", printed({})),
        Same("Time:", printed({})),
        Same("1/1", printed({})),
        {".../Documents/Batch/Case1" + ext, "/Documents/Batch/Case1" + ext, printed([](P& p) {
             QDir(p.folder.path()).mkpath("Documents/Batch");
             p.files.Answer(p.folder.filePath("Documents/Batch/Case1"));
             p.Triggered("mnusaveas");
         })},
        // A long path printed on the page's "File:" line: its middle left out,
        // the file's name whole.
        {"...", "File: ... with the file's name whole",
         [side, ext] {
             P p;
             p.files.Answer(p.folder.filePath(DeepFolder(p) + "/case with a long name"));
             p.Triggered("mnusaveas");
             const std::string page = side.printed(p);
             // Where the cut falls depends on the folder's path (the temporary
             // folder's): the "..." stands anywhere before the file's name.
             const QRegularExpression line("File: [^|]*\\.\\.\\.[^|]*/case with a long name\\" +
                                           QString::fromStdString(ext) + "\\|");
             return line.match(QString::fromStdString(page)).hasMatch()
                        ? std::string("File: ... with the file's name whole")
                        : page;
         }},
        Same("Geometry & Stresses",
             [] {
                 P p;
                 const auto* frame = p.window->template findChild<QGroupBox*>("fr2");
                 return frame ? frame->title().replace("&&", "&").toStdString() : std::string("no fr2");
             }),
        Same(" 0,5 < gm < 2,5 ", commaGm),
        Same("0,00", commaGm),
        Same("0,00 is refused (0,5 < gm < 2,5)", commaGm),
        {side.chapter, "1,00  " + side.chapter,
         [side] {
             const DecimalComma comma;
             P p;
             return side.reference(p);
         }},
        {".../DNVmat.dat, line 7: the character ...", "DNVmat.dat, line 7: the character ",
         [] {
             std::string table = ShippedMaterialLines("");
             table.replace(table.find("\"S275\""), 6, "\"S275\u03a9\"");
             return P(false, false, {"DNVmat.dat", table}).Said();
         }},
        Same("Material grade",
             [] {
                 P p;
                 const auto* grades = p.window->template findChild<QComboBox*>("cbofyk");
                 return grades ? grades->accessibleName().toStdString() : std::string("no cbofyk");
             }),
        // A case file saved by Windows Notepad: UTF-8 without the mark, CR LF.
        {"Pr&Atilde;&cedil;ve", "Pr\u00c3\u00b8ve",
         [side, ext] {
             P p;
             std::string bytes = side.newCase("Pr0ve");
             bytes.replace(bytes.find("Pr0ve"), 5, "Pr\u00f8ve");  // as UTF-8
             p.Opened(QString::fromStdString("case" + ext), bytes);
             return p.window->template findChild<QLineEdit*>("iproj")->text().toStdString();
         }},
        Same("?", savedTexts),
        {"&eacute;", "\r\nPr\xE9ve\r\n", savedTexts},
        {"…/", "1. …/case with a name as long as a file name may b",
         [] {
             P p;
             p.files.Answer(p.folder.filePath(DeepFolder(p) +
                                              "/case with a name as long as a file name may be, or nearly so, and "
                                              "then some more words of it"));
             p.Triggered("mnusaveas");
             std::string entries;
             for (const QAction* entry : p.window->template findChildren<QAction*>())
                 entries += entry->text().toStdString() + "|";
             return entries;
         }},
        {"1?2", "1?2",
         [side] {
             P p;
             QLineEdit* box = p.Box("it");
             windowtest::FocusAndSelectAll(box);
             box->insert("1\n2");
             p.Box("isigx1")->setFocus();
             QApplication::processEvents();
             std::string said = p.Said();
             return said + side.reason(p);
         }},
    };
    const std::vector<Quote> typed = TypedFolderQuotes<Window, Options>(ext);
    quotes.insert(quotes.end(), typed.begin(), typed.end());
    return quotes;
}

// ---------------------------------------------------------------- Kolbar2

using StripProgram = Program<kolbar2::MainWindow, kolbar2::MainWindowOptions>;

// The page Kolbar2 prints of its window's case, stamped at 23:09.
inline std::string StripPrinted(StripProgram& p) { return PrintedAt2309(p); }

// The new case's file bytes with line `line` (1 the version) replaced.
inline std::string StripCaseWith(std::initializer_list<std::pair<std::size_t, const char*>> changes) {
    std::vector<std::string> lines = Lines(kolbar2::InputFileBytes(kolbar2::Plate2Input{}));
    for (const auto& [line, text] : changes) lines.at(line - 1) = text;
    return Bytes(lines);
}

inline std::string StripReason(StripProgram& p) {
    QTest::qWait(100);
    return p.window->State().Status.Reason();
}

inline std::vector<Quote> StripQuotes() {
    using P = StripProgram;
    std::vector<Quote> quotes = PlateFileQuotes<kolbar2::MainWindow, kolbar2::MainWindowOptions>(
        {"Kolbar2", "kbr2", "tests/kolbar2/ui/fixtures/deck.op2", "DECK.OP2", StripReason, StripPrinted,
         NewCaseWithProject<kolbar2::Plate2Input>, [](P& p) { return p.window->State().Values.BucklingRow.Reference; },
         "(Ch 6.7)"});
    // A case file of the new case with some lines changed, opened: what the
    // window said, its panel's reason and the boxes named.
    const auto opened = [](std::initializer_list<std::pair<std::size_t, const char*>> changes,
                           std::initializer_list<const char*> boxes = {}) {
        const std::string bytes = StripCaseWith(changes);
        return [bytes, boxes = std::vector<const char*>(boxes)] {
            P p;
            std::string said = p.Opened("case.kbr2", bytes);
            said += StripReason(p);
            for (const char* box : boxes) said += "|" + BoxShows(p, box);
            return said;
        };
    };
    const auto typed = [](const char* box, const char* next, const char* text) {
        return [box, next, text] {
            P p;
            std::string said = p.Typed(box, next, text);
            return said + StripReason(p);
        };
    };
    // SigxA -100.15 and SigxB -20.05 typed: the page printed.
    const auto typedThenPrinted = [] {
        P p;
        p.Typed("isigx1", "isigx2", "-100.15");
        p.Typed("isigx2", "iproj", "-20.05");
        return StripPrinted(p);
    };
    // strip.kbr2 cut by its last `cut` bytes, opened.
    const auto stripCut = [](std::size_t cut) {
        return [cut] {
            const std::string whole =
                windowtest::FileBytes(MERVANE_SOURCE_DIR "/tests/kolbar2/files/fixtures/strip.kbr2").toStdString();
            P p;
            return Dotted(p.Opened("strip.kbr2", whole.substr(0, whole.size() - cut)), p.folder.path());
        };
    };
    // A strip 1000 mm broad, 13.895 mm thick, SigxA -100 and SigxB 50:
    // 333.3 mm in tension, the printed sketch's labels.
    const auto sketchLabels = [] {
        P p;
        p.Typed("ib", "it", "1000");
        p.Typed("it", "isigx1", "13.895");
        p.Typed("isigx1", "isigx2", "-100");
        p.Typed("isigx2", "iproj", "50");
        return StripPrinted(p);
    };
    quotes.insert(quotes.end(), {Same("Buckling check not possible: ", typed("it", "isigx1", "0")),
                                 Same("the grade \"NV-27\" gives fyk = 265 MPa where the file holds 275 MPa",
                                      opened({{4, "1"}, {5, "275"}})),
                                 Same("where the file holds 265.5 MPa", opened({{4, "1"}, {5, "265.5"}})),
                                 // NV-40 at t = 11.5 gives 390 MPa whatever the file holds.
                                 {"fyk = 390 MPa", "fyk|=|390| MPa",
                                  [] {
                                      P p;
                                      p.Opened("case.kbr2", StripCaseWith({{4, "4"}, {5, "275"}, {10, "11.5"}}));
                                      return StripPrinted(p) + "|" + BoxShows(p, "ifyk");
                                  }},
                                 Same("t = 0.05 is refused (0.1 <= t)", typed("it", "isigx1", "0.05")),
                                 Same("s = 49.9 is refused (50 <= s)", typed("ib", "it", "49.9")),
                                 Same("0.955",
                                      [] {
                                          P p;
                                          p.Opened("case.kbr2", StripCaseWith({{8, "0.955"}}));
                                          return BoxShows(p, "iuf") + "|" + StripPrinted(p);
                                      }),
                                 Same("-100.15", typedThenPrinted),
                                 Same("-20.05", typedThenPrinted),
                                 {"SigxA = -100.15 MPa", "SigxA|=|-100.15|  MPa", typedThenPrinted},
                                 {"Input file not compatible with this version - .../strip.kbr2",
                                  "Input file not compatible with this version - .../strip.kbr2", stripCut(3)},
                                 {"the file ends at line ..., before ...", "the file ends at line ", stripCut(4)},
                                 Same("05", opened({{9, "5"}}, {"ib"})),
                                 Same("t = 0.04 is refused (0.1 <= t)", opened({{10, "0.04"}})),
                                 {"s = 5 is refused (...)", "s = 5 is refused (", opened({{9, "5"}})},
                                 {"0.5", "(0.5 < UF < 1.5)", opened({{8, "1.6"}})},
                                 Same("538.1*)", sketchLabels),
                                 Same("333.3*)", sketchLabels)});
    return quotes;
}

// ---------------------------------------------------------------- Kolbar1

using PlateProgram = Program<kolbar1::MainWindow, kolbar1::MainWindowOptions>;

// The page Kolbar1 prints of its window's case, stamped at 23:09.
inline std::string PlatePrinted(PlateProgram& p) {
    common::RecordingSurface page;
    kolbar1::PrintReport(p.window->State(), page, common::ReportStamp{"14.12.2026", 23, 9});
    return PrintedTexts(page);
}

inline std::string PlateReason(PlateProgram& p) {
    QTest::qWait(100);
    return p.window->State().Status.Message();
}

// The batch file `name` holding `rows` and an End line (`end`) opened in the
// batch window and its results saved: what the windows said, the files of
// the folder and the results file `results` (its name) as written.
inline std::string PlateBatchRun(const std::string& rows, const QString& name = "plates.orva1i",
                                 const QString& results = "plates.orva1o", bool end = true) {
    PlateProgram p(true);
    kolbar1::BatchWindow* batch = p.window->ShowBatchWindow();
    p.files.Answer(p.File(name, rows + (end ? "End\r\n" : "")));
    batch->OpenBatchFile();
    batch->SaveResults();
    std::string said = p.Said();
    said += FilesBelow(p.folder.path()) + "|";
    return said + windowtest::FileBytes(p.folder.filePath(results)).toStdString();
}

// A batch row of the new case's numbers with `changes` to its cells (0 the
// name; 2 UF, 3 fy, 4 E, 5 gm, 6 L, 7 s, 8 t, 9 SigxA ... 14 p).
inline std::string PlateRow(std::initializer_list<std::pair<std::size_t, const char*>> changes) {
    std::vector<std::string> cells = {"Deck", "Row1", "1.0", "355", "210000", "1.15", "2000", "1000",
                                      "10",   "-30",  "-30", "0",   "0",      "0",    "0"};
    for (const auto& [cell, text] : changes) cells.at(cell) = text;
    std::string row;
    for (std::size_t i = 0; i < cells.size(); ++i) row += cells[i] + (i + 1 < cells.size() ? "\t" : "\r\n");
    return row;
}

inline std::vector<Quote> PlateQuotes() {
    using P = PlateProgram;
    std::vector<Quote> quotes = PlateFileQuotes<kolbar1::MainWindow, kolbar1::MainWindowOptions>(
        {"Kolbar1", "kbr1", "tests/kolbar1/files/fixtures/case.op1", "DECK.OP1", PlateReason, PlatePrinted,
         NewCaseWithProject<kolbar1::Plate1Input>, [](P& p) { return p.window->State().Results.Buckling.Reference; },
         "(Ch 6.2)"});
    // The new case with `change`, opened: what the window said, its reason
    // and the boxes named.
    const auto opened = [](const std::function<void(kolbar1::Plate1Input&)>& change,
                           std::initializer_list<const char*> boxes = {}) {
        return [change, boxes = std::vector<const char*>(boxes)] {
            P p;
            kolbar1::Plate1Input in = p.window->State().Input;
            change(in);
            std::string said = p.Opened("case.kbr1", kolbar1::InputFileBytes(in));
            said += PlateReason(p);
            for (const char* box : boxes) said += "|" + BoxShows(p, box);
            return said;
        };
    };
    // The same, the page printed after.
    const auto openedPrinted = [](const std::function<void(kolbar1::Plate1Input&)>& change) {
        return [change] {
            P p;
            kolbar1::Plate1Input in = p.window->State().Input;
            change(in);
            std::string said = p.Opened("case.kbr1", kolbar1::InputFileBytes(in));
            return said + PlatePrinted(p);
        };
    };
    const auto typed = [](const char* box, const char* next, const char* text) {
        return [box, next, text] {
            P p;
            std::string said = p.Typed(box, next, text);
            return said + PlateReason(p);
        };
    };
    // The new case with its yield stress as the file holds it: the grade
    // `grade`, fyk written `fyk`.
    const auto openedWithYield = [](int grade, const char* fyk) {
        return [grade, fyk] {
            P p;
            kolbar1::Plate1Input in = p.window->State().Input;
            in.MaterialIndex = static_cast<std::int16_t>(grade);
            in.fyk = 9999;
            std::string bytes = kolbar1::InputFileBytes(in);
            bytes.replace(bytes.find("\r\n9999\r\n"), 8, std::string("\r\n") + fyk + "\r\n");
            return p.Opened("case.kbr1", bytes);
        };
    };
    const auto batch = [](const std::string& rows) { return [rows] { return PlateBatchRun(rows); }; };
    const auto cut = [](std::size_t bytes) {
        return [bytes] {
            P p;
            const std::string whole = kolbar1::InputFileBytes(p.window->State().Input);
            return p.Opened("case.kbr1", whole.substr(0, whole.size() - bytes));
        };
    };
    // Buckling case 4 (SigxA -100, SigyA -20, Tau 10) under a lateral
    // pressure of 80 MPa: no transverse resistance is left.
    const auto noTransverse = [](kolbar1::Plate1Input& in) {
        in.SigxA = in.SigxB = -100;
        in.SigyA = in.SigyC = -20;
        in.Tau = 10;
        in.p = 80;
    };
    quotes.insert(
        quotes.end(),
        {Same("The check could not be evaluated: ", typed("it", "isigx1", "0")),
         Same("not evaluated", openedPrinted(noTransverse)),
         {"not evaluated (the lateral pressure leaves no transverse resistance (SigyRd = 0)) (Ch 6.5)",
          "not evaluated (the lateral pressure leaves no transverse resistance (SigyRd = 0))  (Ch 6.5)",
          [noTransverse] {
              P p;
              kolbar1::Plate1Input in = p.window->State().Input;
              noTransverse(in);
              p.Opened("case.kbr1", kolbar1::InputFileBytes(in));
              const common::ResultRow& row = p.window->State().Results.Buckling;
              return row.Ratio + row.Reference;
          }},
         Same(" NOK", batch(PlateRow({{8, "0"}}))),
         Same("n/a", batch(PlateRow({{8, "0"}}))),
         Same(" OK", batch(PlateRow({}))),
         Same("Comment", batch(PlateRow({}))),
         Same("0.05", batch(PlateRow({{8, "0.05"}}))),
         {".orva1o", "plates.orva1o", batch(PlateRow({}))},
         Same("x.orva1o.orva1o", [] { return PlateBatchRun(PlateRow({}), "x.orva1o", "x.orva1o.orva1o"); }),
         Same("Deck 2.5.orva1o", [] { return PlateBatchRun(PlateRow({}), "Deck 2.5", "Deck 2.5.orva1o"); }),
         Same("it is the batch file itself: writing the results would replace it",
              [] {
                  P p(true);
                  kolbar1::BatchWindow* window = p.window->ShowBatchWindow();
                  p.files.Answer(p.File("plates.orva1i", PlateRow({}) + "End\r\n"));
                  QFile::link(p.folder.filePath("plates.orva1i"), p.folder.filePath("plates.orva1o"));
                  window->OpenBatchFile();
                  window->SaveResults();
                  return p.Said();
              }),
         Same("no End line", [] { return PlateBatchRun(PlateRow({}), "plates.orva1i", "plates.orva1o", false); }),
         {"line 10001: more than 10000 rows before the End line",
          "line 10001: more than 10000 rows before the End line",
          [] {
              std::string rows;
              for (int i = 0; i < 10001; ++i) rows += PlateRow({});
              return PlateBatchRun(rows);
          }},
         Same("Database row 2 could not be loaded: t = abc is not a number",
              [] {
                  P p(true);
                  kolbar1::BatchWindow* window = p.window->ShowBatchWindow();
                  p.files.Answer(
                      p.File("plates.orva1i", PlateRow({}) + PlateRow({{1, "Row2"}, {8, "abc"}}) + "End\r\n"));
                  window->OpenBatchFile();
                  p.notifier.texts.clear();
                  window->ChooseRow(1);
                  return p.Said();
              }),
         Same(": the table holds no rows", [] { return P(false, true).Said(); }),
         Same("the grade \"NV-27\" gives fyk = 265 MPa where the file holds 275 MPa", openedWithYield(1, "275")),
         Same("where the file holds 235.5 MPa", openedWithYield(0, "235.5")),
         {"the file ends at line ..., before ...", "the file ends at line ", cut(3)},
         Same("Save Result to File",
              [] {
                  P p(true);
                  std::string menu;
                  for (const QAction* entry : p.window->ShowBatchWindow()->findChildren<QAction*>())
                      menu += entry->text().remove('&').toStdString() + "|";
                  return menu;
              }),
         {"STRESS CONTROL:", "STRESS CONTROL:",
          [] {
              P p;
              return PlatePrinted(p);
          }},
         Same("L = 49.9 is refused (50 <= L)", typed("ia", "ib", "49.9")),
         Same("UF = 0.499 is refused (0.5 < UF < 1.5)", typed("iuf", "igm", "0.499")),
         Same("0.955", opened([](auto& in) { in.UF = 0.955f; }, {"iuf"})),
         {"Allowable Usage Factor: UF = 0.955", "Allowable Usage Factor:  UF = |0.955",
          openedPrinted([](auto& in) { in.UF = 0.955f; })},
         {"0.11 < 0.955 (Point A)", "0.11| < 0.955  (Point A)", openedPrinted([](auto& in) { in.UF = 0.955f; })},
         Same("-100.15", openedPrinted([](auto& in) {
                  in.SigxA = -100.15f;
                  in.SigyC = -20.05f;
              })),
         Same("-20.05", openedPrinted([](auto& in) {
                  in.SigxA = -100.15f;
                  in.SigyC = -20.05f;
              })),
         {"SigxA = -100.15 MPa", "SigxA|=|-100.15", openedPrinted([](auto& in) { in.SigxA = -100.15f; })},
         {"0.0625/...", "0.0625/", openedPrinted([](auto& in) { in.p = 0.0625f; })},
         {"10.25/...", "10.25/", openedPrinted([](auto& in) { in.Tau = 10.25f; })},
         {"+(-10.25/...)^2", "+(-10.25/", openedPrinted([](auto& in) { in.Tau = -10.25f; })},
         Same("> 1.00", openedPrinted([](auto& in) { in.SigxA = in.SigxB = -200; })),
         {"> 1.00 (Ch 6.5)", "> 1.00  (Ch 6.5)", openedPrinted([](auto& in) {
              in.SigxA = in.SigxB = -200;
              in.SigyA = in.SigyC = -100;
              in.Tau = 50;
          })},
         {"UF = Sigj/SigRd = 30.0/273.9 = 0.11 < 1.00 (Point C)",
          "UF = Sigj/SigRd = 30.0/273.9 = |0.11| < 1.00  (Point C)", openedPrinted([](auto& in) { in.SigyA = -20; })},
         Same("05", opened([](auto& in) { in.s = 5; }, {"ib"})),
         Same("t = 0.04 is refused (0.1 <= t)", opened([](auto& in) { in.t = 0.04f; })),
         {"s = 5 is refused (...)", "s = 5 is refused (", opened([](auto& in) { in.s = 5; })},
         {"0.5", "(0.5 < UF < 1.5)", opened([](auto& in) { in.UF = 1.6f; })},
         {"0", "\t2000\t0\t10.0\t", batch(PlateRow({{7, "0"}}))},
         Same("116.3*)", openedPrinted([](auto& in) { in.t = 5; })),
         // SigyC -300, as the page and its sketch write it.
         Same("-300.0", openedPrinted([](auto& in) { in.SigyC = -300; }))});
    return quotes;
}
