#include "core/session/TrackingLog.h"

#include "core/common/SharedFile.h"
#include "core/session/PendingLog.h"
#include "core/common/ByteText.h"
#include "core/common/NumericPrefix.h"
#include "core/settings/RecordFile.h"

#include <array>

namespace tandle {

namespace {
constexpr const char* kCrLf = "\r\n";
constexpr const char* kSeparator = "=====";
constexpr std::string_view kHeadingStart = "Log for ";
constexpr float kSecondsPerDay = 86400.0f;

const std::array<const char*, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};

// A line of the log without its line break or trailing spaces.
std::string_view lineText(std::string_view text, std::size_t start)
{
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos)
        end = text.size();
    std::string_view line = text.substr(start, end - start);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        line.remove_suffix(1);
    return line;
}

std::size_t nextLineStart(std::string_view text, std::size_t start)
{
    const std::size_t end = text.find('\n', start);
    return end == std::string_view::npos ? text.size() : end + 1;
}

// Where the entry goes: the start of the line that ends the user's section, or the end.
std::optional<std::size_t> sectionEnd(std::string_view text, std::string_view heading)
{
    std::size_t at = 0;
    bool inSection = false;
    while (at < text.size()) {
        const std::string_view line = lineText(text, at);
        if (inSection) {
            if (line == kSeparator || line.substr(0, kHeadingStart.size()) == kHeadingStart)
                return at;
        } else if (line == heading) {
            inSection = true;
        }
        at = nextLineStart(text, at);
    }
    if (inSection)
        return text.size();
    return std::nullopt;
}

// Where the user's section starts (after its heading line) and ends, if it is there.
std::optional<std::pair<std::size_t, std::size_t>> sectionSpan(std::string_view text,
                                                                std::string_view heading)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t next = nextLineStart(text, at);
        if (lineText(text, at) == heading) {
            const auto end = sectionEnd(text, heading);
            return std::pair(next, end.value_or(text.size()));
        }
        at = next;
    }
    return std::nullopt;
}

std::string headingFor(std::string_view name)
{
    return trimRightBlanks(std::string(kHeadingStart) + std::string(name));
}

void tellTeacher(UserMessages& messages, const char* problem, MessageIcon icon)
{
    messages.showMessage("Log too long",
                         std::string("Message for teacher.\r\n\r\n") + problem +
                             "\r\n\r\nPlease delete some of it.",
                         icon);
}
} // namespace

std::string MinutesText(float start, float end, std::int16_t longForm)
{
    // A session that crossed midnight ends on the next day.
    if (end < start)
        end += kSecondsPerDay;
    const float v = end - start + 50.0f;
    const auto minutes = static_cast<std::int16_t>(static_cast<long>(roundHalfEven(v)) / 60);
    std::string text = std::to_string(minutes) + " min";
    if (longForm != 0)
        text += "ute";
    if (minutes != 1)
        text += "s";
    return text;
}

std::string sessionStamp(const LocalDateTime& start)
{
    const int hour12 = start.hour % 12 == 0 ? 12 : start.hour % 12;
    const int month = start.month >= 1 && start.month <= 12 ? start.month : 1;
    // Built by appending: GCC 12 warns falsely about literals joined to strings here.
    std::string stamp = std::to_string(hour12);
    stamp += start.minute < 10 ? ":0" : ":";
    stamp += std::to_string(start.minute);
    stamp += start.hour < 12 ? " am, " : " pm, ";
    stamp += std::to_string(start.day);
    stamp += ' ';
    stamp += kMonthNames[static_cast<std::size_t>(month - 1)];
    stamp += ' ';
    stamp += std::to_string(start.year);
    stamp += ".  ";
    return stamp;
}

std::string trackingEntry(std::string_view sessionStamp, float start, float end)
{
    const std::string line1 =
        std::string(sessionStamp) + "Session time: " + MinutesText(start, end, 1) + ".";
    std::string shortForm = MinutesText(start, end, 0);
    const double number = numericPrefix(shortForm);
    // Keeps the column of the short forms even up to three digits.
    if (number < 9)
        shortForm += ' ';
    if (number < 99)
        shortForm += ' ';
    const std::string line2 = "   Tandle  " + std::string(35, ' ') + shortForm + kCrLf;
    return line1 + kCrLf + line2;
}

std::optional<std::string> decodeLogRecord(std::string_view bytes)
{
    if (bytes.size() < 2)
        return std::nullopt;
    const std::int16_t length = readLe16(bytes, 0);
    if (length < 0 || static_cast<std::size_t>(length) > bytes.size() - 2)
        return std::nullopt;
    return std::string(bytes.substr(2, static_cast<std::size_t>(length)));
}

std::string encodeLogRecord(std::string_view text)
{
    std::string bytes(2, '\0');
    writeLe16(bytes, 0, static_cast<std::int16_t>(text.size()));
    bytes += text;
    return bytes;
}

