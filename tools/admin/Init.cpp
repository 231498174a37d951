// tandle-admin init: a new installation, never changing a file that is there.

#include "Commands.h"
#include "core/common/ByteText.h"
#include "core/common/Cp1252.h"
#include "core/session/GlobalSettings.h"
#include "core/session/Password.h"
#include "core/session/TrackingLog.h"
#include "core/session/UserNames.h"
#include "core/settings/ExerciseSettings.h"
#include "core/settings/RecordFile.h"

#include <QDir>
#include <QFile>

namespace tandle {

namespace {

class Init final : public Command
{
public:
    // The option names carry no leading "--", but execute looks them up with it, as the parsed
    // CommandLine keys them.
    Init()
        : Command("init",
                  {"data-folder", "start-story", "font", "names-mode", "tracking-mode", "user",
                   "password"},
                  {"password-stdin"})
    {
    }
    int execute(AdminContext& ctx, const CommandLine& o) override;
};

} // namespace

int Init::execute(AdminContext& ctx, const CommandLine& o)
{
    // Init takes no words of its own; the first stray word is named in the usage message.
    if (!o.positional.empty())
        return ctx.usage("init takes no " + o.positional.front());

    // Everything is checked before the first file is written.
    GlobalSettings global;
    // These defaults are set before applyGlobalOptions, so an option that is not given keeps the
    // default value.
    global.namesMode = kDefaultNamesMode;
    global.tracking = kDefaultTracking; // written as 1
    // One line is read from the input only when --password-stdin is given; otherwise an empty line
    // is passed, and applyGlobalOptions decides from the options and this line together.
    const std::string passwordLine = o.has("--password-stdin") ? readLine(ctx.in) : std::string();
    // A problem found here ends the command through usage before the folder or any file is made.
    if (auto problem = applyGlobalOptions(o, global, passwordLine, ctx.dir); !problem.empty())
        return ctx.usage(problem);

    ExerciseSettings teacher;
    teacher.FontName = kDefaultFont;
    teacher.StartStory = kDefaultStartStory;
    if (o.has("--font")) {
        std::string font;
        // The font name is converted from UTF-8 to the files' code page first, so the size checked
        // next is the stored size.
        if (auto problem = toFileText(o.last("--font"), "the font name", font); !problem.empty())
            return ctx.usage(problem);
        // A name of blanks only is refused, as is one longer than the settings record's font
        // field.
        if (trimBlanks(font).empty() || font.size() > SettingsLayout::FontNameSize)
            return ctx.usage("a font name has 1 to 50 characters");
        teacher.FontName = font;
    }
    if (o.has("--start-story")) {
        if (auto problem = storyCodeProblem(o.last("--start-story")); !problem.empty())
            return ctx.usage(problem);
        teacher.StartStory = o.last("--start-story");
    }

    std::vector<std::string> names;
    if (o.has("--user")) {
        // Names keep the order given. A duplicate is detected after conversion, so two spellings
        // that give the same file text count as one name.
        for (const std::string& utf8 : o.values.at("--user")) {
            std::string name;
            if (auto problem = userNameProblem(utf8, name); !problem.empty())
                return ctx.usage(problem);
            for (const std::string& other : names) {
                if (other == name)
                    return ctx.usage("the name \"" + utf8 + "\" is given twice");
            }
            // Each new name is checked against the names accepted so far, with the default
            // SayAAsAy, since init has no option to change it. The refusal is in code page 1252,
            // so it is converted back to UTF-8 for the message.
            if (const auto refusal = settingsFileRefusal(name, names, teacher.SayAAsAy))
                return ctx.usage(cp1252ToUtf8(*refusal));
            names.push_back(name);
        }
    }

    const QString dir = QFile::decodeName(ctx.dir.c_str());
    // mkpath also succeeds when the folder is already there, so a second init goes on to the
    // kept-or-created step.
    if (!QDir().mkpath(dir)) {
        ctx.err << "tandle-admin: cannot make the folder " << ctx.dir << "\n";
        return kFileError;
    }

    int status = kOk;
    // Returns true only when this call made the file. An existing file is reported as kept and
    // left alone. A failure sets the status but does not stop the remaining files from being
    // tried.
    auto create = [&](const char* fileName, const std::string& bytes) {
        const std::string path = programFilePath(ctx.dir, fileName);
        const UpdateResult result = AdminContext::createFile(path, bytes);
        if (result.status == UpdateStatus::Unchanged) {
            ctx.out << "kept     " << path << "\n";
            return false;
        }
        if (result.status == UpdateStatus::Failed) {
            ctx.err << "tandle-admin: could not write " << path << " (" << result.error << ")\n";
            status = kFileError;
            return false;
        }
        ctx.out << "created  " << path << "\n";
        return true;
    };

    // Only the results for the global settings and the names matter later: they decide the notes
    // and whether children's files are made.
    const bool newGlobal = create(kGlobalSettingsFile, encodeGlobalSettings(global));
    create(kTeacherSettingsFile, encodeSettings(teacher));
    const bool newUsers = create(kUsersFile, encodeUserNames(names));
    // The log starts as an encoded empty record, the same bytes "log reset" compares against.
    create(kLogFile, encodeLogRecord(""));

    // These options were not applied, because the global settings file already existed. This is
    // told as a note, and the exit status is left as it is.
    if (!newGlobal && (o.has("--names-mode") || o.has("--tracking-mode") ||
                       o.has("--data-folder") || o.has("--password") || o.has("--password-stdin")))
        ctx.err
            << "note: GLOBSET.QO was already there and is unchanged; use \"set\" to change it\n";
    if (!newUsers && o.has("--user"))
        ctx.err << "note: USERS.QO was already there and is unchanged; use \"users add\"\n";

    // With individual settings every child needs a file of his or her own, or the program stops
    // at start-up; each starts as a copy of the settings for everyone.
    const auto current = LoadGlobalSettings(ctx.dir);
    // The global settings are read back from disk, so a kept file decides the mode, not the
    // options. Children's files are made only when the names file was new, since otherwise these
    // names were never written.
    if (newUsers && current && individualSettings(current.value())) {
        // TEACHER.QO is read back as it is on disk, which may be a kept older file. If it cannot
        // be loaded, no child file is made.
        const auto everyone = LoadSettings(ctx.dir, kTeacherSettingsFile);
        for (const std::string& name : names) {
            const std::string fileName =
                userSettingsFileName(name, everyone && everyone.value().SayAAsAy);
            // A name whose settings file name is not a plain file name gets no file here.
            if (everyone && isPlainFileName(fileName))
                create(fileName.c_str(), encodeSettings(everyone.value()));
        }
    }
    // kOk even when every file was kept; kFileError if any create failed.
    return status;
}

std::unique_ptr<Command> makeInit()
{
    return std::make_unique<Init>();
}

} // namespace tandle
