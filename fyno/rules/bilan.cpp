/*
 * Settles a finished story on a copy of the game's progression, leaving the Partie as it was. The
 * hints are charged first, then any lateness, and last the story gets its new letter; the text for
 * the pupil grows alongside. Each step changes the score before announcing it, since
 * AnnonceLeScore reads the current one.
 */
#include "fyno/rules/bilan.h"

namespace fyno {
namespace {

constexpr int kSecondesParPointPerdu = 20;

// Without purchases the story is a success at once. With some, a first real attempt only counts as
// explored, whatever they cost; on a later one, a value of 30 gives a success up to 29 points of
// hints and a story to redo from 30.
Etat NouvelEtat(Etat gEtatTexte, int achats, int valeur) {
  if (achats == 0) return Etat::Réussi;
  if (gEtatTexte == Etat::PasFait || gEtatTexte == Etat::Abandonné) return Etat::Exploré;
  return achats < valeur ? Etat::Réussi : Etat::ARefaire;
}

/// The end of a sentence: " 1 point." or " 3 points.".
Text Accordé(int nombre, const Text& unité) {
  return Str(nombre) + unité + (nombre == 1 ? u"." : u"s.");
}

}  // namespace

Bilan::Bilan(const Partie& partie) : progression(partie.progression()) {
  const Fiche& fiche = partie.fiche();
  const int achats = partie.gAchats(), valeur = partie.histoire().gValTexte;
  // Reads the score before the settlement below changes it.
  texte = u"\nTexte étudié : " + fiche.gTitreTexte + u"   -   Score en fin de jeu :" +
          Str(progression.gScore()) + u"\n\n";
  CompteLesAchats(achats, valeur);
  // Level 1 has no clock and counts as 0 seconds left, so it is never late; neither is a clock
  // that stands at exactly 0.
  if (const int reste = partie.gTemps().value_or(0); reste < 0) CompteLeRetard(-reste);
  const Etat gEtatTexte = progression.EtatDe(fiche.gNumTexte);
  progression.Note(fiche.gNumTexte, NouvelEtat(gEtatTexte, achats, valeur));
}

void Bilan::CompteLesAchats(int achats, int valeur) {
  // Covers gain and loss alike: a value of 30 with 11 points of hints adds 19, with 40 it takes
  // away 10.
  progression.Gagne(valeur - achats);
  if (achats == 0) {
    texte += u"Tu as trouvé le texte sans acheter un seul indice : excellent !";
    texte += u"\nTu gagnes donc : " + Str(valeur) + u" points.";
    return AnnonceLeScore(u"Ton nouveau score est : ");
  }

  texte += u"Le texte vaut : " + Str(valeur) + u" points.\nValeur de tes achats : ";
  if (achats < valeur) {
    texte += Accordé(achats, u" point");
    texte += u"\nTu gagnes donc : " + Accordé(valeur - achats, u" point");
    return AnnonceLeScore(u"Ton nouveau score est : ");
  }

  texte += Str(achats) + u" points.\n";
  // The score has not moved, so it is not announced again.
  if (achats == valeur) {
    texte += u"Tu ne gagnes donc rien.";
    return;
  }
  texte += u"Tu perds donc : " + Accordé(achats - valeur, u" point");
  AnnonceLeScore(u"Ton score est : ");
}

void Bilan::CompteLeRetard(int secondes) {
  // Each period of 20 seconds begun costs a point: 45 seconds give 45 / 20 + 1 = 3, and a single
  // second already costs 1.
  const int pénalité = secondes / kSecondesParPointPerdu + 1;
  progression.Perd(pénalité);
  texte += u"\nTu as dépassé le temps prévu de " + Accordé(secondes, u" seconde");
  texte += u"\nTu perds encore " + Accordé(pénalité, u" point");
  AnnonceLeScore(u"Ton score est en fait de : ");
}

void Bilan::AnnonceLeScore(TextView annonce) {
  texte += u"\n\n" + Text(annonce) + Str(progression.gScore()) + u".";
}

}  // namespace fyno
