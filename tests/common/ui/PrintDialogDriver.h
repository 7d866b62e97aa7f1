#pragma once
// For window tests of a print command: a "user" who answers the printer
// dialog the command opens, choosing the printer that writes a PDF file, the
// file's name and the number of copies, and then OK; and the pages of the
// file as poppler's pdfinfo counts them.
// Header only; include it from Qt Test programs.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTimer>

#include <functional>

namespace windowtest {

// Runs `command`, which opens the printer dialog, and answers the dialog:
// print to the file `pdf`, `copies` copies. False when no printer dialog
// came up (or it had no file printer or copies box).
inline bool PrintToPdfThroughDialog(const std::function<void()>& command, const QString& pdf, int copies) {
    bool answered = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* count = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
        if (!printers || !file || !count) {
            dialog->reject();
            return;
        }
        // The file printer is the entry without a printer name behind it.
        for (int i = 0; i < printers->count(); ++i)
            if (!printers->itemData(i).isValid()) printers->setCurrentIndex(i);
        file->setText(pdf);
        count->setValue(copies);
        answered = true;
        dialog->accept();
    });
    command();
    return answered;
}

// The pages of a PDF file; -1 when pdfinfo is missing or cannot read it.
inline int PdfPageCount(const QString& pdf) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) return -1;
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(20000);
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (line.startsWith(QLatin1String("Pages:"))) return line.mid(6).trimmed().toInt();
    return -1;
}

}  // namespace windowtest
