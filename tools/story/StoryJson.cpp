/*
 * Turns a story model into indented JSON text: each frame from 1 to FrameCount becomes an object
 * holding every line and picture slot up to MaxLines and MaxPictures plus its next-picture name,
 * and the header counts wrap the frames array. Text fields are converted from code page 1252 to
 * UTF-8 before Qt stores them.
 */
#include "StoryJson.h"

#include "core/common/Cp1252.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Story text is code page 1252; JSON is Unicode.
QJsonValue text(const std::string& bytes)
{
    // fromStdString reads UTF-8, so raw 1252 bytes above 127 would decode wrongly without the
    // conversion first.
    return QString::fromStdString(tandle::cp1252ToUtf8(bytes));
}

} // namespace

std::string storyModelJson(const tandle::StoryModel& model)
{
    QJsonArray frames;
    // Frames are numbered from 1; a FrameCount of 3 gives frames 1, 2 and 3, and zero gives an
    // empty array.
    for (int f = 1; f <= model.FrameCount; ++f) {
        QJsonArray lines;
        // Every slot is written, used or not, so each frame's lines array has MaxLines entries.
        for (int i = 1; i <= model.MaxLines; ++i) {
            lines.append(QJsonObject{
                {QStringLiteral("LineBoxLeft"), model.LineBoxLeft(f, i)},
                {QStringLiteral("LineTop"), model.LineTop(f, i)},
                {QStringLiteral("LineBoxWidth"), model.LineBoxWidth(f, i)},
                {QStringLiteral("LineHeight"), model.LineHeight(f, i)},
                {QStringLiteral("LineLeft"), model.LineLeft(f, i)},
                {QStringLiteral("LineText"), text(model.LineText(f, i))},
            });
        }
        QJsonArray pictures;
        for (int i = 1; i <= model.MaxPictures; ++i) {
            pictures.append(QJsonObject{
                {QStringLiteral("PicLeft"), model.PicLeft(f, i)},
                {QStringLiteral("PicTop"), model.PicTop(f, i)},
                {QStringLiteral("PicWidth"), model.PicWidth(f, i)},
                {QStringLiteral("PicHeight"), model.PicHeight(f, i)},
                {QStringLiteral("PicName"), text(model.PicName(f, i))},
            });
        }
        frames.append(QJsonObject{
            {QStringLiteral("lines"), lines},
            {QStringLiteral("pictures"), pictures},
            {QStringLiteral("FrameNextPic"), text(model.FrameNextPic(f))},
        });
    }
    const QJsonObject story{
        {QStringLiteral("FrameCount"), model.FrameCount},
        {QStringLiteral("MaxPictures"), model.MaxPictures},
        {QStringLiteral("MaxLines"), model.MaxLines},
        {QStringLiteral("MaxMarks"), model.MaxMarks},
        {QStringLiteral("TextFontSize"), model.TextFontSize},
        {QStringLiteral("frames"), frames},
    };
    return QJsonDocument(story).toJson(QJsonDocument::Indented).toStdString();
}
