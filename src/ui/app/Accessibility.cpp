/*
 * Installs a Qt accessibility factory that answers for the program's own windows and a few
 * widgets, chosen by the class name Qt passes in. The listed windows get ShownChildren, whose
 * child list is rebuilt from the widget's current children on each call and keeps only the exposed
 * ones. Returning null leaves any other object to Qt's own interfaces.
 */
#include "ui/app/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>
#include <cstring>

namespace tandle {

namespace {

// A child is exposed unless it is a window of its own, is explicitly hidden, or has
// accessibleHidden set to true. Because isHidden is used rather than isVisible, the children of a
// window that has not shown yet still count.
bool exposed(const QWidget* widget)
{
    return !widget->isWindow() && !widget->isHidden() &&
           !widget->property("accessibleHidden").toBool();
}

// A window whose children are only those shown and not marked hidden.
class ShownChildren final : public QAccessibleWidget
{
public:
    ShownChildren(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    // Count, lookup and index each rebuild the list, so they agree as long as the children do not
    // change between calls.
    int childCount() const override { return static_cast<int>(children().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> list = children();
        if (index < 0 || index >= list.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(list.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        return static_cast<int>(children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

    // An empty name falls back to the window title, so a window without an accessible name is
    // announced by its title.
    QString text(QAccessible::Text t) const override
    {
        QString value = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && value.isEmpty())
            value = widget()->windowTitle();
        return value;
    }

private:
    QList<QWidget*> children() const
    {
        QList<QWidget*> list;
        for (QObject* object : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(object);
            if (w && exposed(w))
                list.append(w);
        }
        return list;
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    struct Kind
    {
        const char* name;
        QAccessible::Role role;
    };
    // Matched against the exact class name, namespace included. A class not listed, a subclass
    // among them, falls through to the checks below.
    static const Kind kinds[] = {
        {"tandle::ReaderWindow", QAccessible::Client},
        {"tandle::SettingsWindow", QAccessible::Client},
        {"tandle::ChoicesWindow", QAccessible::Window},
        {"tandle::NameWindow", QAccessible::Dialog},
        {"tandle::PasswordWindow", QAccessible::Dialog},
        {"tandle::StoryChooser", QAccessible::Dialog},
        {"tandle::MissingDataDialog", QAccessible::Dialog},
        {"tandle::WarningWindow", QAccessible::Dialog},
        {"tandle::HelpWindow", QAccessible::Window},
    };
    const QByteArray name = className.toLatin1();
    for (const Kind& kind : kinds) {
        if (name == kind.name)
            return new ShownChildren(widget, kind.role);
    }
    if (name == "tandle::PictureBox")
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    // Qt leaves a tab widget a bare client area; it is the pane that holds the tabs' pages.
    if (name == "QTabWidget")
        return new QAccessibleWidget(widget, QAccessible::Pane);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static bool installed = false; // the factory list is the process's own
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
}

} // namespace tandle
