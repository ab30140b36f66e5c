#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

#include "logic/matrix_marking.h"
#include "logic/random.h"
#include "widgets/progress_bar.h"

class QLabel;
class QLineEdit;
class QPainter;
class QPaintEvent;
class QPushButton;
class QRect;

namespace quorx::widgets {
class CheckListBox;
class FramePlacement;
class SpinEdit;
class StaleInputFilter;
class StringGrid;
}  // namespace quorx::widgets

// The program's one window: the tip and draw rows, the number matrix, the
// commands, the stop-target list and the draw count, and the result table
// below them that the window shows only after a series. The controls hold
// the whole state; each handler reads them, asks the lottery logic and
// writes the outcome back as texts.
class Tform1 : public QWidget {
    Q_OBJECT

public:
    // decimalSeparator: the user's, read once at start-up, for the percentages.
    explicit Tform1(QString decimalSeparator, QWidget* parent = nullptr);

    // The outer heights of the compact and the enlarged window, title bar
    // and frame included, and the frame they were laid out for.
    static constexpr int kCompactHeight = 222;
    static constexpr int kEnlargedHeight = 445;
    static constexpr int kClassicFrameHeight = 19 + 3 + 3;
    static constexpr int kClientWidth = 543;
    // Where the window's frame goes on the screen, wherever it fits there.
    static constexpr QPoint kDesignedPlace{408, 242};

    // The outer height the window has, as laid out.
    int outerHeight() const { return height() + kClassicFrameHeight; }

    // The one generator that random tips and draws share; the reset
    // reseeds it from the clock. Open like the controls, so that a test can
    // seed it or foresee its draws from a copy.
    quorx::TRandom& random() { return random_; }

    // The state of every matrix number, marked from the texts the tip row,
    // the draw row and the supplementary box show right now.
    quorx::TMatrixStates matrixStates() const;

    // The controls, named for what they hold.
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

    const QString decimalSeparator_;
    quorx::TRandom random_;
    quorx::widgets::StaleInputFilter* staleInput_;
    quorx::widgets::FramePlacement* placement_;
};
