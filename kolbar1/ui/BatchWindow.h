#pragma once
// Kolbar1's batch window: reads a tab-separated ".orva1i" file of plate
// fields, lists its rows, loads a chosen row into the main window (which
// shows and checks it) and writes the ".orva1o" results file.
#include <QWidget>

class QComboBox;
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
    // A list entry was chosen: load it unless it is a comment row.
    void ChooseRow(int index);
    // Enter in the list's text: load the plate of that name, or say why not.
    void ChooseTypedRow();

    QComboBox* RowList() const { return cbodatabase_; }
    QLabel* InputFileLabel() const { return databasefile_; }
    QLabel* OutputFileLabel() const { return outputfile_; }

private:
    MainWindow& main_;
    QComboBox* cbodatabase_;
    QLabel* databasefile_;
    QLabel* outputfile_;
};

}  // namespace kolbar1
