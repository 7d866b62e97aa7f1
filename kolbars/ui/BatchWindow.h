#pragma once
// The batch window "Database ": reads a ".tolmi" batch file, lists its rows,
// loads the chosen row into the main window's case and writes the ".tolmo"
// result file of all rows. The batch and result paths are its own: the main
// window's current file is never one of them.
#include <QWidget>

#include <filesystem>

class QAction;
class QComboBox;
class QLabel;
class QPushButton;

namespace kolbars {

class MainWindow;

class BatchWindow : public QWidget {
    Q_OBJECT
public:
    explicit BatchWindow(MainWindow& main);

    void OpenBatchFile();
    void SaveResults();
    // Loads row `row` of the table into the case once the user's case may be
    // set aside; a comment row, a refused row or a kept case loads nothing.
    void ChooseRow(int row);

    QComboBox* RowList() const { return cbodatabase_; }
    QLabel* BatchFileLabel() const { return databasefile_; }
    QLabel* ResultFileLabel() const { return outputfile_; }

private:
    void LoadRow(int row);
    MainWindow& main_;
    std::filesystem::path batchPath_;
    int shownRow_ = -1;  // the row whose case the main window holds; -1: none
    QComboBox* cbodatabase_;
    QLabel* databasefile_;
    QLabel* outputfile_;
    QAction* save_;
};

}  // namespace kolbars
