/*
 * Gives a push button its screen reader interface: a name made from its caption without mnemonic
 * marks, a state that adds pressed and default, and a press action that runs only through the
 * inherited gated doAction and then clicks the button as the user would.
 */
#include "widgets/access/button_accessible.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QPushButton>

namespace quorx::widgets {

ButtonAccessible::ButtonAccessible(QAbstractButton* button)
    : GatedWidgetAccessible(button, QAccessible::Button) {
    // Receivers of clicked() are then reported to screen readers as controlled by this button.
    addControllingSignal(QStringLiteral("clicked()"));
}

QAbstractButton* ButtonAccessible::button() const {
    return static_cast<QAbstractButton*>(widget());
}

QString ButtonAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        // The caption without the marks of its mnemonic; "&&" is an "&".
        const QString caption = button()->text();
        QString name;
        // A lone "&" is dropped and "&&" keeps one "&": "Tom && &Jerry" reads "Tom & Jerry", and a
        // trailing "&" vanishes.
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (caption[i] != QLatin1Char('&')) {
                name += caption[i];
            } else if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
                name += caption[++i];
            }
        }
        return name;
    }
    return QAccessibleWidget::text(type);
}

QAccessible::State ButtonAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = button()->isDown();
    if (const auto* push = qobject_cast<const QPushButton*>(button())) {
        state.defaultButton = push->isDefault();
    }
    return state;
}

QStringList ButtonAccessible::actionNames() const {
    QStringList names;
    // A disabled button offers no press, though Qt's other actions still follow.
    if (widget()->isEnabled()) {
        names << pressAction();
    }
    return names + QAccessibleWidget::actionNames();
}

void ButtonAccessible::doOpenAction(const QString& actionName) {
    if (actionName == pressAction()) {
        // Checked again because a press can be asked for by name even when it was not offered.
        if (widget()->isEnabled()) {
            button()->animateClick();
        }
        return;
    }
    GatedWidgetAccessible::doOpenAction(actionName);
}

QStringList ButtonAccessible::keyBindingsForAction(const QString& actionName) const {
    if (actionName == pressAction() && !button()->shortcut().isEmpty()) {
        return {button()->shortcut().toString()};
    }
    return {};
}

}  // namespace quorx::widgets
