#include "kolbar1/ui/BatchWindow.h"

#include "common/core/BatchList.h"
#include "common/core/Notifier.h"
#include "common/core/RestoredAtExit.h"
#include "common/ui/AccessibleNames.h"
#include "common/ui/BatchRowList.h"
#include "common/ui/BusyWork.h"
#include "common/ui/FileChooser.h"
#include "common/ui/OwnedWindows.h"
#include "common/ui/PlateWindowParts.h"
#include "kolbar1/files/BatchFiles.h"
#include "kolbar1/ui/MainWindow.h"
#include "common/ui/ScreenPlacement.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

namespace kolbar1 {

BatchWindow::BatchWindow(MainWindow& main) : QWidget(&main, common::OwnedWindowFlags()), main_(main) {
    common::KeepOnScreen(this, &main);
    setObjectName("database");
    setWindowTitle("Database ");
    setFont(main.font());
    const double dpi = common::ScreenDpi(&main);
    auto px = [dpi](int twips) { return common::TwipsToPx(twips, dpi); };
    // The controls at their places on a form under the menu bar: where the
    // screen is smaller than the window, they scroll.
    QWidget* form = common::ScrollingContent(this);
    form->setContentsMargins(0, 0, 0, 0);
    menuBar_ = new QMenuBar(this);
    auto* menuBar = menuBar_;
    layout()->setMenuBar(menuBar);
    const int top = menuBar->sizeHint().height();
    auto place = [&](QWidget* w, int l, int t, int width, int height) {
        w->setGeometry(px(l), px(t), px(width), px(height));
    };
    auto label = [&](const QString& text, const char* name, int l, int t, int w, int h) {
        auto* lab = new QLabel(text, form);
        lab->setObjectName(name);
        lab->setTextFormat(Qt::PlainText);
        place(lab, l, t, w, h);
        return lab;
    };
    label("Input file:", "Label2", 180, 225, 690, 240);
    databasefile_ = label(" ", "databasefile", 1080, 225, 6450, 285);
    label("Output file:", "Label4", 180, 630, 825, 240);
    outputfile_ = label(" ", "outputfile", 1080, 630, 6450, 285);
    QLabel* showFor = label("Show results for plate:", "Label1", 180, 1215, 1770, 285);
    cbodatabase_ = new QComboBox(form);
    cbodatabase_->setObjectName("cbodatabase");
    cbodatabase_->setEditable(true);
    // Typed text never becomes an entry of its own (it would name no row):
    // Enter on a listed name loads that plate, other text says why not.
    cbodatabase_->setInsertPolicy(QComboBox::NoInsert);
    cbodatabase_->setCompleter(nullptr);
    cbodatabase_->addItem(" ");
    cbodatabase_->setEnabled(false);
    place(cbodatabase_, 1935, 1170, 3615, 345);
    // A screen reader names the list by its caption, not by the row it shows.
    common::NameByCaption(cbodatabase_, showFor);
    auto* back = new QPushButton("Back to Program", form);
    back->setObjectName("Command1");
    back->setAutoDefault(false);
    place(back, 5715, 1755, 1755, 375);
    // A caption wider in this font than in the design font is not cut and
    // does not run behind the box beside it.
    common::FitLabels(form);
    // The form as large as the window's design size leaves under the menu.
    form->setMinimumSize(px(7800), px(2700));
    resize(px(7800), px(2700) + top);

    QAction* open = menuBar->addAction("&Open Database File");
    open->setObjectName("mnfileopen");
    QAction* save = menuBar->addAction("&Save Result to File");
    save->setObjectName("mnufilesave");
    // Each acts on the main window's case: a value still being typed there counts.
    connect(open, &QAction::triggered, this, [this] { main_.RunCommand([this] { OpenBatchFile(); }); });
    connect(save, &QAction::triggered, this, [this] { main_.RunCommand([this] { SaveResults(); }); });
    connect(cbodatabase_, &QComboBox::activated, this, [this](int position) {
        main_.RunCommand([this, position] { ChooseRow(common::BatchRowAt(cbodatabase_, position)); });
    });
    connect(cbodatabase_->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { main_.RunCommand([this] { ChooseTypedRow(); }); });
    connect(back, &QPushButton::clicked, this, &QWidget::close);
}

void BatchWindow::Warn(const std::string& text) {
    main_.Notifier().Warning(text);
    BackInFront();
}

void BatchWindow::BackInFront() {
    // A box is the main window's: when it closes the main window is the
    // active one. This window stays in front of it (it is owned) and takes
    // the keyboard back.
    if (isVisible()) common::ShowInFront(this);
}

void BatchWindow::OpenBatchFile() {
    // Opening loads the first row: the user's case is set aside first.
    const bool may = main_.MayReplaceCase();
    BackInFront();
    if (!may) return;
    const auto choice =
        common::OpenDatabaseFile(main_.Files(), this, main_.CurrentFolder(), "Kolbar1 database (*.orva1i)", "orva1i");
    if (!choice) return;
    Plate1State& state = main_.State();
    FileOutcome r;
    try {
        common::RowProgressDialog progress(this, "Open Database File", "Reading");
        r = ReadBatchInput(state, choice->path.toStdString(), &progress);
    } catch (const common::RowRunCancelled&) {
        BackInFront();
        return;  // stopped: the table, the list and the case stay as they were
    }
    if (!r.ok) {
        // The previous table and list stay as they were.
        Warn(r.message);
        return;
    }
    main_.SetCurrentFolder(common::FolderOf(choice->path));
    common::FillBatchList(cbodatabase_, BatchListEntries(state.Batch));
    shownRow_ = -1;
    cbodatabase_->setEnabled(true);
    databasefile_->setText(QString::fromStdString(state.Batch.FileName));
    // The results file named is one written for this batch file.
    outputfile_->setText(" ");
    const int first = FirstDataRow(state.Batch);
    if (first >= 0 && main_.LoadBatchRowIntoWindow(first)) shownRow_ = first;
    // The list names the row loaded, or none.
    common::ShowBatchRow(cbodatabase_, shownRow_);
    if (first < 0) Warn("The database file holds no plate before its End line");
    else BackInFront();
}

void BatchWindow::ChooseRow(int row) {
    // The row's messages come once the list names it too.
    main_.ShowCase([this, row] {
        const BatchTable& table = main_.State().Batch;
        const bool dataRow =
            row >= 0 && row < static_cast<int>(table.Rows.size()) && !table.Rows[static_cast<std::size_t>(row)].Comment;
        if (dataRow) {
            // A refused row never replaces the case: no question for it.
            const bool may =
                !BatchRowRefusal(table.Rows[static_cast<std::size_t>(row)], '.').empty() || main_.MayReplaceCase();
            const bool loaded = may && main_.LoadBatchRowIntoWindow(row);
            if (loaded) shownRow_ = row;
            BackInFront();
            // A row that could not be loaded: the list names the row whose
            // case the window shows, and Down and Up go on from the refused row.
            if (may && !loaded) {
                common::ShowBatchRowPastRefused(cbodatabase_, shownRow_, row);
                return;
            }
        }
        // A comment line or a kept case loads nothing: the list names the row
        // whose case the window shows.
        common::ShowBatchRow(cbodatabase_, shownRow_);
    });
}

void BatchWindow::ChooseTypedRow() {
    const QString typed = cbodatabase_->lineEdit()->text();
    const int index = cbodatabase_->findText(typed, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        common::ShowBatchRow(cbodatabase_, shownRow_);
        Warn("No plate \"" + typed.toStdString() + "\" in the database file");
        return;
    }
    ChooseRow(common::BatchRowAt(cbodatabase_, index));
}

void BatchWindow::SaveResults() {
    Plate1State& state = main_.State();
    if (state.Batch.FileName.empty()) {
        Warn("Open a database file first");
        return;
    }
    if (!common::WriteAnyway(main_.Notifier(), "The result file", BatchResultTexts(state.Batch),
                             "Save the results all the same?", state.Batch.Encoding.charset))
        return;
    const std::string path = ResultsPath(state.Batch.FileName);
    // The run loads every row into the case in turn. Afterwards, however it
    // ends, the case is again the one the window shows (the row the list
    // names, or whatever was there before): the results on screen are never
    // a different row's.
    // What a row would warn of on loading (" l >= s ") is written in its
    // comment cell: no box stops the run.
    FileOutcome r;
    try {
        const common::RestoredAtExit keepCase(state);
        common::SilentNotifier quiet;
        common::RowProgressDialog progress(this, "Save Result to File", "Checking");
        r = WriteBatchResults(state, path, quiet, &progress);
    } catch (const common::RowRunCancelled&) {
        BackInFront();
        return;  // stopped: nothing written, the result file as it was
    }
    if (!r.ok) {
        Warn(r.message);
        return;
    }
    outputfile_->setText(QString::fromStdString(path));
}

}  // namespace kolbar1
