#pragma once
// Kolbar1's batch window: reads a tab-separated ".orva1i" file of plate
// fields, lists its rows, loads a chosen row into the main window (which
// shows and checks it) and writes the ".orva1o" results file.
#include <QWidget>

#include <string>

class QComboBox;
class QMenuBar;
class QResizeEvent;
class QLabel;

namespace kolbar1 {

class MainWindow;

class BatchWindow : public QWidget {
    Q_OBJECT
public:
    explicit BatchWindow(MainWindow& main);

    // "&Open Database File": choose, read, list and load the first data row.
    void OpenBatchFile();
    // "&Save Result to File": run every row and write the results file.
    void SaveResults();
    // Row `row` of the table was chosen: once the user's case may be set
    // aside it is loaded; a comment row, a refused row or a kept case loads
    // nothing, and the list names the row whose case the window shows.
    void ChooseRow(int row);
    // Enter in the list's text: load the plate of that name, or say why not.
    void ChooseTypedRow();

    QComboBox* RowList() const { return cbodatabase_; }
    QLabel* InputFileLabel() const { return databasefile_; }
    QLabel* OutputFileLabel() const { return outputfile_; }

private:
    // A warning of this window; afterwards it is in front again.
    void Warn(const std::string& text);
    void BackInFront();
    MainWindow& main_;
    QMenuBar* menuBar_;
    int shownRow_ = -1;  // the row whose case the main window holds; -1: none
    QComboBox* cbodatabase_;
    QLabel* databasefile_;
    QLabel* outputfile_;
};

}  // namespace kolbar1
