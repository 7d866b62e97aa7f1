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
    void ChooseRow(int position);
    void SaveResults();

private:
    MainWindow& main_;
    BatchTable& table_;
    QLabel* databasefile_;
    QLabel* outputfile_;
    QComboBox* cbodatabase_;
    QPushButton* Command1_;
};

}  // namespace kolbarg
