#include "kolbarg/ui/BatchWindow.h"

#include "common/core/Notifier.h"
#include "common/core/RestoredAtExit.h"
#include "common/ui/FileChooser.h"
#include "kolbarg/files/BatchCommands.h"
#include "kolbarg/files/BatchLoad.h"
#include "kolbarg/ui/MainWindow.h"
#include "common/ui/ScreenPlacement.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace kolbarg {

BatchWindow::BatchWindow(MainWindow& main, BatchTable& table)
    : QMainWindow(&main, Qt::Window), main_(main), table_(table) {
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

    auto* central = new QWidget(this);
    setCentralWidget(central);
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
    layout->addWidget(label("Show results for girder:", "Label1"), 2, 0);
    cbodatabase_ = new QComboBox(central);
    cbodatabase_->setObjectName("cbodatabase");
    cbodatabase_->setMinimumWidth(240);
    // A fresh window lists one blank entry; the list takes choices once a
    // batch file has been read.
    cbodatabase_->addItem(" ");
    cbodatabase_->setEnabled(false);
    layout->addWidget(cbodatabase_, 2, 1);
    Command1_ = new QPushButton("Back to Program", central);
    Command1_->setObjectName("Command1");
    layout->addWidget(Command1_, 3, 2);
    layout->setColumnStretch(1, 1);
    connect(cbodatabase_, &QComboBox::activated, this,
            [this](int position) { main_.RunCommand([this, position] { ChooseRow(position); }); });
    connect(Command1_, &QPushButton::clicked, this, &QWidget::close);
    resize(520, 170);
}

void BatchWindow::OpenBatch() {
    const auto choice =
        common::OpenDatabaseFile(main_.Files(), this, main_.CurrentFolder(), "KolbarG batch input (*.fenki)", "fenki");
    if (!choice) return;
    const BatchOpenOutcome outcome =
        OpenBatchFile(choice->path.toStdString(), table_, main_.State(), main_.Notifier());
    if (!outcome.opened()) {
        if (outcome.warning) main_.Notifier().Warning(outcome.message);
        else main_.Notifier().Message(outcome.message);
        return;
    }
    main_.SetCurrentFolder(common::FolderOf(choice->path));
    cbodatabase_->clear();
    for (int i = 0; i < table_.RowCount; ++i) {
        const BatchRow& row = table_.rows[static_cast<size_t>(i)];
        cbodatabase_->addItem(QString::fromStdString(row.IsComment ? row.Project : row.Identification));
    }
    cbodatabase_->setCurrentIndex(table_.ChosenRow < table_.RowCount ? table_.ChosenRow : 0);
    cbodatabase_->setEnabled(table_.RowCount > 0);
    databasefile_->setText(choice->path);
    if (outcome.loadedRow >= 0) main_.ShowCheckedCase();
    if (!outcome.rowMessage.empty()) main_.Notifier().Message(outcome.rowMessage);
}

void BatchWindow::ChooseRow(int position) {
    if (position < 0 || position >= table_.RowCount) return;
    table_.ChosenRow = static_cast<std::int16_t>(position);
    const BatchRow& row = table_.rows[static_cast<size_t>(position)];
    if (row.IsComment) return;
    // A refused row loads nothing: the case stays, and neither the list nor
    // anything else shows its results as this row's; the message says why.
    if (!row.Refusal.empty()) {
        const std::string why = RefusedRowMessage(row, position);
        main_.ShowCalcFailure(QString::fromStdString(why));
        main_.Notifier().Message(why);
        return;
    }
    LoadBatchRow(table_, position, main_.State(), main_.Notifier());
    main_.ShowCheckedCase();
}

void BatchWindow::SaveResults() {
    // The run loads every row into the case in turn. Afterwards, however it
    // ends, the case is again the one the window shows (the row the list
    // names, or whatever was there before): the results on screen are never
    // a different row's.
    BatchSaveOutcome outcome;
    {
        const common::RestoredAtExit keepCase(main_.State());
        const common::RestoredAtExit keepChoice(table_.ChosenRow);
        outcome = SaveBatchResults(table_, main_.State(), main_.Notifier(), main_.State().DecimalSeparator);
    }
    if (!outcome.saved()) {
        main_.Notifier().Warning(outcome.message);
        return;
    }
    outputfile_->setText(QString::fromStdString(outcome.resultPath.string()));
}

}  // namespace kolbarg
