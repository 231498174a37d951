"""The measures of bench/intelligibility.sh for one folder of word sounds.

    python3 intelligibility.py FOLDER WORDS QUESTIONS SAMPLE MODEL OUT [--continuous]

FOLDER holds the sounds (SOUND.WAV), WORDS is tandle-soundgen --list of the library, QUESTIONS
tandle-bench-rhymewords, SAMPLE the fixed sample of page words for free recognition (one
sound name a line), MODEL pocketsphinx's US English model folder. Writes OUT.json with the
figures and OUT.txt with every word taken for another. With --continuous the forced choice and
the whole vocabulary are also judged by pocketsphinx_continuous (one process a sound, so some
minutes more).

Every sound is given to the recogniser resampled to 16 kHz with 0.25 s of quiet on either side.
"""

import array
import json
import math
import os
import subprocess
import sys
import tempfile
import wave

from pocketsphinx import pocketsphinx as ps

VOWELS = "aeiou"


def read_samples(path):
    with wave.open(path) as w:
        if w.getsampwidth() != 2 or w.getnchannels() != 1:
            raise ValueError(path + ": not mono 16-bit")
        return w.getframerate(), array.array("h", w.readframes(w.getnframes()))


def windows(rate, samples):
    """The mean square of every 10 ms window, 5 ms apart, and the hop in samples."""
    n = max(1, rate // 100)
    hop = max(1, n // 2)
    n = min(n, max(1, len(samples)))
    energies = []
    for start in range(0, max(1, len(samples) - n + 1), hop):
        part = samples[start:start + n]
        energies.append(sum(x * x for x in part) / max(1, len(part)))
    return energies, n, hop


def word_bounds(rate, samples):
    """Where the word lies, in samples, as tandle-soundgen finds it: from the first to the last
    window within 45 dB of the loudest, less a faint lead-in (more than 35 dB below the
    loudest, then 60 ms of quiet); None for silence."""
    energies, n, hop = windows(rate, samples)
    loudest = max(energies) if energies else 0
    if loudest <= 16 * 16:
        return None
    threshold = max(loudest * 10 ** -4.5, 16 * 16)
    loud = [e >= threshold for e in energies]
    first = loud.index(True)
    last = len(loud) - 1 - loud[::-1].index(True)
    gap = (rate * 60 // 1000 - n) // hop
    while first < last:
        run_end = first
        while run_end <= last and loud[run_end]:
            run_end += 1
        nxt = run_end
        while nxt <= last and not loud[nxt]:
            nxt += 1
        if max(energies[first:run_end]) >= loudest * 10 ** -3.5 or nxt - run_end < gap:
            break
        first = nxt
    return first * hop, last * hop + n


def onset_40db(rate, samples):
    """The start of the first 10 ms window within 40 dB of the loudest, in samples."""
    energies, _, hop = windows(rate, samples)
    loudest = max(energies) if energies else 0
    for i, e in enumerate(energies):
        if e >= loudest * 1e-4 and loudest > 0:
            return i * hop
    return None


def sound_figures(path):
    rate, samples = read_samples(path)
    bounds = word_bounds(rate, samples)
    peak = max((abs(x) for x in samples), default=0) / 32768
    if bounds is None:
        return {"rate": rate, "onset_ms": None, "onset_40db_ms": None, "loudness_db": None,
                "peak": peak}
    begin, end = bounds
    rms = math.sqrt(sum(x * x for x in samples[begin:end]) / (end - begin))
    return {"rate": rate, "onset_ms": 1000 * begin / rate,
            "onset_40db_ms": 1000 * onset_40db(rate, samples) / rate,
            "loudness_db": 20 * math.log10(rms / 32768), "peak": peak}


def prepared(path, scratch):
    out = os.path.join(scratch, os.path.basename(path) + ".16k.wav")
    subprocess.run(["sox", path, "-r", "16000", "-c", "1", "-b", "16", out, "pad", "0.25", "0.25"],
                   check=True)
    with wave.open(out) as w:
        return out, w.readframes(w.getnframes())


def grammar(words):
    return "#JSGF V1.0;\ngrammar g;\npublic <w> = %s ;\n" % " | ".join(words)


class Listener:
    def __init__(self, model):
        self.model = model
        config = ps.Decoder.default_config()
        config.set_string("-hmm", os.path.join(model, "en-us"))
        config.set_string("-dict", os.path.join(model, "cmudict-en-us.dict"))
        config.set_string("-lm", os.path.join(model, "en-us.lm.bin"))
        config.set_string("-logfn", os.devnull)
        self.decoder = ps.Decoder(config)
        self.language_model = self.decoder.get_search()
        self.searches = {}

    def known(self, word):
        return self.decoder.lookup_word(word) is not None

    def same(self, heard, said):
        """The word heard is the word said, or one the dictionary says alike (to, two)."""
        if heard == said:
            return True
        a, b = self.decoder.lookup_word(heard), self.decoder.lookup_word(said)
        return a is not None and a == b

    def use_grammar(self, words):
        key = tuple(words)
        if key not in self.searches:
            name = "g%d" % len(self.searches)
            self.decoder.set_jsgf_string(name, grammar(words))
            self.searches[key] = name
        self.decoder.set_search(self.searches[key])

    def use_language_model(self):
        self.decoder.set_search(self.language_model)

    def hear(self, raw):
        d = self.decoder
        d.start_utt()
        d.process_raw(raw, False, True)
        d.end_utt()
        hyp = d.hyp()
        return hyp.hypstr.strip() if hyp is not None and hyp.hypstr else ""


def continuous(model, wav, words, scratch):
    path = os.path.join(scratch, "c.gram")
    with open(path, "w") as f:
        f.write(grammar(words))
    run = subprocess.run(
        ["pocketsphinx_continuous", "-infile", wav, "-jsgf", path,
         "-hmm", os.path.join(model, "en-us"), "-dict", os.path.join(model, "cmudict-en-us.dict"),
         "-logfn", os.devnull], capture_output=True, text=True)
    lines = run.stdout.strip().splitlines()
    return lines[0].strip() if lines else ""


def main():
    folder, words_path, questions_path, sample_path, model, out = sys.argv[1:7]
    with_continuous = "--continuous" in sys.argv[7:]
    scratch = tempfile.mkdtemp()

    words = []  # (sound, said in lower case, kind)
    with open(words_path, encoding="utf-8") as f:
        for line in f:
            sound, said, kind = line.rstrip("\n").split("\t")
            words.append((sound, "a" if sound in ("AY", "UH") else said.lower(), kind))
    files = {name.upper()[:-4]: os.path.join(folder, name)
             for name in os.listdir(folder) if name.upper().endswith(".WAV")}

    listener = Listener(model)
    audio = {}
    figures = {}
    for sound, _, _ in words:
        if sound in files:
            audio[sound] = prepared(files[sound], scratch)
            figures[sound] = sound_figures(files[sound])

    result = {"sounds": len(figures)}
    report = []

    # Per question: the candidates' own grammar.
    questions = []
    with open(questions_path) as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            cands = [c.split(":", 1) for c in fields[3:]]
            questions.append((fields[0], fields[1], cands))
    for decoder in ["python"] + (["continuous"] if with_continuous else []):
        right = total = 0
        confused, page_confused = set(), set()
        for book, frame, cands in questions:
            said_words = [c[1] for c in cands]
            if decoder == "python":
                listener.use_grammar(said_words)
            for i, (sound, said) in enumerate(cands):
                total += 1
                heard = "(no sound)"
                if sound in audio:
                    heard = (listener.hear(audio[sound][1]) if decoder == "python"
                             else continuous(model, audio[sound][0], said_words, scratch))
                if listener.same(heard, said):
                    right += 1
                else:
                    confused.add((book, frame))
                    if i == 0:
                        page_confused.add((book, frame))
                    report.append("forced choice (%s) %s/%s: %s -> %s%s" % (
                        decoder, book, frame, said, heard or "(nothing)",
                        " (the page word)" if i == 0 else ""))
        result["forced_" + decoder] = {"candidates": total, "right": right,
                                       "questions": len(questions),
                                       "questions_confused": len(confused),
                                       "page_word_confused": len(page_confused)}

    # The whole vocabulary in one grammar: every word the recogniser's dictionary knows.
    vocabulary = sorted({said for _, said, _ in words if listener.known(said)})
    unknown = sorted({said for _, said, _ in words if not listener.known(said)})
    for decoder in ["python"] + (["continuous"] if with_continuous else []):
        if decoder == "python":
            listener.use_grammar(vocabulary)
        right = total = vowel_right = vowel_total = 0
        for sound, said, _ in words:
            if said not in vocabulary or sound not in audio:
                continue
            heard = (listener.hear(audio[sound][1]) if decoder == "python"
                     else continuous(model, audio[sound][0], vocabulary, scratch))
            total += 1
            ok = listener.same(heard, said)
            right += ok
            if said[0] in VOWELS:
                vowel_total += 1
                vowel_right += ok
            if not ok:
                report.append("whole vocabulary (%s) %s: %s -> %s" % (
                    decoder, sound, said, heard or "(nothing)"))
        result["vocabulary_" + decoder] = {"words": total, "right": right,
                                           "vowel_words": vowel_total, "vowel_right": vowel_right,
                                           "unknown": unknown}

    # Free recognition of the fixed sample of page words with the general language model.
    listener.use_language_model()
    sample = [line.strip() for line in open(sample_path) if line.strip() and line[0] != "#"]
    said_of = {sound: said for sound, said, _ in words}
    right = total = 0
    for sound in sample:
        if sound not in audio:
            continue
        heard = listener.hear(audio[sound][1])
        total += 1
        if listener.same(heard, said_of[sound]):
            right += 1
        else:
            report.append("free %s: %s -> %s" % (sound, said_of[sound], heard or "(nothing)"))
    result["free"] = {"words": total, "right": right, "missing": len(sample) - total}

    onsets = [f["onset_ms"] for f in figures.values() if f["onset_ms"] is not None]
    loud = [f["loudness_db"] for f in figures.values() if f["loudness_db"] is not None]
    onsets_40db = [f["onset_40db_ms"] for f in figures.values() if f["onset_40db_ms"] is not None]
    result["onset_ms_max"] = max(onsets)
    result["onset_over_25ms"] = sum(1 for o in onsets if o > 25)
    result["onset_40db_ms_max"] = max(onsets_40db)
    result["onset_40db_over_25ms"] = sum(1 for o in onsets_40db if o > 25)
    result["loudness_db_min"] = min(loud)
    result["loudness_db_max"] = max(loud)
    result["peak_max"] = max(f["peak"] for f in figures.values())
    result["rates"] = sorted({f["rate"] for f in figures.values()})

    with open(out + ".json", "w") as f:
        json.dump(result, f, indent=1)
    with open(out + ".txt", "w") as f:
        f.write("\n".join(report) + "\n")
        f.write("\nPer file: sound, onset and first window within 40 dB of the loudest in ms,"
                " loudness in dB of full scale, peak\n")
        for sound in sorted(figures):
            g = figures[sound]
            f.write("%s\t%s\t%s\t%s\t%.3f\n" % (
                sound, "-" if g["onset_ms"] is None else "%.1f" % g["onset_ms"],
                "-" if g["onset_40db_ms"] is None else "%.1f" % g["onset_40db_ms"],
                "-" if g["loudness_db"] is None else "%.1f" % g["loudness_db"], g["peak"]))


if __name__ == "__main__":
    main()
