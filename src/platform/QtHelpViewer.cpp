#include "platform/QtHelpViewer.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <utility>

namespace tandle {

QtHelpViewer::QtHelpViewer()
    : QtHelpViewer(QCoreApplication::applicationDirPath(),
                   [](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
}

QtHelpViewer::QtHelpViewer(QString programFolder, UrlOpener opener)
    : m_programFolder(std::move(programFolder)), m_opener(std::move(opener))
{
}

bool QtHelpViewer::showContents()
{
    return show(QString());
}

bool QtHelpViewer::showSearch()
{
    return show(QStringLiteral("search"));
}

void QtHelpViewer::quit() {}

QUrl QtHelpViewer::pageUrl() const
{
    if (m_programFolder.isEmpty())
        return {};
    // Only an existing regular file of our own folder is handed on, and always as a file
    // address, so nothing in the path can make the desktop run or fetch something else.
    const QFileInfo page(QDir(m_programFolder), QStringLiteral("help/index.html"));
    if (!page.isFile())
        return {};
    return QUrl::fromLocalFile(page.absoluteFilePath());
}

bool QtHelpViewer::show(const QString& fragment)
{
    QUrl url = pageUrl();
    if (url.isEmpty() || !m_opener)
        return false;
    if (!fragment.isEmpty())
        url.setFragment(fragment);
    return m_opener(url);
}

} // namespace tandle
