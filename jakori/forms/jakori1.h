/*
 * Extends the common welcome form with a records menu, and overrides its hooks for loading data,
 * giving a first value and running the master's action.
 */
#pragma once

#include "jakori/forms/feuille.h"
#include "shell/forms/accueil.h"

namespace jakori {

/// The welcome form.
class jakori1 : public AvecEtat<Globales, AccueilCommun> {
 public:
  explicit jakori1(Programme& programme);

 private:
  void LitDonnées() override;
  Text PremièreValeur() const override;
  Task ActionDuMaître() override;

  Menu mnuRecords{*this, u"Les &Records"};
  Menu mnuVoir{mnuRecords, u"&Voir les records"};
  Menu mnuZéro{mnuRecords, u"Mettre les records à &Zéro"};
};

}  // namespace jakori
