/*
 * Holds the controls of a form whose three record lists stand side by side in one frame, to be
 * read across as one table. Controls take their parent by reference, so the frames are declared
 * ahead of what they contain.
 */
#pragma once

#include "shell/forms/fin_de_travail.h"
#include "zivu/forms/pieces.h"

namespace zivu {

/// The result of a theme beside the record table, or that table alone.
class Résultats : public Feuille {
 public:
  enum class Vue { FinDuThème, Records };

  Résultats(Programme& programme, Vue vue);

 private:
  // Shared by the three lists so that their rows line up; 3780 / 420 gives nine rows in view.
  static constexpr ListOptions kLignes{.rowHeight = 420};

  Task load() override;
  Task ClôtLeThème();
  void MontreLesRecords();

  Vue vue_;

  Label lblTitre{*this, Panneau({120, 120, 9360, 900}, u"RESULTATS ", timesBold(36))};
  Frame fraRésultTH{*this, Cadre({120, 1140, 3900, 4320}, u"Résultat du thème")};
  Label lblRésultTh{fraRésultTH, Bordé(Panneau({120, 420, 3660, 3780}, {}, sansBold(12), kWhite))};
  Frame Frame1{*this, Cadre({4140, 1140, 5340, 4320}, u"Les Records")};
  ListBox lstThèmes{Frame1, {.at = {120, 420, 2580, 3780}, .font = sansBold(9.75)}, kLignes};
  ListBox lstNoms{Frame1, {.at = {2700, 420, 1770, 3780}}, kLignes};
  ListBox lstRec{Frame1, {.at = {4470, 420, 750, 3780}, .font = sansBold(9.75)}, kLignes};
  FinDeTravail fin_{*this, {120, 5580, 9360, 1500}};
  Button cmdRetour{*this, Caché(Bouton({3600, 5760, 2400, 720}, u"RETOUR"))};
};

}  // namespace zivu
