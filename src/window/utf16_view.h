#pragma once

#include <QString>
#include <QStringView>
#include <string_view>

// A QString's UTF-16 text as the lottery logic reads it, without a copy.
// The view lives no longer than the string.
inline std::u16string_view Utf16View(const QString& text) {
    return {QStringView(text).utf16(), static_cast<std::size_t>(text.size())};
}
