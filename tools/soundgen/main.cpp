// tandle-soundgen: makes the sound files a data folder's stories need.
//
//   tandle-soundgen [--jobs N] [--engine flite|festival|espeak-ng] [--voice VOICE]
//                   [--speed WORDS] [--rate HZ] [--sharp-s] DATAFOLDER
//   tandle-soundgen --list DATAFOLDER
//
// For every blue-level story in DATAFOLDER/DATA, every page word and every candidate word of
// its rhyme questions gets DATAFOLDER/WAVS/TANDLE/<sound name>.WAV, spoken by flite's rms
// voice unless told otherwise (N words at a time, 2 unless told; festival says a share of the
// words in each of N runs, at its voice's own rate unless --rate names another); so do "a"
// said both ways (AY and UH). The click of a wrong choice,
// DATAFOLDER/WAVS/CLICK.WAV, is made here. Every file is mono 16-bit PCM, starting a few
// milliseconds before the word and at the same loudness as every other.
//
// --list prints the words instead, one a line: the sound name, what is said (UTF-8) and
// "page" or "candidate", separated by tabs.
//
// A sound file that is newer than this program is kept: a word always sounds the same, so
// only a new program makes the files again. Another engine, voice, speed or rate on the
// command line needs an empty WAVS/TANDLE. Every file made here carries a mark (an INFO list
// naming this program); once every story was read, a marked file of a word no longer in them
// is removed, and any other file is left alone. --sharp-s makes every s sharp, not only those
// of the words the pronunciation table names: for comparing ways of saying the words.
//
// The engine is started with an argument list, never through a shell. flite and espeak-ng get
// the word on their standard input; festival gets its commands there, each word a quoted
// string with its quotes escaped, so no story text can become an option or a command.
//
// Exit status 0 when every file is there, 1 when a story could not be read or a sound not
// made, 2 for a wrong command.

#include "authoring/LibraryCheck.h"
#include "authoring/StoryWords.h"
#include "authoring/WaveWriter.h"
#include "core/common/AtomicFile.h"
#include "core/common/Cp1252.h"
#include "core/common/FileLookup.h"
#include "core/storydata/StoryFile.h"
#include "core/storydata/StoryLoader.h"

#include "SoundFiles.h"
#include "Voice.h"
#include "WordShaping.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <charconv>
#include <deque>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace fs = std::filesystem;
using namespace tandle;
using namespace tandle::soundgen;

namespace {

constexpr int kClickRate = 22050;

struct Settings
{
    int jobs = 2;
    Engine engine = Engine::Flite;
    std::string voice; // the engine's default unless told
    std::optional<int> speed; // words a minute
    std::optional<int> rate;  // samples a second; the engine's default unless told
    bool list = false;
    bool sharpEveryS = false; // for comparing: every word's s made sharp, not only the table's
    fs::path dataFolder;
};

struct Job
{
    std::string sound;
    std::string spoken; // code page 1252
    fs::path target;
};

int usage()
{
    std::cerr << "usage: tandle-soundgen [--jobs N] [--engine flite|festival|espeak-ng]"
                 " [--voice VOICE] [--speed WORDS] [--rate HZ] [--sharp-s] DATAFOLDER\n"
                 "       tandle-soundgen --list DATAFOLDER\n";
    return 2;
}

bool upToDate(const fs::path& target, fs::file_time_type programTime)
{
    std::error_code ec;
    const auto time = fs::last_write_time(target, ec);
    return !ec && fs::file_size(target, ec) > 44 && !ec && time > programTime;
}

// The words of every blue-level story in the folder; false when a story cannot be read.
// stories counts those read.
bool collectWords(const Settings& settings, std::vector<SoundWord>& words, int& stories)
{
    bool ok = true;
    std::set<std::string> seen;
    for (const std::string& code : blueLevelCodes()) {
        const std::string path = storyFilePath(settings.dataFolder.string(), code);
        if (!fileExists(path))
            continue;
        auto read = readStoryFileAt(path, false);
        if (const auto* error = std::get_if<StoryError>(&read)) {
            std::cerr << path << ": " << error->reason << "\n";
            ok = false;
            continue;
        }
        ++stories;
        for (SoundWord& word : storySoundWords(std::get<StoryModel>(read), code)) {
            if (seen.insert(word.sound).second)
                words.push_back(std::move(word));
        }
    }
    for (const char* sound : {"AY", "UH"}) {
        if (seen.insert(sound).second)
            words.push_back({sound, "a", 0, false});
    }
    return ok;
}

class Speaker
{
public:
    Speaker(const Settings& settings, const QString& scratch)
        : m_settings(settings), m_scratch(scratch)
    {
    }

