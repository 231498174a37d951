// Lists every rhyme question of the blue-level books with its candidate words, for the word
// sound intelligibility benchmark (bench/intelligibility.sh). One line per question, fields
// separated by tabs:
//
//   BOOK  FRAME  RHYMEWORD  SOUND:spoken  SOUND:spoken  [SOUND:spoken]
//
// The first candidate is the page's own word. SOUND is the base name of the word's sound file,
// spoken the candidate in lower case, as a recogniser's dictionary spells it.

#include "core/rhyme/RhymeTable.h"
#include "core/rhyme/WaveFileName.h"

#include <cctype>
#include <iostream>
#include <string>

int main()
{
    for (const tandle::RhymeRow& row : tandle::rhymeRows()) {
        const std::string word = row.word;
        const std::string end = word.substr(std::string(row.starts[0]).size());
        std::cout << row.book << '\t' << row.frame << '\t' << word;
        for (const char* start : row.starts) {
            if (*start == '\0')
                continue;
            const std::string candidate = start + end;
            std::string lower;
            for (char c : candidate)
                lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            std::cout << '\t' << tandle::WaveFileName(candidate, 0) << ':' << lower;
        }
        std::cout << '\n';
    }
    return 0;
}
