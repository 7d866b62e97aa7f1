#pragma once
// The inputs of the KolbarS rows of DeparturesMessagesTest: included by it,
// after its Program and Quote and inside its unnamed namespace: it includes
// nothing itself (headers go at the top of DeparturesMessagesTest.cpp).

using Stiffener = Program<kolbars::MainWindow, kolbars::MainWindowOptions>;

// `text` with every run of blanks one blank, as the page is read.
inline std::string StiffenerBlanked(const std::string& text) {
    return QString::fromStdString(text).simplified().toStdString();
}

// A built-up T of the height `H`.
inline std::function<void(kolbars::StiffenerInput&)> StiffenerBuiltUpT(float H) {
    return [H](kolbars::StiffenerInput& in) {
        in.ProfileType = kolbars::kBuiltUpT;
        in.BuiltUpT.H = H;
    };
}

// Every line of the result list, its columns joined, after the profile's label.
inline std::string StiffenerList(Stiffener& s) {
    std::string all = s.window->template findChild<QLabel*>("stiffprof")->text().toStdString() + "|";
    const auto* list = s.window->template findChild<QTreeWidget*>("ListView1");
    for (int i = 0; list && i < list->topLevelItemCount(); ++i) {
        for (int c = 0; c < list->columnCount(); ++c) all += list->topLevelItem(i)->text(c).toStdString() + " ";
        all += "|";
    }
    return all;
}

// The texts of the printed page of `selection` (0 buckling, 1 yield, 2
// both, 31-33 the capacity curves), one blank between them, as they read.
inline std::string StiffenerPage(Stiffener& s, int selection) {
    s.window->State().Input.PrintSelection = static_cast<std::int16_t>(selection);
    if (selection > 30) kolbars::ComputeReportCurves(s.window->State());
    common::RecordingSurface page;
    s.window->PrintPage(page);
    std::string all;
    for (const std::string& text : page.Texts()) all += text + " ";
    return all;
}

// What a new case shows after `typed` (each box typed and left) and `step`:
// what the window said, its result list and the printed page of
// `selection`, every run of blanks one blank.
inline std::function<std::string()> StiffenerShows(const windowtest::TypedBoxes& typed, int selection = 2,
                                                   std::function<void(Stiffener&)> step = {}) {
    return [=] {
        Stiffener s;
        if (step) step(s);
        windowtest::TypeBoxes(s.window.get(), typed);
        const std::string said = s.Said();
        return StiffenerBlanked(said + "|" + StiffenerList(s) + "|" + StiffenerPage(s, selection));
    };
}

// Clicks the button or option `name`.
inline std::function<void(Stiffener&)> StiffenerClicked(const char* name) {
    return [name](Stiffener& s) { s.window->template findChild<QAbstractButton*>(name)->click(); };
}

// The same after File > Open of the new case with `change` made to its input.
inline std::function<std::string()> StiffenerOpenedShows(const std::function<void(kolbars::StiffenerInput&)>& change,
                                                         int selection = 2) {
    return [=] {
        Stiffener s;
        kolbars::StiffenerInput in = s.window->State().Input;
        change(in);
        const std::string said = s.Opened("case.kbrs", kolbars::InputFileBytes(in, s.window->State().CurrentStiffener));
        return StiffenerBlanked(said + "|" + StiffenerList(s) + "|" + StiffenerPage(s, selection));
    };
}

// The text of the box `name` after `typed`, with what the window said.
inline std::function<std::string()> StiffenerBoxAfter(const windowtest::TypedBoxes& typed, const char* name) {
    return [=] {
        Stiffener s;
        windowtest::TypeBoxes(s.window.get(), typed);
        return s.Said() + "|" + s.Box(name)->text().toStdString();
    };
}

