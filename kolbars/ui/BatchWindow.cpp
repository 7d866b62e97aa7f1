#include "kolbars/ui/BatchWindow.h"

#include "common/core/BatchList.h"
#include "common/core/Notifier.h"
#include "common/core/RestoredAtExit.h"
#include "common/ui/AccessibleNames.h"
#include "common/ui/BatchRowList.h"
#include "common/ui/BusyWork.h"
#include "common/ui/FileChooser.h"
#include "common/ui/OwnedWindows.h"
#include "kolbars/files/BatchFiles.h"
#include "kolbars/ui/MainWindow.h"
#include "common/ui/ScreenPlacement.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace kolbars {

namespace {

void Tell(common::Notifier& notifier, const std::string& message, const std::string& detail) {
    notifier.Warning(detail.empty() ? message : message + "\n" + detail);
}

}  // namespace

BatchWindow::BatchWindow(MainWindow& main) : QWidget(&main, common::OwnedWindowFlags()), main_(main) {
    common::KeepOnScreen(this, &main);
    setWindowTitle("Database ");
    // "Back to Program" under the controls, in view however they scroll
    // where the screen is smaller than the window.
    auto* backRow = new QWidget(this);
    auto* back = new QPushButton("Back to Program", backRow);
    auto* outer = new QVBoxLayout(common::ScrollingContent(this, backRow));
    auto* bar = new QMenuBar(this);
    layout()->setMenuBar(bar);
    QMenu* file = bar->addMenu("&File");
    file->setObjectName("mnfile");
    QAction* open = file->addAction("&Open Database File");
    open->setObjectName("mnfileopen");
    save_ = file->addAction("&Save Result to File");
    save_->setObjectName("mnufilesave");
    save_->setEnabled(false);  // nothing to run before a batch file is read
    connect(open, &QAction::triggered, this, [this] { main_.RunCommand([this] { OpenBatchFile(); }); });
    connect(save_, &QAction::triggered, this, [this] { main_.RunCommand([this] { SaveResults(); }); });

    auto* grid = new QGridLayout;
    auto* label1 = new QLabel("Show results for stiffener:", this);
    label1->setObjectName("Label1");
    cbodatabase_ = new QComboBox(this);
    cbodatabase_->setObjectName("cbodatabase");
    cbodatabase_->addItem(" ");
    cbodatabase_->setEnabled(false);
    cbodatabase_->setMinimumWidth(260);
    // A screen reader names the list by its caption, not by the row it shows.
    common::NameByCaption(cbodatabase_, label1);
    auto* label2 = new QLabel("Input file:", this);
    label2->setObjectName("Label2");
    databasefile_ = new QLabel(this);
    databasefile_->setObjectName("databasefile");
    auto* label4 = new QLabel("Output file:", this);
    label4->setObjectName("Label4");
    outputfile_ = new QLabel(this);
    outputfile_->setObjectName("outputfile");
    for (QLabel* l : {databasefile_, outputfile_}) {
        l->setTextFormat(Qt::PlainText);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    back->setObjectName("Command1");
    back->setAutoDefault(false);
    grid->addWidget(label1, 0, 0, 1, 2);
    grid->addWidget(cbodatabase_, 1, 0, 1, 2);
    grid->addWidget(label2, 2, 0);
    grid->addWidget(databasefile_, 2, 1);
    grid->addWidget(label4, 3, 0);
    grid->addWidget(outputfile_, 3, 1);
    grid->setColumnStretch(1, 1);
    outer->addLayout(grid);
    outer->addStretch(1);
    auto* buttons = new QHBoxLayout(backRow);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch(1);
    buttons->addWidget(back);
    resize(480, 200);
    connect(back, &QPushButton::clicked, this, &QWidget::close);
    connect(cbodatabase_, &QComboBox::activated, this, [this](int position) {
        main_.RunCommand([this, position] { ChooseRow(common::BatchRowAt(cbodatabase_, position)); });
    });
}

void BatchWindow::OpenBatchFile() {
    // Opening loads the first row: the user's case is set aside first.
    if (!main_.MayReplaceCase()) return;
    const auto choice =
        common::OpenDatabaseFile(main_.Files(), this, main_.CurrentFolder(), "KolbarS batch file (*.tolmi)", "tolmi");
    if (!choice) return;
    const std::filesystem::path path = choice->path.toStdString();
    BatchTable& table = main_.Batch();
    BatchOutcome read;
    try {
        common::RowProgressDialog progress(this, "Open Database File", "Reading");
        read = ReadBatchInput(path, main_.State(), table, main_.Notifier(), &progress);
    } catch (const common::RowRunCancelled&) {
        return;  // stopped: the table, the list and the case stay as they were
    }
    if (!read.ok) {
        // The table, the list and the case stay as they were.
        Tell(main_.Notifier(), read.message, read.detail);
        return;
    }
    batchPath_ = path;
    main_.SetCurrentFolder(common::FolderOf(choice->path));
    common::FillBatchList(cbodatabase_, BatchListEntries(table));
    shownRow_ = -1;
    databasefile_->setText(choice->path);
    outputfile_->clear();
    save_->setEnabled(true);
    cbodatabase_->setEnabled(true);
    const int first = FirstDataRow(table);
    if (first < 0) {
        common::ShowBatchRow(cbodatabase_, -1);
        main_.Notifier().Warning("The batch file holds no stiffener to check");
        return;
    }
    LoadRow(first);
}

void BatchWindow::ChooseRow(int row) {
    const BatchTable& table = main_.Batch();
    // A comment line is no case, and a kept case keeps its entry: the list
    // goes back to the row whose case the window shows.
    if (row < 0 || row >= static_cast<int>(table.Rows.size()) || table.Rows[static_cast<size_t>(row)].Comment) {
        common::ShowBatchRow(cbodatabase_, shownRow_);
        return;
    }
    // A refused row never replaces the case: no question for it.
    if (table.Rows[static_cast<size_t>(row)].Refusal.empty() && !main_.MayReplaceCase()) {
        common::ShowBatchRow(cbodatabase_, shownRow_);
        return;
    }
    LoadRow(row);
}

void BatchWindow::LoadRow(int row) {
    // The row's messages come once every window shows its case, or that the
    // row was not checked.
    main_.ShowCase([this, row] {
        BatchTable& table = main_.Batch();
        // A length the check corrects warns as the same case typed does.
        const BatchRowRun run = LoadBatchRow(main_.State(), table, row, main_.Notifier());
        if (!run.loaded) {
            // A refused row is not taken: the case in force stays, as the
            // list (which names its row again) and the boxes show it, and is
            // checked again, so that every view, a print and a save are all
            // of that one case. The message says why the row was not taken.
            main_.RecheckCase();
            main_.Notifier().Warning("This stiffener is not checked: " + run.failure);
            // Down and Up go on from the refused row.
            common::ShowBatchRowPastRefused(cbodatabase_, shownRow_, row);
            return;
        }
        table.ChosenRow = row;
        shownRow_ = row;
        common::ShowBatchRow(cbodatabase_, row);
        main_.InputToForm();
        main_.TookBatchRow();
        // The row's results, its panel sketch and its error box, as a check of
        // the same case typed into the window shows them.
        main_.ShowCheckedCase();
    });
}

void BatchWindow::SaveResults() {
    if (batchPath_.empty()) {
        main_.Notifier().Warning("Open a database file first");
        return;
    }
    // The run loads every row into the case in turn. Afterwards, however it
    // ends, the case is again the one the window shows (the row the list
    // names, or whatever was there before): the results on screen are never
    // a different row's.
    if (!common::WriteAnyway(main_.Notifier(), "The result file", BatchResultTexts(main_.Batch()),
                             "Save the results all the same?", main_.Batch().Encoding.charset))
        return;
    BatchWriteOutcome written;
    try {
        const common::RestoredAtExit keepCase(main_.State());
        const common::RestoredAtExit keepChoice(main_.Batch().ChosenRow);
        common::RowProgressDialog progress(this, "Save Result to File", "Checking");
        written = WriteBatchResults(batchPath_, main_.State(), main_.Batch(), main_.Separator(), &progress);
    } catch (const common::RowRunCancelled&) {
        return;  // stopped: nothing written, the result file as it was
    }
    if (!written.ok) {
        Tell(main_.Notifier(), written.message, written.detail);
        return;
    }
    outputfile_->setText(QString::fromStdString(written.path.string()));
}

}  // namespace kolbars
