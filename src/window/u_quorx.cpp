#include "window/u_quorx.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/run_draws.h"
#include "logic/matrix_marking.h"
#include "logic/number_text.h"
#include "logic/random.h"
#include "logic/result_rows.h"
#include "logic/series.h"
#include "logic/tip.h"
#include "widgets/access/input_gate.h"
#include "widgets/controls/check_list_box.h"
#include "widgets/controls/spin_edit.h"
#include "widgets/controls/string_grid.h"
#include "widgets/desktop/centred_on_screen.h"
#include "widgets/desktop/display_server_sync.h"
#include "widgets/desktop/exposure_watch.h"
#include "widgets/desktop/focus_wheel_router.h"
#include "widgets/desktop/frame_placement.h"
#include "widgets/desktop/stale_input_filter.h"
#include "widgets/desktop/unwrapped_message_box.h"
#include "window/assistance/assistance.h"
#include "window/utf16_view.h"
#include "window/window_style.h"

using quorx::widgets::CheckListBox;
using quorx::widgets::ProgressBar;
using quorx::widgets::SpinEdit;
using quorx::widgets::StringGrid;

const QString Tform1::kAboutText = QStringLiteral(
    "Also wenn ich eines gelernt habe, dann ist es, dass Quorx Abzocke ist.\n\r"
    "Dieses Programm darf jeder modifizieren, wie er will.");

