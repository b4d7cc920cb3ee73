#include "score.h"

#include "drum_kit.h"
#include "instruments.h"
#include "levels.h"
#include "notation.h"
#include "reverb.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double SecondsPerBeat = 0.5;  // 120 beats a minute
constexpr double SecondsPerBar = 4 * SecondsPerBeat;
constexpr double SecondsPerStep = SecondsPerBeat / 4;

// Sixteen steps a bar, each '.' or a velocity 1..9.
struct TDrumBar {
  const char* kick = "";
  const char* snare = "";
  const char* hat = "";
  const char* timpani = "";
  const char* crash = "";
};

struct TSection {
  const char* chords;   // one a bar: D, Dm, Bb ...
  const char* tune;     // the brass lead
  const char* counter;  // a second brass an octave below what is written, or ""
  std::vector<const char*> bass;   // eight eighths a bar, cycled: Root, Octave, Fifth, - held, . rest
  std::vector<TDrumBar> drums;     // cycled over the bars but the last
  TDrumBar lastBar;
  double leadGain;
  double padGain;
  double entryCrash;  // cymbal velocity on the first beat, 0 for none
};

const char* const ThemeA =
    "A4:.75 A4:.25 D5:1 E5:1 F5:1 | F5:1.5 E5:.5 D5:1 Bb4:1 | C5:.75 C5:.25 E5:1 G5:1 E5:1 | "
    "F5:1 E5:1 D5:1 A4:1 | A4:.75 A4:.25 D5:1 E5:1 F5:1 | G5:1.5 F5:.5 E5:1 D5:1 | "
    "C#5:1 E5:1 A5:1.5 G5:.5 | F5:1 E5:.5 C#5:.5 D5:2";

const TDrumBar MarchBeat{"9.......8.......", "....8.......8...", "5.3.5.3.5.3.5.3."};