    // Runs the jobs, at most the settings' number at a time. False when one failed.
    bool run(std::deque<Job> jobs)
    {
        if (m_settings.engine == Engine::Festival)
            return runFestival(std::vector<Job>(jobs.begin(), jobs.end()));
        bool ok = true;
        std::vector<Running> running;
        while (!jobs.empty() || !running.empty()) {
            while (!jobs.empty() && static_cast<int>(running.size()) < m_settings.jobs) {
                running.push_back(start(std::move(jobs.front())));
                jobs.pop_front();
            }
            Running done = std::move(running.front());
            running.erase(running.begin());
            ok = finish(done) && ok;
            if (m_cannotStart)
                jobs.clear(); // one message is enough
        }
        return ok;
    }

private:
    // festival takes a while to start and load its voice, so each of the settings' number of
    // runs says a share of the words.
    bool runFestival(std::vector<Job> jobs)
    {
        const std::size_t runs = std::min<std::size_t>(jobs.size(), m_settings.jobs);
        struct Run
        {
            std::vector<Job> jobs;
            std::vector<FestivalWord> words;
            std::unique_ptr<QProcess> process;
        };
        std::vector<Run> started(runs);
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            Run& run = started[i % runs];
            const QString output = m_scratch + QStringLiteral("/w%1.wav").arg(i);
            run.words.push_back(
                {textToSay(m_settings.engine, jobs[i].sound, jobs[i].spoken), output});
            run.jobs.push_back(std::move(jobs[i]));
        }
        const SpeakCommand command = festivalCommand();
        for (Run& run : started) {
            run.process = std::make_unique<QProcess>();
            // festival echoes each command's value on its standard output
            run.process->setStandardOutputFile(QProcess::nullDevice());
            run.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            run.process->start(command.program, command.arguments);
            const std::string script = festivalScript(m_settings.voice, m_settings.rate,
                                                      m_settings.speed, run.words);
            run.process->write(script.data(), static_cast<qint64>(script.size()));
            run.process->closeWriteChannel();
        }
        bool ok = true;
        for (Run& run : started) {
            const bool finished = run.process->waitForFinished(600000) &&
                                  run.process->exitStatus() == QProcess::NormalExit &&
                                  run.process->exitCode() == 0;
            if (!finished) {
                const bool cannotStart = run.process->error() == QProcess::FailedToStart;
                if (ok) { // one message is enough
                    std::cerr << "tandle-soundgen: festival failed"
                              << (cannotStart ? " to start (is it installed? the package festival)"
                                              : "")
                              << "\n";
                }
                ok = false;
                continue;
            }
            for (std::size_t i = 0; i < run.jobs.size(); ++i)
                ok = install(run.jobs[i], run.words[i].output, "festival") && ok;
        }
        return ok;
    }

    struct Running
    {
        Job job;
        QString output;
        FliteSaying saying;
        std::unique_ptr<QProcess> process;
    };

    Running start(Job job)
    {
        Running r;
        r.output = m_scratch + QLatin1Char('/') + QString::fromStdString(job.sound) +
                   QStringLiteral(".wav");
        r.process = std::make_unique<QProcess>();
        r.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (m_settings.engine == Engine::Flite)
            r.saying = fliteSaying(m_settings.voice, job.sound);
        const SpeakCommand command =
            speakCommand(m_settings.engine, m_settings.voice, m_settings.speed, r.output, r.saying);
        r.process->start(command.program, command.arguments);
        if (r.saying.phones.empty()) {
            const std::string utf8 =
                cp1252ToUtf8(textToSay(m_settings.engine, job.sound, job.spoken)) + "\n";
            r.process->write(utf8.data(), static_cast<qint64>(utf8.size()));
        }
        r.process->closeWriteChannel();
        r.job = std::move(job);
        return r;
    }

    bool finish(Running& r)
    {
        const std::string name = r.job.target.string();
        const std::string engine = r.process->program().toStdString();
        if (!r.process->waitForFinished(60000) || r.process->exitStatus() != QProcess::NormalExit ||
            r.process->exitCode() != 0) {
            m_cannotStart = r.process->error() == QProcess::FailedToStart;
            std::cerr << name << ": " << engine << " failed"
                      << (m_cannotStart
                              ? " to start (is it installed? scripts/setup.sh installs it)"
                              : "")
                      << "\n";
            return false;
        }
        // flite prints the phones it said, so each s can be made sharp
        const QByteArray printed = r.process->readAllStandardOutput();
        const bool sharp = m_settings.engine == Engine::Flite &&
                           (m_settings.sharpEveryS || r.saying.sharpS);
        return install(r.job, r.output, engine,
                       sharp ? fliteSegments(std::string_view(
                                   printed.constData(), static_cast<std::size_t>(printed.size())))
                             : std::vector<Phone>{});
    }

