#include "common/ui/ResultList.h"

#include "common/core/ResultRow.h"

#include <QColor>
#include <QFont>
#include <QTreeWidget>

namespace common {

QTreeWidget* MakeResultList(QWidget* parent) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName("ListView1");
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setAllColumnsShowFocus(true);  // whole rows are selected
    list->setHeaderLabels({"Control", "Interaction Ratio", "Reference "});
    return list;
}

void FillResultList(QTreeWidget* list, const std::vector<ResultLine>& lines, double ratioWidth, int width) {
    list->clear();
    list->setColumnWidth(0, static_cast<int>(0.79 * width));
    list->setColumnWidth(1, static_cast<int>(ratioWidth * width));
    list->setColumnWidth(2, static_cast<int>(0.12 * width));
    list->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    for (const ResultLine& line : lines) {
        auto* item = new QTreeWidgetItem(list);
        item->setText(0, QString::fromStdString(line.text));
        if (line.kind == ResultLine::Kind::Heading) {
            QFont bold = item->font(0);
            bold.setBold(true);
            item->setFont(0, bold);
        }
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
}

void ShowNoResults(QTreeWidget* list, const QString& text) {
    list->clear();
    auto* item = new QTreeWidgetItem(list);
    item->setText(0, "No results: the check could not be evaluated (" + text + ")");
    QFont bold = item->font(0);
    bold.setBold(true);
    item->setFont(0, bold);
    item->setForeground(0, QColor(128, 0, 0));
}

}  // namespace common
