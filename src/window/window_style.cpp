#include "window/window_style.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "widgets/controls/check_list_box.h"
#include "widgets/controls/string_grid.h"
#include "widgets/paint/base_beneath_frame.h"
#include "widgets/paint/classic_colours.h"
#include "widgets/paint/contrast.h"
#include "window/layout_font.h"

namespace window_style {

namespace classic = quorx::widgets::classic;

namespace {

// WCAG 2.1 for text below the large sizes.
constexpr double kTextContrast = 4.5;

// Silver behind the text, black text; greyed while disabled. The style's
// own disabled text is too pale to read on silver.
void MakeSilver(QWidget& widget) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, classic::kSilver);
    palette.setColor(QPalette::Active, QPalette::Text, classic::kBlack);
    palette.setColor(QPalette::Inactive, QPalette::Text, classic::kBlack);
    palette.setColor(QPalette::Disabled, QPalette::Text, classic::kGray);
    widget.setPalette(palette);
}

// The selection darkened or lightened, as far as needed, for its text to
// stand out at 4.5:1: against Fusion's blue, for one, white text reaches
// only 3.7:1, and the gtk3 theme's pale text in the dark only 3.2:1: the
// list's item, a field's selected text, and a grid's current cell while
// another control has the focus.
void MakeSelectionLegible(QWidget& widget) {
    QPalette palette = widget.palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight,
                         quorx::widgets::WithContrast(
                             palette.color(group, QPalette::Highlight),
                             palette.color(group, QPalette::HighlightedText), kTextContrast));
    }
    widget.setPalette(palette);
}

}  // namespace

QFont WindowFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont LayoutFont(int pixels) {
    QFont font(LayoutFontFamily());
    font.setPixelSize(pixels);
    font.setBold(true);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QColor StateColor(quorx::TCellState state) {
    using quorx::TCellState;
    switch (state) {
        case TCellState::Treffer:
            return classic::kRed;
        case TCellState::Niete:
            return classic::kYellow;
        case TCellState::Zusatzflop:
            return classic::kPurple;
        case TCellState::Zusatztreffer:
            return classic::kLime;
        case TCellState::Tipp:
            return classic::kGray;
        case TCellState::Empty:
            break;
    }
    return classic::kSilver;
}

void StyleGrid(quorx::widgets::StringGrid& grid, int fontPixels) {
    grid.setCellColor(classic::kSilver);
    grid.setLineColor(classic::kGray);
    grid.setTextColor(classic::kBlack);
    grid.setFont(LayoutFont(fontPixels));
    MakeSelectionLegible(grid);
}

void StyleButton(QPushButton& button, int fontPixels) {
    button.setFont(LayoutFont(fontPixels));
}

void StyleLabel(QLabel& label, int fontPixels) {
    label.setFont(LayoutFont(fontPixels));
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, classic::kBlack);
    label.setPalette(palette);
}

void StyleField(QLineEdit& field, int fontPixels) {
    field.setFont(LayoutFont(fontPixels));
    MakeSilver(field);
    MakeSelectionLegible(field);
    // Silver also where, at a fractional scale, the style's frame lets the
    // window show through at its edge.
    quorx::widgets::PaintBaseBeneathFrame(&field);
}

void StyleList(quorx::widgets::CheckListBox& list, int fontPixels) {
    list.setFont(LayoutFont(fontPixels));
    MakeSilver(list);
    MakeSelectionLegible(list);
}

}  // namespace window_style
