#include "kolbarg/ui/BatchWindow.h"

#include "common/core/BatchList.h"
#include "common/core/Notifier.h"
#include "common/core/RestoredAtExit.h"
#include "common/ui/AccessibleNames.h"
#include "common/ui/BatchRowList.h"
#include "common/ui/BusyWork.h"
#include "common/ui/FileChooser.h"
#include "common/ui/OwnedWindows.h"
#include "kolbarg/files/BatchCommands.h"
#include "kolbarg/files/BatchLoad.h"
#include "kolbarg/ui/MainWindow.h"
#include "common/ui/ScreenPlacement.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>
#include <span>

namespace kolbarg {

BatchWindow::BatchWindow(MainWindow& main, BatchTable& table)
    : QMainWindow(&main, common::OwnedWindowFlags()), main_(main), table_(table) {
    common::KeepOnScreen(this, &main);
    setObjectName("database");
    setWindowTitle("Database ");
    setFont(main.font());
    QMenu* file = menuBar()->addMenu("&File");
    QAction* open = file->addAction("&Open Database File");
    open->setObjectName("mnfileopen");
    QAction* save = file->addAction("&Save Result to File");
    save->setObjectName("mnufilesave");
    connect(open, &QAction::triggered, this, [this] { main_.RunCommand([this] { OpenBatch(); }); });
    connect(save, &QAction::triggered, this, [this] { main_.RunCommand([this] { SaveResults(); }); });

    // Where the screen is smaller than the window its controls scroll.
    auto* central = new QWidget;
    common::ScrollingForm(this, central);
    auto* layout = new QGridLayout(central);
    auto label = [central](const QString& text, const char* name) {
        auto* l = new QLabel(text, central);
        l->setObjectName(name);
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    layout->addWidget(label("Input file:", "Label2"), 0, 0);
    databasefile_ = label("", "databasefile");
    layout->addWidget(databasefile_, 0, 1, 1, 2);
    layout->addWidget(label("Output file:", "Label4"), 1, 0);
    outputfile_ = label("", "outputfile");
    layout->addWidget(outputfile_, 1, 1, 1, 2);
    QLabel* showFor = label("Show results for girder:", "Label1");
    layout->addWidget(showFor, 2, 0);
    cbodatabase_ = new QComboBox(central);
    cbodatabase_->setObjectName("cbodatabase");
    cbodatabase_->setMinimumWidth(240);
    // A fresh window lists one blank entry; the list takes choices once a
    // batch file has been read.
    cbodatabase_->addItem(" ");
    cbodatabase_->setEnabled(false);
    layout->addWidget(cbodatabase_, 2, 1);
    // A screen reader names the list by its caption, not by the row it shows.
    common::NameByCaption(cbodatabase_, showFor);
    Command1_ = new QPushButton("Back to Program", central);
    Command1_->setObjectName("Command1");
    layout->addWidget(Command1_, 3, 2);
    layout->setColumnStretch(1, 1);
    connect(cbodatabase_, &QComboBox::activated, this, [this](int position) {
        main_.RunCommand([this, position] { ChooseRow(common::BatchRowAt(cbodatabase_, position)); });
    });
    connect(Command1_, &QPushButton::clicked, this, &QWidget::close);
    resize(520, 170);
}

void BatchWindow::OpenBatch() {
    // Opening loads the first row: the user's case is set aside first.
    if (!main_.MayReplaceCase()) return;
    const auto choice =
        common::OpenDatabaseFile(main_.Files(), this, main_.CurrentFolder(), "KolbarG batch input (*.fenki)", "fenki");
    if (!choice) return;
    // The file's messages come once every window shows its first row.
    main_.ShowCase([this, &choice] { ReadBatch(choice->path); });
}

void BatchWindow::ReadBatch(const QString& path) {
    BatchOpenOutcome outcome;
    try {
        common::RowProgressDialog progress(this, "Open Database File", "Reading");
        outcome = OpenBatchFile(path.toStdString(), table_, main_.State(), main_.Notifier(), &progress);
    } catch (const common::RowRunCancelled&) {
        return;  // stopped: the table, the list and the case stay as they were
    }
    if (!outcome.opened()) {
        if (outcome.warning) main_.Notifier().Warning(outcome.message);
        else main_.Notifier().Message(outcome.message);
        return;
    }
    main_.SetCurrentFolder(common::FolderOf(path));
    const int rows = std::min<int>(table_.RowCount, static_cast<int>(table_.rows.size()));
    common::FillBatchList(cbodatabase_, common::DataRowEntries(
                                            std::span(table_.rows).first(static_cast<std::size_t>(rows)),
                                            [](const BatchRow& r) { return r.IsComment; },
                                            [](const BatchRow& r) { return r.Identification; }));
    shownRow_ = outcome.loadedRow;
    table_.ChosenRow = static_cast<std::int16_t>(std::max(shownRow_, 0));
    common::ShowBatchRow(cbodatabase_, shownRow_);
    cbodatabase_->setEnabled(cbodatabase_->count() > 0);
    databasefile_->setText(path);
    // The results file named is one written for this batch file.
    outputfile_->clear();
    if (outcome.loadedRow >= 0) {
        main_.ShowCheckedCase();
        main_.TookBatchRow();
    }
    if (!outcome.rowMessage.empty()) main_.Notifier().Message(outcome.rowMessage);
}

void BatchWindow::ChooseRow(int row) {
    // The row's messages (a corrected length, a refusal) come once every
    // window shows the row's case, or that the row was not checked.
    main_.ShowCase([this, row] { LoadRow(row); });
}

void BatchWindow::LoadRow(int row) {
    const int rows = std::min<int>(table_.RowCount, static_cast<int>(table_.rows.size()));
    const BatchRow* chosen = row >= 0 && row < rows ? &table_.rows[static_cast<std::size_t>(row)] : nullptr;
    // A refused row loads nothing: the case in force stays, as the list
    // (which names its row again) and the boxes show it, and is checked
    // again, so that every view, a print and a save are all of that one case.
    // The message says why the row was not taken.
    if (chosen && !chosen->IsComment && !chosen->Refusal.empty()) {
        main_.RecheckCase();
        main_.Notifier().Message(RefusedRowMessage(*chosen, row));
        // Down and Up go on from the refused row.
        common::ShowBatchRowPastRefused(cbodatabase_, shownRow_, row);
        return;
    } else if (chosen && !chosen->IsComment && main_.MayReplaceCase()) {
        LoadBatchRow(table_, row, main_.State(), main_.Notifier());
        main_.ShowCheckedCase();
        main_.TookBatchRow();
        shownRow_ = row;
        table_.ChosenRow = static_cast<std::int16_t>(row);
    }
    // A comment line or a kept case loads nothing: the list names the row
    // whose case the window shows.
    common::ShowBatchRow(cbodatabase_, shownRow_);
}

void BatchWindow::SaveResults() {
    // The run loads every row into the case in turn. Afterwards, however it
    // ends, the case is again the one the window shows (the row the list
    // names, or whatever was there before): the results on screen are never
    // a different row's.
    if (table_.path.empty()) {
        main_.Notifier().Warning("Open a database file first");
        return;
    }
    if (!common::WriteAnyway(main_.Notifier(), "The result file", BatchResultTexts(table_),
                             "Save the results all the same?", table_.Encoding.charset))
        return;
    // A row that cannot be checked says why in its Comment cell: no box
    // stops the run.
    BatchSaveOutcome outcome;
    try {
        const common::RestoredAtExit keepCase(main_.State());
        const common::RestoredAtExit keepChoice(table_.ChosenRow);
        common::SilentNotifier quiet;
        common::RowProgressDialog progress(this, "Save Result to File", "Checking");
        outcome = SaveBatchResults(table_, main_.State(), quiet, main_.State().DecimalSeparator, &progress);
    } catch (const common::RowRunCancelled&) {
        return;  // stopped: nothing written, the result file as it was
    }
    if (!outcome.saved()) {
        main_.Notifier().Warning(outcome.message);
        return;
    }
    outputfile_->setText(QString::fromStdString(outcome.resultPath.string()));
}

}  // namespace kolbarg
