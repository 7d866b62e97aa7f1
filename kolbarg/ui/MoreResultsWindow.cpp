#include "kolbarg/ui/MoreResultsWindow.h"

#include "common/ui/PainterSurface.h"
#include "kolbarg/report/ResultData.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace kolbarg {

namespace {

// Client area 6405 x 4620 twips.
constexpr double kWidthTwips = 6405, kHeightTwips = 4620;
constexpr Qt::Alignment kColumnAlignment[4] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter,
                                               Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignVCenter};

}  // namespace

MoreResultsWindow::MoreResultsWindow(QWidget* owner, const GirderState& state)
    : QWidget(owner, Qt::Window), state_(state) {
    setObjectName("detailedresult");
    setWindowTitle("More Results");
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(QFont(common::FontFamilyFor("Arial")));

    // Row 0 of the grid is its header; the table's rows are grid rows 1 to 29.
    grid_ = new QTableWidget(MoreResultsGrid::kRows - 1, MoreResultsGrid::kCols, this);
    grid_->setObjectName("MSFlexGrid1");
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid_->setWordWrap(true);
    grid_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid_->horizontalHeader()->setHighlightSections(false);
    grid_->viewport()->installEventFilter(this);
    ok_ = new QPushButton("OK", this);
    ok_->setObjectName("ok");
    connect(ok_, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    layout->addLayout(buttons);

    const double dpi = logicalDpiX();
    resize(static_cast<int>(common::TwipsToPixels(kWidthTwips, dpi)),
           static_cast<int>(common::TwipsToPixels(kHeightTwips, dpi)));
    if (QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
    Fill();
}

void MoreResultsWindow::SetColumnWidths() {
    const int width = grid_->viewport()->width();
    for (int c = 0; c < MoreResultsGrid::kCols; ++c)
        grid_->setColumnWidth(c, static_cast<int>(MoreResultsGrid::kColumnShares[c] * width + 0.5));
}

void MoreResultsWindow::Fill() {
    const MoreResultsGrid data = MoreResultsRows(state_);
    const int top = TopRow();
    grid_->clearContents();
    QFont bold = grid_->font();
    bold.setBold(true);
    for (int c = 0; c < MoreResultsGrid::kCols; ++c) {
        auto* head = new QTableWidgetItem(QString::fromUtf8(MoreResultsGrid::kHeader[c]));
        head->setFont(bold);
        head->setTextAlignment(kColumnAlignment[c]);
        grid_->setHorizontalHeaderItem(c, head);
    }
    const QBrush buttonFace = palette().button();
    for (int r = 0; r < grid_->rowCount(); ++r) {
        const MoreResultsRow* row = r < static_cast<int>(data.Rows.size()) ? &data.Rows[r] : nullptr;
        for (int c = 0; c < MoreResultsGrid::kCols; ++c) {
            auto* item = new QTableWidgetItem(row ? QString::fromStdString(row->Cells[c]) : QString());
            item->setTextAlignment(kColumnAlignment[c]);
            if (row && row->Heading) {
                item->setBackground(buttonFace);
                if (c == 0) item->setFont(bold);
            }
            grid_->setItem(r, c, item);
        }
    }
    SetColumnWidths();
    grid_->verticalScrollBar()->setValue(top - 1);
}

int MoreResultsWindow::TopRow() const { return grid_->verticalScrollBar()->value() + 1; }

void MoreResultsWindow::changeEvent(QEvent* event) {
    // The values are read again every time the user comes back to the window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Fill();
    QWidget::changeEvent(event);
}

bool MoreResultsWindow::eventFilter(QObject* watched, QEvent* event) {
    // The columns keep their shares of the grid's width.
    if (watched == grid_->viewport() && event->type() == QEvent::Resize) SetColumnWidths();
    if (watched == grid_->viewport() && event->type() == QEvent::Wheel) {
        // One notch, one row, whatever the grid's height; a sideways turn
        // moves nothing.
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (delta != 0) grid_->verticalScrollBar()->setValue(ScrollTopRowByWheel(TopRow(), delta) - 1);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kolbarg
