// Children press Enter twice. The second press was meant for the screen that the first one
// answered, and acts on nothing that the first one brought up.

#include "ruban.h"

namespace davo {
namespace {

/// The number that follows those words in the statement, as the pupil reads it.
Text NombreAprès(const Eleve& eleve, TextView mots) {
  const Text énoncé = eleve.find(mots).text;
  const Text suite = trimmed(énoncé.substr(énoncé.find(mots) + mots.size()));
  return suite.substr(0, suite.find(u' '));
}

/// From the welcome form to the calculations of ADDI4, whose two steps are additions: between
/// them the green box only empties and moves down, and no button comes or goes.
void VaAuxCalculs(Eleve& eleve) {
  eleve.setProgress(u"D" + repeated(u'A', 11));
  eleve.start();
  eleve.pressWorkButton();
  eleve.click(u"OK");
  Choisit(eleve,
          {u"Le nombre de coquillages d'Inès", u"Le nombre de coquillages que Hugo a en plus"},
          u"Données OK");
  Choisit(eleve,
          {u"Le nombre de coquillages de Hugo", u"Le nombre de coquillages des deux enfants"},
          u"Etapes OK");
  eleve.click(u"Etapes OK");
}

TEST(Touches, EnterAgainRightAfterARightCalculationIsNoOtherTry) {
  struct Cas {
    const char* nom;
    Duration écart;
    /// Whether the program is busy from the first press until well after the second.
    bool occupé;
    bool prise;
  };
  for (const Cas& chaque :
       {Cas{"50 ms", 50ms, false, false}, Cas{"80 ms", 80ms, false, false},
        Cas{"150 ms", 150ms, false, false}, Cas{"80 ms, handled 600 ms later", 80ms, true, false},
        Cas{"450 ms", 450ms, false, true}}) {
    SCOPED_TRACE(chaque.nom);
    Eleve eleve;
    VaAuxCalculs(eleve);
    const Text inès = NombreAprès(eleve, u"Inès ramasse"), plus = NombreAprès(eleve, u"trouve");
    eleve.type(inès + u"+" + plus);
    const Duration première = eleve.machine.time;
    eleve.press(Key::Enter);
    if (chaque.occupé) {
      eleve.waits(600ms);
      eleve.pressStamped(Key::Enter, première + chaque.écart);
    } else {
      eleve.pressAhead(Key::Enter, chaque.écart);
    }
    EXPECT_TRUE(eleve.sees(u"Le nombre de coquillages de Hugo = "));
    if (chaque.prise) {
      EXPECT_EQ(eleve.caption(), Text(u"E R R E U R"));
      continue;
    }
    EXPECT_FALSE(eleve.seesMessage()) << toUtf8(eleve.caption());
    if (eleve.seesMessage()) continue;
    eleve.type(inès + u"+" + trimmed(Str(Val(inès) + Val(plus))) + u"\r");
    EXPECT_TRUE(eleve.sees(u"Tu as trouvé en  2 coups. P A R F A I T."));
    eleve.click(u"OK");
    EXPECT_TRUE(eleve.sees(u"Nombre de coups joués       :  6"));
  }
}

// The work button's icon grows for about 0.6 s before the problem is announced: a second Enter
// that comes just after the announcement was pressed before it could be read.
TEST(Touches, EnterAgainAfterTheWorkButtonWaitsForTheProblemToBeRead) {
  Eleve eleve;
  eleve.start();
  eleve.press(Key::Enter);
  eleve.pressAhead(Key::Enter, 650ms);
  EXPECT_EQ(eleve.caption(), Text(u"PROBLEME A FAIRE"));
  EXPECT_TRUE(eleve.sees(u"Tu vas travailler sur le problème ADDI1. Bon courage!"));
  eleve.pressAhead(Key::Enter, 400ms);
  EXPECT_EQ(eleve.caption(), Text(u"DAVO - 4 - Travail de l'élève"));
}

}  // namespace
}  // namespace davo
