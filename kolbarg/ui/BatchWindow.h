#pragma once
// The batch window: reads a batch file, lists its rows, loads the chosen
// case into the main window and writes the result file. It runs the same
// commands as the headless batch run.
#include <QMainWindow>

class QComboBox;
class QLabel;
class QPushButton;

namespace kolbarg {

class MainWindow;
struct BatchTable;

class BatchWindow : public QMainWindow {
    Q_OBJECT
public:
    BatchWindow(MainWindow& main, BatchTable& table);

    void OpenBatch();
    // Row `row` of the table was chosen: once the user's case may be set
    // aside it is loaded; a comment row, a refused row or a kept case loads
    // nothing, and the list names the row whose case the window shows.
    void ChooseRow(int row);
    void SaveResults();

private:
    void ReadBatch(const QString& path);
    void LoadRow(int row);

    MainWindow& main_;
    BatchTable& table_;
    QLabel* databasefile_;
    QLabel* outputfile_;
    QComboBox* cbodatabase_;
    QPushButton* Command1_;
    int shownRow_ = -1;  // the row whose case the main window holds; -1: none
};

}  // namespace kolbarg
