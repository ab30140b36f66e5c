#pragma once

#include <QProxyStyle>

namespace quorx::widgets {

// The application's style for a scroll bar too short for the style's own
// step arrows. Styles that draw each step button as a control of its own
// (the Windows style) inset the arrow by a fixed margin, which in a list
// one line high leaves nothing of it; here the button keeps the style's
// bevel and gets an arrow sized to what is left inside it, in the style's
// button text colour. Styles that draw the bar as a whole (Fusion) are
// left as they are.
class ScrollArrowsStyle : public QProxyStyle {
    Q_OBJECT

public:
    // A proxy of the style the application has now.
    ScrollArrowsStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

}  // namespace quorx::widgets
