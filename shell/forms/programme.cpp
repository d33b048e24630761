/*
 * Creates the state of one run and puts the start-up form on the desktop.
 */
#include "shell/forms/programme.h"

#include "shell/forms/fond_ecran.h"

namespace shell {

std::shared_ptr<Programme> Démarre(const Description& description, Desktop& bureau,
                                   const Folder& dossier, std::uint64_t graine) {
  auto programme =
      std::make_shared<Programme>(description, bureau, Suite(description.code, dossier, graine));
  // The form keeps a reference to `*programme`, hence the shared pointer handed back.
  bureau.push(écran<FondEcran>(*programme));
  return programme;
}

}  // namespace shell
