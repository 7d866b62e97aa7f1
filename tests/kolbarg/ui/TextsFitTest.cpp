// The girder program's texts stand whole where they are shown: the error
// frame's text, the header of the usage-factor column in every view and the
// labels of the girder dialogs' figure box.
#include "tests/common/ui/WindowTestHelp.h"
#include "common/ui/PictureBox.h"
#include "kolbarg/engine/GirderInput.h"
#include "kolbarg/ui/MainWindow.h"
#include "kolbarg/ui/dialogs/ProfileDialog.h"
#include "kolbarg/ui/dialogs/ProfileDialogs.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

using kolbarg::MainWindow;

namespace {

using Fixture = windowtest::ShownMainWindow<MainWindow, kolbarg::MainWindowOptions>;

void Type(Fixture& f, const char* name, const QString& text) {
    windowtest::TypeAndLeave(f.Get<QLineEdit>(name), text, f.Get<QLineEdit>("iproj"));
}

}  // namespace

class TextsFitTest : public QObject {
    Q_OBJECT
private slots:
    void errorFrameHoldsTheWholeError();
    void ratioHeaderFitsInEveryView();
    void figureBoxLabelsAreBold();
    void resultLinesReadWhole();
    void profileLabelsReadWhole();
};

// Tau = 250 leaves the effective width without a value: the error frame's
// three-line text stands whole in the frame.
void TextsFitTest::errorFrameHoldsTheWholeError() {
    Fixture f;
    Type(f, "itau1", "250");
    auto* frame = f.Get<QGroupBox>("fr_err");
    auto* text = f.Get<QLabel>("lab_err");
    windowtest::SaveScreenshot(f.window.get(), "kolbarg-error-frame");
    QVERIFY(frame->isVisible());
    QVERIFY(!text->text().isEmpty());
    const QRect bounds =
        text->fontMetrics().boundingRect(QRect(0, 0, text->width(), 100000), Qt::TextWordWrap, text->text());
    QVERIFY2(bounds.height() >= 3 * text->fontMetrics().lineSpacing(), qPrintable(text->text()));
    QVERIFY2(windowtest::TextFits(text, frame),
             qPrintable(QString("%1 in %2").arg(bounds.height()).arg(text->height())));
    // The text is covered neither by the stress frame above it nor by the
    // view options below it.
    const QRect shown(text->mapTo(frame->parentWidget(), QPoint(0, 0)), text->size());
    QVERIFY(!shown.intersects(f.Get<QGroupBox>("fr22")->geometry()));
    QVERIFY(!shown.intersects(f.Get<QGroupBox>("fr23")->geometry()));
    QVERIFY(frame->parentWidget()->rect().contains(frame->geometry()));
}

// "Interaction Ratio" stands whole over its column in the buckling, yield
// and combined views.
void TextsFitTest::ratioHeaderFitsInEveryView() {
    Fixture f;
    auto* header = f.Get<QTreeWidget>("ListView1")->header();
    for (const char* view : {"optbuckling", "optyield", "Option1"}) {
        f.Get<QRadioButton>(view)->click();
        QApplication::processEvents();
        const int needed = header->fontMetrics().horizontalAdvance("Interaction Ratio");
        QVERIFY2(
            header->sectionSize(1) >= header->sectionSizeHint(1),
            qPrintable(QString("%1: %2 < %3").arg(view).arg(header->sectionSize(1)).arg(header->sectionSizeHint(1))));
        QVERIFY(header->sectionSize(1) > needed);
        // The three columns span the list as set, and the usage factors
        // stand in view without scrolling sideways.
        auto* list = f.Get<QTreeWidget>("ListView1");
        const int total = header->sectionSize(0) + header->sectionSize(1) + header->sectionSize(2);
        QVERIFY2(total <= list->width() * 1.02,
                 qPrintable(QString("%1: %2 > %3").arg(view).arg(total).arg(list->width())));
        QVERIFY(header->sectionViewportPosition(1) + header->sectionSize(1) <= list->viewport()->width());
    }
    windowtest::SaveScreenshot(f.window.get(), "kolbarg-ratio-header");
}

// The girder dialog's figure box letters the to-scale figure in bold 11 pt.
void TextsFitTest::figureBoxLabelsAreBold() {
    Fixture f;
    f.window->findChild<QAction*>("mnugirdertb")->trigger();
    kolbarg::ProfileDialog* dialog = f.window->Dialogs().Open(true, kolbarg::kBuiltUpT);
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto* pic1 = dialog->findChild<common::PictureBox*>("pic1");
    QTest::mouseClick(pic1, Qt::LeftButton);  // to scale
    QCOMPARE(f.window->State().Neighbours.FigureNotToScale, 0);
    QVERIFY(pic1->surface().Bold());
    QCOMPARE(pic1->surface().FontSize(), 11.0);
    windowtest::SaveScreenshot(pic1, "kolbarg-figure-to-scale", 2);
}

// A buckling line that tells why Eq 7.16 has no real root is longer than the
// "Control" column: its whole text can be read in the row's tool tip, and its
// "N/A" and limit stay in view beside it (the list does not scroll sideways).
void TextsFitTest::resultLinesReadWhole() {
    Fixture f;
    Type(f, "isigy1", "-300");
    QApplication::processEvents();
    auto* list = f.Get<QTreeWidget>("ListView1");
    QTreeWidgetItem* found = nullptr;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(0).contains("Eq 7.16 has no real root")) found = list->topLevelItem(i);
    QVERIFY(found);
    QVERIFY(found->toolTip(1).startsWith(found->text(0)));
    QVERIFY(found->toolTip(0).contains(found->text(1)));
    const int ratioRight = list->header()->sectionViewportPosition(1) + list->header()->sectionSize(1);
    QVERIFY2(ratioRight <= list->viewport()->width(),
             qPrintable(QString("%1 > %2").arg(ratioRight).arg(list->viewport()->width())));
    windowtest::SaveScreenshot(f.window.get(), "kolbarg-long-result-line");
}

// A profile label of nine-digit dimensions reads whole beside "Girder
// profile:" and "Stiffener profile:": run on over the label's lines after its
// "x"es, or, longer still, cut with "…" and whole in its tool tip. The label
// is written as the window writes it (setText); its text stays whole.
void TextsFitTest::profileLabelsReadWhole() {
    Fixture f;
    const QString longest = "Built-up: T 600.123456789x200.123456789x12.3456789x20.3456789";
    for (const char* name : {"girderprof", "stiffenerprof"}) {
        auto* label = f.Get<QLabel>(name);
        for (const QString& text : {longest, longest + "x" + longest.mid(12) + "x" + longest.mid(12)}) {
            const QString fault = windowtest::LabelTextFault(label, text);
            QVERIFY2(fault.isEmpty(), qPrintable(QString(name) + ": " + fault));
            QCOMPARE(label->text(), text);
        }
        label->setText(longest);
    }
    QVERIFY(common::LabelShowsWholeText(f.Get<QLabel>("girderprof")));
    windowtest::SaveScreenshot(f.window.get(), "kolbarg-long-profile-labels");
}

QTEST_MAIN(TextsFitTest)
#include "TextsFitTest.moc"
