/*
 * Reads session fixtures from the folder named by the TANDLE_TEST_DATA environment variable, reads
 * and writes whole files, and counts a temporary folder's entries, so the session tests can
 * compare files byte for byte and see stray files.
 */
#pragma once

// File helpers shared by the session tests: fixtures from tests/data/session and the bytes of
// files in a temporary program folder.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <string>

inline QByteArray fixtureBytes(const QString& name)
{
    QFile file(qEnvironmentVariable("TANDLE_TEST_DATA") + QStringLiteral("/session/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, so comparing it with expected bytes fails
    // the test instead of stopping it.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A write that stores fewer bytes than asked counts as a failure, not only a failed open.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline std::string dirOf(const QTemporaryDir& dir)
{
    return QFile::encodeName(dir.path()).toStdString();
}

inline QByteArray bytesOf(const std::string& s)
{
    return QByteArray(s.data(), qsizetype(s.size()));
}

inline int entryCount(const QTemporaryDir& dir)
{
    // Hidden entries count too, so any extra file left beside the settings file changes the count.
    return int(
        QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).size());
}
