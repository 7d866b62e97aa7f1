#pragma once
// The print command of the calculation programs: the printer dialog, then the
// program's report routine once per copy. On a printer each copy is a print
// job of its own with one page; printed to a file, the copies are the pages
// of one document (jobs of their own would each write the file anew, and only
// the last copy would be left).
//
// Every copy is drawn on a fresh printer surface (twips, Arial 10, black,
// lines one dot wide), so that all copies come out alike. The printer is asked
// for one copy per job; the copies are the program's own.
//
// Failures: a cancelled dialog prints nothing and says nothing. A failure while
// printing (the printer refuses the document, or the report routine throws)
// stops the command: the page in progress is dropped (the printer job is
// aborted), the copies not yet printed are not printed, and PrintReportCopies
// tells the user in a warning box, so a report that did not come out is never
// taken for printed.
#include "common/core/DrawingSurface.h"
#include "common/core/ReportText.h"

#include <QPageSize>
#include <QString>

#include <functional>
#include <string>

class QPrinter;
class QWidget;

namespace common {

class PrintedPages;

using ReportRoutine = std::function<void(DrawingSurface&)>;

struct PrintRun {
    int CopiesPrinted = 0;  // copies that reached the printer or the file
    bool Failed = false;
    QString Error;  // the failure's own text when Failed
};

enum class PrintOutcome { Cancelled, Printed, Failed };

// The menu command: the printer dialog over `parent` (no print-to-selection,
// no page range), then the copies, the job named after the program and the
// case's file `caseFile` (PrintJobName). A failure is shown in a warning box
// with `programTitle` as caption; a file's write the user stopped is
// Cancelled.
PrintOutcome PrintReportCopies(QWidget* parent, const QString& programTitle, const std::string& caseFile,
                               const ReportRoutine& report);

// The name of a print job (a printer queue's entry, a PDF's title) for the
// case in the file `caseFile`: the program and the file's name ("KolbarG -
// case.kbrg"), the program alone for a case of no file (kNewFile or empty).
QString PrintJobName(const QString& programTitle, const std::string& caseFile);

// The copies after the dialog (fewer than 1 prints nothing): `copies` jobs of
// one page on a printer; on a printer that writes a file, one document of
// `copies` pages, drawn in a temporary folder and then saved over the file
// as a case file is (SaveFileAtomic: a file already there stays whole until
// the new one replaces it), or, after a failure, with no copy counted as
// printed and the file as it was. Shows nothing; the caller reports a
// failure.
PrintRun PrintCopies(QPrinter& printer, int copies, const ReportRoutine& report);
// Whether `printer` writes a file rather than sending jobs to a printer.
bool PrintsToFile(const QPrinter& printer);

// One copy into the PDF file `path` (paper `pageSize`, no margins: the
// drawable area is the whole sheet), written whole or not at all: a failure
// leaves a file already at `path` as it was.
PrintRun PrintReportToPdf(const QString& path, const ReportRoutine& report,
                          const QPageSize& pageSize = QPageSize(QPageSize::A4));

// The PDF file `path` (paper `pageSize`, no margins), written whole or not at
// all: `draw` prints on its pages; a failure it throws leaves a file already
// at `path` as it was and is handed back as text. One copy when it succeeds.
PrintRun WritePdf(const QString& path, const std::function<void(PrintedPages&)>& draw,
                  const QPageSize& pageSize = QPageSize(QPageSize::A4));

// The date and time a report is printed at, for its header: today's date in
// the system's short date form, and the hour and minute of that same reading
// of the clock.
ReportStamp PrintStamp();

// The failure text shown to the user.
QString PrintFailureText(const PrintRun& run);

}  // namespace common
