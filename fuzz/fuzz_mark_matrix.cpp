// The marking of the number matrix from thirteen arbitrary texts, against a
// model that decides each number on its own.
//
// Input: the texts one after another, split at '\n' (six tip cells, six
// draw cells, the supplementary box; missing ones are empty, further ones
// are ignored). A byte stands for the code unit of the same value, except
// that 0x01 takes the next two bytes, high byte first, as one code unit, so
// that any UTF-16 unit can appear.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "logic/matrix_marking.h"

namespace {

using quorx::TCellState;

constexpr std::size_t kTexts = 13;
constexpr std::uint8_t kSeparator = '\n';
constexpr std::uint8_t kEscape = 0x01;

std::array<std::u16string, kTexts> SplitInput(const std::uint8_t* data, std::size_t size) {
    std::array<std::u16string, kTexts> texts;
    std::size_t field = 0;
    for (std::size_t i = 0; i < size && field < kTexts; ++i) {
        if (data[i] == kSeparator) {
            ++field;
        } else if (data[i] == kEscape && i + 2 < size) {
            texts[field] += static_cast<char16_t>((data[i + 1] << 8) | data[i + 2]);
            i += 2;
        } else {
            texts[field] += static_cast<char16_t>(data[i]);
        }
    }
    return texts;
}

// Every text that shows a number, listed rather than parsed: the plain
// numbers 1 to 49 and the single digits with a leading zero.
const std::map<std::u16string, int>& NumberTexts() {
    static const std::map<std::u16string, int> texts = [] {
        std::map<std::u16string, int> m;
        for (int n = 1; n <= 49; ++n) {
            std::u16string text;
            if (n >= 10) {
                text += static_cast<char16_t>(u'0' + n / 10);
            }
            text += static_cast<char16_t>(u'0' + n % 10);
            m.emplace(text, n);
            if (n < 10) {
                m.emplace(u"0" + text, n);
            }
        }
        return m;
    }();
    return texts;
}

std::optional<int> Shown(const std::u16string& text) {
    const auto it = NumberTexts().find(text);
    return it == NumberTexts().end() ? std::nullopt : std::optional<int>(it->second);
}

// The rules touch a number only through texts that show it, so each number's
// state follows from the texts showing it alone, step by step:
// a tip cell equal to a non-empty draw cell makes it a hit; a draw cell
// showing it that is not a hit makes it a miss; a tip cell showing it while
// it is still unmarked makes it a tip; a tip cell equal to the supplementary
// box makes it the supplementary hit; the supplementary box showing it
// otherwise makes it the supplementary miss. `shown` holds the number each
// text shows, looked up once.
TCellState ModelState(int n, const std::array<std::u16string, kTexts>& texts,
                      const std::array<std::optional<int>, kTexts>& shown) {
    constexpr std::size_t kFirstDraw = 6;
    constexpr std::size_t kSupplementary = 12;
    const auto shows = [&](std::size_t text) { return shown[text] == n; };

    TCellState state = TCellState::Empty;
    for (std::size_t tip = 0; tip < kFirstDraw; ++tip) {
        for (std::size_t drawn = kFirstDraw; drawn < kSupplementary; ++drawn) {
            if (shows(tip) && !texts[drawn].empty() && texts[tip] == texts[drawn]) {
                state = TCellState::Treffer;
            }
        }
    }
    bool drawnHere = false;
    for (std::size_t drawn = kFirstDraw; drawn < kSupplementary; ++drawn) {
        drawnHere = drawnHere || shows(drawn);
    }
    if (drawnHere && state != TCellState::Treffer) {
        state = TCellState::Niete;
    }
    bool tippedHere = false;
    bool tippedAsSupplementary = false;
    for (std::size_t tip = 0; tip < kFirstDraw; ++tip) {
        tippedHere = tippedHere || shows(tip);
        tippedAsSupplementary =
            tippedAsSupplementary || (shows(tip) && texts[tip] == texts[kSupplementary]);
    }
    if (tippedHere && state == TCellState::Empty) {
        state = TCellState::Tipp;
    }
    if (tippedAsSupplementary) {
        state = TCellState::Zusatztreffer;
    }
    if (shows(kSupplementary) && state != TCellState::Zusatztreffer) {
        state = TCellState::Zusatzflop;
    }
    return state;
}

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::array<std::u16string, kTexts> texts = SplitInput(data, size);
    std::array<std::u16string_view, kTexts> views;
    for (std::size_t i = 0; i < kTexts; ++i) {
        views[i] = texts[i];
    }
    const auto viewSpan = std::span<const std::u16string_view, kTexts>(views);
    const quorx::TMatrixStates states =
        quorx::MarkMatrix(viewSpan.first<6>(), viewSpan.subspan<6, 6>(), views[12]);

    Check(states[0] == TCellState::Empty);
    std::array<std::optional<int>, kTexts> shown;
    std::array<bool, 50> shownBySomeText{};
    for (std::size_t i = 0; i < kTexts; ++i) {
        shown[i] = Shown(texts[i]);
        if (shown[i]) {
            shownBySomeText[static_cast<std::size_t>(*shown[i])] = true;
        }
    }
    for (int n = 1; n <= 49; ++n) {
        const auto i = static_cast<std::size_t>(n);
        Check(shownBySomeText[i] || states[i] == TCellState::Empty);
        Check(states[i] == ModelState(n, texts, shown));
    }
    return 0;
}
