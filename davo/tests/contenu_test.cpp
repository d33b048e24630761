// The shipped problems, solved as a pupil would: by reading numbers and typing them again.

#include <algorithm>
#include <map>

#include "davo/rules/calculs.h"
#include "davo/rules/choix.h"
#include "davo/rules/note.h"
#include "ruban.h"

namespace davo {
namespace {

/// The numbers that a pupil can read, by the cell that the calculations know them by.
class Cahier {
 public:
  // Slots are found in the model and read at the same places in the drawn statement. This works
  // because Tirage writes over the text without changing its length.
  Cahier(const Probleme& problème, TextView énoncé) {
    const Text modèle = join(problème.étapes.énoncé, u"\n");
    for (size_t place = modèle.find(u'@'); place != Text::npos;
         place = modèle.find(u'@', place + 1)) {
      // Skips the place of the "@", where Str leaves a space before a positive number.
      const TextView suite = énoncé.substr(place + 1);
      const TextView nombre = suite.substr(0, suite.find_first_not_of(u"0123456789,"));
      // Cells are numbered from 1 in the order of the slots; the map's size serves as the counter.
      Inscrit(static_cast<int>(nombres_.size()) + 1, nombre);
    }
  }

  // Results are entered under their own cell, so a later calculation finds them like any number of
  // the statement.
  void Inscrit(int place, TextView nombre) {
    nombres_[place] = replaced(trimmed(nombre), u".", u",");
  }

  Text Saisie(const Calcul& calcul) const {
    using enum Operation::Forme;
    const Operation& opération = calcul.opération;
    std::vector<Text> termes;
    for (const int place : calcul.casesDesOpérandes) termes.push_back(nombres_.at(place));
    // With a single operand, the constant of the operation is the second term.
    if (termes.size() == 1) termes.push_back(trimmed(Str(opération.constante)));
    const std::map<Operation::Forme, Text> signes{
        {Somme, u"+"}, {Différence, u"-"}, {Produit, u"x"}, {Quotient, u":"}};
    const Text écrite = join(termes, signes.at(opération.forme));
    // For a conversion the pupil types the result alone, because LitConversion refuses any
    // operator. A refused operation makes std::get throw, which fails the test.
    return opération.conversion ? trimmed(Str(std::get<double>(LitOpération(écrite)))) : écrite;
  }

 private:
  std::map<int, Text> nombres_;
};

std::vector<int> DonnéesNécessaires(const Probleme& problème) {
  std::vector<int> lignes;
  for (int i = 0; i < std::ssize(problème.données.entrées); ++i) {
    if (CodeDonnée(problème.données.entrées[i].code) == CodeDonnée::Nécessaire) lignes.push_back(i);
  }
  return lignes;
}

std::vector<Text> Textes(const Stade& stade, const std::vector<int>& lignes) {
  std::vector<Text> textes;
  for (const int ligne : lignes) textes.push_back(stade.entrées[ligne].texte);
  return textes;
}

// Goes through the three stages without a mistake, in the order the pupil meets them. The function
// returns void because the ASSERT macros leave by a plain return.
void Résout(const Probleme& problème, const Solution& solution, Random& hasard) {
  ChoixDesDonnées données(problème);
  for (const int ligne : DonnéesNécessaires(problème)) données.JugeDonnee(ligne);
  ASSERT_EQ(données.Valide(), 0);
  ChoixDesEtapes étapes(problème);
  // The solution's order matters: a step tried too early is judged PlusTard and counts as a try.
  for (const int ligne : solution.étapes) étapes.JugeEtape(ligne);
  ASSERT_EQ(étapes.Valide(), 0);

  const Tirage tirage = problème.Tire(hasard);
  const Text énoncé = join(tirage.gEnonce, u"\n");
  Cahier cahier(problème, énoncé);
  Calculs calculs(étapes.SolutionRetenue(), tirage.ValeursTirees);
  for (const Calcul& calcul : solution.calculs) {
    ASSERT_EQ(calculs.VerifieCalcul(cahier.Saisie(calcul)), std::nullopt) << toUtf8(énoncé);
    // A drawn statement must never lead to a zero or negative result.
    ASSERT_GT(calculs.Résultats().back(), 0) << toUtf8(énoncé);
    // The next operand is the result as displayed, with seven digits at most, not the exact one,
    // so the check of the next calculation has to tolerate that rounding.
    cahier.Inscrit(calcul.caseDuRésultat, Affiché(calculs.Résultats().back()));
  }

  // The tries of all three stages add up to one grade.
  const Note note(données.gNbCoups() + étapes.gNbCoups() + calculs.gNbCoups(), problème.gSeuils,
                  kMinErreurs);
  // The first solution is the reference: one with fewer steps must earn Astucieux, and the others
  // SansFaute.
  const bool raccourci = solution.étapes.size() < problème.gSolutions.front().étapes.size();
  ASSERT_EQ(note.mentions, (raccourci ? std::vector{Mention::Astucieux, Mention::Excellent}
                                      : std::vector{Mention::Excellent, Mention::SansFaute}));
}

// The parameter is the module's number, from 1 to kMaxModules.
class Module : public testing::TestWithParam<int> {
 protected:
  Probleme Charge(int rang) const {
    return ChargeEnonce(ShippedData(), Reglages::Lit(ShippedData()), {GetParam(), rang});
  }

