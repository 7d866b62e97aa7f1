#pragma once
// The picture of the local-buckling frame: the flange line and the web line
// of the section, each followed by " OK" in bold dark green or " NOK" in bold
// dark red and its equation, on a surface 60 units across and 4 units down.
#include <QWidget>

#include <vector>

#include "kolbars/ui/dialogs/ProfileDialogLogic.h"

namespace kolbars::dialogs {

class VerdictView : public QWidget {
    Q_OBJECT
public:
    explicit VerdictView(QWidget* parent = nullptr);
    // Replaces what the picture shows (it is cleared first).
    void SetLines(std::vector<VerdictLine> lines);
    const std::vector<VerdictLine>& Lines() const { return lines_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<VerdictLine> lines_;
};

}  // namespace kolbars::dialogs
