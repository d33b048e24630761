#pragma once

#include "shell/forms/accueil.h"
#include "zivu/forms/feuille.h"

namespace zivu {

/// The welcome form.
class zivu1 : public AvecEtat<Globales, AccueilCommun> {
 public:
  explicit zivu1(Programme& programme);

 private:
  void LitDonnées() override;
  Text PremièreValeur() const override;
  Task ActionDuMaître() override;

  Menu mnuRec{*this, u"les &Records"};
  Menu mnuVoirRec{mnuRec, u"&Voir les records"};
  Menu mnuRecZéro{mnuRec, u"Mise à &Zéro des records"};

  // zivu's code frame has a place of its own.
  Frame& fraEcritCode = fraCodS;
  TextBox& txtEcritCode = txtEcrisCode;
};

}  // namespace zivu
