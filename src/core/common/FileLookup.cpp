/*
 * Finds files whose names may differ in letter case. resolvePath first tries the path as given,
 * then rebuilds it one component at a time from folder listings, comparing names folded with
 * toLower. findFile wraps that with one QFileInfo look, so the common exact-name case costs a
 * single check. resolveFile, fileExists and fileLength all answer from findFile's result.
 */
#include "core/common/FileLookup.h"

#include "core/common/ByteText.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace tandle {

namespace {
bool pathExists(const fs::path& p)
{
    std::error_code ec;
    return fs::exists(p, ec);
}
} // namespace

std::optional<std::string> resolvePath(const std::string& path)
{
    if (path.empty())
        return std::nullopt;
    if (pathExists(path))
        return path;

    const fs::path wanted(path);
    fs::path current = wanted.has_root_path() ? wanted.root_path() : fs::path(".");
    // For a relative path the first component is used alone rather than prefixed with ".", so the
    // result keeps the caller's relative form.
    bool relativeStart = !wanted.has_root_path();
    for (const fs::path& part : wanted.relative_path()) {
        const std::string name = part.string();
        if (name.empty() || name == ".")
            continue;
        const fs::path next = relativeStart ? fs::path(name) : current / name;
        // ".." is taken as written without a listing; an exact name that exists needs no search
        // either.
        if (name == ".." || pathExists(next)) {
            current = next;
            relativeStart = false;
            continue;
        }
        const std::string lowered = toLower(name);
        std::vector<std::string> matches;
        std::error_code ec;
        // A listing error ends the scan with whatever matched so far.
        for (fs::directory_iterator it(current, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string candidate = it->path().filename().string();
            if (toLower(candidate) == lowered)
                matches.push_back(candidate);
        }
        if (matches.empty())
            return std::nullopt;
        std::string best = matches.front();
        for (const std::string& m : matches) {
            // The byte-wise smallest name wins, so with both "STORY.DAT" and "story.dat" present,
            // a request for "Story.dat" gets "STORY.DAT", since capitals sort first.
            if (m < best)
                best = m;
        }
        current = relativeStart ? fs::path(best) : current / best;
        relativeStart = false;
    }
    return current.string();
}

namespace {
struct FoundFile
{
    std::string path;
    std::uintmax_t length = 0;
};

// The regular file at exactly this path: its kind and length from one look at it.
std::optional<FoundFile> regularFile(const std::string& path)
{
    const QFileInfo info(QFile::decodeName(path.c_str()));
    if (!info.isFile())
        return std::nullopt;
    return FoundFile{path, static_cast<std::uintmax_t>(info.size())};
}

// The file as named is looked at first (the usual case, and one look); the folders are
// searched only when it is not there under that name.
std::optional<FoundFile> findFile(const std::string& path)
{
    if (path.empty())
        return std::nullopt;
    if (auto named = regularFile(path))
        return named;
    const auto resolved = resolvePath(path);
    // A resolved path equal to the request was already looked at and is not a regular file (a
    // folder, say), so it is not checked twice.
    if (!resolved || *resolved == path)
        return std::nullopt;
    return regularFile(*resolved);
}
} // namespace

std::optional<std::string> resolveFile(const std::string& path)
{
    auto found = findFile(path);
    if (!found)
        return std::nullopt;
    return std::move(found->path);
}

bool fileExists(const std::string& path)
{
    return findFile(path).has_value();
}

std::optional<std::uintmax_t> fileLength(const std::string& path)
{
    const auto found = findFile(path);
    if (!found)
        return std::nullopt;
    return found->length;
}

} // namespace tandle
