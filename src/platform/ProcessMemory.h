#pragma once

namespace tandle {

// Every large block (a picture, an audio output's buffer) gets pages of its own from the
// system and gives them back when freed. The C library would otherwise, after the first such
// block is freed, take later ones from the shared heap, where the small objects made in
// between pin them: resident memory then creeps up with every page read for as long as the
// reader runs. Call once, first thing in main.
void keepLargeBlocksApart();

} // namespace tandle