std::string addLogEntry(std::string_view logText, std::string_view entry, std::string_view name)
{
    std::string text(logText);
    const std::string heading = std::string(kHeadingStart) + std::string(name);
    std::size_t point = text.size();
    if (const auto end = sectionEnd(text, trimRightBlanks(heading))) {
        point = *end;
        // A section that ends the text without ending its last line: the entry starts a line.
        if (point == text.size() && text.back() != '\n') {
            text += kCrLf;
            point = text.size();
        }
    } else {
        // A first section after text that does not end its last line starts on a line of its own.
        if (!text.empty() && text.back() != '\n')
            text += kCrLf;
        text += std::string(kSeparator) + kCrLf + heading + kCrLf + kCrLf;
        point = text.size();
    }
    text.insert(point, std::string(entry) + kCrLf);
    return text;
}

int logEntryCopies(std::string_view logText, std::string_view entry, std::string_view name)
{
    const auto span = sectionSpan(logText, headingFor(name));
    if (!span || entry.empty())
        return 0;
    const std::string_view section = logText.substr(span->first, span->second - span->first);
    int copies = 0;
    // Whole lines only: an entry counts where a line starts.
    for (std::size_t at = section.find(entry); at != std::string_view::npos;
         at = section.find(entry, at + entry.size())) {
        if (at == 0 || section[at - 1] == '\n')
            ++copies;
    }
    return copies;
}

int logFileEntryCopies(const std::string& path, std::string_view entry, std::string_view name)
{
    const FileBytes file = readSharedFile(path, kLargestLogFile);
    if (file.status != ReadStatus::Ok)
        return -1;
    const auto text = decodeLogRecord(file.bytes);
    return text ? logEntryCopies(*text, entry, name) : -1;
}

LogAddition addToTrackingLog(const std::string& appDir, std::string_view entry,
                             std::string_view name, UserMessages& messages, int copiesWanted)
{
    const std::string path = programFilePath(appDir, kLogFile);
    // Decided while the log is locked; the teacher is told only once it is unlocked again, so
    // a message left on one screen never holds up the other PCs.
    enum class Outcome { Failed, Full, Added };
    Outcome outcome = Outcome::Failed;
    bool nearlyFull = false;
    int copies = 0;
    SharedFileOptions options;
    options.readLimit = kLargestLogFile;
    const UpdateResult result = updateSharedFile(
        path,
        [&](const OldFile& old) -> std::optional<std::string> {
            // The log must exist before the first entry: a missing or empty file is never
            // written.
            if (!old.exists || old.bytes.empty())
                return std::nullopt;
            const auto logText = decodeLogRecord(old.bytes);
            if (!logText)
                return std::nullopt;
            nearlyFull = logText->size() > kLogWarningLength;
            copies = logEntryCopies(*logText, entry, name);
            if (copiesWanted > 0 && copies >= copiesWanted) {
                outcome = Outcome::Added; // there already
                copies = copiesWanted;
                return std::nullopt;
            }
            std::string newText = addLogEntry(*logText, entry, name);
            if (newText.size() + 2 > kLargestLogFile) {
                outcome = Outcome::Full;
                return std::nullopt;
            }
            outcome = Outcome::Added;
            ++copies;
            return encodeLogRecord(newText);
        },
        options);

    if (outcome == Outcome::Full || (result.status == UpdateStatus::Failed &&
                                     sharedFileSize(path).value_or(0) > kLargestLogFile)) {
        tellTeacher(messages,
                    "The tracking log file is full, so this session could not be added to it.",
                    MessageIcon::Exclamation);
        return {LogWrite::Full, 0, {}};
    }
    if (outcome != Outcome::Added || result.status == UpdateStatus::Failed)
        return {LogWrite::Failed, 0, result.error};
    // On a share whose locks don't reach other PCs, another PC that read the log before this
    // write may have put its own version in place since: the entry must be there now.
    if (logFileEntryCopies(path, entry, name) < copies)
        return {LogWrite::Failed, copies, "The entry was removed by another computer's save"};
    if (nearlyFull && result.status == UpdateStatus::Written)
        tellTeacher(messages, "The tracking log file is nearly full.", MessageIcon::Information);
    return {LogWrite::Written, copies, {}};
}

LogWrite WriteTrackingLog(const std::string& appDir, std::string_view entry, std::string_view name,
                          UserMessages& messages)
{
    return addToTrackingLog(appDir, entry, name, messages, 0).result;
}

bool recordSession(const std::string& appDir, const std::string& pendingPath,
                   std::string_view entry, std::string_view name, UserMessages& messages,
                   Clock& clock, RandomSource& random)
{
    const std::string path = programFilePath(appDir, kLogFile);
    int copiesWanted = 0; // how many copies of the entry the log holds once ours is in
    for (;;) {
        messages.setBusy(true);
        bool written = false;
        for (int attempt = 1; attempt <= kLogAttemptsPerRound; ++attempt) {
            // Once written, an attempt adds the entry only if it is no longer there, so a
            // look that could not tell never makes a second copy.
            const LogAddition addition =
                addToTrackingLog(appDir, entry, name, messages, copiesWanted);
            if (addition.copies > 0)
                copiesWanted = addition.copies;
            if (addition.result == LogWrite::Written) {
                clock.waitWithoutEvents(kLogSettleSeconds);
                if (logFileEntryCopies(path, entry, name) >= copiesWanted) {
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
