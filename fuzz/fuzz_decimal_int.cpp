// The numeric field's reading rule against a parser written out by hand,
// then the field itself: whatever text it holds, after losing the focus it
// stands for a number within its range.

#include <QApplication>
#include <QByteArray>
#include <QFocusEvent>
#include <QString>
#include <QStringView>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "widgets/controls/decimal_int.h"
#include "widgets/controls/spin_edit.h"

namespace {

// The range the window gives its draw count field.
constexpr int kMinimum = 1;
constexpr int kMaximum = 2147483646;

// The largest int has ten digits; more significant digits than that are
// out of range whatever they are, so the value itself never needs more
// than 64 bits.
constexpr qsizetype kMaxSignificantDigits = 10;

bool IsAsciiDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// The reading rule, told differently from the field's own loop: first the
// shape of the text, then its length, and only then its value.
std::optional<std::int64_t> ModelRead(QStringView text) {
    qsizetype first = 0;
    bool negative = false;
    if (text.size() >= 1 && (text[0] == u'+' || text[0] == u'-')) {
        negative = text[0] == u'-';
        first = 1;
    }
    const QStringView digits = text.sliced(first);
    if (digits.isEmpty()) {
        return std::nullopt;
    }
    for (const QChar c : digits) {
        if (!IsAsciiDigit(c.unicode())) {
            return std::nullopt;
        }
    }
    qsizetype leadingZeros = 0;
    while (leadingZeros < digits.size() && digits[leadingZeros] == u'0') {
        ++leadingZeros;
    }
    const QStringView significant = digits.sliced(leadingZeros);
    if (significant.size() > kMaxSignificantDigits) {
        return std::nullopt;
    }
    std::int64_t magnitude = 0;
    for (const QChar c : significant) {
        magnitude = magnitude * 10 + (c.unicode() - u'0');
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return value;
}

// What the field stands for after losing the focus: a text that is no
// number reads as the minimum, a number outside the range as the nearer bound.
std::int64_t ModelValueAfterFocusLoss(const std::optional<std::int64_t>& read) {
    return std::clamp<std::int64_t>(read.value_or(kMinimum), kMinimum, kMaximum);
}

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void CheckReading(QStringView text) {
    const std::optional<int> actual = quorx::widgets::ReadDecimalInt(text);
    const std::optional<std::int64_t> expected = ModelRead(text);
    Check(actual.has_value() == expected.has_value());
    if (actual) {
        Check(std::int64_t{*actual} == *expected);
    }
    const std::int64_t settled = ModelValueAfterFocusLoss(expected);
    Check(settled >= kMinimum && settled <= kMaximum);
}

quorx::widgets::SpinEdit* field = nullptr;

void CheckField(const QString& text) {
    field->setText(text);
    // The field keeps the text exactly as given: the reading rule alone
    // decides what it means.
    const QString shown = field->text();
    Check(shown == text);
    const std::optional<std::int64_t> read = ModelRead(shown);
    Check(std::int64_t{field->value()} == read.value_or(kMinimum));

    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field, &focusOut);

    const std::int64_t settled = ModelValueAfterFocusLoss(read);
    const int value = field->value();
    Check(value >= kMinimum && value <= kMaximum);
    Check(std::int64_t{value} == settled);
    // A text already within the range, or no number at all, stays as typed;
    // only a number outside the range is replaced by the bound.
    const bool outside = read && (*read < kMinimum || *read > kMaximum);
    Check(field->text() == (outside ? QString::number(settled) : text));
}

// Qt's font lookup warns about every script the fonts have no shaping
// tables for; random texts bring up dozens, which would bury the fuzzer's
// own report. Anything worse than a warning still goes through.
QtMessageHandler defaultHandler = nullptr;

void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg) {
        return;
    }
    defaultHandler(type, context, message);
}

}  // namespace

// Laying out a text in a script not seen before makes Qt ask fontconfig for
// fallback fonts, and those patterns are never freed: a leak in the font
// stack, not in the field, and it would stop every run within seconds.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    defaultHandler = qInstallMessageHandler(QuietHandler);
    // One application and one field for the whole run: building them is far
    // slower than anything done with them per input.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_decimal_int";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    static quorx::widgets::SpinEdit edit;
    edit.setRange(kMinimum, kMaximum);
    field = &edit;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    const auto length = static_cast<qsizetype>(size);

    // The same bytes three ways: as UTF-8 (what typing and pasting give),
    // as Latin-1 (every code unit below 256), and as raw UTF-16 code units
    // in pairs, which brings in lone surrogates and digits of other scripts.
    const QString utf8 = QString::fromUtf8(bytes, length);
    const QString latin1 = QString::fromLatin1(bytes, length);
    std::u16string units(size / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        units[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    }
    const QString utf16 = QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size()));

    for (const QString* text : {&utf8, &latin1, &utf16}) {
        CheckReading(*text);
        if (text->size() <= field->maxLength()) {
            CheckField(*text);
        }
    }
    return 0;
}
