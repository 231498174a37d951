/*
 * Turns text from the command line or a file into the code page 1252 bytes the program's files
 * hold, and words each refusal for the user. It refuses characters the code page lacks and control
 * characters. It also parses small bounded numbers, words the names mode and exercise options, and
 * reads input lines. In applyGlobalOptions each option value is checked, written into the encoded
 * settings record at its layout offset and decoded back, so raw file numbers survive.
 * decodeUsersFile splits a users file into its names and the bytes after them.
 */
#include "AdminText.h"

#include "core/common/ByteText.h"
#include "core/common/Cp1252.h"
#include "core/session/GlobalSettings.h"
#include "core/session/Password.h"
#include "core/session/TrackingLog.h"
#include "core/session/UserNames.h"
#include "core/settings/ExerciseSettings.h"
#include "core/settings/RecordFile.h"

#include <charconv>
#include <istream>

namespace tandle {

namespace {

// The character that starts at offset of UTF-8 text, quoted, or its byte value when the text is
// not UTF-8 there.
std::string letterAt(const std::string& utf8, std::size_t offset)
{
    // Past the end, as when the converter points there, only a general phrase is given.
    if (offset >= utf8.size())
        return "a character";
    const auto lead = static_cast<unsigned char>(utf8[offset]);
    // The lead byte fixes the sequence length: 0xC3 gives 2 and 0xE2 gives 3. A continuation byte
    // such as 0x80 gives 0, so it is reported as a byte.
    std::size_t length = lead < 0x80    ? 1
                         : lead >= 0xF0 ? 4
                         : lead >= 0xE0 ? 3
                         : lead >= 0xC0 ? 2
                                        : 0;
    // The sequence must fit in the text, and each following byte must have the form 10xxxxxx. A
    // cut-off or broken sequence is shown as its lead byte in hex, so 0xC3 followed by 'A' becomes
    // the byte 0xC3.
    bool whole = length > 0 && offset + length <= utf8.size();
    for (std::size_t i = 1; whole && i < length; ++i)
        whole = (static_cast<unsigned char>(utf8[offset + i]) & 0xC0) == 0x80;
    if (!whole) {
        static const char* const digits = "0123456789ABCDEF";
        return std::string("the byte 0x") + digits[lead >> 4] + digits[lead & 0xF];
    }
    return "\"" + utf8.substr(offset, length) + "\"";
}

} // namespace

// Checks that turn outside text into what the files can hold. Each returns the problem, or
// an empty string.
std::string toFileText(const std::string& utf8, const std::string& what, std::string& bytes)
{
    std::size_t bad = 0;
    // bad receives the offset of the first character with no code page 1252 form, which letterAt
    // then quotes.
    const auto converted = utf8ToCp1252(utf8, &bad);
    if (!converted)
        return what + " \"" + utf8 + "\" holds " + letterAt(utf8, bad) +
               ", which the files cannot store";
    // Checked after conversion, so a tab (9), a line feed (10) or DEL (127) is refused even though
    // the code page holds it.
    for (char c : *converted) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || u == 127)
            return what + " holds a control character";
    }
    // bytes is written only on success; on any problem the caller's string is left as it was.
    bytes = *converted;
    return {};
}

std::string userNameProblem(const std::string& utf8, std::string& name)
{
    std::string bytes;
    if (auto problem = toFileText(utf8, "the name", bytes); !problem.empty())
        return problem;
    // Blanks are trimmed after conversion, so a name of only spaces counts as empty, and the
    // length limit applies to the trimmed bytes.
    name = trimBlanks(bytes);
    if (name.empty())
        return "the name is empty";
    if (name.size() > kUserRecordSize)
        return "the name \"" + utf8 + "\" is longer than 16 characters";
    return {};
}

std::string storyCodeProblem(const std::string& code)
{
    // Only ASCII letters and digits are allowed; one message covers both a length fault and a
    // character fault.
    if (code.empty() || code.size() > 8)
        return "a start-up story code has 1 to 8 letters and digits";
    for (char c : code) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return "a start-up story code has 1 to 8 letters and digits";
    }
    return {};
}

