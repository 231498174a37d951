#include "core/common/AtomicFile.h"

#include "core/common/SharedFile.h"

#include <QFile>

#include <limits>

namespace tandle {

bool writeFileAtomically(const std::string& path, std::string_view bytes)
{
    SharedFileOptions options;
    options.readOld = false;
    options.readLimit = std::numeric_limits<std::size_t>::max();
    return replaceSharedFile(path, std::string(bytes), options).status == UpdateStatus::Written;
}

bool readWholeFile(const std::string& path, std::string& bytes)
{
    // Straight into the string, without the device's buffer and a second copy.
    QFile file(QFile::decodeName(path.c_str()));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    std::string data;
    const qint64 expected = file.size();
    data.resize(expected > 0 ? static_cast<std::size_t>(expected) : 0);
    std::size_t got = 0;
    while (got < data.size()) {
        const qint64 n = file.read(data.data() + got, static_cast<qint64>(data.size() - got));
        if (n < 0)
            return false;
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    data.resize(got);
    // Whatever is there beyond the size first seen (a file still growing, a special file).
    char more[4096];
    for (;;) {
        const qint64 n = file.read(more, sizeof more);
        if (n < 0)
            return false;
        if (n == 0)
            break;
        data.append(more, static_cast<std::size_t>(n));
    }
    if (file.error() != QFileDevice::NoError)
        return false;
    bytes = std::move(data);
    return true;
}

} // namespace tandle
