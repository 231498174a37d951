#include "Voice.h"

#include <algorithm>
#include <cstdio>

namespace tandle::soundgen {

namespace {

struct Pronunciation
{
    const char* sound;
    const char* festival; // nullptr: the word as written
    const char* flite;
    const char* espeak;   // espeak-ng's [[...]] are its own phoneme names
    double fliteStretch = 1.0; // flite's duration_stretch: above 1 slower than its own pace
    bool sharpS = false;       // flite's s made sharp (sharpenHiss)
};

// The one table of what the engines are told for a word that they would say wrongly on their
// own. The stretched words are those flite's rms voice says too quickly for their first sound
// or vowel to be heard as itself: bench/intelligibility.sh measured each word at its own pace
// and 1.1 to 1.5 times as long, and a word is slower here only where that was heard better in
// the whole vocabulary, the rhyme questions and on its own, and nowhere worse.
// clang-format off
constexpr Pronunciation kPronunciations[] = {
    {"AY",   "a",    "a",     "[[eI]]"},  // "a" said as the letter's name
    {"UH",   "uh",   "uh",    "uh"},      // "a" said short
    {"LIVE", "liv",  "liv",   "[[lIv]]"}, // "They live in a big tree": the verb, never the adjective
    {"FORT", "fort", "foart", "fort"},    // flite's f before "ort" is so short it is heard as port
    {"BE",   "be",   "bee",   "be"},      // flite's "be" is heard as "me"; "bee" is the same sounds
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
                          const std::optional<int>& speed, const QString& output, double stretch)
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
    if (speed)
        stretch *= 170.0 / *speed;
    if (stretch != 1.0) {
        arguments << QStringLiteral("--setf")
                  << QStringLiteral("duration_stretch=%1").arg(stretch, 0, 'f', 2);
    }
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

double wordStretch(Engine engine, std::string_view sound)
{
    if (engine != Engine::Flite)
        return 1.0;
    for (const Pronunciation& p : kPronunciations) {
        if (sound == p.sound)
            return p.fliteStretch;
    }
    return 1.0;
}

bool sharpS(Engine engine, std::string_view sound)
{
    if (engine != Engine::Flite)
        return false;
    for (const Pronunciation& p : kPronunciations) {
        if (sound == p.sound)
            return p.sharpS;
    }
    return false;
}

} // namespace tandle::soundgen
