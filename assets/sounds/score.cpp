// SPDX-License-Identifier: GPL-3.0-or-later
#include "score.h"

#include "notation.h"
#include "orchestra.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double SecondsPerBeat = 0.5;  // 120 beats a minute
constexpr double SecondsPerBar = 4 * SecondsPerBeat;
constexpr double SecondsPerEighth = SecondsPerBeat / 2;
constexpr double SecondsPerStep = SecondsPerBeat / 4;

enum TChannel : int { Trumpet, Horns, Trombones, Tuba, Strings, Basses, Timpani, Drums = 9 };

// The orchestra kit's concert drums.
constexpr int BassDrumKey = 36;
constexpr int SnareKey = 38;
constexpr int CymbalKey = 57;

// Sixteen steps a bar, each '.' or a strength 1..9.
struct TDrumBar {
  const char* bassDrum = "";
  const char* snare = "";
  const char* timpani = "";
  const char* cymbal = "";
};

struct TSection {
  const char* chords;  // one a bar: D, Dm, Bb ...
  const char* tune;    // the melody
  TChannel tuneChannel;
  const char* counter;  // the horns an octave below what is written, or ""
  // Eight eighths a bar, cycled over the bars. The tuba: R root, O octave,
  // F fifth; the trombones: C the chord. - holds on, . rests.
  std::vector<const char*> tuba;
  std::vector<const char*> trombones;
  std::vector<TDrumBar> drums;  // cycled over the bars but the last
  TDrumBar lastBar;
  int fromLevel;  // the dynamics, 0..127, at the first and at the last beat
  int toLevel;
};

const char* const ThemeA =
    "A4:.75 A4:.25 D5:1 E5:1 F5:1 | F5:1.5 E5:.5 D5:1 Bb4:1 | C5:.75 C5:.25 E5:1 G5:1 E5:1 | "
    "F5:1 E5:1 D5:1 A4:1 | A4:.75 A4:.25 D5:1 E5:1 F5:1 | G5:1.5 F5:.5 E5:1 D5:1 | "
    "C#5:1 E5:1 A5:1.5 G5:.5 | F5:1 E5:.5 C#5:.5 D5:2";

const TDrumBar MarchBeat{"9.......7.......", "7..47.4.7..47.45", "", ""};

