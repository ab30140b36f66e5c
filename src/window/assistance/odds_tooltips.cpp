#include <QString>
#include <optional>
#include <string>

#include "logic/odds_text.h"
#include "logic/series.h"
#include "widgets/controls/item_tooltips.h"
#include "window/assistance/assistance.h"
#include "window/u_quorx.h"

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void ShowOddsInToolTips(Tform1& form, const QString& decimalSeparator) {
    const std::string separator = decimalSeparator.toStdString();

    // While a run lasts the window shows nothing new, tooltips included.
    quorx::widgets::SetItemToolTips(form.clb, [&form, separator](int index) {
        if (form.running()) {
            return QString();
        }
        return FromUtf8(quorx::StopTargetOddsText(quorx::StopTargetClass(index), separator));
    });

    quorx::widgets::SetCellToolTips(form.sg_ausgabe, [&form, separator](int column, int row) {
        if (form.running() || column == 0) {
            return QString();
        }
        // The draws of the series the table shows; none before the first.
        std::optional<std::uint32_t> draws;
        if (const auto& series = form.lastSeries()) {
            draws = series->drawsPerformed;
        }
        return FromUtf8(quorx::ResultRowOddsText(row, draws, separator));
    });
}