std::optional<std::int16_t> smallNumber(const std::string& text, int lowest, int highest)
{
    int value = 0;
    // from_chars accepts no leading blanks or plus sign, so " 3" and "+3" fail, while "-1" parses
    // and then fails any range starting at 0. The whole text must be used, so "3x" fails, and
    // empty text fails too. The range callers give must lie within int16_t for the cast to keep
    // the value.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < lowest || value > highest)
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

std::string namesModeText(NamesMode mode)
{
    switch (mode) {
    case NamesMode::AskedWithOwnSettings:
        return "names asked, each child's own settings";
    case NamesMode::Asked:
        return "names asked, settings for everyone";
    case NamesMode::NotAsked:
        // NotAsked, and any value outside the named ones, falls through to the return after the
        // switch.
        break;
    }
    return "no names asked";
}

std::string optionsText(ExerciseOptions options)
{
    std::string text = options.testFlag(ExerciseOption::NoOtherStories) ? "other stories locked"
                                                                        : "other stories allowed";
    // HearNever wins over HearOnDemand when both are set; with neither flag the text says always.
    if (options.testFlag(ExerciseOption::HearNever))
        text += ", Hear never";
    else if (options.testFlag(ExerciseOption::HearOnDemand))
        text += ", Hear on demand";
    else
        text += ", Hear always";
    return text;
}

QString qs(const std::string& cp1252)
{
    // The bytes go through UTF-8 because QString::fromStdString reads its argument as UTF-8.
    return QString::fromStdString(cp1252ToUtf8(cp1252));
}

std::string readLine(std::istream& in)
{
    std::string line;
    std::getline(in, line);
    // One trailing carriage return is removed so that Windows line ends read the same; at the end
    // of input the line is empty.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

namespace {
// The technician gives the file's own numbers: they are written as given, not only their
// meaning (a names mode of 2 stays 2).
void setFileValue(GlobalSettings& g, std::size_t offset, std::int16_t value)
{
    // Writing through the encoded record stores the exact number at its offset, even one the
    // decoded fields would name differently; the record is then decoded back into g.
    std::string record = encodeGlobalSettings(g);
    writeLe16(record, offset, value);
    g = *decodeGlobalSettings(record);
}
} // namespace

// Applies the global-settings options given; the problem with the first bad value, or empty.
std::string applyGlobalOptions(const CommandLine& o, GlobalSettings& g,
                               const std::string& passwordLine, const std::string& appDir)
{
    // Options are handled in this order, and the first bad one returns at once; values handled
    // before it are already in g.
    if (o.has("--names-mode")) {
        const auto mode = smallNumber(o.last("--names-mode"), 0, 3);
        if (!mode)
            return "--names-mode is 0, 1, 2 or 3";
        setFileValue(g, GlobalLayout::NamesMode, *mode);
    }
    if (o.has("--tracking-mode")) {
        const auto mode = smallNumber(o.last("--tracking-mode"), 0, 1);
        if (!mode)
            return "--tracking-mode is 0 or 1";
        setFileValue(g, GlobalLayout::TrackingMode, *mode);
    }
    if (o.has("--data-folder")) {
        // Empty forgets the folder; "." is the program folder; a relative folder is taken
        // from the program folder, wherever the reader starts.
        const std::string& folder = o.last("--data-folder");
        // A blank folder is stored as a field of spaces.
        if (trimBlanks(folder).empty()) {
            g.DataFolder.assign(GlobalLayout::DataFolderSize, ' ');
        } else if (const FolderStored stored = storeDataFolder(g, folder, appDir);
                   stored != FolderStored::Stored) {
            return "the data folder \"" + folder + "\" can't be kept: " + folderRefusal(stored);
        }
    }
    // yes stores -1, with all sixteen bits set, and no stores 0.
    for (const char* flag : {"--omit-colour-warning", "--omit-font-warning"}) {
        if (!o.has(flag))
            continue;
        const std::string& value = o.last(flag);
        if (value != "yes" && value != "no")
            return std::string(flag) + " is yes or no";
        setFileValue(g,
                     std::string(flag) == "--omit-colour-warning" ? GlobalLayout::OmitColourWarning
                                                                  : GlobalLayout::OmitFontWarning,
                     value == "yes" ? -1 : 0);
    }
    if (o.has("--password") || o.has("--password-stdin")) {
        // --password wins over the line read for --password-stdin when both are given.
        const std::string word = o.has("--password") ? o.last("--password") : passwordLine;
        const auto field = passwordField(word);
        // An empty word is refused here whatever passwordField returns for it.
        if (!field || word.empty())
            return "a password is 1 to 8 letters and digits";
        g.Password = *field;
    }
    // Handled last, so --no-password clears a password given in the same command.
    if (o.has("--no-password"))
        g.Password = noPasswordField();
    return {};
}

// Nothing when the count is not a number the program can hold.
std::optional<UsersFile> decodeUsersFile(const std::string& bytes)
{
    const auto decoded = decodeUserNames(bytes);
    if (!decoded)
        return std::nullopt;
    UsersFile users;
    users.names = *decoded;
    // One record is used per name plus one more, so 3 names use 4 records; any bytes beyond them
    // are kept in rest.
    const std::size_t used = kUserRecordSize * (users.names.size() + 1);
    if (bytes.size() > used)
        users.rest = bytes.substr(used);
    return users;
}

} // namespace tandle