const std::vector<TSection> Sections = {
    // Intro: the snare swells out of the close, the timpani and bass come
    // in, then the horn call on the dominant.
    {"Dm Dm Dm A",
     "r:4 | r:4 | D5:.75 D5:.25 A4:1 D5:.75 D5:.25 F5:1 | E5:2 C#5:1 A4:1",
     Horns,
     "",
     {"........", "R---R---", "R-R-R-R-", "RRRRRRRR"},
     {"........", "........", "C-------", "C---C---"},
     {{"", "3333444455556667", "9.......5......."},
      {"8.......6.......", "7.447.4.7.447.4.", "8..............."},
      {"9.......7.......", "7..47.4.7..47.45", ""}},
     {"9.......8.......", "6677889999999999", "9...9...9.9.9999", ""},
     68,
     100},
    // The theme on the trumpet.
    {"Dm Bb C Dm Dm Gm A Dm",
     ThemeA,
     Trumpet,
     "",
     {"R-F-O-F-"},
     {"..C...C."},
     {MarchBeat},
     {"9.......8.....6.", "7..47.4.7.448.76", "", ""},
     100,
     104},
    // The second theme, in the relative major, on the horns: lighter and softer.
    {"F C Dm Bb F C Bb A",
     "C5:1 F5:1.5 G5:.5 A5:1 | G5:1 E5:1 C5:2 | D5:1 F5:1 A5:1 G5:.5 F5:.5 | F5:1.5 D5:.5 Bb4:2 | "
     "C5:1 F5:1.5 G5:.5 A5:1 | Bb5:1 A5:.5 G5:.5 E5:1 C5:1 | D5:1 F5:1 Bb5:1 A5:.5 G5:.5 | "
     "A5:1.5 G5:.5 E5:1 C#5:1",
     Horns,
     "",
     {"R---F---"},
     {"C-------"},
     {{"7...............", "........4.......", ""}},
     {"7.......6.......", "........5...5.67", "", ""},
     72,
     82},
    // The theme varied on the trumpet, its plain form on the horns below.
    {"Dm Bb C Dm Dm Gm A Dm",
     "A4:.5 D5:.5 E5:.5 F5:.5 A5:1 F5:1 | Bb5:1 A5:.5 G5:.5 F5:1 D5:1 | E5:.5 G5:.5 C6:1 Bb5:.5 A5:.5 G5:1 | "
     "A5:1 F5:.5 E5:.5 D5:2 | A4:.5 D5:.5 E5:.5 F5:.5 A5:1 D6:1 | D6:1 Bb5:.5 A5:.5 G5:1 Bb5:1 | "
     "A5:.5 G5:.5 E5:.5 C#5:.5 E5:1 G5:1 | F5:1 E5:.5 C#5:.5 D5:2",
     Trumpet,
     ThemeA,
     {"R-ROF-FO"},
     {"..C-..C-"},
     {{"9.....5.8.......", "7..47.457..47.45", "9.......7......."}},
     {"9.....5.8.......", "7..47.457.668788", "9.......9.9.9999", ""},
     96,
     108},
    // The bridge: horn calls rising to the dominant over a growing drum march.
    {"Gm Dm Gm Dm Bb C A A",
     "G4:.75 G4:.25 Bb4:1 D5:2 | A4:.75 A4:.25 D5:1 F5:2 | G4:.75 G4:.25 Bb4:1 D5:1 G5:1 | "
     "F5:1.5 E5:.5 D5:2 | D5:.75 D5:.25 F5:1 Bb5:2 | C5:.75 C5:.25 E5:1 G5:2 | "
     "A5:1 G5:.5 F5:.5 E5:1 C#5:1 | E5:4",
     Trumpet,
     "",
     {"R-.RR-.R"},
     {"C-..C-.."},
     {{"9.......9.......", "7.447.4.7.447.4.", "9.......6......."}},
     {"9.......9...9.9.", "5566778899999999", "9999999999999999", ""},
     80,
     124},
    // The theme in full: trumpet and horns together.
    {"Dm Bb C Dm Dm Gm A Dm",
     ThemeA,
     Trumpet,
     ThemeA,
     {"R-F-O-F-"},
     {"..C-..C-"},
     {MarchBeat},
     {"9.......8.......", "7..47.4.7..47.45", "9.......9.......", ""},
     124,
     120},
    // The close: the tune sinks to the dominant and everything dies down,
    // so that the drum call of the intro can take over.
    {"Bb C A A",
     "D5:1 F5:1 Bb5:2 | G5:1 E5:1 C5:2 | C#5:1.5 E5:.5 A4:2 | A4:3 r:1",
     Trumpet,
     "F5:2 D5:2 | E5:2 G5:2 | E5:2 C#5:2 | C#5:3 r:1",
     {"R-F-R-F-", "R-F-R-F-", "R---F---", "R-------"},
     {"C---C---", "C---C---", "C-------", "C-------"},
     {{"9.......7.......", "7..47.4.7..47.4.", "", ""}},
     {"5...............", "3333333333333333", "5555444433332222", ""},
     112,
     68},
};

struct TChord {
  int root;  // pitch class, C = 0
  bool minor;
  bool operator==(const TChord&) const = default;
};

std::vector<TChord> ParseChords(const char* text) {
  std::vector<TChord> chords;
  std::istringstream names(text);
  std::string name;
  while (names >> name) {
    const bool minor = name.back() == 'm';
    chords.push_back({MidiOfName(name.substr(0, name.size() - (minor ? 1 : 0)) + "0") % 12, minor});
  }
  return chords;
}

int Third(const TChord& chord) { return chord.minor ? 3 : 4; }