namespace {

constexpr int kTipCells = quorx::kTipSlots;

QString FromShortText(const quorx::TShortText& text) {
    const std::string_view view = text.View();
    return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
}

QString NumberText(int n) {
    return QString::number(n);
}

// The tip the tip row shows: a cell that shows no number is an empty slot.
quorx::TTip ReadTip(const StringGrid& row) {
    quorx::TTip tip{};
    for (int i = 0; i < kTipCells; ++i) {
        const QString text = row.cell(i, 0);
        tip[static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(quorx::ReadLotteryNumber(Utf16View(text)).value_or(0));
    }
    return tip;
}

void WriteTip(StringGrid& row, const quorx::TTip& tip) {
    for (int i = 0; i < kTipCells; ++i) {
        const int n = tip[static_cast<std::size_t>(i)];
        row.setCell(i, 0, n == quorx::kEmptySlot ? QString() : NumberText(n));
    }
}

void ClearRow(StringGrid& row) {
    for (int column = 0; column < row.columnCount(); ++column) {
        row.setCell(column, 0, QString());
    }
}

// A grid of the window's: no fixed cells, no scroll bars, columns 30 and
// rows 24 pixels until set otherwise.
StringGrid* MakeGrid(QWidget* parent, int columns, int rows, const QRect& geometry,
                     int fontPixels) {
    auto* grid = new StringGrid(columns, rows, parent);
    for (int c = 0; c < columns; ++c) {
        grid->setColumnWidth(c, 30);
    }
    grid->setRowHeight(24);
    window_style::StyleGrid(*grid, fontPixels);
    grid->setGeometry(geometry);
    return grid;
}

QPushButton* MakeButton(QWidget* parent, const QString& text, const QRect& geometry,
                        int fontPixels) {
    auto* button = new QPushButton(text, parent);
    window_style::StyleButton(*button, fontPixels);
    button->setGeometry(geometry);
    return button;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& geometry, int fontPixels) {
    auto* label = new QLabel(text, parent);
    window_style::StyleLabel(*label, fontPixels);
    label->setGeometry(geometry);
    return label;
}

}  // namespace

Tform1::Tform1(QString decimalSeparator, QWidget* parent)
    : QWidget(parent),
      decimalSeparator_(std::move(decimalSeparator)),
      staleInput_(new quorx::widgets::StaleInputFilter(this)),
      placement_(new quorx::widgets::FramePlacement(this, kDesignedPlace)) {
    setWindowTitle(QStringLiteral("Quorx"));
    setWindowIconText(QStringLiteral("Quorx"));
    setFont(window_style::WindowFont());
    new quorx::widgets::FocusWheelRouter(this);

    createControls();
    arrangeTabOrder();
    connectHandlers();
    NameControlsForScreenReaders(*this);
    DescribeCellsForScreenReaders(*this);
    AnnounceCommandsToScreenReaders(*this);
    ShowOddsInToolTips(*this, decimalSeparator_);
    EnableCopyingResults(*this);

    FormCreate();
    sg_matrix->setFocus(Qt::OtherFocusReason);
}

void Tform1::createControls() {
    sg_tipp = MakeGrid(this, kTipCells, 1, {8, 8, 189, 28}, 20);
    sg_ziehung = MakeGrid(this, kTipCells, 1, {8, 46, 189, 28}, 20);
    sg_ziehung->setDisplayOnly(true);

    Label2 = MakeLabel(this, QString(), {8, 90, 79, 18}, 15);
    Button1 = MakeButton(this, QStringLiteral("?"), {120, 84, 33, 29}, 20);

    e_zusatz = new QLineEdit(this);
    e_zusatz->setReadOnly(true);
    window_style::StyleField(*e_zusatz, 20);
    e_zusatz->setGeometry(163, 84, 34, 28);

    se_oft = new SpinEdit(this);
    se_oft->setRange(1, quorx::kMaxDrawCount);
    window_style::StyleField(*se_oft, 19);
    se_oft->setGeometry(8, 123, 169, 32);

    l_stop = MakeLabel(this, QStringLiteral("Ziehen bis "), {8, 169, 81, 17}, 15);

    clb = new CheckListBox(this);
    window_style::StyleList(*clb, 15);
    clb->setGeometry(88, 166, 209, 22);
    for (const char* item : {"3 Richtige", "4 Richtige", "5 Richtige", "6 Richtige",
                             "3 Richtige + Zz.", "4 Richtige + Zz.", "5 Richtige + Zz."}) {
        clb->addItem(QString::fromUtf8(item));
    }

    pgb = new ProgressBar(this);
    pgb->setRange(0, 100);
    pgb->setGeometry(8, 168, 289, 17);
    pgb->hide();

    b_zufall = MakeButton(this, QStringLiteral("Zufall"), {208, 8, 89, 29}, 15);
    b_start = MakeButton(this, QStringLiteral("Start"), {208, 47, 89, 29}, 15);
    b_start->setEnabled(false);
    b_neu = MakeButton(this, QStringLiteral("Neu"), {208, 88, 89, 29}, 15);
    b_close = MakeButton(this, QStringLiteral("Exit"), {208, 128, 89, 29}, 15);

    sg_matrix = MakeGrid(this, quorx::kMatrixSide, quorx::kMatrixSide, {312, 8, 220, 179}, 20);

    // Beneath the matrix: seen only while a run has the matrix hidden.
    l_loading = MakeLabel(this, QStringLiteral("Loading..."), {352, 80, 137, 33}, 27);
    l_loading->stackUnder(sg_matrix);

    sg_ausgabe = MakeGrid(this, 3, quorx::kResultRows, {8, 208, 524, 201}, 19);
    sg_ausgabe->setColumnWidth(0, 159);
    sg_ausgabe->setColumnWidth(1, 274);
    sg_ausgabe->setColumnWidth(2, 102);
    sg_ausgabe->setDisplayOnly(true);
}

void Tform1::arrangeTabOrder() {
    const std::array<QWidget*, 12> order = {sg_matrix, b_start,    b_zufall, b_neu,
                                            sg_tipp,   sg_ziehung, b_close,  sg_ausgabe,
                                            e_zusatz,  Button1,    clb,      se_oft};
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

void Tform1::connectHandlers() {
    connect(sg_tipp, &StringGrid::clicked, this, &Tform1::sg_tippClick);
    connect(sg_matrix, &StringGrid::clicked, this, &Tform1::sg_matrixClick);
    connect(sg_matrix, &StringGrid::drawCell, this, &Tform1::sg_matrixDrawCell);
    connect(Button1, &QPushButton::clicked, this, &Tform1::Button1Click);
    connect(clb, &CheckListBox::clickCheck, this, &Tform1::clbClickCheck);
    connect(b_zufall, &QPushButton::clicked, this, &Tform1::b_zufallClick);
    connect(b_start, &QPushButton::clicked, this, &Tform1::b_startClick);
    connect(b_neu, &QPushButton::clicked, this, &Tform1::b_neuClick);
    connect(b_close, &QPushButton::clicked, this, &Tform1::b_closeClick);
}

void Tform1::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), window_style::kBackground);
}

void Tform1::setOuterHeight(int height) {
    placement_->setFixedSize({kClientWidth, height - kClassicFrameHeight});
}

void Tform1::setLabel2Text(const QString& text) {
    // The label grows and shrinks with its text, from its top-left corner.
    Label2->setText(text);
    Label2->adjustSize();
}

