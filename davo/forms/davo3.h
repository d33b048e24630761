/*
 * Declares the options form, whose menu entries each open one of three frames through a single
 * method, Montre().
 */
#pragma once

#include "davo/forms/options_erreurs.h"
#include "davo/forms/options_impression.h"
#include "davo/forms/options_mode.h"

namespace davo {

/// The teacher's options, one frame at a time.
class davo3 : public Feuille {
 public:
  explicit davo3(Programme& programme);

 private:
  void Montre(Options& cadre);

  Menu mnuChoixModTrav{*this, u"&Choix du mode de travail"};
  Menu mnuFixerValRésult{*this, u"&Fixer la valeur des résultats"};
  Menu mnuImprime{*this, u"&Imprimer des énoncés"};
  Menu mnuRetour{*this, u"&Retour au travail des élèves"};

  // The frames are members, so they last as long as the form and are shown again without being
  // rebuilt.
  OptionsMode fraModTrav{*this};
  OptionsErreurs fraFixerValRésult{*this};
  OptionsImpression fraImprime{*this};
};

}  // namespace davo
