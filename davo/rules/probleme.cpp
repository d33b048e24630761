/*
 * Loads one problem from its data file and checks that its stages can be played. ChargeEnonce
 * creates a Lecteur for a single use, whose cursor moves through the fields while lu_ fills up.
 * The reads can't be reordered: counts come before what they count, and later parts are checked
 * against earlier ones. Fields without a use here are still read or skipped, to keep the cursor in
 * place. LitTableau reads table headers from another file with its own cursor.
 */
#include "davo/rules/probleme.h"

#include <algorithm>
#include <set>

namespace davo {
namespace {

constexpr int kProblemesParFichier = 4;
constexpr int kMaxLignes = 10, kMaxValeurs = 10, kMaxEtapes = 15, kMaxCalculs = 10,
              kMaxOpérandes = 10, kMaxColonnes = 10, kMaxListe = 999;
// The codes of the unlisted entries that enable a stage's helps.
constexpr int kOffreFigure = 2, kOffreMotsDonnées = 11, kOffreMotsEtapes = 13;
// The last entries of a list are never shown.
constexpr int kEntréesDeFin = 2;
// Far outside the picture already, and small enough to compute with.
constexpr int kLoin = 999;

// Problems are numbered from 0 across the modules, four to a file. With modules of 8, problem 3 of
// module 2 has number 10 and is in file 2.
Text FichierDe(Repère repère) {
  const int rang = (repère.module - 1) * kProblemesParModule + repère.rang - 1;
  return u"ENONCE" + Chiffres(rang / kProblemesParFichier) + u".DVQ";
}

/// Reads one section, in the order that data/davo/README.md gives.
class Lecteur {
 public:
  Lecteur(const Folder& dossier, Repère repère) : champs_(dossier, FichierDe(repère)) {
    lu_.repère = repère;
  }

  Probleme Lit(const Text& nom) {
    lu_.gNomEnonce = nom;
    champs_.Cherche(nom + u"DEB");

    const int nbValeurs = LitDonnées();
    LitEnoncé(nbValeurs);
    LitEtapes();
    // The calculations come after all the solutions, since each solution's number of steps sets
    // how many it needs.
    for (Solution& solution : lu_.gSolutions) LitCalculs(solution);
    LitFin();
    // This empties lu_, so a Lecteur can't read a second problem.
    return std::move(lu_);
  }

 private:
  int Compte() { return champs_.Entier(0, kMaxListe); }
  int Coordonnée() { return std::clamp(champs_.Entier(), -kLoin, kLoin); }

  std::vector<Text> Lignes() {
    std::vector<Text> lignes(champs_.Entier(1, kMaxLignes));
    for (Text& ligne : lignes) ligne = champs_.Donnée();
    return lignes;
  }

  void LitEntrées(Stade& stade, int nombre, int offreMots) {
    for (int i = 0; i < nombre; ++i) {
      // Braces guarantee evaluation from left to right, so the text is read before the code.
      // Parentheses would not.
      Entrée entrée{champs_.Donnée(), champs_.Entier()};
      // Of 7 entries, the last 2 are read but dropped, even if they carry the code of a help.
      if (i >= nombre - kEntréesDeFin) continue;
      if (entrée.code == kOffreFigure) {
        stade.offreFigure = true;
      } else if (entrée.code == offreMots) {
        stade.offreMots = true;
      } else {
        // Solutions refer to steps by their place in the file. A help between two listed entries
        // would shift the rows after it, so helps may only follow them.
        champs_.Exige(std::ssize(stade.entrées) == i, u"Une aide est au milieu d'une liste.");
        stade.entrées.push_back(std::move(entrée));
      }
    }
  }

  void LitAides(Stade& stade) {
    stade.figure.éléments.resize(Compte());
    for (auto& [sorte, paramètres] : stade.figure.éléments) {
      sorte = static_cast<Figure::Sorte>(champs_.Entier());
      for (int& paramètre : paramètres) paramètre = Coordonnée();
      // For a CadrePlein the fifth parameter is a colour. Clamping can't hide a bad one, as the
      // limits are far outside 0 to 15.
      const int couleur = paramètres.back();
      champs_.Exige(sorte != Figure::Sorte::CadrePlein || (couleur >= 0 && couleur <= 15),
                    u"Une couleur n'existe pas.");
    }
    stade.figure.étiquettes.resize(Compte());
    for (auto& étiquette : stade.figure.étiquettes) {
      étiquette = {champs_.Donnée(), Coordonnée(), Coordonnée()};
    }
    champs_.Saute(6 * Compte());
    stade.mots.resize(Compte());
    for (Text& mot : stade.mots) {
      mot = champs_.Donnée();
      champs_.Saute(2);
    }
  }

  /// Gives the count of values, which stands among the data.
  int LitDonnées() {
    lu_.données.énoncé = Lignes();
    const int nbEntrées = Compte();
    lu_.gNbNecessaires = Compte();
    const int nbValeurs = champs_.Entier(0, kMaxValeurs);
    LitEntrées(lu_.données, nbEntrées, kOffreMotsDonnées);
    const auto offertes = std::ranges::count(
        lu_.données.entrées, static_cast<int>(CodeDonnée::Nécessaire), &Entrée::code);
    // With fewer necessary rows than required, ChoixDesDonnées::Valide could never reach 0.
    champs_.Exige(offertes >= lu_.gNbNecessaires, u"Il manque une donnée nécessaire.");
    LitAides(lu_.données);
    return nbValeurs;
  }

