#pragma once
// The inputs of the KolbarG rows of DeparturesMessagesTest: included by it,
// after its Program and Quote and inside its unnamed namespace: it includes
// nothing itself (headers go at the top of DeparturesMessagesTest.cpp).

using Girder = Program<kolbarg::MainWindow, kolbarg::MainWindowOptions>;

// Every line of the result list, a line each: its text, "|", then its ratio
// and its reference as they read side by side.
std::string GirderList(Girder& g) {
    std::string lines;
    const auto* list = g.window->findChild<QTreeWidget*>("ListView1");
    for (int i = 0; list && i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        lines += item->text(0).toStdString() + "|" + item->text(1).toStdString() + item->text(2).toStdString() + "\n";
    }
    return lines;
}

// The texts of the page the print command draws now, a line each.
std::string GirderPage(Girder& g) {
    common::RecordingSurface page;
    g.window->PrintPage(page);
    std::string texts;
    for (const std::string& text : page.Texts()) texts += text + "\n";
    return texts;
}

// What the window says, lists and prints once `text` is typed into the box
// `box` and left.
std::string GirderTypedShown(const char* box, const char* text) {
    Girder g;
    std::string said = g.Typed(box, "iproj", text);
    return said + "\n" + g.Box(box)->text().toStdString() + "\n" + GirderList(g) + GirderPage(g);
}

using GirderChange = std::function<void(kolbarg::GirderInput&)>;

// The new case with `change` made, opened from a .kbrg file in `g`: what the
// window said.
std::string GirderOpened(Girder& g, const GirderChange& change) {
    kolbarg::GirderInput in = g.window->State().Input;
    if (change) change(in);
    return g.Opened("case.kbrg", kolbarg::InputFileBytes(in));
}

// The same in a window of its own: what the window said, its profile labels,
// its list, its page, and its list in the yield view.
std::string GirderOpenedShown(const GirderChange& change) {
    Girder g;
    std::string shown = GirderOpened(g, change) + "\n";
    for (const char* label : {"girderprof", "stiffenerprof"})
        shown += g.window->findChild<QLabel*>(label)->text().toStdString() + "\n";
    shown += GirderList(g) + GirderPage(g);
    g.window->findChild<QRadioButton*>("optyield")->click();
    QApplication::processEvents();
    return shown + GirderList(g);
}

// The bracket guideline of the new case with `typed` entered as its
// thickness: what was said and the window's length line.
std::string GirderBracketTyped(const char* typed, const GirderChange& change = {}) {
    Girder g;
    if (change) GirderOpened(g, change);
    g.window->findChild<QPushButton*>("bracket_pic")->click();
    kolbarg::BracketWindow* w = g.window->Dialogs().Bracket();
    if (!w || !windowtest::ShowActive(w)) return "no bracket window";
    auto* box = w->findChild<QLineEdit*>("itb");
    windowtest::FocusAndSelectAll(box);
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
    QApplication::processEvents();
    std::string shown = g.Said() + "\n";
    for (const char* label : {"txt_rec1", "txt_rec3", "c1", "c2"})
        if (const auto* l = w->findChild<QLabel*>(label)) shown += l->text().toStdString() + "\n";
    return shown;
}

// The default batch row of the girder program (the sound row of the golden
// batch file), with `changes` (column, text) made.
using GirderCells = std::vector<std::pair<int, std::string>>;
std::string GirderBatchRow(const GirderCells& changes) {
    QStringList cells = QString(
                            "Side\tsound\t0\t1\t355\t355\t210000\t1.15\t0\t0\t0\t0\t\t\t\t0\t0\t0\tTG\t600x200x12x20\t0"
                            "\tLR\t150x90x9x9\t3000\t2000\t6000\t12000\t3000\t600\t20\t-100\t-100\t-30\t40\t0.05")
                            .split('\t');
    for (const auto& [column, text] : changes) cells[column] = QString::fromStdString(text);
    return cells.join('\t').toStdString() + "\r\n";
}

// The batch window over the batch file `name` holding `bytes`: what it said
// on opening, then on Save Result to File (`linked`: the results file a link
// to the batch file), then the results file.
std::string GirderBatchSaved(const std::string& bytes, const QString& name = "rows.fenki", bool linked = false) {
    Girder g(true);
    windowtest::TriggerAction(g.window.get(), "mnudatabase");
    auto* batch = g.window->findChild<kolbarg::BatchWindow*>();
    if (!batch) return "no batch window";
    g.files.Answer(g.File(name, bytes));
    batch->OpenBatch();
    std::string said = g.Said();
    const QString resultsPath = g.folder.filePath(QFileInfo(name).completeBaseName() + ".fenko");
    if (linked) QFile::link(g.folder.filePath(name), resultsPath);
    batch->SaveResults();
    said += g.Said();
    QFile results(resultsPath);
    results.open(QIODevice::ReadOnly);
    return said + "\n" + results.readAll().toStdString();
}

