#include "core/session/SessionLogging.h"

#include "core/session/LogArchives.h"
#include "core/session/PendingLog.h"
#include "core/session/TrackingLog.h"
#include "core/settings/RecordFile.h"

#include <vector>

namespace tandle {

bool recordSession(const std::string& appDir, const std::string& pendingPath,
                   std::string_view entry, std::string_view name, UserMessages& messages,
                   Clock& clock, RandomSource& random)
{
    const std::string path = programFilePath(appDir, kLogFile);
    // An archive made from now on may take the entry out of the log: it is kept there.
    const std::vector<std::string> knownArchives = logArchivePaths(path);
    int copiesWanted = 0; // how many copies of the entry the log holds once ours is in
    for (;;) {
        messages.setBusy(true);
        bool written = false;
        for (int attempt = 1; attempt <= kLogAttemptsPerRound; ++attempt) {
            // Once written, an attempt adds the entry only if it is no longer there, so a
            // look that could not tell never makes a second copy.
            const LogAddition addition =
                addToTrackingLog(appDir, entry, name, messages, copiesWanted, knownArchives);
            if (addition.copies > 0)
                copiesWanted = addition.copies;
            if (addition.result == LogWrite::Written) {
                clock.waitWithoutEvents(kLogSettleSeconds);
                if (logFileEntryCopies(path, entry, name) +
                        entryCopiesInNewArchives(path, knownArchives, entry, name) >=
                    copiesWanted) {
                    written = true;
                    break;
                }
                continue; // removed by another PC's save: written again at once
            }
            // A full log stays full however long we wait; the teacher has been told.
            if (addition.result == LogWrite::Full)
                break;
            clock.waitWithoutEvents(0.3 + random.next());
        }
        if (written)
            addPendingSessions(appDir, pendingPath);
        messages.setBusy(false);
        if (written)
            return true;
        if (!messages.askYesNo("Can't write to log",
                               "It was not possible to update the tracking log file with details "
                               "of this session.\r\n\r\nDo you want to try again?",
                               MessageIcon::Exclamation)) {
            keepPendingSession(pendingPath, appDir, {std::string(name), std::string(entry)});
            return false;
        }
    }
}

} // namespace tandle
