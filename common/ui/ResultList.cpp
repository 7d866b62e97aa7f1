#include "common/ui/ResultList.h"

#include "common/core/ResultRow.h"

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <algorithm>

namespace common {

namespace {

// Every line of the list is readable whole: each cell of a row tells the
// whole row in its tool tip. The columns stay as the program set them, so the
// usage factor and its limit are always in view beside the line they belong to
// (a line wider than the "Control" column is cut there on screen).
void ShowWholeTexts(QTreeWidget* list) {
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        QString whole = item->text(0);
        for (int column = 1; column < list->columnCount(); ++column)
            if (!item->text(column).isEmpty()) whole += "   " + item->text(column);
        for (int column = 0; column < list->columnCount(); ++column) item->setToolTip(column, whole);
    }
}

// The role that marks the no-results line: it takes the width of every column
// and wraps at its blanks to the list's width.
constexpr int kWrappedLineRole = Qt::UserRole + 1;

class WrappedLineDelegate : public QStyledItemDelegate {
public:
    explicit WrappedLineDelegate(QTreeWidget* list) : QStyledItemDelegate(list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (!index.data(kWrappedLineRole).toBool()) return QStyledItemDelegate::sizeHint(option, index);
        // The view asks without a width: the line's is the list's, less the
        // text's margins on either side.
        QStyleOptionViewItem shown = option;
        initStyleOption(&shown, index);
        const int margin = list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1;
        const int width = std::max(1, list_->viewport()->width() - 2 * margin);
        const QRect text = shown.fontMetrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, shown.text);
        return {list_->viewport()->width(), text.height() + 2 * margin};
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.data(kWrappedLineRole).toBool()) option->features |= QStyleOptionViewItem::WrapText;
    }

private:
    QTreeWidget* list_;
};

// Lays the rows out again (the wrapped line's height) whenever the list's
// viewport changes size.
class WrappedLineLayout : public QObject {
public:
    static constexpr const char* kName = "wrappedLineLayout";
    explicit WrappedLineLayout(QTreeWidget* list) : QObject(list), list_(list) { setObjectName(kName); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) list_->doItemsLayout();
        return QObject::eventFilter(watched, event);
    }

private:
    QTreeWidget* list_;
};

// `item` takes the width of every column and wraps at its blanks to the
// list's width, anew when the list changes size.
void WrapAcrossColumns(QTreeWidget* list, QTreeWidgetItem* item) {
    list->setUniformRowHeights(false);  // the line may take several
    if (!list->findChild<QObject*>(WrappedLineLayout::kName, Qt::FindDirectChildrenOnly)) {
        list->setItemDelegate(new WrappedLineDelegate(list));
        list->viewport()->installEventFilter(new WrappedLineLayout(list));
    }
    item->setData(0, kWrappedLineRole, true);
    item->setFirstColumnSpanned(true);
}

}  // namespace

void AddHeading(std::vector<ResultLine>& lines, std::string text) {
    lines.push_back({ResultLine::Kind::Heading, std::move(text), {}, {}, 0});
}

void AddPlain(std::vector<ResultLine>& lines, std::string text) {
    lines.push_back({ResultLine::Kind::Plain, std::move(text), {}, {}, 0});
}

void AddRow(std::vector<ResultLine>& lines, const ResultRow& row, const std::string& suffix) {
    lines.push_back({ResultLine::Kind::Row, row.Label + row.Values + suffix, row.Ratio, row.Reference, row.Colour});
}

void AddRowIfShown(std::vector<ResultLine>& lines, const ResultRow& row) {
    if (row.Shown()) AddRow(lines, row);
}

QTreeWidget* MakeResultList(QWidget* parent) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName("ListView1");
    list->setAccessibleName("Results");
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setAllColumnsShowFocus(true);  // whole rows are selected
    list->setHeaderLabels({"Control", "Interaction Ratio", "Reference "});
    return list;
}

void FillResultList(QTreeWidget* list, const std::vector<ResultLine>& lines, double ratioWidth, int width) {
    list->clear();
    list->setUniformRowHeights(true);
    list->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    // The usage-factor column is never narrower than its header needs: what
    // it lacks is taken from the first column.
    int control = static_cast<int>(0.79 * width);
    int ratio = static_cast<int>(ratioWidth * width);
    const int header = list->header()->sectionSizeHint(1);
    if (ratio < header) {
        control -= header - ratio;
        ratio = header;
    }
    list->setColumnWidth(0, control);
    list->setColumnWidth(1, ratio);
    list->setColumnWidth(2, static_cast<int>(0.12 * width));
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    for (const ResultLine& line : lines) {
        auto* item = new QTreeWidgetItem(list);
        item->setText(0, QString::fromStdString(line.text));
        if (line.kind == ResultLine::Kind::Heading) {
            QFont bold = item->font(0);
            bold.setBold(true);
            item->setFont(0, bold);
        }
        // A line without a usage factor that is wider than its column (a
        // reason why a check was not evaluated) reads whole across the list.
        if (line.kind != ResultLine::Kind::Row &&
            QFontMetrics(item->font(0)).horizontalAdvance(item->text(0)) > control - 2 * margin)
            WrapAcrossColumns(list, item);
        if (line.kind == ResultLine::Kind::Row) {
            item->setText(1, QString::fromStdString(line.ratio));
            item->setText(2, QString::fromStdString(line.reference));
            QFont bold = item->font(1);
            bold.setBold(true);
            item->setFont(1, bold);
            item->setTextAlignment(1, Qt::AlignCenter);
            QColor colour = Qt::black;
            if (line.colour == kColourGreen) colour = QColor(0, 128, 0);
            if (line.colour == kColourRed) colour = QColor(128, 0, 0);
            item->setForeground(1, colour);
        }
    }
    ShowWholeTexts(list);
}

void ShowNoResults(QTreeWidget* list, const QString& text) {
    list->clear();
    auto* item = new QTreeWidgetItem(list);
    item->setText(0, "No results: the check could not be evaluated (" + text + ")");
    QFont bold = item->font(0);
    bold.setBold(true);
    item->setFont(0, bold);
    item->setForeground(0, QColor(128, 0, 0));
    ShowWholeTexts(list);
    // The reason is read whole in the list.
    WrapAcrossColumns(list, item);
}

}  // namespace common
