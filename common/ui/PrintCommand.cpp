#include "common/ui/PrintCommand.h"

#include "common/core/FileFormat.h"
#include "common/core/TextFile.h"
#include "common/ui/BusyWork.h"
#include "common/ui/MessageBoxes.h"
#include "common/ui/PainterSurface.h"
#include "common/ui/ScreenPlacement.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>
#include <QComboBox>
#include <QPrintDialog>
#include <QTimer>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryDir>

#include <exception>
#include <optional>
#include <string>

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

namespace {

// Copies into a file: one document, each copy a page of its own drawn on a
// fresh surface. A failure drops the whole document: no copy reaches the file.
PrintRun PrintCopiesAsPages(QPrinter& printer, int copies, const ReportRoutine& report) {
    PrintRun run;
    if (copies < 1) return run;
    PrintedPages pages(printer);
    try {
        for (int copy = 1; copy <= copies; ++copy) {
            PagePainterSurface surface(pages);
            report(surface);
            surface.EndDoc();
        }
        pages.Finish();
        run.CopiesPrinted = copies;
        return run;
    } catch (const std::exception& e) {
        run.Error = QString::fromUtf8(e.what());
    } catch (...) {
        run.Error = QStringLiteral("unknown failure");
    }
    pages.Abandon();
    run.Failed = true;
    return run;
}

}  // namespace

bool PrintsToFile(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat || !printer.outputFileName().isEmpty();
}

namespace {
// Copies into the printer's file as one document drawn into a file of the
// same name in a temporary folder of its own, then saved as a case file is
// (SaveFileAtomic: a temporary beside the file and a rename), so that a
// print killed or failing part-way leaves a file already there whole.
PrintRun PrintCopiesIntoFile(QPrinter& printer, int copies, const ReportRoutine& report) {
    const QString target = printer.outputFileName();
    if (target.isEmpty() || copies < 1) return PrintCopiesAsPages(printer, copies, report);
    PrintRun run;
    QTemporaryDir drawnIn;
    if (!drawnIn.isValid()) {
        run.Failed = true;
        run.Error = QStringLiteral("no temporary folder to print in: ") + drawnIn.errorString();
        return run;
    }
    const QString drawn = drawnIn.filePath(QFileInfo(target).fileName());
    printer.setOutputFileName(drawn);
    run = PrintCopiesAsPages(printer, copies, report);
    printer.setOutputFileName(target);
    if (run.Failed) return run;
    std::string error;
    const std::optional<std::string> bytes = ReadFileBytes(drawn.toStdString());
    if (!bytes) error = "the printed document cannot be read back from " + drawn.toStdString();
    else if (SaveFileAtomic(target.toStdString(), *bytes, &error)) return run;
    run.Failed = true;
    run.CopiesPrinted = 0;
    run.Error = QString::fromStdString(error);
    return run;
}
}  // namespace

QString PrintJobName(const QString& programTitle, const std::string& caseFile) {
    if (caseFile.empty() || caseFile == kNewFile) return programTitle;
    return programTitle + QStringLiteral(" - ") + QFileInfo(QString::fromStdString(caseFile)).fileName();
}

PrintRun PrintCopies(QPrinter& printer, int copies, const ReportRoutine& report) {
    printer.setCopyCount(1);
    if (PrintsToFile(printer)) return PrintCopiesIntoFile(printer, copies, report);
    PrintRun run;
    for (int copy = 1; copy <= copies; ++copy) {
        if (!PrintOneCopy(printer, report, run.Error)) {
            run.Failed = true;
            break;
        }
        ++run.CopiesPrinted;
    }
    return run;
}

PrintRun WritePdf(const QString& path, const std::function<void(PrintedPages&)>& draw, const QPageSize& pageSize) {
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
        PrintedPages pages(writer);
        try {
            draw(pages);
            pages.Finish();
        } catch (const std::exception& e) {
            run.Failed = true;
            run.Error = QString::fromUtf8(e.what());
        } catch (...) {
            run.Failed = true;
            run.Error = QStringLiteral("unknown failure");
        }
        if (run.Failed) pages.Abandon();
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
    run.CopiesPrinted = 1;
    return run;
}

PrintRun PrintReportToPdf(const QString& path, const ReportRoutine& report, const QPageSize& pageSize) {
    return WritePdf(
        path,
        [&report](PrintedPages& pages) {
            PagePainterSurface surface(pages);
            report(surface);
            surface.EndDoc();
        },
        pageSize);
}

QString PrintFailureText(const PrintRun& run) {
    QString text = QStringLiteral("The report could not be printed");
    if (run.CopiesPrinted > 0)
        text += QStringLiteral(" (copies printed before the failure: %1)").arg(run.CopiesPrinted);
    text += QStringLiteral(".");
    if (!run.Error.isEmpty()) text += QStringLiteral("\n\n") + run.Error;
    return text;
}

PrintOutcome PrintReportCopies(QWidget* parent, const QString& programTitle, const std::string& caseFile,
                               const ReportRoutine& report) {
    QPrinter printer(QPrinter::HighResolution);
    // The job's name in the printer's queue, and the title of a PDF.
    printer.setDocName(PrintJobName(programTitle, caseFile));
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    // Qt fills its printer list once the dialog shows and leaves the dialog
    // at the size it had before, which cut the printer's name ("Print to
    // F"): once shown, it takes the size its layout asks for.
    QTimer::singleShot(0, &dialog, [&dialog] {
        for (QComboBox* list : dialog.findChildren<QComboBox*>()) list->setMinimumWidth(list->sizeHint().width());
    });
    // Inside the screen, its buttons in view, also once "Options >>" has
    // grown it.
    KeepDialogOnScreen(&dialog, parent);
    if (dialog.exec() != QDialog::Accepted) return PrintOutcome::Cancelled;
    const int copies = printer.copyCount();
    PrintRun run;
    try {
        // Printing to a file, or spooling to a printer, is file work: busy
        // until it ends, the window painted first where the dialog was; a
        // file is written off the window's thread, and Cancel leaves a file
        // already there as it was.
        const CaseFileWork busy(parent, QStringLiteral("Print"));
        run = PrintCopies(printer, copies, report);
    } catch (const RowRunCancelled&) {
        return PrintOutcome::Cancelled;
    }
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
