/*
 * Gives the platform a callback that starts the program described by `DécritProgramme`.
 */
#include "shell/forms/programme.h"

int main(int argc, char** argv) {
  using namespace shell;
  return runDesktop(argc, argv, [](Desktop& bureau, const Folder& dossier, std::uint64_t graine) {
    return Démarre(DécritProgramme(), bureau, dossier, graine);
  });
}
