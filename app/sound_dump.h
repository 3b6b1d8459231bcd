#pragma once
// strike --dump-sounds DIR: every clip the game plays written as a 16-bit 44.1 kHz WAV named after
// it (a clip with several takes as name_1.wav, name_2.wav ...), for the people who make or check
// the sounds, and a table of what a meter reads on each.
#include <iosfwd>
#include <string>

namespace app {

int dumpSounds(const std::string& folder, std::ostream& out, std::ostream& err);

}  // namespace app
