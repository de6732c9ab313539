#include "platform/controls/OptionButton3D.h"

#include "core/Conversions.h"

#include <QAccessibleWidget>
#include <QSignalBlocker>

namespace {

// What assistive tools see of an option button. Qt's own toggle action on a
// selected option button does nothing, where a click on it runs the button's
// handler; here every action is a click.
class OptionButtonAccessible : public QAccessibleWidget {
public:
    explicit OptionButtonAccessible(OptionButton3D *button)
        : QAccessibleWidget(button, QAccessible::RadioButton)
    {
        addControllingSignal(QStringLiteral("toggled(bool)"));
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            if (!widget()->accessibleName().isEmpty())
                return widget()->accessibleName();
            return button()->text().remove(QLatin1Char('&'));
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        s.pressed = button()->isDown();
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled())
            names.prepend(toggleAction());
        return names;
    }

    void doAction(const QString &actionName) override
    {
        if (actionName != toggleAction() && actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        if (widget()->isEnabled())
            button()->click();
    }

private:
    OptionButton3D *button() const { return static_cast<OptionButton3D *>(widget()); }
};

QAccessibleInterface *accessibleOptionButton(const QString &className, QObject *object)
{
    if (className != QLatin1String(OptionButton3D::staticMetaObject.className()))
        return nullptr;
    auto *button = qobject_cast<OptionButton3D *>(object);
    return button ? new OptionButtonAccessible(button) : nullptr;
}

} // namespace

OptionButton3D::OptionButton3D(const QString &caption, QWidget *parent)
    : QRadioButton(caption, parent)
{
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(accessibleOptionButton);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    connect(this, &QRadioButton::clicked, this, [this] { click_.run(); });
    // A selection from code, or one that is not a click, runs the handler
    // when the button was not selected.
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !clicking_)
            click_.run();
    });
}

void OptionButton3D::nextCheckState()
{
    clicking_ = true;
    QRadioButton::nextCheckState();
    clicking_ = false;
}

void OptionButton3D::setValue(bool selected)
{
    if (selected) {
        setChecked(true); // runs the handler through toggled() when it changes
        return;
    }
    // Clearing one button of an exclusive group needs the group switched off.
    const QSignalBlocker block(this);
    const bool exclusive = autoExclusive();
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(exclusive);
}

void OptionButton3D::setForeColor(int value)
{
    setStyleSheet(QStringLiteral("color: %1;").arg(colorFromValue(value).name()));
}