// The golden batch file whose first row's Eq 7.16 has no real root and whose
// second row's effective width cannot be worked out, saved.
std::string GirderGoldenBatchSaved() {
    QFile rows(MERVANE_SOURCE_DIR "/tests/kolbarg/batch/golden/eq716.fenki");
    if (!rows.open(QIODevice::ReadOnly)) return "no eq716.fenki";
    return GirderBatchSaved(rows.readAll().toStdString(), "eq716.fenki");
}

// The girder program started over the tables beside the programs, `missing`
// left out: what it said at start.
std::string GirderStartedWithout(const char* missing) {
    QTemporaryDir folder;
    const QDir tables(MERVANE_DATA_DIR);
    for (const QString& name : tables.entryList({"*.dat"}, QDir::Files))
        if (name != missing) QFile::copy(tables.filePath(name), folder.filePath(name));
    windowtest::TestedWindow<kolbarg::MainWindow, kolbarg::MainWindowOptions> w(
        [&](kolbarg::MainWindowOptions& options) { options.applicationFolder = folder.path(); });
    windowtest::ShowActive(w.window.get());
    return Dotted(Joined(windowtest::TakeWarnings(w.notifier)), folder.path());
}

// The Lgt0 window of the new case left open while an RHS girder is chosen:
// its line as it reads.
std::string GirderLgt0OfRhs() {
    Girder g;
    g.window->findChild<QToolButton*>("glasses4")->click();
    QApplication::processEvents();
    auto* lgt = g.window->findChild<QDialog*>("Infolgt");
    if (!lgt) return "no Lgt0 window";
    windowtest::TriggerAction(g.window.get(), "mnugirderrhs");
    QApplication::processEvents();
    std::string line = "Lgt0 = " + lgt->findChild<QLabel*>("olgto")->text().toStdString();
    if (const auto* unit = lgt->findChild<QLabel*>("olgtounit"); unit && !unit->isHidden())
        line += " " + unit->text().toStdString();
    return line;
}

// The title the window manager shows once a value is typed into the new case.
std::string GirderTitleOfChangedCase() {
    Girder g;
    g.Typed("it", "iproj", "21");
    return windowtest::ShownTitle(g.window.get()).toStdString();
}

// The new case saved: the bytes of its file.
std::string GirderSavedBytes() {
    Girder g;
    g.files.Answer(g.folder.filePath("saved.kbrg"));
    windowtest::TriggerAction(g.window.get(), "mnusave");
    return g.Said() + windowtest::FileBytes(g.folder.filePath("saved.kbrg")).toStdString();
}

// The filters of the file dialog of `command` (an action, or "batch": the
// batch window's Open Database File), cancelled.
std::string GirderFilters(const char* command) {
    Girder g(true);
    const bool batch = std::string(command) == "batch";
    windowtest::TriggerAction(g.window.get(), batch ? "mnudatabase" : command);
    if (batch) {
        auto* window = g.window->findChild<kolbarg::BatchWindow*>();
        if (!window) return "no batch window";
        window->OpenBatch();
    }
    const auto& setups = std::string(command) == "mnusaveas" ? g.files.saved : g.files.opened;
    return setups.empty() ? "no dialog" : setups.back().filters.join("|").toStdString();
}

// The profile dialog `name` that `command` opens in `g`, shown and active;
// none where it does not come up.
QWidget* GirderShownDialog(Girder& g, const char* command, const char* name) {
    windowtest::TriggerAction(g.window.get(), command);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return windowtest::ShowActive(w) ? w : nullptr;
    return nullptr;
}

// The profile dialog `name` that `command` opens over the case with
// `change` made (opened from a file): once `text` (when given) is typed into
// its box `box` and left, what was said and the box's text.
std::string GirderDialogBox(const GirderChange& change, const char* command, const char* name, const char* box,
                            const char* text = nullptr) {
    Girder g;
    if (change) GirderOpened(g, change);
    g.notifier.texts.clear();
    QWidget* shown = GirderShownDialog(g, command, name);
    if (!shown) return "no dialog " + std::string(name);
    auto* edit = shown->findChild<QLineEdit*>(box);
    if (text) {
        QLineEdit* next = nullptr;
        for (QLineEdit* other : shown->findChildren<QLineEdit*>())
            if (other != edit && other->isEnabled()) next = other;
        windowtest::TypeAndLeave(edit, text, next);
    }
    return g.Said() + "\n" + edit->text().toStdString();
}

// What `shown` gives with the decimal comma of the German locale; the locale
// goes back after.
std::string GirderWithDecimalComma(const std::function<std::string()>& shown) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::string said = shown();
    QLocale::setDefault(saved);
    return said;
}

