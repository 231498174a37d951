/*
 * Joins a folder and a "\"-separated relative path into one "/"-separated path, stripping the
 * relative argument's leading separators in place.
 */
#include "core/common/PathJoin.h"

namespace tandle {

namespace {
bool isSeparator(char c) { return c == '\\' || c == '/'; }
} // namespace

std::string PathJoin(const std::string& folder, std::string& relative)
{
    std::size_t start = 0;
    while (start < relative.size() && isSeparator(relative[start]))
        ++start;
    relative.erase(0, start);

    std::string rel = relative;
    for (char& c : rel) {
        if (c == '\\')
            c = '/';
    }
    std::string base = folder;
    for (char& c : base) {
        if (c == '\\')
            c = '/';
    }
    // A drive-style folder joins directly: "C:" and "\DATA\A.DAT" give "C:DATA/A.DAT".
    if (!base.empty() && (base.back() == '/' || base.back() == ':'))
        return base + rel;
    return base + "/" + rel;
}

std::string PathJoin(const std::string& folder, const char* relative)
{
    std::string rel(relative);
    return PathJoin(folder, rel);
}

} // namespace tandle
