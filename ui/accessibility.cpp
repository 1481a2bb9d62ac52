/*
 * Gives screen readers custom interfaces for two kinds of widget: labels carrying a marker
 * property and the picture boxes. A factory registered with QAccessible chooses the interface by
 * class name and returns null for the rest, which leaves them to Qt. Qt keeps an interface once
 * made, so a label must be marked before it is first queried.
 */
#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>

namespace ui {

namespace {

// The property that marks a label as an alert.
const char *const alertProperty = "fyrAlert";

class AlertAccessible final : public QAccessibleWidget
{
public:
    explicit AlertAccessible(QWidget *label)
        : QAccessibleWidget(label, QAccessible::AlertMessage)
    { }

    QString text(QAccessible::Text kind) const override
    {
        // Safe to cast: interfaceOf builds this class only when Qt asks under the name QLabel,
        // which it does for labels and their subclasses.
        const auto *label = static_cast<const QLabel *>(widget());
        if (kind == QAccessible::Name)
            return label->accessibleName();
        if (kind == QAccessible::Description)
            return label->text();
        return QAccessibleWidget::text(kind);
    }
};

class PictureAccessible final : public QAccessibleWidget
{
public:
    explicit PictureAccessible(QWidget *picture)
        : QAccessibleWidget(picture, QAccessible::Graphic)
    { }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return widget()->toolTip();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        return hasMenu() ? QStringList { showMenuAction() } : QStringList();
    }

    void doAction(const QString &name) override
    {
        // Checked again because the picture may have been hidden since the actions were listed.
        // The point is in the widget's own coordinates, as the signal's receivers expect.
        if (name == showMenuAction() && hasMenu())
            emit widget()->customContextMenuRequested(widget()->rect().center());
    }

private:
    bool hasMenu() const
    {
        return widget()->isVisible() && widget()->contextMenuPolicy() == Qt::CustomContextMenu;
    }
};

QAccessibleInterface *interfaceOf(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("QLabel") && object->property(alertProperty).toBool())
        return new AlertAccessible(widget);
    if (className == QLatin1String("pictures::PictureBox"))
        return new PictureAccessible(widget);
    return nullptr;
}

void installFactory()
{
    // The static initialiser runs once, so markAsAlert and describePictures may both call this, in
    // either order, without registering twice.
    static const bool installed = [] {
        QAccessible::installFactory(interfaceOf);
        return true;
    }();
    (void)installed;
}

} // namespace

void markAsAlert(QLabel *label)
{
    installFactory();
    label->setProperty(alertProperty, true);
}

void announce(QLabel *label)
{
    // The description is the label's text, so its change is reported before the alert that has it
    // read.
    QAccessibleEvent described(label, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
    QAccessibleEvent alert(label, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void describePictures()
{
    installFactory();
}

} // namespace ui
