#pragma once

// The speech engines the sound generator can speak with, how each is started, and the few
// words each must be told how to say.

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tandle::soundgen {

// flite's rms voice is the default: of the free voices Debian packages it is the one whose
// words a listener tells apart best (bench/intelligibility.sh measures them all, and
// docs/library.md shows the figures). festival and espeak-ng stay for comparing voices.
enum class Engine { Flite, Festival, EspeakNg };

std::optional<Engine> engineNamed(std::string_view name);
const char* defaultVoice(Engine engine);


// A voice name as the engines know them (rms, slt, cmu_us_slt_arctic_hts, en-gb, en-gb+f3):
// letters, digits, "-", "_" and "+", not starting with "-". flite would take anything else as
// a voice file or an address to load, either of the others a leading "-" as an option, and
// festival a parenthesis as the start of a command.
bool isVoiceName(std::string_view voice);

struct SpeakCommand
{
    QString program;
    QStringList arguments;
};

// How flite says a word whose own way is not heard as the word: slower than its own pace, with
// a sharp s, or from its phones with every vowel stressed (the table in Voice.cpp).
struct FliteSaying
{
    double stretch = 1.0; // flite's duration_stretch: above 1 slower
    bool sharpS = false;  // each s made sharp (sharpenHiss)
    std::string phones;   // flite's phone names, "pau m ey1 k pau"; empty for the text
};

// The table's way for the word with flite's voice; the plain way for any voice but rms, which
// the table was measured with.
FliteSaying fliteSaying(std::string_view voice, std::string_view sound);

// The engine started to say one word into the wave file output; the word itself goes to its
// standard input (unless flite is given its phones). speed is words a minute for espeak-ng;
// flite speaks at its voice's own pace unless given one, times the saying's stretch, and
// prints the end of each of its phones on its standard output (fliteSegments reads them). Not
// for festival, which says many words in one run (festivalScript).
SpeakCommand speakCommand(Engine engine, const std::string& voice,
                          const std::optional<int>& speed, const QString& output,
                          const FliteSaying& saying = {});

// festival reading its commands from its standard input, with a heap of a size that is
// plenty for saying words (its own default takes a second to set up).
SpeakCommand festivalCommand();

struct FestivalWord
{
    std::string text;   // what to say, code page 1252
    QString output;     // the wave file to write
};

// The commands that make festival say each word into its file with the voice, at the given
// rate (or the voice's own) and speed (words a minute, or the voice's own pace). The text is a
// quoted string of festival's command language with its quotes and backslashes escaped and
// control characters made blanks, so no story text can end the string and become a command.
// The output is a name the generator chose itself, in its own temporary folder.
std::string festivalScript(const std::string& voice, const std::optional<int>& rate,
                           const std::optional<int>& speed, const std::vector<FestivalWord>& words);

// What the engine is given to say for a sound: the word as written, unless the engine
// pronounces it wrongly on its own or the sound is not a plain word ("a" as AY and as UH).
// Code page 1252.
std::string textToSay(Engine engine, std::string_view sound, const std::string& spoken);

} // namespace tandle::soundgen