const std::vector<TSection> Sections = {
    // Intro: a drum call, the bass comes in, then the horn call.
    {"Dm Dm Dm A",
     "r:4 | r:4 | D5:.75 D5:.25 A4:1 D5:.75 D5:.25 F5:1 | E5:2 C#5:1 A4:1",
     "",
     {"........", "R-R-R-R-", "RRRRRRRR", "RRRRRRRR"},
     {{"", "1111222233334445", "", "9.......5......."},
      {"9.......7.......", "5.335.3.5.335.3.", "", "8..............."},
      {"9.......8.......", "....7.......7...", "4.3.4.3.4.3.4.3."}},
     {"9.......8.......", "....7.......7577", "4.3.4.3.4.3.4.3.", "9.......9......."},
     0.85,
     0.6,
     0},
    // The theme.
    {"Dm Bb C Dm Dm Gm A Dm",
     ThemeA,
     "",
     {"R-ROF-RO"},
     {MarchBeat},
     {"9.......8.....6.", "....8.......8.76", "5.3.5.3.5.3.5.3."},
     1.0,
     0.8,
     0.9},
    // The second theme, in the relative major, lighter.
    {"F C Dm Bb F C Bb A",
     "C5:1 F5:1.5 G5:.5 A5:1 | G5:1 E5:1 C5:2 | D5:1 F5:1 A5:1 G5:.5 F5:.5 | F5:1.5 D5:.5 Bb4:2 | "
     "C5:1 F5:1.5 G5:.5 A5:1 | Bb5:1 A5:.5 G5:.5 E5:1 C5:1 | D5:1 F5:1 Bb5:1 A5:.5 G5:.5 | "
     "A5:1.5 G5:.5 E5:1 C#5:1",
     "",
     {"R---F---"},
     {{"8.........5.....", "........6.......", "4...3...4...3..."}},
     {"8.........5.....", "........6...6.78", "4...3...4...3..."},
     0.85,
     1.2,
     0.5},
    // The theme varied, its plain form below it, the beat busier.
    {"Dm Bb C Dm Dm Gm A Dm",
     "A4:.5 D5:.5 E5:.5 F5:.5 A5:1 F5:1 | Bb5:1 A5:.5 G5:.5 F5:1 D5:1 | E5:.5 G5:.5 C6:1 Bb5:.5 A5:.5 G5:1 | "
     "A5:1 F5:.5 E5:.5 D5:2 | A4:.5 D5:.5 E5:.5 F5:.5 A5:1 D6:1 | D6:1 Bb5:.5 A5:.5 G5:1 Bb5:1 | "
     "A5:.5 G5:.5 E5:.5 C#5:.5 E5:1 G5:1 | F5:1 E5:.5 C#5:.5 D5:2",
     ThemeA,
     {"RRORFFOF"},
     {{"9.....5.8.......", "....8..3....8.3.", "5353535353535353"}},
     {"9.....5.8.......", "....8..3..6.8788", "5353535353535353"},
     0.9,
     0.8,
     0.9},
    // The bridge: a march on the snare, horn calls rising to the dominant.
    {"Gm Dm Gm Dm Bb C A A",
     "G4:.75 G4:.25 Bb4:1 D5:2 | A4:.75 A4:.25 D5:1 F5:2 | G4:.75 G4:.25 Bb4:1 D5:1 G5:1 | "
     "F5:1.5 E5:.5 D5:2 | D5:.75 D5:.25 F5:1 Bb5:2 | C5:.75 C5:.25 E5:1 G5:2 | "
     "A5:1 G5:.5 F5:.5 E5:1 C#5:1 | E5:4",
     "",
     {"R-.RR-.R"},
     {{"9.......9.......", "7.337.3.7.337.3.", "", "9.......6......."}},
     {"9.......9...9.9.", "4455667788889999", "", "9...9...9...9..."},
     0.95,
     1.0,
     0.7},
    // The theme again.
    {"Dm Bb C Dm Dm Gm A Dm",
     ThemeA,
     "",
     {"R-ROF-RO"},
     {MarchBeat},
     {"9.......8.......", "....8.......8...", "5.3.5.3.5.3.5.3."},
     1.0,
     0.8,
     1.0},
    // The ending: up to the tonic, one last hit, then the chord dies away.
    {"Bb C A Dm",
     "D5:1 F5:1 Bb5:2 | E5:1 G5:1 C6:2 | C#6:1.5 A5:.5 E5:1 C#5:1 | D5:3 r:1",
     "F5:2 D5:2 | G5:2 E5:2 | E5:2 A5:2 | F5:3 r:1",
     {"RRRRRRRR", "RRRRRRRR", "RRRRRRRR", "R-----.."},
     {{"9.......9.......", "....8.......8...", "5.3.5.3.5.3.5.3.", "9.......9......."},
      {"9.......9.......", "....8.......8...", "5.3.5.3.5.3.5.3.", "9.......9......."},
      {"9.......9.......", "5566778899999999", "", "9...7...9...7..."}},
     {"9...............", "9...............", "", "9...............", "9..............."},
     1.0,
     1.0,
     0.6},
};

struct TChord {
  int root;  // pitch class, C = 0
  bool minor;
};

TChord ParseChord(const std::string& name) {
  const int root = MidiOfName(name.substr(0, name.size() - (name.back() == 'm' ? 1 : 0)) + "0") % 12;
  return {root, name.back() == 'm'};
}

std::vector<TChord> ParseChords(const char* text) {
  std::vector<TChord> chords;
  std::istringstream names(text);
  std::string name;
  while (names >> name) chords.push_back(ParseChord(name));
  return chords;
}

// The buses of the mix: what sounds dry, and what also goes into the hall.
struct TMix {
  TBuffer dry;
  TBuffer hall;
  void Add(const TBuffer& part, float dryGain, float hallGain) {
    Reach(dry, part.size());
    Reach(hall, part.size());
    for (std::size_t i = 0; i < part.size(); ++i) {
      dry[i] += dryGain * part[i];
      hall[i] += hallGain * part[i];
    }
  }
};

// Detached for short notes, nearly legato for long ones, as a march is played.
double Sounding(double beats) {
  const double seconds = beats * SecondsPerBeat;
  return beats <= 0.25 ? seconds * 0.8 : seconds - 0.06;
}

void AddTune(TBuffer& out, double start, const char* tune, int transpose, double gain) {
  for (const TNote& note : ParseTune(tune))
    AddBrass(out, start + note.beat * SecondsPerBeat, Sounding(note.beats), MidiFrequency(note.midi + transpose), gain);
}

