#pragma once

#include <QColor>

// The colours of the classic desktop the window was designed on, by their
// names there. The controls and the window paint in these and not in the
// user's palette, so that they look as designed on any desktop.
namespace quorx::widgets::classic {

inline constexpr QColor kBlack{0, 0, 0};
inline constexpr QColor kWhite{255, 255, 255};
inline constexpr QColor kGray{128, 128, 128};
inline constexpr QColor kSilver{192, 192, 192};
inline constexpr QColor kNavy{0, 0, 128};
inline constexpr QColor kRed{255, 0, 0};
inline constexpr QColor kYellow{255, 255, 0};
inline constexpr QColor kLime{0, 255, 0};
inline constexpr QColor kPurple{128, 0, 128};
// The inner edges of a sunken 3-D frame: its dark shadow and its light.
inline constexpr QColor kDarkShadow{64, 64, 64};
inline constexpr QColor kLight{212, 208, 200};

}  // namespace quorx::widgets::classic
