#include "StoryJson.h"

#include "core/common/Cp1252.h"

#include <cstdio>

namespace {

// A JSON string from code page 1252 text. Control characters, C0 and C1, are escaped.
std::string jsonString(const std::string& bytes)
{
    const std::string utf8 = tandle::cp1252ToUtf8(bytes);
    std::string out = "\"";
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // C1 controls come out of the conversion as C2 80 to C2 9F.
        if (c == 0xC2 && i + 1 < utf8.size()) {
            const auto next = static_cast<unsigned char>(utf8[i + 1]);
            if (next >= 0x80 && next <= 0x9F) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", next);
                out += escaped;
                ++i;
                continue;
            }
        }
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

std::string number(const char* key, int value)
{
    return std::string("\"") + key + "\":" + std::to_string(value);
}

} // namespace

std::string storyModelJson(const tandle::StoryModel& model)
{
    std::string out = "{" + number("FrameCount", model.FrameCount) + "," +
                      number("MaxPictures", model.MaxPictures) + "," +
                      number("MaxLines", model.MaxLines) + "," +
                      number("MaxMarks", model.MaxMarks) + "," +
                      number("TextFontSize", model.TextFontSize) + ",\"frames\":[";
    for (int f = 1; f <= model.FrameCount; ++f) {
        out += f > 1 ? ",\n" : "\n";
        out += "{\"lines\":[";
        for (int i = 1; i <= model.MaxLines; ++i) {
            out += i > 1 ? "," : "";
            out += "{" + number("LineBoxLeft", model.LineBoxLeft(f, i)) + "," +
                   number("LineTop", model.LineTop(f, i)) + "," +
                   number("LineBoxWidth", model.LineBoxWidth(f, i)) + "," +
                   number("LineHeight", model.LineHeight(f, i)) + "," +
                   number("LineLeft", model.LineLeft(f, i)) +
                   ",\"LineText\":" + jsonString(model.LineText(f, i)) + "}";
        }
        out += "],\"pictures\":[";
        for (int i = 1; i <= model.MaxPictures; ++i) {
            out += i > 1 ? "," : "";
            out += "{" + number("PicLeft", model.PicLeft(f, i)) + "," +
                   number("PicTop", model.PicTop(f, i)) + "," +
                   number("PicWidth", model.PicWidth(f, i)) + "," +
                   number("PicHeight", model.PicHeight(f, i)) +
                   ",\"PicName\":" + jsonString(model.PicName(f, i)) + "}";
        }
        out += "],\"FrameNextPic\":" + jsonString(model.FrameNextPic(f)) + "}";
    }
    out += "\n]}\n";
    return out;
}