    // The engine's sound for the job shaped and written to its place.
    bool install(const Job& job, const QString& output, const std::string& engine,
                 const std::vector<Phone>& phones = {})
    {
        const std::string name = job.target.string();
        const auto read = readWaveFile(output.toStdString());
        const auto* sound = std::get_if<WaveSound>(&read);
        const auto samples = sound ? mono16Samples(*sound) : std::nullopt;
        if (!samples) {
            std::cerr << name << ": " << engine << " did not give mono 16-bit PCM"
                      << (sound ? "" : std::string(": ") + waveErrorText(std::get<WaveError>(read)))
                      << "\n";
            return false;
        }
        std::error_code ec;
        fs::create_directories(job.target.parent_path(), ec);
        const auto shaped = matchLoudness(
            trimQuiet(sharpenHiss(*samples, sound->sampleRate, phones), sound->sampleRate),
            sound->sampleRate);
        if (!writeFileAtomically(name,
                                 markedAsGenerated(encodeMono16(shaped, sound->sampleRate)))) {
            std::cerr << name << ": cannot be written\n";
            return false;
        }
        QFile::remove(output);
        return true;
    }

    const Settings& m_settings;
    QString m_scratch;
    bool m_cannotStart = false;
};

bool parseArguments(const std::vector<std::string>& args, Settings& settings)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--jobs" && hasValue) {
            const std::string& v = args[++i];
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), settings.jobs);
            if (ec != std::errc() || end != v.data() + v.size() || settings.jobs < 1 ||
                settings.jobs > 16)
                return false;
        } else if (a == "--engine" && hasValue) {
            const auto engine = engineNamed(args[++i]);
            if (!engine)
                return false;
            settings.engine = *engine;
        } else if (a == "--voice" && hasValue) {
            settings.voice = args[++i];
        } else if (a == "--speed" && hasValue) {
            const std::string& v = args[++i];
            int speed = 0;
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), speed);
            if (ec != std::errc() || end != v.data() + v.size() || speed < 40 || speed > 400)
                return false;
            settings.speed = speed;
        } else if (a == "--rate" && hasValue) {
            const std::string& v = args[++i];
            int rate = 0;
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), rate);
            if (ec != std::errc() || end != v.data() + v.size() || rate < 8000 || rate > 48000)
                return false;
            settings.rate = rate;
        } else if (a == "--sharp-s") {
            settings.sharpEveryS = true;
        } else if (a == "--list") {
            settings.list = true;
        } else if (!a.empty() && a[0] != '-' && settings.dataFolder.empty()) {
            settings.dataFolder = a;
        } else {
            return false;
        }
    }
    if (settings.voice.empty())
        settings.voice = defaultVoice(settings.engine);
    if (settings.rate && settings.engine != Engine::Festival)
        return false; // flite and espeak-ng speak at their voice's own rate
    return !settings.dataFolder.empty() && isVoiceName(settings.voice);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Settings settings;
    if (!parseArguments(std::vector<std::string>(argv + 1, argv + argc), settings))
        return usage();
    if (!fs::is_directory(settings.dataFolder)) {
        std::cerr << settings.dataFolder.string() << ": no such folder\n";
        return 1;
    }

    std::vector<SoundWord> words;
    int stories = 0;
    bool ok = collectWords(settings, words, stories);
    if (settings.list) {
        for (const SoundWord& word : words) {
            std::cout << word.sound << '\t' << cp1252ToUtf8(word.spoken) << '\t'
                      << (word.candidate ? "candidate" : "page") << '\n';
        }
        return ok ? 0 : 1;
    }

    std::error_code ec;
    const auto programTime =
        fs::last_write_time(QCoreApplication::applicationFilePath().toStdString(), ec);
    const fs::path soundFolder = settings.dataFolder / "WAVS" / "TANDLE";
    std::deque<Job> jobs;
    for (const SoundWord& word : words) {
        const fs::path target = soundFolder / (word.sound + ".WAV");
        if (!upToDate(target, programTime))
            jobs.push_back({word.sound, word.spoken, target});
    }

    if (!jobs.empty()) {
        QTemporaryDir scratch;
        if (!scratch.isValid()) {
            std::cerr << "tandle-soundgen: no temporary folder\n";
            return 1;
        }
        ok = Speaker(settings, scratch.path()).run(std::move(jobs)) && ok;
    }

    // The sounds of words no longer in the stories go, once every story has been read; only
    // files this program made, so a school's own recordings stay. A folder with no story (its
    // DATA missing or elsewhere for a while) keeps its sounds.
    if (ok && stories > 0) {
        std::set<std::string> keep;
        for (const SoundWord& word : words)
            keep.insert(word.sound);
        std::vector<std::string> removed, failed;
        removeStaleSounds(soundFolder, keep, removed, failed);
        if (!removed.empty()) {
            std::cout << "tandle-soundgen: removed " << removed.size()
                      << " sound(s) of words no longer in the stories\n";
        }
        for (const std::string& name : failed) {
            std::cerr << (soundFolder / name).string() << ": cannot be removed\n";
            ok = false;
        }
    }

    const fs::path click = settings.dataFolder / "WAVS" / "CLICK.WAV";
    const std::string clickBytes = encodeMono16(clickSamples(kClickRate), kClickRate);
    std::string old;
    if (!(readWholeFile(click.string(), old) && old == clickBytes)) {
        fs::create_directories(click.parent_path(), ec);
        if (!writeFileAtomically(click.string(), clickBytes)) {
            std::cerr << click.string() << ": cannot be written\n";
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
