#pragma once

#include <any>
#include <map>

#include "platform/ui/desktop.h"
#include "platform/ui/ui.h"
#include "shell/rules/code_maitre.h"
#include "shell/rules/suite.h"

namespace shell {

struct Programme;

/// Makes one of a program's screens.
using Ecran = std::unique_ptr<Form> (*)(Programme&);

template <class Feuille>
std::unique_ptr<Form> écran(Programme& programme) {
  return std::make_unique<Feuille>(programme);
}

/// A topic of the information form.
struct Sujet {
  /// Its entry under the information menu. If the first topic has none, the menu itself shows it.
  Text menu{};
  Text titre;
  std::vector<Text> paragraphes;
};

/// All that the shell needs to know of a program, but for what its welcome form overrides.
struct Description {
  Text code;
  Text titreAccueil;
  Text sousTitre{};
  Text bannière = u"      KivoDesk";
  ReglagesProgramme réglages;
  /// What `FondEcran` shows for each next-screen number.
  std::map<ModeEcran, Ecran> écrans;
  ModeEcran premierEcran = 1;
  bool échapTravaille = true;

  Text menuInfos = u"&Informations";
  /// Whether opening the information menu hides the work button. Leaving the menu without a
  /// choice, or the information form by its RETOUR, shows it again.
  bool menuInfosCacheTravail = false;
  Text menuQuitter;
  /// Whether the two entries of the quit menu have access keys.
  bool quitterAvecTouches = true;

  VarianteCode varianteCode = VarianteCode::Comptée;
  Text inviteCode = u"Ecrivez votre Code secret et pressez ENTREE. (ESC=Retour)";

  /// By default, the code followed by " - Informations".
  Text titreInfos{};
  Font policeInfos = sansBold(8.25);
  std::vector<Sujet> sujets;
};

/// Each program's main.cpp defines this.
Description DécritProgramme();

/// One run of a program: what every form is handed.
struct Programme {
  /// The program's own shared values, of one type for the whole run.
  template <class Globales>
  Globales& Etat() {
    if (!globales.has_value()) globales.emplace<Globales>();
    return std::any_cast<Globales&>(globales);
  }

  const Description description;
  Desktop& bureau;
  Suite suite;
  std::any globales{};
};

/// Puts the start-up form on the desktop. The result must outlive the forms.
std::shared_ptr<Programme> Démarre(const Description& description, Desktop& bureau,
                                   const Folder& dossier, std::uint64_t graine);

}  // namespace shell