// The shipped material table with `from` replaced by `to` once.
std::string GirderMaterials(const std::string& from, const std::string& to) {
    QFile file(QString(MERVANE_DATA_DIR "/DNVmat.dat"));
    std::string bytes = file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    if (const std::size_t at = bytes.find(from); at != std::string::npos) bytes.replace(at, from.size(), to);
    return bytes;
}

// The lines of the shipped table `name`, `change` made to them.
std::string GirderTable(const char* name, const std::function<void(QStringList&)>& change) {
    QFile file(QString(MERVANE_DATA_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromLatin1(file.readAll()).split("\r\n");
    change(lines);
    return lines.join("\r\n").toStdString();
}

// The Fenk case of the file tests with its profile line's `from` made `to`,
// opened over the tables beside the programs with `table` in place of one:
// what the window said.
std::string GirderFenkOpened(const std::string& from, const std::string& to, const Damaged& table) {
    QFile file(MERVANE_SOURCE_DIR "/tests/kolbarg/files/fixtures/case.fg");
    if (!file.open(QIODevice::ReadOnly)) return "no case.fg";
    std::string bytes = file.readAll().toStdString();
    if (const std::size_t at = bytes.find(from); at != std::string::npos) bytes.replace(at, from.size(), to);
    Girder g(false, false, table);
    return Dotted(g.Opened("case.fg", bytes, 2), g.folder.path());
}

// The QuenG case of the file tests (its stiffener a row of the tables beside
// the programs) with the local forces `forces` (support moment, field moment,
// shear force), opened and saved: what the window said.
std::string GirderQuenGSaved(const std::string& forces) {
    QFile file(MERVANE_SOURCE_DIR "/tests/kolbarg/files/fixtures/case.qng");
    if (!file.open(QIODevice::ReadOnly)) return "no case.qng";
    std::string bytes = file.readAll().replace(",250,75,11,13,", ",150,90,9,9,").toStdString();
    const std::string held = ",0.06,10,20,5\r\n";
    if (const std::size_t at = bytes.find(held); at != std::string::npos)
        bytes.replace(at, held.size(), ",0.06," + forces + "\r\n");
    Girder g;
    const std::string opened = g.Opened("case.qng", bytes, 3);
    return opened + g.Triggered("mnusave");
}

// The chart of usage factors over z* left open while UF 12 is refused: its
// title as it reads.
std::string GirderChartTitleOfRefusedUF() {
    Girder g;
    g.window->findChild<QCheckBox*>("z_chbox")->click();
    g.window->findChild<QPushButton*>("chart1")->click();
    QApplication::processEvents();
    auto* chart = g.window->findChild<kolbarg::ChartWindow*>("chart");
    if (!chart) return "no chart window";
    g.window->activateWindow();
    g.Typed("iufa", "iproj", "12");
    QTextDocument shown;
    shown.setHtml(chart->Chart()->title());
    return shown.toPlainText().replace(QChar(0x2028), ' ').replace('\n', ' ').toStdString();
}

// `text` pasted into the box `box` over its text, and the box left: what the
// window said and listed.
std::string GirderPasted(const char* box, const QString& text) {
    Girder g;
    QApplication::clipboard()->setText(text);
    windowtest::FocusAndSelectAll(g.Box(box));
    QTest::keyClick(g.Box(box), Qt::Key_V, Qt::ControlModifier);
    g.Box("iproj")->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    return g.Said() + "\n" + GirderList(g);
}

// The new case saved and opened again from a folder five long names deep:
// the texts of the File menu's entries.
std::string GirderRecentEntryOfDeepCase(const QString& name = "case.kbrg") {
    Girder g;
    const QString deep =
        "a folder whose name is long enough to crowd a menu/another folder of a long name/"
        "yet another folder of a long name/and one more long folder name/the last long folder";
    QDir(g.folder.path()).mkpath(deep);
    g.Opened(deep + "/" + name, kolbarg::InputFileBytes(g.window->State().Input));
    std::string entries;
    for (const QAction* action : g.window->findChild<QMenu*>("mnufile")->actions())
        entries += action->text().toStdString() + "\n";
    return entries + GirderPage(g);
}

// The L-table dialog of the stiffener over an L table whose first row, the
// new case's stiffener, has a web of 10.25: its web thickness label.
std::string GirderWebOfTableL() {
    Girder g(false, false,
             {"lprof.dat", GirderTable("lprof.dat", [](QStringList& lines) { lines[0] = "150,90,10.25,9"; })});
    QWidget* shown = GirderShownDialog(g, "mnustiffenerl", "stiffl");
    const auto* label = shown ? shown->findChild<QLabel*>("sttw") : nullptr;
    return label ? label->text().toStdString() : "no label sttw";
}