// The chord held by the strings; a chord repeated in the next bar is held on.
void AddHarmony(TBuffer& out, double start, const std::vector<TChord>& chords, double gain) {
  for (std::size_t bar = 0; bar < chords.size();) {
    std::size_t end = bar + 1;
    while (end < chords.size() && chords[end].root == chords[bar].root && chords[end].minor == chords[bar].minor) ++end;
    const int root = 48 + chords[bar].root;
    for (const int interval : {0, chords[bar].minor ? 3 : 4, 7, 12})
      AddPad(out, start + bar * SecondsPerBar, (end - bar) * SecondsPerBar - 0.05, MidiFrequency(root + interval), gain);
    bar = end;
  }
}

int BassRoot(const TChord& chord) { return chord.root <= 7 ? 36 + chord.root : 24 + chord.root; }

void AddBassLine(TBuffer& out, double start, const std::vector<TChord>& chords, const std::vector<const char*>& patterns,
                 double gain) {
  const double eighth = SecondsPerBeat / 2;
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const std::string pattern = patterns[bar % patterns.size()];
    const int root = BassRoot(chords[bar]);
    for (std::size_t step = 0; step < pattern.size(); ++step) {
      const char c = pattern[step];
      if (c == '-' || c == '.') continue;
      const int midi = root + (c == 'O' ? 12 : c == 'F' ? 7 : 0);
      std::size_t length = 1;
      while (step + length < pattern.size() && pattern[step + length] == '-') ++length;
      AddBass(out, start + bar * SecondsPerBar + step * eighth, length * eighth * 0.9, MidiFrequency(midi), gain);
    }
  }
}

void AddDrums(TMix& mix, double start, const TSection& section, std::size_t bars, TDrumKit& kit) {
  TBuffer dry;
  TBuffer wet;
  const auto play = [&](const char* line, double barStart, auto&& hit) {
    for (std::size_t step = 0; line[step] != '\0'; ++step)
      if (line[step] >= '1' && line[step] <= '9') hit(barStart + step * SecondsPerStep, (line[step] - '0') / 9.0);
  };
  const std::vector<TChord> chords = ParseChords(section.chords);
  if (section.entryCrash > 0) kit.Crash(wet, start, section.entryCrash);
  for (std::size_t bar = 0; bar < bars; ++bar) {
    const TDrumBar& beat = bar + 1 == bars ? section.lastBar : section.drums[bar % section.drums.size()];
    const double barStart = start + bar * SecondsPerBar;
    const double timpaniFreq = MidiFrequency(BassRoot(chords[bar]) + 12);
    play(beat.kick, barStart, [&](double t, double v) { kit.Kick(dry, t, v); });
    play(beat.hat, barStart, [&](double t, double v) { kit.Hat(dry, t, v); });
    play(beat.snare, barStart, [&](double t, double v) { kit.Snare(wet, t, v); });
    play(beat.crash, barStart, [&](double t, double v) { kit.Crash(wet, t, v); });
    play(beat.timpani, barStart, [&](double t, double v) { kit.Timpani(wet, t, timpaniFreq, v); });
  }
  mix.Add(dry, 0.55f, 0.05f);
  mix.Add(wet, 0.5f, 0.25f);
}

}  // namespace

TBuffer ComposeMusic() {
  TMix mix;
  TDrumKit kit;
  double start = 0;
  for (const TSection& section : Sections) {
    const std::vector<TChord> chords = ParseChords(section.chords);
    TBuffer lead;
    AddTune(lead, start, section.tune, 0, 0.3 * section.leadGain);
    if (*section.counter != '\0') AddTune(lead, start, section.counter, -12, 0.16);
    mix.Add(lead, 1.0f, 0.35f);
    TBuffer strings;
    AddHarmony(strings, start, chords, 0.045 * section.padGain);
    mix.Add(strings, 1.0f, 0.5f);
    TBuffer bass;
    AddBassLine(bass, start, chords, section.bass, 0.3);
    mix.Add(bass, 1.0f, 0.0f);
    AddDrums(mix, start, section, chords.size(), kit);
    start += chords.size() * SecondsPerBar;
  }

  const TBuffer hall = Reverb(mix.hall, 1.8);
  TBuffer music(At(start + 2.2), 0.0f);
  for (std::size_t i = 0; i < music.size(); ++i)
    music[i] = (i < mix.dry.size() ? mix.dry[i] : 0.0f) + (i < hall.size() ? 0.6f * hall[i] : 0.0f);
  RemoveRumble(music, 35);
  // Well under the fighting sounds, which play alone at full level.
  NormalizePeak(music, -5.0);
  FadeEdges(music, 0.005, 1.6);
  return music;
}