void Tform1::FormCreate() {
    setLabel2Text(QStringLiteral("Ziehungen"));
    se_oft->setValue(1);
    for (int i = 0; i < clb->count(); ++i) {
        clb->setChecked(i, false);
    }
    se_oft->setEnabled(true);
    random_.Randomize();
    setOuterHeight(kCompactHeight);
    b_start->setEnabled(false);
    e_zusatz->clear();
    for (int number = 1; number <= quorx::kHighestNumber; ++number) {
        const quorx::TMatrixCell cell = quorx::MatrixCellOf(number);
        sg_matrix->setCell(cell.column, cell.row, NumberText(number));
    }
    ClearRow(*sg_tipp);
    ClearRow(*sg_ziehung);
    for (int row = 0; row < quorx::kResultRows; ++row) {
        const std::string_view label = quorx::kResultRowLabels[static_cast<std::size_t>(row)];
        sg_ausgabe->setCell(0, row,
                            QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())));
    }
}

void Tform1::b_neuClick() {
    FormCreate();
}

void Tform1::b_closeClick() {
    close();
}

void Tform1::Button1Click() {
    // Without a parent the box is centred on the screen. Each sentence on
    // a line of its own, also where the desktop's font is wide.
    quorx::widgets::UnwrappedMessageBox box;
    box.setWindowTitle(QCoreApplication::applicationName());
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    // The carriage return after the line feed would only show as a blank
    // glyph: the line feed alone puts the second sentence on its own line.
    box.setText(QString(kAboutText).remove(QLatin1Char('\r')));
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    ok->setIcon(QIcon());
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.fitForScreenOf(this);
    quorx::widgets::KeepCentredOnScreen(&box, this);
    box.exec();
}

void Tform1::sg_matrixClick() {
    const QString text = sg_matrix->cell(sg_matrix->currentColumn(), sg_matrix->currentRow());
    const auto n = quorx::ReadLotteryNumber(Utf16View(text));
    if (!n) {
        return;
    }
    const quorx::TTip tip = quorx::AddToTip(ReadTip(*sg_tipp), *n);
    WriteTip(*sg_tipp, tip);
    if (quorx::TipCount(tip) == quorx::kTipSlots) {
        b_start->setEnabled(true);
    }
    sg_matrix->update();
}

void Tform1::sg_tippClick() {
    const int column = sg_tipp->currentColumn();
    if (!sg_tipp->cell(column, 0).isEmpty()) {
        b_start->setEnabled(false);
        WriteTip(*sg_tipp, quorx::RemoveFromTip(ReadTip(*sg_tipp), column).tip);
    }
    sg_matrix->update();
}

void Tform1::b_zufallClick() {
    WriteTip(*sg_tipp, quorx::RandomTip(random_));
    b_start->setEnabled(true);
    sg_matrix->update();
}

void Tform1::clbClickCheck() {
    se_oft->setEnabled(!stopTarget());
}

quorx::TStopTarget Tform1::stopTarget() const {
    std::array<bool, quorx::kStopTargetItems> checked{};
    for (std::size_t i = 0; i < checked.size(); ++i) {
        checked[i] = clb->isChecked(static_cast<int>(i));
    }
    return quorx::StopTargetOf(checked);
}

void Tform1::b_startClick() {
    const quorx::TStopTarget target = stopTarget();
    const quorx::TTip tip = ReadTip(*sg_tipp);
    // Pressing "Start" takes the focus from the field, which brings its
    // value into range; the clamp keeps any other way in just as safe.
    const int n = std::clamp(se_oft->value(), 1, quorx::kMaxDrawCount);

    // Watched from before the bar is painted: a window uncovered during
    // the run leaves no part of it unpainted.
    quorx::widgets::ExposureWatch exposures(*this);
    showRunningView(/*withProgress=*/!target);
    const quorx::TRunResult result = runDraws(tip, n, target, exposures);
    const bool singleDraw = quorx::IsSingleDraw(n, target);
    if (singleDraw) {
        showSingleDraw(result);
    } else {
        showSeries(result);
    }
    lastRun_ = Run{singleDraw, result};
    showResultView();
}

// With a stop target the list stays and the bar hidden; without one the
// bar takes the list's place.
void Tform1::showRunningView(bool withProgress) {
    running_ = true;
    // A screen reader's actions queue up behind the run like clicks do.
    quorx::widgets::ScreenReaderInputGate::close();
    if (withProgress) {
        pgb->show();
        clb->hide();
        l_stop->hide();
    }
    sg_matrix->hide();
    // Nothing is repainted while the run lasts: paint "Loading..." and the bar now.
    repaint();
}

