/*
 * Reads the titles and handles the progress string, which holds one letter per text. A string that
 * is too short is completed before use, so any valid number finds its letter.
 */
#include "xepa/rules/titres.h"

namespace xepa {
namespace {

Text Complétée(TextView progression) {
  return Text(progression) + slice(PremièreProgression(), length(progression));
}

}  // namespace

std::vector<Titre> LitTitres(const Folder& dossier) {
  Champs champs(dossier, u"titres.xpq");
  std::vector<Titre> titres(kNbTextes);
  // Braces evaluate from left to right, so the title is read before the key.
  for (Titre& titre : titres) titre = {champs.Donnée(), champs.Texte()};
  return titres;
}

Text PremièreProgression() {
  return repeated(static_cast<char16_t>(Etat::PasFait), kNbTextes);
}

Text Préfixe(TextView progression, int numéro) {
  switch (Etat{Complétée(progression).at(numéro)}) {
    case Etat::Inachevé: return u"Inachevé--> ";
    case Etat::Réussi: return u"REUSSI==>   ";
    default: return u"Pas fait :  ";
  }
}

Text AvecEtatTexte(Text progression, int numéro, Etat état) {
  progression = Complétée(progression);
  // Only this letter is replaced; the other texts keep theirs.
  progression.at(numéro) = static_cast<char16_t>(état);
  return progression;
}

}  // namespace xepa
