#pragma once

// The speech engines the sound generator can speak with, how each is started, and the few
// words each must be told how to say.

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>

namespace tandle::soundgen {

// flite's rms voice is the default: of the free voices Debian packages it is the one whose
// rhyme candidates a listener tells apart best (bench/intelligibility.sh measures it).
enum class Engine { Flite, EspeakNg };

std::optional<Engine> engineNamed(std::string_view name);
const char* defaultVoice(Engine engine);

// A voice name as the engines know them (rms, slt, en-gb, en-gb+f3): letters, digits, "-",
// "_" and "+", not starting with "-". flite would take anything else as a voice file or an
// address to load, and either engine a leading "-" as an option.
bool isVoiceName(std::string_view voice);

struct SpeakCommand
{
    QString program;
    QStringList arguments;
};

// The engine started to say one word into the wave file output; the word itself goes to its
// standard input. speed is words a minute for espeak-ng; flite speaks at its voice's own pace
// unless given one.
SpeakCommand speakCommand(Engine engine, const std::string& voice,
                          const std::optional<int>& speed, const QString& output);

// What the engine is given to say for a sound: the word as written, unless the engine
// pronounces it wrongly on its own or the sound is not a plain word ("a" as AY and as UH).
// Code page 1252.
std::string textToSay(Engine engine, std::string_view sound, const std::string& spoken);

} // namespace tandle::soundgen
