#pragma once

// The wave-audio player the program says words and sounds the click through. Two instances
// live for the whole run: one says words, one holds the click. Driven from the user-interface
// thread only; playing goes on in the background after play returns.
//
// The program never reads an error from the player: a sound that cannot be opened or played
// is simply not heard, and the mode then never reads playing, so waits on it end at once.
// Whoever waits for a sound to end continues from finished, never by looking at the mode in
// a loop.

#include <QObject>
#include <string>

namespace tandle {

enum class WaveCommand {
    Close, // release the open sound, cutting it off if it still plays; harmless with none open
    Open,  // open the named file; a missing or unreadable file or an empty name opens nothing
    Play,  // play from the current position and return at once
    Prev,  // back to the start of the open sound (stopping it), so Play repeats it
};

class WavePlayer : public QObject
{
    Q_OBJECT

public:
    // Values of mode(). Only kModePlaying is ever tested by the program.
    static constexpr int kModeNotOpen = 0;
    static constexpr int kModeStopped = 1;
    static constexpr int kModePlaying = 526;

    virtual ~WavePlayer() = default;

    // "WaveAudio" selects wave-file playback; any other device type makes Open open nothing.
    // Compared without regard to letter case. Set before each Open.
    virtual void setDeviceType(const std::string& type) = 0;

    // The full path of the sound for the next Open, as the file helpers of the core take it;
    // may be empty when the locator found nothing.
    virtual void setFileName(const std::string& path) = 0;

    virtual void command(WaveCommand command) = 0;

    // kModePlaying while a sound plays, never when nothing plays, and no longer once the
    // sound has ended.
    virtual int mode() const = 0;

    // Gets ready to play without delay (the sound output and its libraries loaded), so the
    // first Play sounds as soon as later ones. Never needed: Play gets ready by itself.
    virtual void prepare() {}

    bool isPlaying() const { return mode() == kModePlaying; }

signals:
    // A sound that played has stopped: at its end, or cut off by Close, Open or Prev. Sent
    // once per Play that started a sound, never for one that did not start, and possibly from
    // within a command; a receiver that starts another sound meanwhile should look at the
    // mode again when it is called.
    void finished();
};

} // namespace tandle
