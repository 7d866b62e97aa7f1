#include "common/ui/PrintCommand.h"

#include "common/ui/MessageBoxes.h"
#include "common/ui/PainterSurface.h"

#include <QDateTime>
#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

#include <exception>

namespace common {

namespace {

// One copy: the report routine on a fresh surface, then the end of the
// document. A failure drops the page and is handed back as text.
bool PrintOneCopy(QPagedPaintDevice& device, const ReportRoutine& report, QString& error) {
    PagePainterSurface surface(device);
    try {
        report(surface);
        surface.EndDoc();
        return true;
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    } catch (...) {
        error = QStringLiteral("unknown failure");
    }
    surface.Abandon();
    return false;
}

}  // namespace

PrintRun PrintCopies(QPrinter& printer, int copies, const ReportRoutine& report) {
    PrintRun run;
    printer.setCopyCount(1);
    for (int copy = 1; copy <= copies; ++copy) {
        if (!PrintOneCopy(printer, report, run.Error)) {
            run.Failed = true;
            break;
        }
        ++run.JobsPrinted;
    }
    return run;
}

PrintRun PrintReportToPdf(const QString& path, const ReportRoutine& report, const QPageSize& pageSize) {
    PrintRun run;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        run.Failed = true;
        run.Error = file.errorString();
        return run;
    }
    {
        QPdfWriter writer(&file);
        writer.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF()));
        writer.setCreator(QStringLiteral("Mervane"));
        if (!PrintOneCopy(writer, report, run.Error)) run.Failed = true;
    }
    if (run.Failed) {
        file.cancelWriting();
        return run;
    }
    if (!file.commit()) {
        run.Failed = true;
        run.Error = file.errorString();
        return run;
    }
    run.JobsPrinted = 1;
    return run;
}

QString PrintFailureText(const PrintRun& run) {
    QString text = QStringLiteral("The report could not be printed");
    if (run.JobsPrinted > 0) text += QStringLiteral(" (copies printed before the failure: %1)").arg(run.JobsPrinted);
    text += QStringLiteral(".");
    if (!run.Error.isEmpty()) text += QStringLiteral("\n\n") + run.Error;
    return text;
}

PrintOutcome PrintReportCopies(QWidget* parent, const QString& programTitle, const ReportRoutine& report) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted) return PrintOutcome::Cancelled;
    const int copies = printer.copyCount();
    const PrintRun run = PrintCopies(printer, copies, report);
    if (run.Failed) {
        ShowWarningBox(parent, programTitle, PrintFailureText(run));
        return PrintOutcome::Failed;
    }
    return PrintOutcome::Printed;
}

ReportStamp PrintStamp() {
    const QDateTime now = QDateTime::currentDateTime();
    return {QLocale::system().toString(now.date(), QLocale::ShortFormat).toStdString(), now.time().hour(),
            now.time().minute()};
}

}  // namespace common
