#pragma once

#include "fyno/rules/partie.h"
#include "platform/ui/ui.h"

namespace fyno {

/// The four counters of the play screen.
class TableauScore {
 public:
  TableauScore(Form& feuille, Point coin);

  void Affiche(const Partie& partie);

 private:
  Frame fraScore;
  std::deque<Label> lblTitresScore;
  Label lblScore, lblAchats, lblValTxt, lblTemps;
};

}  // namespace fyno
