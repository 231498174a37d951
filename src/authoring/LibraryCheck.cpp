#include "authoring/LibraryCheck.h"

#include "authoring/StoryWords.h"
#include "core/common/ByteText.h"
#include "core/common/FatalError.h"
#include "core/common/FileLookup.h"
#include "core/common/NumericPrefix.h"
#include "core/common/PathJoin.h"
#include "core/pages/ReaderLayout.h"
#include "core/rhyme/RhymeTable.h"
#include "core/rhyme/WaveFileName.h"
#include "core/storydata/BookCatalogue.h"
#include "core/storydata/StoryLoader.h"
#include "platform/PictureFile.h"
#include "platform/QtText.h"
#include "platform/WaveSound.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <atomic>
#include <map>
#include <optional>
#include <set>
#include <thread>
#include <variant>

namespace tandle {

namespace {

// The title line is centred on this x (design twips) whatever its text block says; the page
// runs from the margin band's edge to the right edge of the reading area.
constexpr double kTitleCentre = 5160;
constexpr double kPageLeft = 705;
constexpr double kPageRight = kDesignWidth;

// Stands in for the reader's font when there is none to measure with: every text is flat, so
// the font fit keeps the story's size.
class NoMeasure final : public TextMeasure
{
public:
    void setFont(const FontSpec& font) override { m_font = font; }
    FontSpec font() const override { return m_font; }
    double textWidth(std::string_view) const override { return 0; }
    double textHeight(std::string_view) const override { return 0; }

private:
    FontSpec m_font;
};

std::string inQuotes(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

class Checker
{
public:
    Checker(const std::string& dataFolder, const LibraryCheckOptions& options)
        : m_folder(dataFolder), m_options(options)
    {
    }

    // Reading and decoding the pictures and sounds is most of the check's time, so every file
    // the stories name is checked first, on all the machine's cores; the report then takes the
    // answers story by story.
    void checkFilesAhead(const std::vector<std::string>& codes);
    void takeFiles(LibraryFiles files)
    {
        m_pictures = std::move(files.pictures);
        m_sounds = std::move(files.sounds);
    }
    // The part of a story's check that needs the font and not the files: it is loaded, its
    // questions and its lines' fits checked. Each story once.
    void readStory(const std::string& code);
    // A story's problems in their order, once the files are known.
    void story(const std::string& code);
    void click();
    void strayStories();
    std::vector<std::string> problems() { return std::move(m_problems); }
    LibraryFiles files() { return {std::move(m_pictures), std::move(m_sounds)}; }

private:
    void problem(std::string text)
    {
        if (m_sink)
            m_sink->push_back(std::move(text));
    }
    // The file's full path found as the reader finds it (letter case ignored), or nothing.
    std::optional<std::string> find(const std::string& relative) const;
    // Why a picture file cannot be shown, or nothing when it can; each file read once.
    std::optional<std::string> pictureFault(const std::string& relative);
    std::optional<std::string> soundFault(const std::string& sound);
    std::optional<std::string> readPicture(const std::string& relative) const;
    std::optional<std::string> readSound(const std::string& relative) const;
    void pictures(const StoryModel& model, const std::string& code);
    void words(const StoryModel& model, const std::string& code);
    void questions(const StoryModel& model, const std::string& code);
    void fits(const StoryModel& model, const std::string& code, TextMeasure& font);

    std::string m_folder;
    const LibraryCheckOptions& m_options;
    std::vector<std::string> m_problems;
    std::vector<std::string>* m_sink = &m_problems; // where problems go; none while gathering
    // While gathering, the files the stories name are only noted (as unknown, in the maps).
    bool m_gathering = false;
    struct StoryPart
    {
        std::vector<std::string> first; // the story file's problems
        std::optional<StoryModel> model;
        std::vector<std::string> last; // its questions' and fits' problems
    };
    std::map<std::string, StoryPart> m_parts;
    std::map<std::string, std::optional<std::string>> m_pictures;
    std::map<std::string, std::optional<std::string>> m_sounds;
    std::set<std::string> m_reportedSounds;
};

std::optional<std::string> Checker::find(const std::string& relative) const
{
    std::string rel = relative;
    return resolveFile(PathJoin(m_folder, rel));
}

std::optional<std::string> Checker::pictureFault(const std::string& relative)
{
    if (const auto known = m_pictures.find(relative); known != m_pictures.end())
        return known->second;
    if (m_gathering) {
        m_pictures.emplace(relative, std::nullopt);
        return std::nullopt;
    }
    return m_pictures.emplace(relative, readPicture(relative)).first->second;
}

std::optional<std::string> Checker::readPicture(const std::string& relative) const
{
    // the palette picture is read as a bitmap whatever it holds, as the reader reads it
    const char* format = relative.ends_with(".DIB") ? "BMP" : nullptr;
    const auto path = find(relative);
    if (!path)
        return "is missing";
    const auto loaded = loadPicture(*path, format);
    if (const auto* error = std::get_if<PictureError>(&loaded))
        return pictureErrorText(*error);
    return std::nullopt;
}

std::optional<std::string> Checker::soundFault(const std::string& relative)
{
    if (const auto known = m_sounds.find(relative); known != m_sounds.end())
        return known->second;
    if (m_gathering) {
        m_sounds.emplace(relative, std::nullopt);
        return std::nullopt;
    }
    return m_sounds.emplace(relative, readSound(relative)).first->second;
}

std::optional<std::string> Checker::readSound(const std::string& relative) const
{
    auto path = find(relative);
    if (!path) {
        // the reader also looks for word sounds in a WDS folder beside TANDLE
        std::string alternative = toUpper(relative);
        if (const auto at = alternative.find("TANDLE"); at != std::string::npos) {
            alternative.replace(at, 6, "WDS");
            path = find(alternative);
        }
    }
    if (!path)
        return "is missing";
    const auto read = readWaveFile(*path);
    if (const auto* error = std::get_if<WaveError>(&read)) {
        return *error == WaveError::Unreadable || *error == WaveError::TooLarge
                   ? std::string(waveErrorText(*error))
                   : std::string("is not a sound the reader can play: ") + waveErrorText(*error);
    }
    return std::nullopt;
}

void Checker::checkFilesAhead(const std::vector<std::string>& codes)
{
    // The stories' own problems are kept by readStory; the rest of this pass only notes files.
    m_gathering = true;
    m_sink = nullptr;
    for (const std::string& code : codes) {
        readStory(code);
        if (const StoryPart& part = m_parts[code]; part.model) {
            pictures(*part.model, code);
            words(*part.model, code);
        }
    }
    click();
    m_sink = &m_problems;
    m_gathering = false;

    // Each file is one job; the workers take the next job until none is left, and each writes
    // only its own job's answer.
    struct Job
    {
        const std::string* relative;
        std::optional<std::string>* fault;
        bool picture;
    };
    std::vector<Job> jobs;
    for (auto& [relative, fault] : m_pictures)
        jobs.push_back({&relative, &fault, true});
    for (auto& [relative, fault] : m_sounds)
        jobs.push_back({&relative, &fault, false});
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            const Job& job = jobs[i];
            *job.fault = job.picture ? readPicture(*job.relative) : readSound(*job.relative);
        }
    };
    const std::size_t helpers =
        std::min<std::size_t>(std::max(1U, std::thread::hardware_concurrency()), 8) - 1;
    std::vector<std::jthread> workers;
    for (std::size_t i = 0; i < helpers && i + 1 < jobs.size(); ++i)
        workers.emplace_back(work);
    work();
}

void Checker::pictures(const StoryModel& model, const std::string& code)
{
    const std::string folder = "BMPS/" + code + "/";
    if (const auto fault = pictureFault(folder + code + ".DIB"))
        problem(code + ": palette picture " + folder + code + ".DIB " + *fault);
    // each faulty file once: where a frame shows it, else where a frame fetches it ahead
    std::set<std::string> reported;
    auto report = [&](int frame, const std::string& name, const char* what) {
        const std::string relative = folder + name + ".BMP";
        const auto fault = pictureFault(relative);
        if (fault && reported.insert(relative).second)
            problem(code + " frame " + std::to_string(frame) + ": " + what + relative + " " +
                    *fault);
    };
    for (int f = 1; f <= model.FrameCount; ++f) {
        for (int i = 1; i <= model.MaxPictures; ++i) {
            if (model.PicLeft(f, i) > 0)
                report(f, model.PicName(f, i), "picture ");
        }
    }
    for (int f = 1; f <= model.FrameCount; ++f) {
        if (!model.FrameNextPic(f).empty())
            report(f, model.FrameNextPic(f), "look-ahead picture ");
    }
}

void Checker::words(const StoryModel& model, const std::string& code)
{
    bool hasA = false;
    for (int f = 1; f <= model.FrameCount; ++f) {
        const std::vector<std::string> page = pageWords(model, f);
        if (static_cast<int>(page.size()) > model.MaxMarks)
            problem(code + " frame " + std::to_string(f) + ": " + std::to_string(page.size()) +
                    " words, more than MaxMarks (" + std::to_string(model.MaxMarks) + ")");
        hasA = hasA || std::any_of(page.begin(), page.end(),
                                   [](const std::string& w) { return WaveFileName(w, 0) == "UH"; });
    }
    std::vector<SoundWord> sounds = storySoundWords(model, code);
    if (hasA) // the settings may have "a" said either way
        sounds.push_back({"AY", "a", 0, false});
    for (const SoundWord& word : sounds) {
        const std::string relative = "WAVS/TANDLE/" + word.sound + ".WAV";
        const auto fault = soundFault(relative);
        if (!fault || !m_reportedSounds.insert(relative).second)
            continue;
        const std::string where = word.frame > 0 ? " frame " + std::to_string(word.frame) : "";
        problem(code + where + ": sound " + relative + " for " + inQuotes(word.spoken) + " " +
                *fault);
    }
}

void Checker::questions(const StoryModel& model, const std::string& code)
{
    for (const RhymeRow& row : rhymeRows()) {
        if (bookCode(row.book) != code)
            continue;
        const std::string where = code + " frame " + std::to_string(row.frame) + ": ";
        if (row.frame > model.FrameCount) {
            problem(where + "rhyme question " + inQuotes(row.word) + " but the story has only " +
                    std::to_string(model.FrameCount) + " frames");
            continue;
        }
        const std::string key = WaveFileName(row.word, 0);
        const std::vector<std::string> page = pageWords(model, row.frame);
        if (std::none_of(page.begin(), page.end(),
                         [&](const std::string& w) { return WaveFileName(w, 0) == key; }))
            problem(where + "rhyme word " + inQuotes(row.word) + " is not a word of the page");
    }
}

void Checker::fits(const StoryModel& model, const std::string& code, TextMeasure& font)
{
    const std::string size = std::to_string(model.TextFontSize);
    auto width = [&](const std::string& text) {
        return roundHalfEven(font.textWidth(trimBlanks(text)));
    };
    for (int f = 1; f <= model.FrameCount; ++f) {
        for (int i = 1; i <= model.MaxLines; ++i) {
            if (model.LineBoxLeft(f, i) <= 0)
                continue;
            const std::string& text = model.LineText(f, i);
            const double w = width(text);
            const std::string where = code + " frame " + std::to_string(f) + " line " +
                                      std::to_string(i) + ": " + inQuotes(text) + " is " +
                                      std::to_string(static_cast<long>(w)) + " twips wide at " +
                                      size + " points";
            if (f == 1 && i == 1) {
                const double room =
                    2 * std::min(kTitleCentre - kPageLeft, kPageRight - kTitleCentre);
                if (w > room)
                    problem(where + ", more than the " + std::to_string(static_cast<long>(room)) +
                            " the centred title has");
                continue;
            }
            const long label =
                model.LineBoxLeft(f, i) + model.LineBoxWidth(f, i) - model.LineLeft(f, i);
            if (w > label)
                problem(where + ", its label " + std::to_string(label));
        }
    }
}

void Checker::readStory(const std::string& code)
{
    if (m_parts.contains(code))
        return;
    StoryPart& part = m_parts[code];
    std::vector<std::string>* const sink = m_sink;
    m_sink = &part.first;
    const std::string relative = "DATA/" + code + ".DAT";
    NoMeasure none;
    TextMeasure& font = m_options.font ? *m_options.font : none;
    StoryModel model;
    if (!find(relative)) {
        problem(code + ": story file " + relative + " is missing");
    } else if (const auto error = LoadStory(model, m_folder, code, StoryFont{"Arial"}, font)) {
        problem(code + ": the reader refuses " + relative + " (" + fatalKindName(error->kind) +
                (error->reason.empty() ? "" : ": " + error->reason) + ")");
    } else {
        m_sink = &part.last;
        questions(model, code);
        if (m_options.font)
            fits(model, code, font);
        part.model = std::move(model);
    }
    m_sink = sink;
}

void Checker::story(const std::string& code)
{
    readStory(code);
    const StoryPart& part = m_parts[code];
    m_problems.insert(m_problems.end(), part.first.begin(), part.first.end());
    if (part.model) {
        pictures(*part.model, code);
        words(*part.model, code);
    }
    m_problems.insert(m_problems.end(), part.last.begin(), part.last.end());
}

void Checker::click()
{
    if (const auto fault = soundFault("WAVS/CLICK.WAV"))
        problem("click sound WAVS/CLICK.WAV " + *fault);
}

// The reader's start-up, when its start-up story is missing, takes the first story file of
// DATA (in name order) numbered 33 to 48 and keeps it as the start-up story; one the catalogue
// doesn't know then stops every start with "Unable to start". So every such file is an error,
// even beside a complete set of books.
void Checker::strayStories()
{
    const auto data = resolvePath(PathJoin(m_folder, "DATA"));
    if (!data)
        return;
    const QDir dir(QFile::decodeName(data->c_str()));
    for (const QString& entry : dir.entryList(QDir::Files, QDir::Name)) {
        if (!entry.endsWith(QStringLiteral(".DAT"), Qt::CaseInsensitive))
            continue;
        const std::string name = trimBlanks(toCp1252(entry));
        const double number = numericPrefix(name);
        if (number < kFirstBlueBook || number > kLastBlueBook)
            continue;
        if (BookTitle(name).empty())
            problem("DATA/" + name +
                    ": a story file numbered 33 to 48 that is not a book of the catalogue; the "
                    "reader may take it as the start-up story and then cannot start");
    }
}

} // namespace

std::vector<std::string> blueLevelCodes()
{
    std::vector<std::string> codes;
    for (int book = kFirstBlueBook; book <= kLastBlueBook; ++book)
        codes.push_back(bookCode(book));
    return codes;
}

LibraryFiles checkLibraryFiles(const std::string& dataFolder,
                               const std::vector<std::string>& storyCodes)
{
    LibraryCheckOptions options; // no font: the names of the files don't depend on it
    options.storyCodes = storyCodes;
    Checker checker(dataFolder, options);
    checker.checkFilesAhead(storyCodes);
    return checker.files();
}

std::vector<std::string> checkLibrary(const std::string& dataFolder,
                                      const LibraryCheckOptions& options)
{
    Checker checker(dataFolder, options);
    // What needs the font first, while the files may still be read on other threads.
    for (const std::string& code : options.storyCodes)
        checker.readStory(code);
    if (options.files.valid())
        checker.takeFiles(options.files.get());
    else
        checker.checkFilesAhead(options.storyCodes);
    for (const std::string& code : options.storyCodes)
        checker.story(code);
    checker.click();
    checker.strayStories();
    return checker.problems();
}

} // namespace tandle