// Between A1 and G2, where the tuba and the basses sit.
int BassRoot(const TChord& chord) { return chord.root <= 7 ? 36 + chord.root : 24 + chord.root; }

// The dynamics of a section, moving evenly from its first to its last beat.
struct TDynamics {
  double start;
  double seconds;
  int from;
  int to;
  int At(double time) const {
    const double x = std::clamp((time - start) / seconds, 0.0, 1.0);
    return static_cast<int>(from + (to - from) * x + 0.5);
  }
  // Louder playing is also harder playing: brighter samples.
  int Velocity(double time, int accent) const { return 36 + At(time) * 2 / 3 + accent; }
};

// Strong beats of the bar a little harder, as a march is played.
int Accent(double beat) {
  const double inBar = beat - 4 * static_cast<int>(beat / 4);
  return inBar == 0 ? 10 : inBar == 2 ? 5 : 0;
}

// Detached for short notes, nearly legato for long ones.
double Sounding(double beats) {
  const double seconds = beats * SecondsPerBeat;
  return beats <= 0.25 ? seconds * 0.75 : seconds - 0.05;
}

void AddTune(TOrchestra& band, const TDynamics& dynamics, const char* tune, TChannel channel, int transpose) {
  for (const TNote& note : ParseTune(tune)) {
    const double start = dynamics.start + note.beat * SecondsPerBeat;
    band.Note(start, Sounding(note.beats), channel, note.midi + transpose, dynamics.Velocity(start, Accent(note.beat)));
  }
}

// Runs of the same chord held through as one.
template <typename TPlay>
void ForEachHeldChord(const std::vector<TChord>& chords, TPlay&& play) {
  for (std::size_t bar = 0; bar < chords.size();) {
    std::size_t end = bar + 1;
    while (end < chords.size() && chords[end] == chords[bar]) ++end;
    play(chords[bar], bar, end - bar);
    bar = end;
  }
}

// The strings hold the chord, spread wide; the basses hold its root.
void AddStrings(TOrchestra& band, const TDynamics& dynamics, const std::vector<TChord>& chords) {
  ForEachHeldChord(chords, [&](const TChord& chord, std::size_t bar, std::size_t bars) {
    const double start = dynamics.start + bar * SecondsPerBar;
    const double seconds = bars * SecondsPerBar - 0.04;
    const int velocity = dynamics.Velocity(start, 0);
    const int root = 48 + chord.root;
    for (const int interval : {0, 7, 12, 12 + Third(chord), 19})
      band.Note(start, seconds, Strings, root + interval, velocity);
    band.Note(start, seconds, Basses, BassRoot(chord), velocity);
  });
}

// A pattern of eighths; `play` gets the start, the length and the symbol.
template <typename TPlay>
void ForEachEighth(const std::vector<const char*>& patterns, std::size_t bars, double sectionStart, TPlay&& play) {
  for (std::size_t bar = 0; bar < bars; ++bar) {
    const std::string pattern = patterns[bar % patterns.size()];
    for (std::size_t step = 0; step < pattern.size(); ++step) {
      const char c = pattern[step];
      if (c == '-' || c == '.') continue;
      std::size_t length = 1;
      while (step + length < pattern.size() && pattern[step + length] == '-') ++length;
      play(bar, sectionStart + bar * SecondsPerBar + step * SecondsPerEighth, length * SecondsPerEighth, c);
    }
  }
}

void AddLowBrass(TOrchestra& band, const TDynamics& dynamics, const TSection& section, const std::vector<TChord>& chords) {
  ForEachEighth(section.tuba, chords.size(), dynamics.start, [&](std::size_t bar, double start, double seconds, char c) {
    const int key = BassRoot(chords[bar]) + (c == 'O' ? 12 : c == 'F' ? 7 : 0);
    band.Note(start, seconds * 0.85, Tuba, key, dynamics.Velocity(start, 0));
  });
  ForEachEighth(section.trombones, chords.size(), dynamics.start, [&](std::size_t bar, double start, double seconds, char) {
    int root = 48 + chords[bar].root;
    if (root > 55) root -= 12;
    for (const int interval : {0, Third(chords[bar]), 7})
      band.Note(start, seconds * 0.85, Trombones, root + interval, dynamics.Velocity(start, -8));
  });
}

