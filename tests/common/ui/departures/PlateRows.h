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

// ---------------------------------------------------------------- Kolbar2

using StripProgram = Program<kolbar2::MainWindow, kolbar2::MainWindowOptions>;

// The page Kolbar2 prints of its window's case, stamped at 23:09.
inline std::string StripPrinted(StripProgram& p) {
    common::RecordingSurface page;
    kolbar2::PrintReport(page, p.window->State(), common::ReportStamp{"14.12.2026", 23, 9});
    return PrintedTexts(page);
}

// The new case's file bytes with line `line` (1 the version) replaced.
inline std::string StripCaseWith(std::initializer_list<std::pair<std::size_t, const char*>> changes) {
    std::vector<std::string> lines = Lines(kolbar2::InputFileBytes(kolbar2::Plate2Input{}));
    for (const auto& [line, text] : changes) lines.at(line - 1) = text;
    return Bytes(lines);
}

inline std::vector<Quote> StripQuotes() {
    using P = StripProgram;
    const auto reason = [](P& p) {
        QTest::qWait(100);
        return p.window->State().Status.Reason();
    };
    // A case file of the new case with some lines changed, opened: what the
    // window said, its panel's reason and the boxes named.
    const auto opened = [reason](std::initializer_list<std::pair<std::size_t, const char*>> changes,
                                 std::initializer_list<const char*> boxes = {}) {
        const std::string bytes = StripCaseWith(changes);
        return [bytes, reason, boxes = std::vector<const char*>(boxes)] {
            P p;
            std::string said = p.Opened("case.kbr2", bytes);
            said += reason(p);
            for (const char* box : boxes) said += "|" + BoxShows(p, box);
            return said;
        };
    };
    // DECK.OP2, an older layout's case in capitals, opened and saved.
    const auto olderSaved = [] {
        QFile file(MERVANE_SOURCE_DIR "/tests/kolbar2/ui/fixtures/deck.op2");
        if (!file.open(QIODevice::ReadOnly)) return std::string("no deck.op2");
        P p;
        std::string said = p.Opened("DECK.OP2", file.readAll().toStdString(), 1);
        said += p.Triggered("mnusave");
        return said + FilesBelow(p.folder.path());
    };
    const auto savedAs = [](const char* name) { return [name] { return SavedAs<P>(name); }; };
    // The real Save As dialog given a path typed with its folder.
    const auto typedInSaveAs = [](const char* below) {
        return [below] {
            WithFileDialogs<kolbar2::MainWindow, kolbar2::MainWindowOptions> w;
            QDir(w.folder.path()).mkdir("w");
            const std::string said = w.Through("mnusaveas", w.folder.filePath(below));
            return said + FilesBelow(w.folder.path());
        };
    };
    const auto printed = [](const std::function<void(P&)>& change) {
        return [change] {
            P p;
            if (change) change(p);
            return StripPrinted(p);
        };
    };
    // gm 0 typed in a decimal-comma setting: the warning, the box and the panel.
    const auto commaGm = [reason] {
        const DecimalComma comma;
        P p;
        std::string said = p.Typed("igm", "iuf", "0");
        said += BoxShows(p, "igm") + "|";
        return said + reason(p);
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
    // Project name "Pr" e, combining acute, "ve", Identification an omega,
    // saved as: the bytes written.
    const auto savedTexts = [] {
        P p;
        p.window->template findChild<QLineEdit*>("iproj")->setText(QString::fromUtf8("Pre\u0301ve"));
        p.window->template findChild<QLineEdit*>("iident")->setText(QString::fromUtf8("\u03a9"));
        p.files.Answer(p.folder.filePath("case"));
        p.Triggered("mnusaveas");
        return windowtest::FileBytes(p.folder.filePath("case.kbr2")).toStdString();
    };
    return {
        Same("Buckling check not possible: ",
             [reason] {
                 P p;
                 std::string said = p.Typed("it", "isigx1", "0");
                 return said + reason(p);
             }),
        {".kbr2", "DECK.kbr2", olderSaved},
        Same("DECK.kbr2", olderSaved),
        Same("Deck 2.5 rev.B.kbr2", savedAs("Deck 2.5 rev.B")),
        Same("k2 trail.kbr2", savedAs("k2 trail.")),
        {"/home/u/w/Deck 2.5.kbr2", "w/Deck 2.5.kbr2", typedInSaveAs("w/Deck 2.5")},
        Same("can't save file - ", typedInSaveAs("nothere/Deck 2.5")),
        {"The folder ... is not there: choose a folder that is, or make it first.",
         " is not there: choose a folder that is, or make it first.", typedInSaveAs("nothere/Deck 2.5")},
        {"It was read as ..., the format its extension names.", ", the format its extension names.",
         [] { return P().Opened("case.op2", kNoCase); }},
        {"..., the file type selected in the Open dialog (its extension names none of the formats).",
         ", the file type selected in the Open dialog (its extension names none of the formats).",
         [] { return P().Opened("case.txt", kNoCase); }},
        // Numbers are written with a point in a decimal-comma setting too.
        {".", "\r\n1.25\r\n",
         [] {
             const DecimalComma comma;
             P p;
             p.Typed("igm", "iuf", "1,25");
             p.files.Answer(p.folder.filePath("case"));
             p.Triggered("mnusaveas");
             return windowtest::FileBytes(p.folder.filePath("case.kbr2")).toStdString();
         }},
        {": no such file", "DNVmat.dat: no such file",
         SaidWithoutTables<kolbar2::MainWindow, kolbar2::MainWindowOptions>},
        Same("*",
             [] {
                 P p;
                 p.Typed("it", "isigx1", "11");
                 return p.window->windowTitle().toStdString();
             }),
        Same("the grade \"NV-27\" gives fyk = 265 MPa where the file holds 275 MPa", opened({{4, "1"}, {5, "275"}})),
        Same("where the file holds 265.5 MPa", opened({{4, "1"}, {5, "265.5"}})),
        // NV-40 at t = 11.5 gives 390 MPa whatever the file holds.
        {"fyk = 390 MPa", "fyk|=|390| MPa",
         [] {
             P p;
             p.Opened("case.kbr2", StripCaseWith({{4, "4"}, {5, "275"}, {10, "11.5"}}));
             return StripPrinted(p) + "|" + BoxShows(p, "ifyk");
         }},
        Same("Time: 23:09", printed({})),
        Same("Kolbar2 case (*.kbr2)",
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
        Same("t = 0.05 is refused (0.1 <= t)",
             [reason] {
                 P p;
                 std::string said = p.Typed("it", "isigx1", "0.05");
                 return said + reason(p);
             }),
        Same("s = 49.9 is refused (50 <= s)",
             [reason] {
                 P p;
                 std::string said = p.Typed("ib", "it", "49.9");
                 return said + reason(p);
             }),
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
        Same("File:", printed({})),
        Same("new file", printed({})),
        Same("Page:", printed({})),
        Same("Time:", printed({})),
        Same("1/1", printed({})),
        {".../Documents/Batch/Case1.kbr2", "/Documents/Batch/Case1.kbr2", printed([](P& p) {
             QDir(p.folder.path()).mkpath("Documents/Batch");
             p.files.Answer(p.folder.filePath("Documents/Batch/Case1"));
             p.Triggered("mnusaveas");
         })},
        Same("Geometry & Stresses",
             [] {
                 P p;
                 const auto* frame = p.window->template findChild<QGroupBox*>("fr2");
                 return frame ? frame->title().replace("&&", "&").toStdString() : std::string("no fr2");
             }),
        Same(" 0,5 < gm < 2,5 ", commaGm),
        Same("0,00", commaGm),
        Same("0,00 is refused (0,5 < gm < 2,5)", commaGm),
        {"(Ch 6.7)", "1,00  (Ch 6.7)",
         [] {
             const DecimalComma comma;
             P p;
             return p.window->State().Values.BucklingRow.Reference;
         }},
        {".../DNVmat.dat, line 7: the character ...", "DNVmat.dat, line 7: the character ",
         [] {
             std::string table = ShippedMaterialLines("");
             table.replace(table.find("\"S275\""), 6, "\"S275\u03a9\"");
             return P(false, false, {"DNVmat.dat", table}).Said();
         }},
        Same("05", opened({{9, "5"}}, {"ib"})),
        Same("t = 0.04 is refused (0.1 <= t)", opened({{10, "0.04"}})),
        {"s = 5 is refused (...)", "s = 5 is refused (", opened({{9, "5"}})},
        {"0.5", "(0.5 < UF < 1.5)", opened({{8, "1.6"}})},
        Same("Material grade",
             [] {
                 P p;
                 const auto* grades = p.window->template findChild<QComboBox*>("cbofyk");
                 return grades ? grades->accessibleName().toStdString() : std::string("no cbofyk");
             }),
        Same("538.1*)", sketchLabels),
        Same("333.3*)", sketchLabels),
        // A case file saved by Windows Notepad: UTF-8 without the mark, CR LF.
        {"Pr&Atilde;&cedil;ve", "Pr\u00c3\u00b8ve",
         [] {
             P p;
             p.Opened("case.kbr2", StripCaseWith({{2, "Pr\u00f8ve"}}));
             return p.window->template findChild<QLineEdit*>("iproj")->text().toStdString();
         }},
        Same("?", savedTexts),
        {"&eacute;", "\r\nPr\xE9ve\r\n", savedTexts},
        // The real Open dialog finds a name typed without its extension.
        {"Deck 2.5.kbr2", "/Deck 2.5.kbr2",
         [] {
             WithFileDialogs<kolbar2::MainWindow, kolbar2::MainWindowOptions> w;
             QFile file(w.folder.filePath("Deck 2.5.kbr2"));
             file.open(QIODevice::WriteOnly);
             file.write(StripCaseWith({{2, "Deck 2.5"}}).c_str());
             file.close();
             std::string said = w.Through("mnuopen", w.folder.filePath("Deck 2.5"));
             return said + w.window->State().Input.FileName;
         }},
        {"…/", "1. …/case with a name as long as a file name may b",
         [] {
             P p;
             QString deep = "folder with a long name";
             for (int i = 0; i < 12; ++i) deep += "/folder with a long name";
             QDir(p.folder.path()).mkpath(deep);
             p.files.Answer(p.folder.filePath(deep +
                                              "/case with a name as long as a file name may be, or nearly so, and "
                                              "then some more words of it"));
             p.Triggered("mnusaveas");
             std::string entries;
             for (const QAction* entry : p.window->template findChildren<QAction*>())
                 entries += entry->text().toStdString() + "|";
             return entries;
         }},
        // A long path printed on the page's "File:" line: its middle left out.
        {"...", "... with the file's name whole",
         [] {
             P p;
             QString deep = "folder with a long name";
             for (int i = 0; i < 12; ++i) deep += "/folder with a long name";
             QDir(p.folder.path()).mkpath(deep);
             p.files.Answer(p.folder.filePath(deep + "/case with a long name"));
             p.Triggered("mnusaveas");
             common::RecordingSurface page;
             kolbar2::PrintReport(page, p.window->State(), common::ReportStamp{"14.12.2026", 23, 9});
             for (const std::string& text : page.Texts())
                 if (text.starts_with("File: ") && text.find(" ...") != std::string::npos &&
                     text.ends_with("/case with a long name.kbr2"))
                     return std::string("... with the file's name whole");
             return PrintedTexts(page);
         }},
        {"1?2", "1?2",
         [reason] {
             P p;
             QLineEdit* box = p.Box("it");
             windowtest::FocusAndSelectAll(box);
             box->insert("1\n2");
             p.Box("isigx1")->setFocus();
             QApplication::processEvents();
             std::string said = p.Said();
             return said + reason(p);
         }},
    };
}
