/*
 * Reads an exercise from its text file, writes it back in the same order of lines, and prints it
 * as a worksheet. Lit checks each part before the next one relies on it, so the layout of a
 * sentence is tried with a gap width already known to be within bounds. The other methods take
 * those checks as done.
 */
#include "silda/rules/exercice.h"

#include <algorithm>

namespace silda {
namespace {

constexpr int kLargeurMinTrou = 4;
// Beyond these, the answers would cover the score, and a help the next line of its sentence.
constexpr int kLargeurMaxTrou = 40, kLongueurMaxAide = 2 * kColonnes;

std::vector<Text> LitLignes(Champs& champs, int nombre) {
  std::vector<Text> lignes(nombre);
  for (Text& ligne : lignes) ConvertitAccents(ligne = champs.Ligne());
  return lignes;
}

}  // namespace

Text Libellé(TextView mot) {
  return mot.empty() ? u"rien" : Text(mot);
}

Exercice Exercice::Lit(const Folder& dossier, TextView fichier) {
  Champs champs(dossier, fichier);
  const int nbPhrases = champs.Entier(1, kMaxPhrases);
  const bool avecAides = champs.Entier() == 1;
  const int nbMots = champs.Entier(1, kMaxMotsProposes);

  Exercice exercice;
  exercice.gMotsProposes = LitLignes(champs, nbMots);
  champs.Exige(exercice.LargeurTrou() <= kLargeurMaxTrou, u"Une réponse est trop longue.");
  // One line stands between the answers and the helps, even when no helps follow; Lignes writes it
  // empty.
  champs.Ligne();
  if (avecAides) exercice.gAidesMots = LitLignes(champs, nbMots);
  for (const Text& aide : exercice.gAidesMots) {
    champs.Exige(length(aide) <= kLongueurMaxAide, u"Une aide est trop longue.");
  }

  for (const Text& ligne : LitLignes(champs, nbPhrases)) {
    // The line "2 Il ... ri." gives row 1 and the text "Il ... ri."; one digit is enough, as there
    // are at most 6 answers.
    const Phrase phrase{slice(ligne, 2), ligne[0] - u'1'};
    // Str puts a blank before the number, and the count is still that of the sentences before this
    // one.
    const Text sujet = u"La phrase" + Str(exercice.gNbPhrases() + 1);
    champs.Exige(phrase.BonneReponse >= 0 && phrase.BonneReponse < nbMots,
                 sujet + u" ne commence pas par le numéro d'une réponse.");
    champs.Exige(contains(phrase.TextePhrase, kTrou), sujet + u" n'a pas de trou.");
    champs.Exige(MiseEnPage(phrase, exercice.LargeurTrou()).Tient(), sujet + u" est trop longue.");
    exercice.gPhrases.push_back(phrase);
  }
  return exercice;
}

std::vector<Text> Exercice::Lignes() const {
  std::vector<Text> lignes{Str(gNbPhrases()), Str(gAvecAides() ? 1 : 0), Str(gNbMotsProposes())};
  lignes.insert(lignes.end(), gMotsProposes.begin(), gMotsProposes.end());
  lignes.emplace_back();
  lignes.insert(lignes.end(), gAidesMots.begin(), gAidesMots.end());
  for (const auto& [texte, réponse] : gPhrases) {
    lignes.push_back(Chiffres(réponse + 1) + u" " + texte);
  }
  return lignes;
}

std::vector<Text> Exercice::FicheElève(TextView titre) const {
  std::vector<Text> choix;
  for (const Text& mot : gMotsProposes) choix.push_back(Libellé(mot));
  std::vector<Text> lignes{u"Nom : " + repeated(u'_', 30) + u"     Date : " + repeated(u'_', 16),
                           {},
                           Text(titre),
                           u"Complète chaque phrase avec :   " + join(choix, u"  /  ")};
  // Handwriting is wider than print.
  const Text blanc = repeated(u'_', 2 * LargeurTrou());
  int numéro = 0;
  for (const Phrase& phrase : gPhrases) {
    lignes.emplace_back();
    lignes.push_back(Chiffres(++numéro) + u". " + phrase.Avec(blanc));
  }
  return lignes;
}

int Exercice::LargeurTrou() const {
  // One width serves the whole exercise, that of its longest answer: "ai" and "été" give 4, the
  // minimum.
  int largeur = kLargeurMinTrou;
  for (const Text& mot : gMotsProposes) largeur = std::max(largeur, length(mot));
  return largeur;
}

Text Exercice::Aide(const Phrase& phrase) const {
  // Helps stand in the order of the answers, so the answer's row finds its help.
  return gAvecAides() ? gAidesMots[phrase.BonneReponse] : Text();
}

}  // namespace silda