  void DemandeLesAides(const Stade& stade, const std::string& image) {
    eleve.screenshot(image);
    if (stade.offreMots) eleve.click(u"signalés par une *");
    // Must stay after the word help, which a stage may offer without a figure.
    if (!stade.offreFigure) return;
    eleve.click(u"Aide pour le problème");
    eleve.screenshot(image + "-figure");
    eleve.click(u"Retour");
  }

  // Types each calculation into the form and reads the next operands from the screen, where the
  // rules test takes them from Calculs.
  void Calcule(const Probleme& problème, const Solution& solution, const std::string& image) {
    Cahier cahier(problème, eleve.sights(Control::Kind::Label).front().text);
    const Text& premièreEtape = problème.étapes.entrées[solution.étapes.front()].texte;
    for (size_t i = 0; i < solution.calculs.size(); ++i) {
      const Calcul& calcul = solution.calculs[i];
      if (calcul.opération.conversion) {
        eleve.click(u"Voir le tableau");
        // The unit expected by the calculation must head exactly one column of the table.
        const std::vector<Text> entêtes = LitTableau(ShippedData(), problème.gNumTableau);
        EXPECT_EQ(std::ranges::count(entêtes, calcul.unité), 1);
      }
      eleve.paste(cahier.Saisie(calcul));
      if (i + 1 == solution.calculs.size()) eleve.screenshot(image);
      eleve.press(Key::Enter);
      // A message ends the typing. The caller closes it, then looks for the perfect grade, so a
      // message that came too early still fails there.
      if (eleve.seesMessage()) return;
      // The results share one control, found by the first step's name, with line i for calculation
      // i; the number follows the last "=".
      const Text ligne = splitLines(eleve.find(premièreEtape + u" = ").text).at(i);
      cahier.Inscrit(calcul.caseDuRésultat, Str(Val(ligne.substr(ligne.rfind(u'=') + 1))));
    }
  }

  Eleve eleve;
};

TEST_P(Module, EverySolutionEarnsThePerfectGradeWhateverIsDrawn) {
  // One generator serves every draw of the module, so each round goes on from where the last one
  // stopped.
  Random hasard(1);
  for (int rang = 1; rang <= kProblemesParModule; ++rang) {
    const Probleme problème = Charge(rang);
    SCOPED_TRACE(toUtf8(problème.gNomEnonce));
    for (const Solution& solution : problème.gSolutions) {
      for (int tirage = 0; tirage < 50; ++tirage) {
        // A failed ASSERT leaves only Résout; this wrapper makes it stop the test as well.
        ASSERT_NO_FATAL_FAILURE(Résout(problème, solution, hasard));
      }
    }
  }
}

TEST_P(Module, IsPlayedThroughTheForms) {
  // Problems are numbered across modules: module 2 starts at 9, stored as the letter I.
  const int premier = (GetParam() - 1) * kProblemesParModule + 1;
  eleve.setProgress(LettreDe(premier) + repeated(u'A', 11));
  eleve.start();
  for (int rang = 1; rang <= kProblemesParModule; ++rang) {
    const Probleme problème = Charge(rang);
    const Solution& solution = problème.gSolutions.front();
    const std::string nom = toUtf8(problème.gNomEnonce);
    SCOPED_TRACE(nom);
    eleve.pressWorkButton();
    eleve.click(u"OK");

    DemandeLesAides(problème.données, nom + "-donnees");
    Choisit(eleve, Textes(problème.données, DonnéesNécessaires(problème)), u"Données OK");
    DemandeLesAides(problème.étapes, nom + "-etapes");
    Choisit(eleve, Textes(problème.étapes, solution.étapes), u"Etapes OK");
    // Choisit has already clicked this button and closed its message; the second click leads on to
    // the calculations.
    eleve.click(u"Etapes OK");
    Calcule(problème, solution, nom + "-calculs");
    eleve.click(u"OK");

    ASSERT_TRUE(eleve.sees(u"Tu as fait un sans faute."));
    // The stored letter names the next problem: after rank 1 of module 1 it stands for 2.
    ASSERT_EQ(NombreDe(eleve.progress()[0]), premier + rang);
    eleve.click(u"Continuer DAVO");
  }
}

INSTANTIATE_TEST_SUITE_P(Shipped, Module, testing::Range(1, kMaxModules + 1));

}  // namespace
}  // namespace davo