// The lines of a batch file (without its End line), each the L panel of
// Deck Row with `changes` (column, text) made to its cells.
using StiffenerChanges = std::vector<std::pair<int, std::string>>;
inline std::string StiffenerBatchBytes(const std::vector<StiffenerChanges>& rows) {
    std::string bytes;
    for (const StiffenerChanges& changes : rows) {
        QStringList cells = QString(
                                "Deck\tRow\t0\t1\t355\t355\t210000\t1.15\t0\t0\t0\t0\t0\t0\t0\t0\tLW\t"
                                "200x90x9x12x0\t3000\t3000\t20\t600\t700\t3000\t-100\t-100\t-30\t-30"
                                "\t40\t0.03")
                                .split('\t');
        for (const auto& [column, text] : changes) cells[column] = QString::fromStdString(text);
        bytes += cells.join('\t').toStdString() + "\r\n";
    }
    return bytes;
}

// The cells from column `first` on, `tabbed` apart by tabs, as changes.
inline StiffenerChanges StiffenerCells(int first, const char* tabbed) {
    StiffenerChanges changes;
    for (const QString& cell : QString(tabbed).split('\t')) changes.push_back({first++, cell.toStdString()});
    return changes;
}

// The batch window over `bytes` (a batch file), its row `row` chosen: what
// the window said, the result list and the printed page of `selection`.
inline std::function<std::string()> StiffenerRowShows(const std::string& bytes, int row, int selection = 2) {
    return [=] {
        Stiffener s(true);
        kolbars::BatchWindow* window = s.window->ShowBatchWindow();
        s.files.Answer(s.File("panels.tolmi", bytes));
        window->OpenBatchFile();
        window->ChooseRow(row);
        const std::string said = s.Said();
        return StiffenerBlanked(said + "|" + StiffenerList(s) + "|" + StiffenerPage(s, selection));
    };
}

// The names of the files in the test's folder, after `step`.
inline std::function<std::string()> StiffenerFilesAfter(const std::function<void(Stiffener&)>& step) {
    return [=] {
        Stiffener s(true);
        step(s);
        return s.Said() + "|" + QDir(s.folder.path()).entryList(QDir::Files).join("|").toStdString();
    };
}

// The batch window's Save Result to File over the batch file `name` (the
// new panel of Deck Row), with `before` done to the test's folder first.
inline std::function<std::string()> StiffenerResultsSaved(const QString& name,
                                                          const std::function<void(const QDir&)>& before = {}) {
    return StiffenerFilesAfter([=](Stiffener& s) {
        kolbars::BatchWindow* window = s.window->ShowBatchWindow();
        s.files.Answer(s.File(name, StiffenerBatchBytes({{}}) + "End\r\n"));
        window->OpenBatchFile();
        if (before) before(QDir(s.folder.path()));
        s.notifier.texts.clear();
        window->SaveResults();
    });
}

// The batch file `bytes` opened in the batch window: what the window said.
inline std::string StiffenerBatchOpened(const std::string& bytes) {
    Stiffener s(true);
    kolbars::BatchWindow* window = s.window->ShowBatchWindow();
    s.files.Answer(s.File("panels.tolmi", bytes));
    window->OpenBatchFile();
    return s.Said();
}

// The results file the batch window writes for the batch rows of `rows`,
// its cells apart by " | ".
inline std::function<std::string()> StiffenerResultCells(const std::vector<StiffenerChanges>& rows) {
    return [=] {
        Stiffener s(true);
        kolbars::BatchWindow* window = s.window->ShowBatchWindow();
        s.files.Answer(s.File("panels.tolmi", StiffenerBatchBytes(rows) + "End\r\n"));
        window->OpenBatchFile();
        window->SaveResults();
        QFile results(s.folder.filePath("panels.tolmo"));
        results.open(QIODevice::ReadOnly);
        return s.Said() + "|" + QString::fromUtf8(results.readAll()).replace('\t', " | ").toStdString();
    };
}