  void LitEnoncé(int nbValeurs) {
    lu_.étapes.énoncé = Lignes();
    // More marks than values are accepted, but each value needs one.
    champs_.Exige(std::ranges::count(join(lu_.étapes.énoncé, u""), u'@') >= nbValeurs,
                  u"Une valeur n'a pas de place dans l'énoncé.");
    for (int i = 0; i < nbValeurs; ++i) lu_.gValeurs.push_back(Valeur::Lit(champs_));
  }

  void LitEtapes() {
    LitEntrées(lu_.étapes, Compte(), kOffreMotsEtapes);
    champs_.Exige(std::ssize(lu_.étapes.entrées) <= kMaxEtapes, u"Il y a trop d'étapes.");
    std::vector<int> longueurs(champs_.Entier(1, kMaxListe));
    // A stored length is one more than the number of steps, so 2 to 11 means 1 to 10 steps.
    for (int& longueur : longueurs) longueur = champs_.Entier(2, kMaxCalculs + 1);
    // If the first length is 4, each row takes 4 fields: a length of 4 is read as 3 steps and 1
    // zero, a length of 3 as 2 steps and 2 zeros.
    for (const int longueur : longueurs) {
      // The first solution sets the width of the table, whose rows end with zeros.
      const int nbEtapes = longueur - 1, nbZéros = longueurs.front() - nbEtapes;
      champs_.Exige(nbZéros >= 0, u"La première solution doit être la plus longue.");
      lu_.gSolutions.push_back({.étapes = EtapesDUneSolution(nbEtapes), .calculs = {}});
      champs_.Saute(nbZéros);
    }
    LitAides(lu_.étapes);
  }

  std::vector<int> EtapesDUneSolution(int nombre) {
    const std::vector<Entrée>& entrées = lu_.étapes.entrées;
    std::vector<int> étapes;
    while (std::ssize(étapes) < nombre) {
      const int étape = champs_.Entier(1, static_cast<int>(entrées.size())) - 1;
      // ChoixDesEtapes accepts a step only if it is marked necessary and not yet chosen, so any
      // other would make the solution impossible to finish.
      champs_.Exige(entrées[étape].code == static_cast<int>(CodeEtape::Nécessaire) &&
                        std::ranges::count(étapes, étape) == 0,
                    u"Une solution passe par une mauvaise étape.");
      étapes.push_back(étape);
    }
    return étapes;
  }

  void LitCalculs(Solution& solution) {
    // Holds the cells that have a number so far: the drawn values at first, then each result. An
    // operand must be among them, which also keeps it within the cells of Calculs.
    std::set<int> remplies;
    for (int i = 1; i <= std::ssize(lu_.gValeurs); ++i) remplies.insert(i);
    const int nbEtapes = static_cast<int>(solution.étapes.size());
    solution.calculs.resize(champs_.Entier(nbEtapes, kMaxCalculs));
    for (Calcul& calcul : solution.calculs) {
      calcul.unité = champs_.Donnée();
      calcul.caseDuRésultat = champs_.Entier(kPremièreCase, kDernièreCase);
      calcul.opération = Operation::DeSorte(champs_.Entier(1, kDernièreSorte));
      // At least as many operands as the operation reads, so that Applique stays within the list.
      calcul.casesDesOpérandes.resize(champs_.Entier(calcul.opération.nbOpérandes, kMaxOpérandes));
      for (int& opérande : calcul.casesDesOpérandes) {
        opérande = champs_.Entier();
        champs_.Exige(remplies.contains(opérande), u"Un calcul utilise un nombre inconnu.");
      }
      // Added after the operands are checked, so that a calculation can't use its own result.
      remplies.insert(calcul.caseDuRésultat);
    }
    // Calculations beyond the number of steps had to be read to reach the next part, but Calculs
    // must end with the last step.
    solution.calculs.resize(nbEtapes);
  }

  void LitFin() {
    lu_.gNumTableau = champs_.Entier();
    champs_.Saute(Compte());
    champs_.Saute(Compte());
    // The thresholds alternate with the names of what follows, so they can't be read in one loop.
    lu_.suiteSiRéussi = champs_.Texte();
    lu_.gSeuils[0] = champs_.Entier();
    lu_.suiteSiManqué = champs_.Texte();
    lu_.gSeuils[1] = champs_.Entier();
    champs_.Saute();
    lu_.gSeuils[2] = champs_.Entier();
  }

  Champs champs_;
  Probleme lu_;
};

}  // namespace

Probleme ChargeEnonce(const Folder& dossier, const Reglages& réglages, Repère repère) {
  return Lecteur(dossier, repère).Lit(réglages.NomEnonce(repère));
}

std::vector<Text> LitTableau(const Folder& dossier, int numéro) {
  Champs champs(dossier, u"tabconv.dvq");
  champs.Exige(numéro >= 1, u"Le tableau demandé n'y est pas.");
  std::vector<Text> entêtes;
  // Tables vary in length, so reaching the third means reading the first two; each overwrites the
  // one before.
  for (int i = 0; i < numéro; ++i) {
    entêtes.resize(champs.Entier(0, kMaxColonnes));
    champs.Saute();
    for (Text& entête : entêtes) entête = champs.Texte();
  }
  return entêtes;
}

}  // namespace davo
