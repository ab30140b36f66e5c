#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>
#include <optional>

#include "logic/matrix_marking.h"
#include "logic/random.h"
#include "logic/run_result.h"
#include "logic/series.h"
#include "logic/tip.h"
#include "widgets/controls/progress_bar.h"

class QLabel;
class QLineEdit;
class QPainter;
class QPaintEvent;
class QPushButton;
class QRect;

namespace quorx::widgets {
class CheckListBox;
class ExposureWatch;
class FramePlacement;
class SpinEdit;
class StaleInputFilter;
class StringGrid;
}  // namespace quorx::widgets

// The program's one window: the tip and draw rows, the number matrix, the
// commands, the stop-target list and the draw count, and the result table
// below them that the window shows only after a series. The controls hold
// the tip, the shown draw, the stop target, the draw count and the table;
// each handler reads them, asks the lottery logic and writes the outcome
// back as texts. Besides, the window knows whether a run is going on and
// keeps the outcome of the last run and of the last series, which its
// phrases and tooltips read instead of parsing the texts back.
class Tform1 : public QWidget {
    Q_OBJECT

public:
    // decimalSeparator: the user's, read once at start-up, for the percentages.
    explicit Tform1(QString decimalSeparator, QWidget* parent = nullptr);

    // The outer heights of the compact and the enlarged window, title bar
    // and frame included, and the frame they were laid out for: a title bar
    // 19 pixels high above the client area and a border 3 pixels wide
    // around both.
    static constexpr int kCompactHeight = 222;
    static constexpr int kEnlargedHeight = 445;
    static constexpr int kClassicTitleBarHeight = 19;
    static constexpr int kClassicBorderWidth = 3;
    static constexpr int kClassicFrameHeight = kClassicTitleBarHeight + 2 * kClassicBorderWidth;
    static constexpr int kClientWidth = 543;
    // Where the window's frame goes on the screen, wherever it fits there.
    static constexpr QPoint kDesignedPlace{408, 242};

    // The outer height the window has, as laid out.
    int outerHeight() const { return height() + kClassicFrameHeight; }

    // The one generator that random tips and draws share; the reset
    // reseeds it from the clock. Open like the controls, so that a test can
    // seed it or foresee its draws from a copy.
    quorx::TRandom& random() { return random_; }

    // The tip the tip row shows: a cell that shows no number is an empty slot.
    quorx::TTip tip() const;

    // The state of every matrix number, marked from the texts the tip row,
    // the draw row and the supplementary box show right now.
    quorx::TMatrixStates matrixStates() const;

    // True while a Start runs: from the moment it shows "Loading..." until
    // the window shows the outcome.
    bool running() const { return running_; }

    // What the last Start did: a single draw or a series, and its outcome.
    struct Run {
        bool singleDraw = false;
        quorx::TRunResult result;
    };
    // The last Start's run; none before the first. A reset keeps it.
    const std::optional<Run>& lastRun() const { return lastRun_; }

    // The outcome of the last series, the one the result table shows; none
    // before the first. A reset keeps it, as it keeps the table's counts.
    const std::optional<quorx::TRunResult>& lastSeries() const { return lastSeries_; }

    // The controls. Their names are the ones the window was designed with,
    // not descriptions: a prefix for the kind (sg_ string grid, b_ button,
    // e_ edit box, l_ label, se_ spin edit), clb the stop-target list, pgb
    // the progress bar; Button1 ("?") and Label2 (the hit text) keep the
    // default names their kind of control is given.
    quorx::widgets::StringGrid* sg_tipp;
    quorx::widgets::StringGrid* sg_ziehung;
    QLabel* Label2;
    QPushButton* Button1;
    QLineEdit* e_zusatz;
    quorx::widgets::SpinEdit* se_oft;
    QLabel* l_stop;
    quorx::widgets::CheckListBox* clb;
    quorx::widgets::ProgressBar* pgb;
    QPushButton* b_zufall;
    QPushButton* b_start;
    QPushButton* b_neu;
    QPushButton* b_close;
    QLabel* l_loading;
    quorx::widgets::StringGrid* sg_matrix;
    quorx::widgets::StringGrid* sg_ausgabe;

    // The texts of the "?" box: two sentences, a line feed and a carriage return between them.
    static const QString kAboutText;

public slots:
    void FormCreate();
    void b_neuClick();
    void b_closeClick();
    void Button1Click();
    void sg_matrixClick();
    void sg_tippClick();
    void b_zufallClick();
    void clbClickCheck();
    void b_startClick();
    void sg_matrixDrawCell(QPainter* painter, int column, int row, const QRect& rect);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void createControls();
    void connectHandlers();
    void arrangeTabOrder();
    void setOuterHeight(int height);
    void setLabel2Text(const QString& text);

    // The steps of a Start: the stop target the list's marks give, the
    // running view, the draws, then the outcome and the window as before.
    quorx::TStopTarget stopTarget() const;
    void showRunningView(bool withProgress);
    quorx::TRunResult runDraws(const quorx::TTip& tip, int n, quorx::TStopTarget target,
                               quorx::widgets::ExposureWatch& exposures);
    void showSingleDraw(const quorx::TRunResult& result);
    void showSeries(const quorx::TRunResult& result);
    void showResultView();

    const QString decimalSeparator_;
    quorx::TRandom random_;
    quorx::widgets::StaleInputFilter* staleInput_;
    quorx::widgets::FramePlacement* placement_;
    bool running_ = false;
    std::optional<Run> lastRun_;
    std::optional<quorx::TRunResult> lastSeries_;
};
