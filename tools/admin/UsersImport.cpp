// tandle-admin users import: a whole class at once, all of it or none.

#include "Commands.h"
#include "core/common/AtomicFile.h"
#include "core/common/ByteText.h"
#include "core/common/Cp1252.h"
#include "core/session/GlobalSettings.h"
#include "core/session/Password.h"
#include "core/session/TrackingLog.h"
#include "core/session/UserNames.h"
#include "core/settings/ExerciseSettings.h"
#include "core/settings/RecordFile.h"

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <iterator>
#include <limits>
#include <map>

namespace tandle {

// A whole class at once: every line is checked against the list and the other lines before
// anything is written, and every problem is told with its line.
int usersImport(AdminContext& ctx, const CommandLine& o)
{
    // Two positional words are needed; the one at index 1 names the source, and "-" reads the
    // whole standard input instead of a file.
    if (o.positional.size() != 2)
        return ctx.usage("users import needs one FILE");
    const std::string& source = o.positional[1];
    std::string raw;
    if (source == "-") {
        raw.assign(std::istreambuf_iterator<char>(ctx.in), std::istreambuf_iterator<char>());
    } else if (!readWholeFile(source, raw)) {
        ctx.err << "tandle-admin: cannot read " << source << "\n";
        return kFileError;
    }
    // A leading UTF-8 byte order mark is dropped so it cannot become part of the first name; rfind
    // at 0 only tests the start.
    if (raw.rfind("\xEF\xBB\xBF", 0) == 0)
        raw.erase(0, 3);
    // Valid UTF-8 is taken as UTF-8; anything else is a Windows (code page 1252) file.
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoded text itself is never used: decoding the whole input only sets the decoder's
    // error flag, which then decides how every line is read, so a file of plain ASCII counts as
    // UTF-8.
    [[maybe_unused]] const QString asText = utf8(QByteArrayView(raw.data(), qsizetype(raw.size())));
    const bool isUtf8 = !utf8.hasError();

    const std::string path = programFilePath(ctx.dir, kUsersFile);
    const FileBytes file = readWholeProgramFile(path);
    UsersFile users;
    if (file.status == ReadStatus::Unreadable) {
        ctx.err << "tandle-admin: " << path << " is unavailable\n";
        return kFileError;
    }
    // Empty bytes skip decoding, so the import starts from an empty list with a default rest.
    if (!file.bytes.empty()) {
        const auto decoded = decodeUsersFile(file.bytes);
        if (!decoded) {
            ctx.err << "tandle-admin: " << path
                    << " is damaged (its count is not a number the program can hold)\n";
            return kFileError;
        }
        users = *decoded;
    }
    std::optional<ExerciseSettings> everyone;
    if (o.has("--copy-settings")) {
        auto loaded = LoadSettings(ctx.dir, kTeacherSettingsFile);
        if (!loaded) {
            ctx.err << "tandle-admin: " << loaded.failure().path
                    << " is missing, corrupt or unavailable\n";
            return kFileError;
        }
        everyone = loaded.value();
    }
    // The settings file name of a user depends on SayAAsAy, so it is taken from the copied
    // settings and is false without --copy-settings.
    const bool sayAAsAy = everyone && everyone->SayAAsAy;

    // Who already holds each name and each settings file: a line number, or 0 for the list.
    std::map<std::string, int> nameOwner;
    // Maps each settings file name to the line that claimed it and the name it belongs to, so a
    // clash message can name both people.
    std::map<std::string, std::pair<int, std::string>> fileOwner;
    for (const std::string& name : users.names) {
        // emplace keeps the first owner, so names repeated in the list do not move an entry.
        nameOwner.emplace(name, 0);
        fileOwner.emplace(userSettingsFileName(name, sayAAsAy), std::make_pair(0, name));
    }
    auto where = [](int line) {
        return line == 0 ? std::string("the list") : "line " + std::to_string(line);
    };

    std::vector<std::string> problems;
    std::vector<std::pair<std::string, std::string>> added; // file text, shown text
    std::size_t at = 0;
    // number counts every line, blank ones too, so messages match the source's own numbering; a
    // final newline yields no extra empty line, since at then equals raw.size() (for "ann\n", at
    // becomes 4 and the loop ends).
    for (int number = 1; at < raw.size(); ++number) {
        std::size_t end = raw.find('\n', at);
        if (end == std::string::npos)
            end = raw.size();
        std::string line = raw.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::string name;
        const std::string utf8Line = isUtf8 ? line : cp1252ToUtf8(line);
        const std::string problem = userNameProblem(utf8Line, name);
        // The name is held as code page 1252 text; shown is its UTF-8 form for messages.
        const std::string shown = cp1252ToUtf8(name);
        // This depends on the exact wording userNameProblem returns; any other wording for an
        // empty name would make blank lines errors.
        if (problem == "the name is empty")
            continue; // blank lines part the class
        if (!problem.empty()) {
            problems.push_back("line " + std::to_string(number) + ": " + problem);
            continue;
        }
        // Lines accepted earlier are in nameOwner too, so a name repeated within the import is
        // reported against its first line.
        if (const auto it = nameOwner.find(name); it != nameOwner.end()) {
            problems.push_back("line " + std::to_string(number) + ": \"" + shown +
                               "\" is already on " + where(it->second));
            continue;
        }
        const std::string settingsFile = userSettingsFileName(name, sayAAsAy);
        if (const auto refusal = settingsFileRefusal(name, {}, sayAAsAy)) {
            problems.push_back("line " + std::to_string(number) + ": " + cp1252ToUtf8(*refusal));
            continue;
        }
        // Two different names can map to one settings file; where() tells whether the other is on
        // the list or on an earlier line.
        if (const auto it = fileOwner.find(settingsFile); it != fileOwner.end()) {
            problems.push_back("line " + std::to_string(number) + ": \"" + shown + "\" and \"" +
                               cp1252ToUtf8(it->second.second) + "\" (" + where(it->second.first) +
                               ") would share the settings file " + settingsFile);
            continue;
        }
        // The file name is only checked when settings files will be made for the new users.
        if (everyone && !isPlainFileName(settingsFile)) {
            problems.push_back("line " + std::to_string(number) + ": \"" + shown +
                               "\" gives no usable settings file name");
            continue;
        }
        // Recorded only after every check passes, so later lines are tested against this one.
        nameOwner.emplace(name, number);
        fileOwner.emplace(settingsFile, std::make_pair(number, name));
        added.emplace_back(name, shown);
    }
    // Checked after the loop so line problems are still all reported; 32760 names already on the
    // list plus 8 new ones make 32768, one more than int16 holds, and the import is refused.
    if (users.names.size() + added.size() > std::size_t(std::numeric_limits<std::int16_t>::max()))
        problems.push_back("the users file cannot hold so many names");
    // Any single problem refuses the whole import before anything is written.
    if (!problems.empty()) {
        for (const std::string& p : problems)
            ctx.err << source << ": " << p << "\n";
        ctx.err << "tandle-admin: nothing was added; " << path << " is unchanged\n";
        return kRefused;
    }
    // An input of only blank lines passes every check but adds no one, and is refused.
    if (added.empty()) {
        ctx.err << "tandle-admin: " << source << " holds no names\n";
        return kRefused;
    }

    // Every settings file first, then the list: a failure on the way takes the new files
    // away again and leaves the list as it was.
    AdminContext::NewSettingsFiles made;
    // Settings files are made before the list changes, so a failure here leaves the list
    // untouched.
    if (everyone) {
        std::vector<std::string> newNames;
        for (const auto& name : added)
            newNames.push_back(name.first);
        if (!ctx.makeSettingsFiles(newNames, *everyone, made)) {
            ctx.err << "tandle-admin: nothing was added; " << path << " is unchanged\n";
            return kFileError;
        }
    }
    for (const auto& name : added)
        users.names.push_back(name.first);
    // The names are encoded again and users.rest is appended as read; ReadAgain runs the whole
    // import again, so every check is repeated against the list as it now stands.
    switch (ctx.replaceUnchangedFile(path, file, encodeUserNames(users.names) + users.rest, made)) {
    case AdminContext::Change::ReadAgain:
        return usersImport(ctx, o);
    case AdminContext::Change::Failed:
        return kFileError;
    case AdminContext::Change::Written:
        break;
    }
    // Reported only after the list was written.
    for (const auto& name : added)
        ctx.out << "added    " << name.second << "\n";
    for (const std::string& line : made.report)
        ctx.out << line << "\n";
    return kOk;
}

} // namespace tandle
