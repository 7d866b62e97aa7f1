#include "common/ui/BatchRowList.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QString>

#include <utility>

namespace common {

namespace {

// The entry of the row last refused, from which Down and Up step on.
class StepPastRefused : public QObject {
public:
    explicit StepPastRefused(QComboBox* list) : QObject(list), list_(list) {
        setObjectName(kName);
        list->installEventFilter(this);
        if (list->lineEdit()) list->lineEdit()->installEventFilter(this);
    }
    static StepPastRefused* Of(QComboBox* list) {
        auto* step = list->findChild<StepPastRefused*>(kName, Qt::FindDirectChildrenOnly);
        return step ? step : new StepPastRefused(list);
    }
    void Remember(int position) { from_ = position; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (from_ < 0) return QObject::eventFilter(watched, event);
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            const int from = std::exchange(from_, -1);
            const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
            const int step = key->key() == Qt::Key_Down ? 1 : key->key() == Qt::Key_Up ? -1 : 0;
            if (!plain || step == 0 || list_->view()->isVisible()) break;
            const int next = from + step;
            // Past the first or last entry the list stays where it is.
            if (next >= 0 && next < list_->count()) emit list_->activated(next);
            return true;
        }
        case QEvent::MouseButtonPress: from_ = -1; break;
        case QEvent::FocusOut:
            // The refused row's message box takes the keyboard for a while
            // (it may come after the list was set, once every window shows
            // the case): the list steps on from the refused row once the box
            // has given it back. Any other move of the focus forgets it.
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) from_ = -1;
            break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr const char* kName = "stepPastRefused";
    QComboBox* list_;
    int from_ = -1;
};

}  // namespace

void FillBatchList(QComboBox* list, const std::vector<BatchListEntry>& entries) {
    const QSignalBlocker block(list);
    list->clear();
    for (const BatchListEntry& e : entries) list->addItem(QString::fromStdString(e.name), e.row);
}

int BatchRowAt(const QComboBox* list, int position) {
    if (position < 0 || position >= list->count()) return -1;
    bool ok = false;
    const int row = list->itemData(position).toInt(&ok);
    return ok ? row : -1;
}

void ShowBatchRow(QComboBox* list, int row) {
    const QSignalBlocker block(list);
    list->setCurrentIndex(row < 0 ? -1 : list->findData(row));
    // Text typed into an editable list gives way to the entry shown.
    if (list->isEditable()) list->setEditText(list->itemText(list->currentIndex()));
}

void ShowBatchRowPastRefused(QComboBox* list, int shownRow, int refused) {
    ShowBatchRow(list, shownRow);
    StepPastRefused::Of(list)->Remember(list->findData(refused));
}

}  // namespace common
