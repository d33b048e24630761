/*
 * Wraps seven file calls so that a chosen one can fail or kill the process, then checks that a
 * save leaves both copies of a result file either old or new. The countdown callsBeforeFault is
 * shared by the wrappers and the tests. Each test allows one more call per round, until a save
 * finishes without reaching the fault. The fixture is built before the countdown is set, so that
 * its own file calls are not counted.
 */
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/testing/printing.h"
#include "platform/testing/temporary_folder.h"
#include "shell/rules/suite.h"

// The linker sends the platform's file calls through here.
namespace {

// Negative means that no fault is due. With 2, two calls pass, the third fails and the countdown
// rests at -1, so later calls work again.
int callsBeforeFault = -1;
bool faultKills = false;

bool fault() {
  if (callsBeforeFault < 0 || callsBeforeFault-- > 0) return false;
  // SIGKILL cannot be caught, so no handler or destructor gets to tidy up.
  if (faultKills) ::raise(SIGKILL);
  errno = EIO;
  return true;
}

}  // namespace

#define FAIL_IN_TURN(Result, call, parameters, arguments) \
  extern "C" Result __real_##call parameters;             \
  extern "C" Result __wrap_##call parameters {            \
    return fault() ? -1 : __real_##call arguments;        \
  }

FAIL_IN_TURN(int, open, (const char* path, int flags, mode_t mode), (path, flags, mode))
FAIL_IN_TURN(int, fsync, (int file), (file))
FAIL_IN_TURN(int, close, (int file), (file))
FAIL_IN_TURN(int, rename, (const char* from, const char* to), (from, to))
FAIL_IN_TURN(int, flock, (int file, int how), (file, how))
FAIL_IN_TURN(int, ftruncate, (int file, off_t size), (file, size))
// Short writes, so that a fault also falls in the middle of a file.
FAIL_IN_TURN(ssize_t, write, (int file, const void* bytes, size_t count),
             (file, bytes, std::min<size_t>(count, 16)))

namespace shell {
namespace {

const Text kAvant = u"RESULT£\r\nKELA\r\n\x81\x7F\xA0\r\nRESULT£\r\nZIVU\r\nAAA\r\n";
// Three characters longer than kAvant, so a cut or mixed file equals neither text.
const Text kAprès = replaced(kAvant, u"AAA", u"BAA/ 5");

struct Sauvegarde {
  Sauvegarde() {
    classe.insertDiskette();
    disquette.write(u"Léa.res", kAvant);
    classe.write(u"Léa.res", kAvant);
    suite.gLecteur = suite.gChemin = u"a:";
    suite.gNomEleve = u"Léa";
    suite.ChercheProgression();
    suite.gProgression = u"BAA/ 5";
  }

  int CopiesNeuves() const {
    int neuves = 0;
    for (const Text& contenu : {disquette.read(u"Léa.res"), classe.read(u"Léa.res")}) {
      EXPECT_TRUE(contenu == kAvant || contenu == kAprès) << toUtf8(contenu);
      neuves += contenu == kAprès;
    }
    return neuves;
  }

  TemporaryFolder classe;
  Folder disquette = classe.drive(u"a:");
  Suite suite{u"ZIVU", classe, 1};
};

TEST(Sauvegarde, WhicheverCallFailsTheFileIsOldOrNewAndAFailureIsReported) {
  int failures = 0;
  // A countdown still at zero or more means the save ended before the fault.
  for (int call = 0, left = -1; left < 0; ++call) {
    SCOPED_TRACE(call);
    Sauvegarde essai;
    bool reported = false;
    callsBeforeFault = call;
    try {
      essai.suite.SauveProgression();
    } catch (const FileError&) {
      reported = true;
    }
    left = std::exchange(callsBeforeFault, -1);
    failures += reported;
    EXPECT_TRUE(essai.CopiesNeuves() == 2 || reported);
    EXPECT_EQ(essai.disquette.names(), std::vector<Text>{u"Léa.res"});
    if (!reported) {
      EXPECT_EQ(essai.classe.read(kTemporaire), kAprès);
    }
  }
  // Without this, a save that never met the wrappers would pass after one round.
  EXPECT_GE(failures, 20);
}

TEST(Sauvegarde, WheneverTheProcessIsKilledTheFileIsOldOrNew) {
  int kills = 0;
  for (bool killed = true; killed; ++kills) {
    Sauvegarde essai;
    // The child sets its own copy of the countdown; the parent's stays negative.
    const pid_t child = ::fork();
    if (child == 0) {
      callsBeforeFault = kills;
      faultKills = true;
      essai.suite.SauveProgression();
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    killed = WIFSIGNALED(status);
    EXPECT_TRUE(essai.CopiesNeuves() == 2 || killed);
  }
  EXPECT_GE(kills, 20);
}

}  // namespace
}  // namespace shell
