#include "Voice.h"

#include <algorithm>
#include <cstdio>

namespace tandle::soundgen {

namespace {

struct Pronunciation
{
    const char* sound;
    const char* festival = nullptr; // nullptr: the word as written
    const char* flite = nullptr;
    const char* espeak = nullptr; // espeak-ng's [[...]] are its own phoneme names
    // how flite's rms voice says it (FliteSaying)
    double fliteStretch = 1.0;
    bool sharpS = false;
    const char* flitePhones = nullptr;
};

// The one table of what the engines are told for a word that they would say wrongly on their
// own. For flite's rms voice it also holds how the words are said that a listener took for
// another word: bench/intelligibility.sh measured every word said at its own pace, 1.1 to 1.5
// times as long, with a sharp s, and from its phones with the vowel stressed, each in the
// whole vocabulary, in its rhyme questions and on its own; a word is said another way here
// only where that was heard right more often than its own way. Every way is the same voice,
// so a child hears one speaker.
// clang-format off
constexpr Pronunciation kPronunciations[] = {
    {"AY",   "a",    "a",     "[[eI]]"},  // "a" said as the letter's name
    {"UH",   "uh",   "uh",    "uh"},      // "a" said short
    {"LIVE", "liv",  "liv",   "[[lIv]]"}, // "They live in a big tree": the verb, never the adjective
    {"FORT", "fort", "foart", "fort"},    // flite's f before "ort" is so short it is heard as port
    {"BE",   "be",   "bee",   "be"},      // flite's "be" is heard as "me"; "bee" is the same sounds
    // flite's rms voice, for the words its own way is heard as another word
    {.sound = "AND", .flitePhones = "pau ae1 n d pau"},
    {.sound = "AT", .flitePhones = "pau ae1 t pau"},
    {.sound = "BACK", .flitePhones = "pau b ae1 k pau"},
    {.sound = "BANK", .fliteStretch = 1.20, .flitePhones = "pau b ae1 ng k pau"},
    {.sound = "BENS", .fliteStretch = 1.35},
    {.sound = "BID", .flitePhones = "pau b ih1 d pau"},
    {.sound = "BIG", .flitePhones = "pau b ih1 g pau"},
    {.sound = "BOOTS", .fliteStretch = 1.10, .sharpS = true},
    {.sound = "CAR", .fliteStretch = 1.10},
    {.sound = "COOKED", .flitePhones = "pau k uh1 k t pau"},
    {.sound = "CUP", .flitePhones = "pau k ah1 p pau"},
    {.sound = "DIM", .fliteStretch = 1.10},
    {.sound = "DRAW", .fliteStretch = 1.10},
    {.sound = "FADE", .fliteStretch = 1.10},
    {.sound = "FAN", .flitePhones = "pau f ae1 n pau"},
    {.sound = "FAST", .fliteStretch = 1.10},
    {.sound = "FAT", .flitePhones = "pau f ae1 t pau"},
    {.sound = "FED", .fliteStretch = 1.50},
    {.sound = "FELL", .fliteStretch = 1.50},
    {.sound = "FIG", .flitePhones = "pau f ih1 g pau"},
    {.sound = "FISH", .flitePhones = "pau f ih1 sh pau"},
    {.sound = "GUM", .fliteStretch = 1.10},
    {.sound = "HATS", .sharpS = true},
    {.sound = "HOLE", .fliteStretch = 1.10},
    {.sound = "HOME", .fliteStretch = 1.10},
    {.sound = "HOPE", .fliteStretch = 1.10},
    {.sound = "HOT", .fliteStretch = 1.10},
    {.sound = "HOW", .flite = "hau"}, // the same sounds; flite says "how" as an unstressed word
    {.sound = "HOUSE", .flitePhones = "pau hh aw1 s pau"},
    {.sound = "HUG", .fliteStretch = 1.10},
    {.sound = "IN", .flitePhones = "pau ih1 n pau"},
    {.sound = "LOOK", .fliteStretch = 1.35},
    {.sound = "MAKE", .flitePhones = "pau m ey1 k pau"},
    {.sound = "MAKES", .flitePhones = "pau m ey1 k s pau"},
    {.sound = "MEAN", .flitePhones = "pau m iy1 n pau"},
    {.sound = "MUST", .fliteStretch = 1.10, .sharpS = true},
    {.sound = "NET", .fliteStretch = 1.10},
    {.sound = "OFF", .fliteStretch = 1.10},
    {.sound = "OH", .fliteStretch = 1.10},
    {.sound = "ON", .fliteStretch = 1.50},
    {.sound = "OUT", .flitePhones = "pau aw1 t pau"},
    {.sound = "PARK", .fliteStretch = 1.35, .flitePhones = "pau p aa1 r k pau"},
    {.sound = "POT", .fliteStretch = 1.10},
    {.sound = "POTS", .fliteStretch = 1.35},
    {.sound = "RATE", .flitePhones = "pau r ey1 t pau"},
    {.sound = "ROPE", .fliteStretch = 1.20, .flitePhones = "pau r ow1 p pau"},
    {.sound = "SACK", .sharpS = true},
    {.sound = "SAID", .sharpS = true},
    {.sound = "SEE", .fliteStretch = 1.20},
    {.sound = "SKY", .fliteStretch = 1.35},
    {.sound = "SNIFF", .sharpS = true},
    {.sound = "THANK", .fliteStretch = 1.20, .flitePhones = "pau th ae1 ng k pau"},
    {.sound = "THE", .fliteStretch = 1.10},
    {.sound = "TO", .flitePhones = "pau t ax1 pau"},
    {.sound = "TREE", .fliteStretch = 1.10},
    {.sound = "TUCK", .fliteStretch = 1.20, .flitePhones = "pau t ah1 k pau"},
    {.sound = "UP", .fliteStretch = 1.10},
    {.sound = "WALL", .flitePhones = "pau w ao1 l pau"},
    {.sound = "WE", .fliteStretch = 1.10},
    {.sound = "WET", .fliteStretch = 1.35},
    {.sound = "WHO", .fliteStretch = 1.35},
    {.sound = "YES", .fliteStretch = 1.10},
    {.sound = "YOUR", .flitePhones = "pau y ao1 r pau"},
    {.sound = "YUM", .flitePhones = "pau y ah1 m pau"},
};
// clang-format on

} // namespace

std::optional<Engine> engineNamed(std::string_view name)
{
    if (name == "festival")
        return Engine::Festival;
    if (name == "flite")
        return Engine::Flite;
    if (name == "espeak-ng")
        return Engine::EspeakNg;
    return std::nullopt;
}

const char* defaultVoice(Engine engine)
{
    switch (engine) {
    case Engine::Festival:
        return "cmu_us_slt_arctic_hts";
    case Engine::Flite:
        return "rms";
    case Engine::EspeakNg:
        break;
    }
    return "en-gb";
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
                          const std::optional<int>& speed, const QString& output,
                          const FliteSaying& saying)
{
    const QString voiceName = QString::fromStdString(voice);
    if (engine == Engine::EspeakNg) {
        return {QStringLiteral("espeak-ng"),
                {QStringLiteral("-v"), voiceName, QStringLiteral("-s"),
                 QString::number(speed.value_or(120)), QStringLiteral("-w"), output,
                 QStringLiteral("--stdin")}};
    }
    // flite reads the text from its standard input when given none on the command line.
    QStringList arguments{QStringLiteral("-voice"), voiceName, QStringLiteral("-psdur"),
                          QStringLiteral("-o"), output};
    // its voices speak some 170 words a minute; a longer stretch is slower
    double stretch = saying.stretch;
    if (speed)
        stretch *= 170.0 / *speed;
    if (stretch != 1.0) {
        arguments << QStringLiteral("--setf")
                  << QStringLiteral("duration_stretch=%1").arg(stretch, 0, 'f', 2);
    }
    // the phones are the table's own, never story text
    if (!saying.phones.empty())
        arguments << QStringLiteral("-p") << QString::fromStdString(saying.phones);
    return {QStringLiteral("flite"), arguments};
}

SpeakCommand festivalCommand()
{
    return {QStringLiteral("festival"),
            {QStringLiteral("--heap"), QStringLiteral("2000000"), QStringLiteral("--pipe")}};
}

namespace {

// A quoted string of festival's command language: quotes and backslashes escaped, control
// characters (a line break among them) made blanks.
std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? ' ' : c;
    }
    return out + '"';
}

} // namespace

