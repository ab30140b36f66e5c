#pragma once

#include "widgets/access/gated_widget_accessible.h"

class QAbstractButton;

namespace quorx::widgets {

// A push button as a screen reader sees it, as Qt's own interface of one
// shows it (its caption as its name, "press" among its actions), but whose
// press asks the screen reader input gate first: Qt's would click after a
// run a press queued during it, and so give a command nobody gave then.
class ButtonAccessible : public GatedWidgetAccessible {
public:
    explicit ButtonAccessible(QAbstractButton* button);

    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

protected:
    void doOpenAction(const QString& actionName) override;

private:
    QAbstractButton* button() const;
};

}  // namespace quorx::widgets
