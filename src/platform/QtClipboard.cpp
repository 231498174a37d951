/*
 * Puts code page 1252 text on the Qt application's clipboard, converted by toQString, or clears
 * it; both do nothing while there is no clipboard.
 */
#include "platform/QtClipboard.h"

#include "platform/QtText.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tandle {

void QtClipboard::setText(std::string_view cp1252)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(toQString(cp1252));
}

void QtClipboard::clear()
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->clear();
}

} // namespace tandle
