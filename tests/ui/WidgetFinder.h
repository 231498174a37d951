#pragma once

// Finding a window's widgets by object name, as a user finds them by what they show: the
// windows keep their widgets to themselves.

#include <QAction>
#include <QObject>
#include <QString>
#include <QTest>

// The child of this name and type; a missing one ends the test run with its name.
template <typename T> T* widgetNamed(const QObject* parent, const QString& name)
{
    T* found = parent->findChild<T*>(name);
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    return found;
}

// Triggers a menu command as a user can: only while it is enabled.
[[nodiscard]] inline bool triggerEnabled(QAction* action)
{
    if (!action || !action->isEnabled())
        return false;
    action->trigger();
    return true;
}
