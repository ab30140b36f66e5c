#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace quorx {

// A short UTF-8 text held by value, so that formatting a number allocates nothing.
class TShortText {
public:
    static constexpr std::size_t kCapacity = 47;

    constexpr std::string_view View() const { return {chars_.data(), size_}; }

    // Effect: appends as much of text as fits.
    constexpr void Append(std::string_view text) {
        for (const char c : text) {
            if (size_ == kCapacity) {
                return;
            }
            chars_[size_++] = c;
        }
    }

private:
    std::array<char, kCapacity> chars_{};
    std::size_t size_ = 0;
};

}  // namespace quorx
