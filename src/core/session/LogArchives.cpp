/*
 * Finds the archive files kept beside a tracking log and counts how often an entry appears in the
 * archives that are new. logArchivePaths lists the log's folder and puts the archives in order by
 * the day and number in their names. entryCopiesInNewArchives walks that list, skips every path
 * the caller already knew of, and reads each remaining archive whole.
 */
#include "core/session/LogArchives.h"

#include "core/session/TrackingLog.h"
#include "core/settings/RecordFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <utility>

namespace tandle {

std::vector<std::string> logArchivePaths(const std::string& logPath)
{
    const QFileInfo log(QFile::decodeName(logPath.c_str()));
    // Matches the day and an optional one- to four-digit sequence number right before ".archive"
    // at the very end of the name, in any case.
    static const QRegularExpression name(
        QStringLiteral(R"(\.(\d{4}-\d\d-\d\d)(?:-(\d{1,4}))?\.archive$)"),
        QRegularExpression::CaseInsensitiveOption);
    std::vector<std::pair<std::pair<QString, int>, QString>> found; // (day, n), path
    const QStringList entries = log.dir().entryList(
        {log.fileName() + QStringLiteral(".*.") + QLatin1String(kLogArchiveExtension)},
        QDir::Files);
    for (const QString& entry : entries) {
        const auto m = name.match(entry);
        // The match has to begin just after the log's own name, so a name with extra text between
        // the log's name and the day is skipped.
        if (!m.hasMatch() || m.capturedStart() != log.fileName().size())
            continue;
        // An archive without a number is the first of its day, so it sorts before the one numbered
        // 2.
        const int n = m.captured(2).isEmpty() ? 1 : m.captured(2).toInt();
        found.push_back({{m.captured(1), n}, log.dir().filePath(entry)});
    }
    // Days in year-month-day form sort as text in time order. Within a day the number decides, so
    // 10 comes after 9.
    std::sort(found.begin(), found.end());
    std::vector<std::string> paths;
    paths.reserve(found.size());
    for (const auto& [order, path] : found)
        paths.push_back(QFile::encodeName(path).toStdString());
    return paths;
}

int entryCopiesInNewArchives(const std::string& logPath, const std::vector<std::string>& known,
                             std::string_view entry, std::string_view name)
{
    int copies = 0;
    for (const std::string& path : logArchivePaths(logPath)) {
        if (std::find(known.begin(), known.end(), path) != known.end())
            continue;
        const FileBytes file = readWholeProgramFile(path);
        if (file.status == ReadStatus::Ok)
            copies += logEntryCopies(file.bytes, entry, name);
    }
    return copies;
}

} // namespace tandle
