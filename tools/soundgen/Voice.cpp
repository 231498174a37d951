#include "Voice.h"

#include <algorithm>

namespace tandle::soundgen {

namespace {

struct Pronunciation
{
    const char* sound;
    const char* flite;
    const char* espeak; // espeak-ng's [[...]] are its own phoneme names
};

// clang-format off
constexpr Pronunciation kPronunciations[] = {
    {"AY",   "a",   "[[eI]]"},  // "a" said as the letter's name
    {"UH",   "uh",  "uh"},      // "a" said short
    {"LIVE", "liv", "[[lIv]]"}, // "They live in a big tree": the verb, never the adjective
    {"FORT", "foart", "fort"},  // flite's f before "ort" is so short it is heard as port
};
// clang-format on

} // namespace

std::optional<Engine> engineNamed(std::string_view name)
{
    if (name == "flite")
        return Engine::Flite;
    if (name == "espeak-ng")
        return Engine::EspeakNg;
    return std::nullopt;
}

const char* defaultVoice(Engine engine)
{
    return engine == Engine::Flite ? "rms" : "en-gb";
}

bool isVoiceName(std::string_view voice)
{
    return !voice.empty() && voice.front() != '-' &&
           std::all_of(voice.begin(), voice.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_' || c == '+';
           });
}

SpeakCommand speakCommand(Engine engine, const std::string& voice,
                          const std::optional<int>& speed, const QString& output)
{
    const QString voiceName = QString::fromStdString(voice);
    if (engine == Engine::EspeakNg) {
        return {QStringLiteral("espeak-ng"),
                {QStringLiteral("-v"), voiceName, QStringLiteral("-s"),
                 QString::number(speed.value_or(120)), QStringLiteral("-w"), output,
                 QStringLiteral("--stdin")}};
    }
    // flite reads the text from its standard input when given none on the command line.
    QStringList arguments{QStringLiteral("-voice"), voiceName, QStringLiteral("-o"), output};
    if (speed) {
        // its voices speak some 170 words a minute; a longer stretch is slower
        arguments << QStringLiteral("--setf")
                  << QStringLiteral("duration_stretch=%1").arg(170.0 / *speed, 0, 'f', 2);
    }
    return {QStringLiteral("flite"), arguments};
}

std::string textToSay(Engine engine, std::string_view sound, const std::string& spoken)
{
    for (const Pronunciation& p : kPronunciations) {
        if (sound == p.sound)
            return engine == Engine::Flite ? p.flite : p.espeak;
    }
    return spoken;
}

} // namespace tandle::soundgen