// The new case opened with `change` made to its input, then `step`: what
// the window said and the text of the child `name` (a box or a label of
// the main window or of a dialog it opened).
inline std::function<std::string()> StiffenerTextAfterOpen(const std::function<void(kolbars::StiffenerInput&)>& change,
                                                           const std::function<void(Stiffener&)>& step,
                                                           const char* name) {
    return [=] {
        Stiffener s;
        kolbars::StiffenerInput in = s.window->State().Input;
        change(in);
        std::string said = s.Opened("case.kbrs", kolbars::InputFileBytes(in, s.window->State().CurrentStiffener));
        if (step) step(s);
        said += s.Said();
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == name) {
                if (auto* box = qobject_cast<QLineEdit*>(w)) return said + "|" + box->text().toStdString();
                if (auto* label = qobject_cast<QLabel*>(w)) return said + "|" + label->text().toStdString();
            }
        return said + "|no " + name;
    };
}

// The title of the capacity-curve window of `which`.
inline std::string StiffenerCurveTitle(kolbars::CurveDiagram which) {
    Stiffener s;
    return s.window->ShowCapacityCurve(which)->windowTitle().toStdString();
}

// The user's own grade chosen in the grade list `name`.
inline void StiffenerOwnGrade(Stiffener& s, const char* name) {
    auto* list = s.window->template findChild<QComboBox*>(name);
    list->setCurrentIndex(list->count() - 1);
    emit list->activated(list->count() - 1);
}

// Save As of the new case with `typed` typed as its name into the program's
// own file dialog, in a folder of the test's: the files written there.
inline std::string StiffenerSavedAs(const QString& typed) {
    QTemporaryDir folder;
    windowtest::TestedWindow<kolbars::MainWindow, kolbars::MainWindowOptions> s(
        [](kolbars::MainWindowOptions& options) { options.fileChooser = nullptr; });
    windowtest::ShowActive(s.window.get());
    const auto answer = windowtest::AnswerNextFileDialog(0, QDir(folder.path()).filePath(typed));
    windowtest::TriggerAction(s.window.get(), "mnusaveas");
    return Joined(windowtest::TakeWarnings(s.notifier)) + "|" +
           QDir(folder.path()).entryList(QDir::Files).join("|").toStdString();
}

// Help > Theory Manual of a KolbarS in a folder ".../build/bin" (the tables
// beside it, no manual), its message in the program's own box: where the
// lines of the box's text break around the path at any width, found with
// the box's font. ".../build" ending a line with "/bin/Documentation/..."
// opening the next, once a width breaks there, and no line ending after a
// slash at any width.
inline std::string StiffenerManualPathBreaks() {
    QTemporaryDir top;
    const QString bin = top.filePath("build/bin");
    QDir().mkpath(bin);
    const QDir tables(MERVANE_DATA_DIR);
    for (const QString& name : tables.entryList({"*.dat"}, QDir::Files))
        QFile::copy(tables.filePath(name), bin + "/" + name);
    windowtest::TestedWindow<kolbars::MainWindow, kolbars::MainWindowOptions> s(
        [&](kolbars::MainWindowOptions& options) {
            options.applicationFolder = bin;
            options.notifier = nullptr;
        });
    windowtest::ShowActive(s.window.get());
    std::string found = "no box";
    QTimer answer;
    answer.setInterval(50);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        found = "no break before /bin";
        for (int width = 100; label && width <= 800; width += 2) {
            QStringList lines;
            for (const QString& paragraph : label->text().split('\n')) {
                QTextLayout layout(paragraph, label->font());
                layout.beginLayout();
                for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                    line.setLineWidth(width);
                    lines << paragraph.mid(line.textStart(), line.textLength())
                                 .remove(QChar(0x2060))
                                 .remove(QChar(0x200B))
                                 .trimmed();
                }
                layout.endLayout();
            }
            for (qsizetype i = 0; i + 1 < lines.size(); ++i)
                if (lines[i].endsWith("/build") && lines[i + 1].startsWith("/bin/Documentation/"))
                    found = ".../build|/bin/Documentation/...";
            for (const QString& line : lines)
                if (line.endsWith('/')) {
                    found = "a line ends after a slash: " + line.toStdString();
                    width = 800;
                }
        }
        box->done(QMessageBox::Ok);
    });
    answer.start();
    windowtest::TriggerAction(s.window.get(), "mnuTheory");
    return found;
}
