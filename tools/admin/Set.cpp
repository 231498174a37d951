// tandle-admin set: changes GLOBSET.QO; with individual settings, the children's own files first.

#include "Commands.h"
#include "core/common/ByteText.h"
#include "core/common/Cp1252.h"
#include "core/session/GlobalSettings.h"
#include "core/session/Password.h"
#include "core/session/ReadingRecord.h"
#include "core/session/TrackingLog.h"
#include "core/session/UserNames.h"
#include "core/settings/ExerciseSettings.h"
#include "core/settings/RecordFile.h"

#include <QFile>
#include <QFileInfo>

namespace tandle {

namespace {

// Registers "set" with seven options that take a value and three flags; --reading-record writes
// its own settings file, and every other option goes to GLOBSET.QO through setGlobal.
class Set final : public Command
{
public:
    Set()
        : Command("set",
                  {"names-mode", "tracking-mode", "data-folder", "omit-colour-warning",
                   "omit-font-warning", "password", "reading-record"},
                  {"password-stdin", "no-password", "copy-settings"})
    {
    }
    int execute(AdminContext& ctx, const CommandLine& o) override;

private:
    // Changes GLOBSET.QO and, with --copy-settings, first gives each child who lacks one a
    // settings file.
    int setGlobal(AdminContext& ctx, const CommandLine& o);
};

// The reading record's switch, in a settings file of its own; switched on, the record file is
// made too, so that "permissions" can hand it to the children's group.
int setReadingRecord(AdminContext& ctx, const std::string& value)
{
    // on and off are the only values accepted; anything else is a usage error before any file is
    // touched.
    if (value != "on" && value != "off")
        return ctx.usage("--reading-record is on or off, not \"" + value + "\"");
    const bool on = value == "on";
    const std::string path = programFilePath(ctx.dir, kReadingRecordSettingsFile);
    const UpdateResult result =
        updateSharedFile(path, [&](const OldFile&) -> std::optional<std::string> {
            return encodeReadingRecordSetting(on);
        });
    if (result.status != UpdateStatus::Written) {
        ctx.err << "tandle-admin: could not write " << path << "; it is unchanged (" << result.error
                << ")\n";
        return kFileError;
    }
    ctx.out << "saved    " << path << " (reading record " << value << ")\n";
    // Switching off leaves any existing record file in place.
    if (!on)
        return kOk;
    const std::string record = programFilePath(ctx.dir, kReadingRecordFile);
    // createFile writes the header line with CR LF. Only the statuses Written and Failed are
    // reported; any other result passes without a word.
    const UpdateResult made =
        AdminContext::createFile(record, std::string(kReadingRecordHeader) + "\r\n");
    if (made.status == UpdateStatus::Written)
        ctx.out << "created  " << record << "\n";
    else if (made.status == UpdateStatus::Failed)
        ctx.err << "warning: could not make " << record << " (" << made.error
                << "); the program makes it at the first session, where it may\n";
    // A failure to make the record file is only a warning, because the switch itself was already
    // saved.
    return kOk;
}

} // namespace

// When both kinds of option are given, the global settings are written first and the reading
// record only if that succeeded.
int Set::execute(AdminContext& ctx, const CommandLine& o)
{
    if (!o.positional.empty())
        return ctx.usage("set takes no " + o.positional.front());
    if (o.values.empty())
        return ctx.usage("set needs something to change");
    // Without --reading-record, every option, flags included, goes to setGlobal unchanged.
    if (!o.has("--reading-record"))
        return setGlobal(ctx, o);
    const std::string& value = o.last("--reading-record");
    if (value != "on" && value != "off")
        return ctx.usage("--reading-record is on or off, not \"" + value + "\"");
    // The copy drops --reading-record so that setGlobal sees only the other values. Flags stay in
    // rest but don't count: with "--reading-record on --copy-settings", values is empty and
    // setGlobal is skipped.
    CommandLine rest = o;
    rest.values.erase("--reading-record");
    if (!rest.values.empty()) {
        // A failed global change returns at once, so the reading record's file is left unchanged.
        if (const int status = setGlobal(ctx, rest); status != kOk)
            return status;
    }
    return setReadingRecord(ctx, value);
}

int Set::setGlobal(AdminContext& ctx, const CommandLine& o)
{
    // Adding the three bools as ints counts how many password sources were given; two or more is a
    // usage error.
    if (int(o.has("--password")) + int(o.has("--password-stdin")) + int(o.has("--no-password")) > 1)
        return ctx.usage("give one of --password, --password-stdin and --no-password");

    auto loaded = LoadGlobalSettings(ctx.dir);
    if (!loaded) {
        ctx.err << "tandle-admin: " << loaded.failure().path
                << " is missing, corrupt or unavailable (\"init\" makes a new one)\n";
        return kFileError;
    }
    // Checked before the file is locked; applied again to the record as it is then.
    const std::string passwordLine = o.has("--password-stdin") ? readLine(ctx.in) : std::string();
    GlobalSettings checked = loaded.value();
    // Applying the options to a copy reports a bad value as a usage error before anything is
    // locked or written.
    if (auto problem = applyGlobalOptions(o, checked, passwordLine, ctx.dir); !problem.empty())
        return ctx.usage(problem);

    // With individual settings a child without a file of his or her own can't start the
    // reader: with --copy-settings each gets a copy of TEACHER.QO before the mode is saved
    // (and loses it again if the mode can't be), otherwise each is named.
    const bool create = o.has("--copy-settings");
    std::vector<std::pair<std::string, std::string>> missing; // name, file
    std::vector<std::string> refused;
    const auto everyone = LoadSettings(ctx.dir, kTeacherSettingsFile);
    const auto names = LoadUserNames(ctx.dir);
    // The test uses the settings as they will be after this change, so switching the mode on
    // checks the children's files in the same run.
    if (individualSettings(checked) && names) {
        const bool sayAAsAy = everyone && everyone.value().SayAAsAy;
        const std::vector<std::string>& list = names.value();
        for (const std::string& name : list) {
            if (const auto refusal = settingsFileRefusal(name, list, sayAAsAy)) {
                refused.push_back(cp1252ToUtf8(*refusal));
                continue;
            }
            const std::string file = userSettingsFileName(name, sayAAsAy);
            // A child whose file is TEACHER.QO already has it, so that child is never counted as
            // missing.
            if (file == kTeacherSettingsFile)
                continue;
            if (!QFileInfo::exists(QFile::decodeName(programFilePath(ctx.dir, file).c_str())))
                missing.emplace_back(name, file);
        }
    }
    // With --copy-settings a refused name stops the whole command before any file is made; without
    // it the refusals are only warnings.
    if (!refused.empty()) {
        // Such a child would be handed a file of the program's own or of another child.
        for (const std::string& line : refused)
            ctx.err << (create ? "tandle-admin: " : "warning: ") << line << "\n";
        if (create) {
            ctx.err << "tandle-admin: rename or remove these users first; nothing was changed\n";
            return kRefused;
        }
    }
    AdminContext::NewSettingsFiles made;
    if (create && !missing.empty()) {
        // TEACHER.QO is the source of every copy, so copies can't be made without it; it is loaded
        // even when no copy is needed.
        if (!everyone) {
            ctx.err << "tandle-admin: " << everyone.failure().path
                    << " is missing, corrupt or unavailable; nothing was changed\n";
            return kFileError;
        }
        std::vector<std::string> missingNames;
        for (const auto& entry : missing)
            missingNames.push_back(entry.first);
        // makeSettingsFiles records in made what it created, so that a later failure can take
        // those files away again.
        if (!ctx.makeSettingsFiles(missingNames, everyone.value(), made)) {
            ctx.err << "tandle-admin: nothing was changed\n";
            return kFileError;
        }
    }

    // A longer file keeps its bytes after the record, as the program's own save does.
    const std::string globalPath = programFilePath(ctx.dir, kGlobalSettingsFile);
    // The callback works on the bytes found when the file is locked. If they no longer decode, or
    // the options no longer apply to them, it returns nullopt and nothing is written.
    const UpdateResult result = updateSharedFile(
        globalPath,
        [&](const OldFile& old) -> std::optional<std::string> {
            auto g = decodeGlobalSettings(old.bytes);
            if (!g || !applyGlobalOptions(o, *g, passwordLine, ctx.dir).empty())
                return std::nullopt;
            return withRecord(old.bytes, encodeGlobalSettings(*g));
        },
        settingsFileOptions());
    if (result.status != UpdateStatus::Written) {
        // The copies made above are removed, so a mode that could not be saved leaves no new child
        // files behind.
        ctx.removeSettingsFiles(made);
        ctx.err << "tandle-admin: could not write " << globalPath << "; it is unchanged";
        if (!result.error.empty())
            ctx.err << " (" << result.error << ")";
        ctx.err << "\n";
        return kFileError;
    }
    ctx.out << "saved    " << programFilePath(ctx.dir, kGlobalSettingsFile) << "\n";
    for (const std::string& line : made.report)
        ctx.out << line << "\n";
    // Without --copy-settings the children still lacking a file are listed after the save as a
    // warning; the status stays kOk.
    if (!create && !missing.empty()) {
        ctx.err << "warning: with names mode 3 every user needs a settings file of his or her "
                   "own; the program can't start for these users, who have none:\n";
        for (const auto& [name, file] : missing)
            ctx.err << "  " << cp1252ToUtf8(name) << " (" << file << ")\n";
        ctx.err << "\"set --names-mode 3 --copy-settings\" gives each a copy of "
                << kTeacherSettingsFile << "\n";
    }
    return kOk;
}

std::unique_ptr<Command> makeSet()
{
    return std::make_unique<Set>();
}

} // namespace tandle