void AddDrums(TOrchestra& band, const TDynamics& dynamics, const TSection& section, const std::vector<TChord>& chords) {
  const auto play = [&](const char* line, double barStart, int channel, int key) {
    for (std::size_t step = 0; line[step] != '\0'; ++step) {
      if (line[step] < '1' || line[step] > '9') continue;
      const double start = barStart + step * SecondsPerStep;
      const int velocity = (line[step] - '0') * dynamics.Velocity(start, 8) / 9;
      band.Note(start, SecondsPerStep * 0.9, channel, key, velocity);
    }
  };
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const TDrumBar& beat = bar + 1 == chords.size() ? section.lastBar : section.drums[bar % section.drums.size()];
    const double barStart = dynamics.start + bar * SecondsPerBar;
    play(beat.bassDrum, barStart, Drums, BassDrumKey);
    play(beat.snare, barStart, Drums, SnareKey);
    play(beat.cymbal, barStart, Drums, CymbalKey);
    play(beat.timpani, barStart, Timpani, BassRoot(chords[bar]) + 12);
  }
}

void SetUpBand(TOrchestra& band) {
  struct TPlayer {
    TChannel channel;
    int bank;
    int program;
    int volume;
    int pan;
    int reverb;
  };
  // General MIDI programs; the drums are the orchestra kit.
  const TPlayer players[] = {
      {Trumpet, 0, 56, 112, 72, 70},  {Horns, 0, 60, 112, 50, 85},    {Trombones, 0, 57, 92, 84, 75},
      {Tuba, 0, 58, 100, 70, 60},     {Strings, 0, 48, 96, 40, 95},   {Basses, 0, 43, 80, 88, 80},
      {Timpani, 0, 47, 110, 56, 80},  {Drums, 128, 48, 100, 64, 70},
  };
  for (const TPlayer& p : players) {
    band.Instrument(p.channel, p.bank, p.program);
    band.Control(0, p.channel, CcVolume, p.volume);
    band.Control(0, p.channel, CcPan, p.pan);
    band.Control(0, p.channel, CcReverb, p.reverb);
  }
}

// One pass of the whole score from `start`; returns where it ends.
double AddScore(TOrchestra& band, double start) {
  for (const TSection& section : Sections) {
    const std::vector<TChord> chords = ParseChords(section.chords);
    const double seconds = chords.size() * SecondsPerBar;
    const TDynamics dynamics{start, seconds, section.fromLevel, section.toLevel};
    // The swell of the whole band, beat by beat; the drums follow it by velocity.
    for (double t = start; t < start + seconds - 1e-9; t += SecondsPerBeat)
      for (const int channel : {Trumpet, Horns, Trombones, Tuba, Strings, Basses, Timpani})
        band.Control(t, channel, CcExpression, dynamics.At(t));
    AddTune(band, dynamics, section.tune, section.tuneChannel, 0);
    if (*section.counter != '\0') AddTune(band, dynamics, section.counter, Horns, -12);
    AddStrings(band, dynamics, chords);
    AddLowBrass(band, dynamics, section, chords);
    AddDrums(band, dynamics, section, chords);
    start += seconds;
  }
  return start;
}

}  // namespace

TStereo ComposeMusic(const std::string& soundFont) {
  TOrchestra band(soundFont);
  SetUpBand(band);
  // Two passes, and the second one kept: it opens with the first one's last
  // notes and hall still sounding, just as it will when the game starts the
  // music over, so the end runs into the start without a seam.
  const double period = AddScore(band, 0);
  AddScore(band, period);
  TStereo both = band.Render(2 * period);
  const auto half = static_cast<std::ptrdiff_t>(both.left.size() / 2);
  return {TBuffer(both.left.begin() + half, both.left.end()), TBuffer(both.right.begin() + half, both.right.end())};
}
