// Plays a program at random through 500 changes of screen, and prints for measure.py its slowest
// reactions to a click, or to the pointer's coming to where it clicks, and its resident memory.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>

#include "shell/testing/eleve.h"

namespace shell {
namespace {

constexpr int kChanges = 500;
constexpr int kGames = 3;

double ResidentMiB() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != "VmRSS:") continue;
  double kib = 0;
  status >> kib;
  return kib / 1024;
}

struct Click {
  double milliseconds;
  bool opens;
  Text screen;
};

// The same game is played several times, and each click counts for its best time: what is slow
// every time is the program, the rest is the machine. Gives the peak of resident memory.
double Play(std::map<int, Click>& slowClicks) {
  const bool first = slowClicks.empty();
  double peakMiB = 0;
  Random random(1);
  Eleve eleve;
  // Each screen is still looked at when it comes, but the pixels of a large one take long to read.
  eleve.stepsBetweenLooks = 20;
  eleve.start();
  for (int action = 0, changes = 0; changes < kChanges; ++action) {
    const Text before = eleve.caption();
    eleve.reaction = eleve.pointing = {};
    eleve.actAtRandom(random, {u"12\r"});
    const Click click{std::max(eleve.reaction, eleve.pointing).count(), eleve.caption() != before,
                      eleve.caption()};
    changes += click.opens && !eleve.seesMessage();

    // Keeping every click would show in the memory that is being measured.
    if (first && click.milliseconds > 2) slowClicks[action] = click;
    if (const auto slow = slowClicks.find(action); slow != slowClicks.end()) {
      slow->second.milliseconds = std::min(slow->second.milliseconds, click.milliseconds);
    }
    peakMiB = std::max(peakMiB, ResidentMiB());
    if (eleve.ended()) eleve.start(changes);
  }
  return peakMiB;
}

TEST(Benchmark, Reactions) {
  std::map<int, Click> slowClicks;
  double peaks[kGames]{};
  for (double& peak : peaks) peak = Play(slowClicks);
  Click slowest[2]{};
  for (const auto& [action, click] : slowClicks) {
    if (click.milliseconds > slowest[click.opens].milliseconds) slowest[click.opens] = click;
  }
  std::printf("result\t%f\t%f\t%f\t%f\t%s\t%s\n", slowest[0].milliseconds, slowest[1].milliseconds,
              peaks[0], peaks[kGames - 1], toUtf8(slowest[0].screen).c_str(),
              toUtf8(slowest[1].screen).c_str());
}

}  // namespace
}  // namespace shell
