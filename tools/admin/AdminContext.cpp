/*
 * Helpers shared by the admin commands: writing new per-user settings files, removing those it
 * made, replacing a shared file only if it still holds the bytes read earlier, and reporting usage
 * errors. Writes go through updateSharedFile with a callback that returns the new bytes, or
 * nothing to leave the file as it is, so a file made or changed meanwhile is not written over.
 * makeSettingsFiles and replaceUnchangedFile share a NewSettingsFiles record listing the files
 * made, so that a later failure removes them again.
 */
#include "Command.h"
#include "core/common/AtomicFile.h"
#include "core/settings/ExerciseSettings.h"
#include "core/settings/RecordFile.h"

#include <ostream>
#include <unistd.h>

namespace tandle {

AdminContext::AdminContext(std::ostream& out, std::ostream& err, std::istream& in)
    : out(out), err(err), in(in)
{
}

bool AdminContext::everyoneSayAAsAy() const
{
    // False when the teacher settings cannot be loaded, not only when their SayAAsAy is off.
    const auto everyone = LoadSettings(dir, kTeacherSettingsFile);
    return everyone && everyone.value().SayAAsAy;
}

bool AdminContext::makeSettingsFiles(const std::vector<std::string>& names,
                                     const ExerciseSettings& settings, NewSettingsFiles& made)
{
    for (const std::string& name : names) {
        const std::string path =
            programFilePath(dir, userSettingsFileName(name, settings.SayAAsAy));
        // createFile leaves an existing file alone and reports Unchanged; it is reported as kept
        // and not added to created, so a rollback never deletes a file this call did not make.
        const UpdateResult created = AdminContext::createFile(path, encodeSettings(settings));
        if (created.status == UpdateStatus::Failed) {
            err << "tandle-admin: could not write " << path << " (" << created.error << ")\n";
            // On the first failure every file listed in made is removed, including those from
            // earlier calls with the same record.
            removeSettingsFiles(made);
            return false;
        }
        if (created.status == UpdateStatus::Unchanged) {
            made.report.push_back("kept     " + path);
        } else {
            made.created.push_back(path);
            made.report.push_back("created  " + path);
        }
    }
    return true;
}

void AdminContext::removeSettingsFiles(NewSettingsFiles& made)
{
    for (const std::string& path : made.created) {
        if (::unlink(path.c_str()) != 0)
            err << "tandle-admin: could not remove " << path << ", made for this change\n";
    }
    // The record is emptied even when an unlink failed, so those files are not tried again.
    made = {};
}

AdminContext::Change AdminContext::replaceUnchangedFile(const std::string& path,
                                                        const FileBytes& seen,
                                                        const std::string& bytes,
                                                        NewSettingsFiles& made)
{
    const UpdateResult written = replaceIfUnchanged(path, seen, bytes);
    if (written.status == UpdateStatus::Written)
        return Change::Written;
    // Any result but Written first removes the settings files made for this change.
    removeSettingsFiles(made);
    // Changed on another PC since it was read: read it again, so that change stays too.
    if (written.status == UpdateStatus::Unchanged && ++rereads < kMostRereads)
        return Change::ReadAgain;
    err << "tandle-admin: could not write " << path << "; it is unchanged";
    if (!written.error.empty())
        err << " (" << written.error << ")";
    err << "\n";
    return Change::Failed;
}

UpdateResult AdminContext::createFile(const std::string& path, const std::string& bytes)
{
    return updateSharedFile(path, [&](const OldFile& old) -> std::optional<std::string> {
        if (old.exists)
            return std::nullopt;
        return bytes;
    });
}

UpdateResult AdminContext::replaceIfUnchanged(const std::string& path, const FileBytes& seen,
                                              const std::string& bytes)
{
    return updateSharedFile(path, [&](const OldFile& old) -> std::optional<std::string> {
        // Any read status but Ok counts as no file; the write goes ahead only if existence and
        // bytes both still match what was read.
        const bool existed = seen.status == ReadStatus::Ok;
        if (old.exists != existed || old.bytes != seen.bytes)
            return std::nullopt;
        return bytes;
    });
}

bool AdminContext::replaceFile(const std::string& path, std::string_view bytes)
{
    return writeFileAtomically(path, bytes);
}

int AdminContext::usage(const std::string& problem)
{
    err << "tandle-admin: " << problem << "\n(\"tandle-admin help\" lists the commands)\n";
    return kRefused;
}

} // namespace tandle