std::string festivalScript(const std::string& voice, const std::optional<int>& rate,
                           const std::optional<int>& speed, const std::vector<FestivalWord>& words)
{
    // the voice name is checked by isVoiceName before it gets here
    std::string script = "(voice_" + voice + ")\n";
    if (speed) {
        // its voices speak some 170 words a minute; a longer stretch is slower
        char stretch[32];
        std::snprintf(stretch, sizeof stretch, "%.2f", 170.0 / *speed);
        script += std::string("(Parameter.set 'Duration_Stretch ") + stretch + ")\n";
    }
    // Utterance takes its text unevaluated, as festival's own SayText works round it
    script += "(define (tandle-say text file)\n"
              "  (let ((u (eval (list 'Utterance 'Text text))))\n"
              "    (utt.synth u)\n";
    if (rate)
        script += "    (utt.wave.resample u " + std::to_string(*rate) + ")\n";
    script += "    (utt.save.wave u file 'riff)))\n";
    for (const FestivalWord& word : words)
        script += "(tandle-say " + quoted(word.text) + " " + quoted(word.output.toStdString()) +
                  ")\n";
    return script;
}

std::string textToSay(Engine engine, std::string_view sound, const std::string& spoken)
{
    for (const Pronunciation& p : kPronunciations) {
        if (sound != p.sound)
            continue;
        const char* text = engine == Engine::Festival ? p.festival
                           : engine == Engine::Flite  ? p.flite
                                                      : p.espeak;
        return text ? std::string(text) : spoken;
    }
    return spoken;
}

FliteSaying fliteSaying(std::string_view voice, std::string_view sound)
{
    FliteSaying saying;
    if (voice != defaultVoice(Engine::Flite))
        return saying;
    for (const Pronunciation& p : kPronunciations) {
        if (sound == p.sound) {
            saying.stretch = p.fliteStretch;
            saying.sharpS = p.sharpS;
            saying.phones = p.flitePhones ? p.flitePhones : "";
        }
    }
    return saying;
}

} // namespace tandle::soundgen
