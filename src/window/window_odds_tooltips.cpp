#include <QString>
#include <optional>
#include <string>

#include "logic/odds_text.h"
#include "logic/series.h"
#include "widgets/check_list_box.h"
#include "widgets/item_tooltips.h"
#include "widgets/string_grid.h"
#include "window/u_quorx.h"
#include "window/window_assistance.h"

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A run hides the matrix until it ends; no tooltip may come up meanwhile.
bool Running(const Tform1& form) {
    return form.sg_matrix->isHidden();
}

}  // namespace

void ShowOddsInToolTips(Tform1& form, const QString& decimalSeparator) {
    const std::string separator = decimalSeparator.toStdString();

    quorx::widgets::SetItemToolTips(form.clb, [&form, separator](int index) {
        if (Running(form)) {
            return QString();
        }
        return FromUtf8(quorx::StopTargetOddsText(quorx::StopTargetClass(index), separator));
    });

    quorx::widgets::SetCellToolTips(form.sg_ausgabe, [&form, separator](int column, int row) {
        if (Running(form) || column == 0) {
            return QString();
        }
        // The draws performed, as the table shows them; none before the first series.
        std::optional<std::uint32_t> draws;
        bool ok = false;
        const uint shown = form.sg_ausgabe->cell(1, 0).toUInt(&ok);
        if (ok && shown > 0) {
            draws = shown;
        }
        return FromUtf8(quorx::ResultRowOddsText(row, draws, separator));
    });
}
