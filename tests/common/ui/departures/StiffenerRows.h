#pragma once
// The inputs of the KolbarS rows of DeparturesMessagesTest: included by it,
// after its Program and Quote and inside its unnamed namespace: it includes
// nothing itself (headers go at the top of DeparturesMessagesTest.cpp).

using Stiffener = Program<kolbars::MainWindow, kolbars::MainWindowOptions>;

// `text` with every run of blanks one blank, as the page is read.
inline std::string Blanked(const std::string& text) { return QString::fromStdString(text).simplified().toStdString(); }

// Every line of the result list, its columns joined.
inline std::string StiffenerList(Stiffener& s) {
    std::string all;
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
        return Blanked(said + "|" + StiffenerList(s) + "|" + StiffenerPage(s, selection));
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
        return Blanked(said + "|" + StiffenerList(s) + "|" + StiffenerPage(s, selection));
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
        return Blanked(said + "|" + StiffenerList(s) + "|" + StiffenerPage(s, selection));
    };
}
