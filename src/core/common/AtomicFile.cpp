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
    QFile file(QFile::decodeName(path.c_str()));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    bytes.assign(data.constData(), static_cast<std::size_t>(data.size()));
    return true;
}

} // namespace tandle