quorx::TRunResult Tform1::runDraws(const quorx::TTip& tip, int n, quorx::TStopTarget target,
                                   quorx::widgets::ExposureWatch& exposures) {
    quorx::TRunResult result;
    if (target) {
        result = quorx::engine::RunDraws(random_, tip, n, target);
    } else {
        // Repainting the bar costs far more than a draw: only when it moves,
        // and whole only where a window that covered it has gone.
        result = quorx::engine::RunDraws(
            random_, tip, n, target,
            [&exposures, bar = pgb, shown = pgb->value()](int position) mutable {
                if (position != shown) [[unlikely]] {
                    shown = position;
                    if (exposures.exposed(*bar)) {
                        bar->setValue(position);
                        bar->repaint();
                    } else {
                        bar->showValue(position);
                    }
                }
            });
    }

    // What queued up while the run blocked the loop: the window manager's
    // news (a move, most of all, which the new height must not undo) is
    // taken in; the user's clicks and keys of that time are dropped, and
    // so are a screen reader's actions and values.
    if (const auto now = quorx::widgets::CatchUpWithDisplayServer(this)) {
        staleInput_->dropInputUpTo(*now);
    }
    quorx::widgets::ScreenReaderInputGate::openAfterQueuedCalls();
    return result;
}

void Tform1::showSingleDraw(const quorx::TRunResult& result) {
    setOuterHeight(kCompactHeight);
    int column = 0;
    result.lastDraw.numbers.ForEachAscending(
        [&](int number) { sg_ziehung->setCell(column++, 0, NumberText(number)); });
    e_zusatz->setText(NumberText(result.lastDraw.supplementary));
    setLabel2Text(FromShortText(quorx::HitText(result.lastEvaluation)));
}

void Tform1::showSeries(const quorx::TRunResult& result) {
    setLabel2Text(QStringLiteral("Ziehungen"));
    ClearRow(*sg_ziehung);
    e_zusatz->clear();
    setOuterHeight(kEnlargedHeight);
    const QByteArray separator = decimalSeparator_.toUtf8();
    const std::string_view separatorView(separator.constData(),
                                         static_cast<std::size_t>(separator.size()));
    const auto counts = quorx::ResultRowCounts(result);
    for (int row = 0; row < quorx::kResultRows; ++row) {
        const std::uint32_t count = counts[static_cast<std::size_t>(row)];
        sg_ausgabe->setCell(1, row, FromShortText(quorx::CountText(count)));
        sg_ausgabe->setCell(
            2, row, FromShortText(quorx::PercentText(count, result.drawsPerformed, separatorView)));
    }
    lastSeries_ = result;
}

// Showing the matrix repaints it in the colours of the rows just written.
void Tform1::showResultView() {
    pgb->hide();
    clb->show();
    l_stop->show();
    sg_matrix->show();
    running_ = false;
}

quorx::TTip Tform1::tip() const {
    return ReadTip(*sg_tipp);
}

quorx::TMatrixStates Tform1::matrixStates() const {
    std::array<QString, kTipCells> tipTexts;
    std::array<QString, kTipCells> drawTexts;
    std::array<std::u16string_view, kTipCells> tipViews;
    std::array<std::u16string_view, kTipCells> drawViews;
    for (int i = 0; i < kTipCells; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        tipTexts[slot] = sg_tipp->cell(i, 0);
        drawTexts[slot] = sg_ziehung->cell(i, 0);
        tipViews[slot] = Utf16View(tipTexts[slot]);
        drawViews[slot] = Utf16View(drawTexts[slot]);
    }
    const QString supplementary = e_zusatz->text();
    return quorx::MarkMatrix(tipViews, drawViews, Utf16View(supplementary));
}

void Tform1::sg_matrixDrawCell(QPainter* painter, int column, int row, const QRect& rect) {
    // Marked afresh for every cell from the texts on screen, so the colours
    // can never lag behind what the rows show.
    const quorx::TMatrixStates states = matrixStates();

    const int number = quorx::MatrixNumber(column, row);
    const QColor color = window_style::StateColor(states[static_cast<std::size_t>(number)]);
    painter->fillRect(rect, color);
    painter->setBackground(color);
    // At the cell's top edge, 2 pixels in from its left, in the font and
    // text colour the grid prepared for this cell.
    painter->drawText(QRect(rect.left() + 2, rect.top(), rect.width() - 2, rect.height()),
                      Qt::AlignLeft | Qt::AlignTop, NumberText(number));
}
