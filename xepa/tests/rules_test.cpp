/*
 * Tests the rules without any form: which texts are accepted, where their pieces are printed, when
 * the whole text is offered and how the virus draws its lines. `Charge` builds a text in a
 * temporary folder from a few element lines. The damage tests hand altered data files to the same
 * loading code, and `Joue` then plays whatever was loaded to its end.
 */
#include <algorithm>
#include <set>

#include "shell/testing/damage.h"
#include "shell/testing/eleve.h"
#include "xepa/rules/reconstitution.h"
#include "xepa/rules/reglages.h"
#include "xepa/rules/titres.h"
#include "xepa/rules/virus.h"

namespace xepa {
namespace {

using enum Reconstitution::Etape;
using enum Reconstitution::Réponse;

/// A text with a title, whose other elements are given.
Texte Charge(int interligne, const std::vector<Text>& éléments) {
  const TemporaryFolder dossier;
  // The two title elements come first, so the count is the given elements plus 2, and the first
  // given element is number 3.
  const Text tête = u"T.XPQ,,0,," + Str(interligne) + u",1," + Str(int(éléments.size()) + 2);
  EcritLignes(dossier, u"textes.xpq",
              {tête, u"1,Titre,1,0,1,1", u"1,--,1,0,1,2", join(éléments, u"\r\n")});
  return ChargeTexte(dossier, u"T");
}

TEST(Texte, IsRefusedIfItCannotBeShownOrFinished) {
  const Text secondeLigne = u"1,a,1,0,1,4";
  // With spacing 10, row 15 is the last accepted; "ab", split after one letter there, would put
  // its "b" on row 16. An ending may not start at its own element ("Boucle", 3) nor run past the
  // last one: two elements from number 4 would need a fifth.
  const std::tuple<int, std::vector<Text>, bool> cases[] = {
      {10, {secondeLigne, u"1,a,1,0,1,15"}, true},
      {10, {secondeLigne, u"1,a,1,0,1,16"}, false},
      {10, {secondeLigne, u"1,ab,1,1,1,15"}, false},
      {0, {u"1,a,1,0,1,15"}, true},
      {0, {u"1,a,1,0,1,17"}, false},
      {0, {u"1,a,1,0,1,2"}, false},
      {0, {u"1,a,1,0,81,3"}, false},
      {0, {u"2,a,b,3,0,1,3,x,y"}, false},
      {0, {u"6,a,b,c,d,e,f,1,0,1,3,,,,,,x"}, false},
      {0, {u"91,0,Fin,4,1", u"1,a,1,0,1,3"}, true},
      {0, {u"91,0,Boucle,3,1", u"1,a,1,0,1,3"}, false},
      {0, {u"91,0,Fin,4,2", u"1,a,1,0,1,3"}, false},
      {0, std::vector<Text>(64, u"1,a,1,0,1,3"), false},
  };
  for (const auto& [interligne, éléments, accepté] : cases) {
    SCOPED_TRACE(toUtf8(join(éléments, u" | ")));
    if (accepté) {
      EXPECT_NO_THROW(Charge(interligne, éléments));
    } else {
      EXPECT_THROW(Charge(interligne, éléments), FileError);
    }
  }
}

TEST(Texte, IsPrintedWholeWithItsOnlyEnding) {
  // The ending starts at element 5, so "jamais", element 4, is not printed. The split after 3
  // letters puts "au " in columns 78 to 80 and "revoir" at the start of the next row; places count
  // from 0, hence 77 and 2.
  const Texte texte = Charge(10, {u"91,0,Fin,5,1", u"1,jamais,1,0,1,3", u"1,au revoir,1,3,78,3"});
  const std::vector<Fragment> entier = texte.Entier();
  ASSERT_EQ(entier.size(), 4U);
  EXPECT_EQ(entier[2].place, (Point{77, 2}));
  EXPECT_EQ(entier[3].place, (Point{0, 3}));
  EXPECT_EQ(entier[3].texte, u"revoir");
}

TEST(Reconstitution, OffersTheWholeTextOnceAtTheLimit) {
  // A limit of 0 acts like 1, and errors beyond the limit are plain wrong answers again.
  for (const auto& [limite, fatale] : {std::pair{0, 1}, {1, 1}, {3, 3}}) {
    Reconstitution partie(Charge(0, {u"2,oui,non,1,0,1,3,,aide"}), limite);
    for (int erreur = 1; erreur <= 5; ++erreur) {
      EXPECT_EQ(partie.VerifieChoix(1), erreur == fatale ? TropDErreurs : Fausse);
    }
  }
}

TEST(Virus, EatsEveryLineAndAsksForEachOnce) {
  const std::vector<Text> lignes{repeated(u'a', 80), repeated(u'b', 80), repeated(u'c', 80)};
  std::set<Text> ordres;
  for (int graine = 0; graine < 100; ++graine) {
    Random hasard(graine);
    Virus virus(lignes, hasard);
    for (const Text& ligne : virus.Lignes()) {
      EXPECT_EQ(length(ligne), 80);
      EXPECT_GT(std::ranges::count(ligne, u' '), 25);
    }
    Text ordre;
    while (!virus.Vaincu()) {
      ordre += virus.LigneAPlacer().front();
      // Each line is one repeated letter, which gives its row: b is row 1.
      const int rang = ordre.back() - u'a';
      EXPECT_FALSE(virus.VerifieLigne((rang + 1) % 3));
      ASSERT_TRUE(virus.VerifieLigne(rang));
      EXPECT_FALSE(virus.VerifieLigne(rang));
    }
    EXPECT_EQ(virus.Lignes(), lignes);
    ordres.insert(ordre);
  }
  // Three lines can be drawn in 3! = 6 orders, and the hundred seeds must produce them all.
  EXPECT_EQ(ordres.size(), 6U);
}

void Joue(const Texte& texte) {
  Random hasard(1);
  Reconstitution partie(texte, 3);
  // Random answers end the game sooner or later, since a right choice can be drawn at each
  // question.
  while (partie.étape() != Terminée) {
    const Element& question = partie.Question();
    if (partie.étape() == ChoixDeFin) {
      partie.ChoisitFin(hasard.below(std::ssize(question.fins)));
    } else if (partie.VerifieChoix(hasard.below(std::ssize(question.gAidesChoix))) ==
               TropDErreurs) {
      partie.Recommence();
    }
  }
  for (const Text& rangée : partie.Rangées()) EXPECT_LE(length(rangée), kColonnes);
  // The finished text must leave the virus at least one line to place.
  EXPECT_FALSE(Virus(partie.gLignesTexte(), hasard).Vaincu());
}

TEST(Damage, Texts) {
  // The titles come from the undamaged data, so the keys stay good while the texts are altered.
  // Every sixth text is played, from 0 to 36.
  const std::vector<Titre> titres = LitTitres(ShippedData());
  ExpectSurvivesDamage(u"textes.xpq", [&](const Folder& dossier) {
    for (int numéro = 0; numéro < kNbTextes; numéro += 6)
      Joue(ChargeTexte(dossier, titres[numéro].clé));
  });
}

TEST(Damage, Titles) {
  ExpectSurvivesDamage(u"titres.xpq", [](const Folder& dossier) {
    Joue(ChargeTexte(dossier, LitTitres(dossier)[3].clé));
  });
}

TEST(Damage, SettingsReadBackTheSameAfterANewLimit) {
  ExpectSurvivesDamage(u"systeme.xpq", [](const Folder& dossier) {
    Suite suite(u"XEPA", dossier, 1);
    suite.LitReglagesProgramme(FormeDesRéglages());
    std::vector<Text> attendus = suite.réglages;
    // The limit is the fourth setting; the others must read back unchanged.
    attendus[3] = u"12";
    EcritMaxErreurs(dossier, u"12");
    suite.LitReglagesProgramme(FormeDesRéglages());
    EXPECT_EQ(suite.réglages, attendus);
  });
}

}  // namespace
}  // namespace xepa
