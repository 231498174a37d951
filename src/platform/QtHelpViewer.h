#pragma once

// Help as an HTML page, "help/index.html" in the program folder, shown in the desktop's
// browser: contents opens the page, search the same page at its "search" anchor. Nothing is
// shown, and false returned, when the page is not there. The browser runs apart from the
// program, so quit has nothing to do.

#include "platform/HelpViewer.h"

#include <QString>
#include <QUrl>
#include <functional>

namespace tandle {

class QtHelpViewer final : public HelpViewer
{
public:
    using UrlOpener = std::function<bool(const QUrl&)>;

    // The running program's folder, opening pages through the desktop services.
    QtHelpViewer();
    // Tests give a folder of their own and an opener that records the address.
    QtHelpViewer(QString programFolder, UrlOpener opener);

    bool showContents() override;
    bool showSearch() override;
    void quit() override;

    // The file address of the help page, or an empty address when there is no such file.
    QUrl pageUrl() const;

private:
    bool show(const QString& fragment);

    QString m_programFolder;
    UrlOpener m_opener;
};

} // namespace tandle
