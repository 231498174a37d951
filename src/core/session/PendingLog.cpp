/*
 * Keeps tracking-log entries that could not be written in a text file of the account's own, and
 * later replays them into the log. Each change to that file goes through updateSharedFile: it
 * hands the current bytes to a callback, which parses every session, edits the list and formats
 * the whole file again. A callback that returns nothing leaves the file as it is.
 * addPendingSessions reads the file, tries each session against the log, then removes only the
 * written ones in a second locked update. Sessions count as the same when the name and both entry
 * lines match exactly.
 */
#include "core/session/PendingLog.h"

#include "core/common/SharedFile.h"
#include "core/session/TrackingLog.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace tandle {

namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kFirstLine = "Tandle sessions not yet in the tracking log of ";
constexpr std::string_view kHeadingStart = "Log for ";
// Far more than one account's sessions can pile up between two that reach the log.
constexpr std::size_t kLargestPendingFile = 256 * 1024;

// A session that only says it was not logged must not itself be lost to a silent message box:
// the pending file's own writes say nothing.
class SilentMessages final : public UserMessages
{
public:
    // Both calls do nothing. Because askYesNo returns false, any question the log writer asks is
    // answered No.
    void showMessage(const std::string&, const std::string&, MessageIcon) override {}
    bool askYesNo(const std::string&, const std::string&, MessageIcon) override { return false; }
};

// Splits at each LF and drops one CR before it. A final line end yields no empty last line, while
// "a\n\nb" yields an empty middle line.
std::vector<std::string> splitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        at = end + 1;
    }
    return lines;
}

std::vector<PendingSession> parse(std::string_view text)
{
    std::vector<PendingSession> sessions;
    const std::vector<std::string> lines = splitLines(text);
    // A session needs its heading and two lines after it, hence i + 2 < size. A "Log for " line
    // too near the end is ignored, as is any other line that is not a heading. After a match, i
    // skips the entry's two lines, and the loop moves on to the empty separator line.
    for (std::size_t i = 1; i + 2 < lines.size(); ++i) { // line 0 names the folder
        const std::string& heading = lines[i];
        if (heading.compare(0, kHeadingStart.size(), kHeadingStart) != 0)
            continue;
        PendingSession session;
        session.name = heading.substr(kHeadingStart.size());
        // CR LF is put back after each line, so the entry takes the form PendingSession holds
        // however the file ended its lines.
        session.entry = lines[i + 1] + std::string(kCrLf) + lines[i + 2] + std::string(kCrLf);
        sessions.push_back(std::move(session));
        i += 2;
    }
    return sessions;
}

std::string format(const std::string& appDir, const std::vector<PendingSession>& sessions)
{
    // The first line is followed by an empty line, and each session also ends in an empty line;
    // parse skips both.
    std::string text = std::string(kFirstLine) + appDir + std::string(kCrLf) + std::string(kCrLf);
    for (const PendingSession& session : sessions)
        text += std::string(kHeadingStart) + session.name + std::string(kCrLf) + session.entry +
                std::string(kCrLf);
    return text;
}

bool sameSession(const PendingSession& a, const PendingSession& b)
{
    return a.name == b.name && a.entry == b.entry;
}

SharedFileOptions pendingOptions()
{
    SharedFileOptions options;
    options.readLimit = kLargestPendingFile;
    return options;
}

} // namespace

std::string defaultPendingFolder()
{
    const char* state = std::getenv("XDG_STATE_HOME");
    // Only an absolute XDG_STATE_HOME is used; an empty or relative value falls back to the home
    // folder.
    if (state != nullptr && state[0] == '/')
        return std::string(state) + "/tandle";
    return QDir::homePath().toStdString() + "/.local/state/tandle";
}

std::string pendingLogPath(const std::string& appDir, const std::string& pendingFolder)
{
    // The same folder reached by another path (a link, "..") has the same pending file.
    const QFileInfo folder(QFile::decodeName(appDir.c_str()));
    const QString canonical = folder.canonicalFilePath();
    // canonicalFilePath is empty when the folder does not exist, so the absolute path is used
    // instead. The first 16 hex digits of its SHA-256 then name the file.
    const QString absolute = canonical.isEmpty() ? folder.absoluteFilePath() : canonical;
    const QByteArray digest =
        QCryptographicHash::hash(QDir::cleanPath(absolute).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    return pendingFolder + "/pending-" + digest.toStdString() + ".txt";
}

std::vector<PendingSession> readPendingSessions(const std::string& pendingPath)
{
    const FileBytes file = readSharedFile(pendingPath, kLargestPendingFile);
    // A file that is missing, too large or unreadable all read as no sessions.
    if (file.status != ReadStatus::Ok)
        return {};
    return parse(file.bytes);
}

bool keepPendingSession(const std::string& pendingPath, const std::string& appDir,
                        const PendingSession& session)
{
    const QString folder = QFileInfo(QFile::decodeName(pendingPath.c_str())).absolutePath();
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(folder))
        return false;
    const UpdateResult result = updateSharedFile(
        pendingPath,
        [&](const OldFile& old) -> std::optional<std::string> {
            std::vector<PendingSession> sessions = parse(old.bytes);
            if (std::any_of(sessions.begin(), sessions.end(),
                            [&](const PendingSession& s) { return sameSession(s, session); }))
                return std::nullopt;
            sessions.push_back(session);
            return format(appDir, sessions);
        },
        pendingOptions());
    // Any status but Failed counts, including an unchanged file, because then the session is
    // already in it.
    return result.status != UpdateStatus::Failed;
}

PendingAdded addPendingSessions(const std::string& appDir, const std::string& pendingPath)
{
    PendingAdded outcome;
    const std::vector<PendingSession> pending = readPendingSessions(pendingPath);
    if (pending.empty())
        return outcome;
    SilentMessages silent;
    std::vector<PendingSession> added;
    for (const PendingSession& session : pending) {
        if (addToTrackingLog(appDir, session.entry, session.name, silent, 1).result ==
            LogWrite::Written)
            added.push_back(session);
    }
    outcome.added = static_cast<int>(added.size());
    // Sessions kept meanwhile by another program of this account stay. An empty file goes
    // while it is locked: whoever waits for it then finds no file and makes a new one.
    updateSharedFile(
        pendingPath,
        [&](const OldFile& old) -> std::optional<std::string> {
            if (!old.exists)
                return std::nullopt;
            std::vector<PendingSession> sessions = parse(old.bytes);
            // Sessions are removed by content rather than by position, since another program may
            // have changed the file after it was read.
            std::erase_if(sessions, [&](const PendingSession& s) {
                return std::any_of(added.begin(), added.end(),
                                   [&](const PendingSession& a) { return sameSession(a, s); });
            });
            outcome.left = static_cast<int>(sessions.size());
            if (sessions.empty()) {
                ::unlink(pendingPath.c_str());
                return std::nullopt;
            }
            return format(appDir, sessions);
        },
        pendingOptions());
    return outcome;
}

} // namespace tandle
