/*
 * Hands runDesktop a callback that pushes one launcher form, ownership included, onto the desktop.
 */
#include "kivodesk/forms/lanceur.h"

int main(int argc, char** argv) {
  using namespace kivodesk;
  return runDesktop(argc, argv, [](Desktop& bureau, const Folder& dossier, std::uint64_t) {
    bureau.push(std::make_unique<Lanceur>(bureau, dossier));
    return nullptr;
  });
}
