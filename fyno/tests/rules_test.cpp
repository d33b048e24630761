/*
 * Checks the rules of the word game without any form: how a typed mistake is classed, what a
 * finished story does to the score and to the text's letter, and how a damaged progression line is
 * read. The damage tests go further and play whole stories through Joue, so what loads from a
 * spoilt file must also be playable to its end.
 */
#include "fyno/rules/bilan.h"
#include "fyno/rules/diagnostic.h"
#include "shell/testing/damage.h"
#include "shell/testing/eleve.h"

namespace fyno {
namespace {

// The table fixes which check wins: Dansaient is another word, yet its capital is reported first,
// while dansaient gives AutreMot.
TEST(Diagnostic, NamesTheKindOfMistake) {
  const Mot chantaient{
      .réponse = u"chantaient", .radical = u"chant", .lgTerminaison = 5, .terminaison = u"aient"};
  const Mot paris{.réponse = u"Paris", .radical = u"ari", .lgTerminaison = 1, .terminaison = u"s"};
  const Mot été{.réponse = u"été"};
  // The tuple holds a reference to the word, so the words must be named objects that outlive the
  // table.
  const std::tuple<const Mot&, Text, Faute> cases[] = {
      {chantaient, u"Chantaient", Faute::MajusculeEnTrop},
      {chantaient, u"Dansaient", Faute::MajusculeEnTrop},
      {chantaient, u"chantait", Faute::Terminaison},
      {chantaient, u"chanttaient", Faute::Orthographe},
      {chantaient, u"dansaient", Faute::AutreMot},
      {paris, u"paris", Faute::MajusculeOubliée},
      {paris, u"Parie", Faute::Terminaison},
      {été, u"Eté", Faute::Orthographe},
      {été, u"", Faute::AutreMot},
  };
  for (const auto& [mot, tapé, faute] : cases) {
    EXPECT_EQ(DiagnostiqueMot(tapé, mot), faute) << toUtf8(tapé);
  }
}

TEST(Bilan, SettlesHintsAndTime) {
  struct Case {
    int numéro;
    char16_t avant;
    int valeur, achats, retard;
    char16_t après;
    int score;
    Text fin;
  };
  // The score starts at 99 and should end at 99 + 1 + valeur - achats, less any time penalty: 99 +
  // 1 + 30 - 12 = 118. For texts 25 and 49, a retard above 0 costs 1 + retard / 20 points, so 19
  // seconds cost 1, 20 cost 2 and 45 cost 3. Text 24 loses nothing for 45.
  const Case cases[] = {
      {0, u'D', 30, 0, 0, u'E', 130,
       u"excellent !\nTu gagnes donc :  30 points.\n\nTon nouveau score est :  130."},
      {0, u'A', 0, 0, 0, u'E', 100, u"Ton nouveau score est :  100."},
      {0, u'A', 30, 12, 0, u'C', 118,
       u" 12 points.\nTu gagnes donc :  18 points.\n\nTon nouveau score est :  118."},
      {0, u'C', 2, 1, 0, u'E', 101,
       u" 1 point.\nTu gagnes donc :  1 point.\n\nTon nouveau score est :  101."},
      {0, u'B', 30, 30, 0, u'C', 100, u" 30 points.\nTu ne gagnes donc rien."},
      {0, u'E', 30, 30, 0, u'D', 100, u"Tu ne gagnes donc rien."},
      {0, u'C', 30, 141, 0, u'D', -11, u"Tu perds donc :  111 points.\n\nTon score est : -11."},
      {24, u'A', 30, 0, 45, u'E', 130, u"Ton nouveau score est :  130."},
      {25, u'A', 30, 0, 0, u'E', 130, u"Ton nouveau score est :  130."},
      {25, u'A', 30, 0, 1, u'E', 129,
       u" 1 seconde.\nTu perds encore  1 point.\n\nTon score est en fait de :  129."},
      {25, u'A', 30, 0, 19, u'E', 129, u" 129."},
      {25, u'A', 30, 0, 20, u'E', 128, u" 128."},
      {49, u'A', 30, 30, 45, u'C', 97,
       u" 45 secondes.\nTu perds encore  3 points.\n\nTon score est en fait de :  97."},
  };
  for (const Case& c : cases) {
    Histoire histoire;
    histoire.mots = {{.réponse = u"mot", .indices = {{u"Na", u"Un nom.", c.achats}}}};
    histoire.gValTexte = c.valeur;
    Text lettres = repeated(c.avant, kNbTextes);
    Partie partie({.gNumTexte = c.numéro}, histoire, Progression(lettres + u" 99"));
    partie.Active(0);
    partie.AchèteIndice(0);
    // retard counts from the twentieth second: text 25 with a retard of 0 still gets its full 130.
    for (int i = 0; i < 20 + c.retard; ++i) partie.PasseUneSeconde();
    ASSERT_EQ(partie.Propose(u"mot"), Essai::HistoireFinie);

    const Bilan bilan(partie);
    // Just the letter of the text played may change; the others must come back as they were given.
    lettres[c.numéro] = c.après;
    EXPECT_EQ(bilan.progression.Ligne(), lettres + Str(c.score));
    EXPECT_TRUE(bilan.texte.ends_with(c.fin)) << toUtf8(bilan.texte);
  }
}

// A line holds 50 letters and a score. Missing or unknown letters should become A, an unreadable
// score 0, and a score too large 32767.
TEST(Progression, KeepsWhatCanBeReadOfADamagedLine) {
  const Text reste = repeated(u'A', 47);
  const std::pair<Text, Text> cases[] = {
      {u"ECB", u"ECB" + reste + u" 0"},
      {u"E?D" + reste + u"-12", u"EAD" + reste + u"-12"},
      {u"AAA" + reste + u" 99999999999", u"AAA" + reste + u" 32767"},
      {u"AAA" + reste + u"douze", u"AAA" + reste + u" 0"},
  };
  for (const auto& [lue, gardée] : cases) EXPECT_EQ(Progression(lue).Ligne(), gardée);
}

void Joue(const Folder& dossier, const Fiche& fiche) {
  Partie partie(fiche, ChargeHistoire(dossier, fiche), {});
  partie.Active(0);
  // Propose has to move on to the next word for the loop to end; a refused answer leaves Joue at
  // once through ASSERT_NE.
  while (partie.CaseActive()) {
    const Mot& mot = partie.MotCourant();
    for (int rang = 0; rang < std::ssize(mot.indices); ++rang) partie.AchèteIndice(rang);
    DiagnostiqueMot(mot.radical, mot);
    ASSERT_NE(partie.Propose(slice(mot.réponse, 0, mot.longueur)), Essai::Faux);
  }
  EXPECT_NE(Bilan(partie).progression.EtatDe(fiche.gNumTexte), Etat::PasFait);
}

TEST(Damage, Catalogue) {
  ExpectSurvivesDamage(u"titres.fnz",
                       [](const Folder& dossier) { Joue(dossier, LitCatalogue(dossier).back()); });
}

TEST(Damage, StoryFile) {
  // Read from the shipped data, as the story file alone is spoilt here.
  const std::vector<Fiche> catalogue = LitCatalogue(ShippedData());
  ExpectSurvivesDamage(u"niveau2.fnz", [&](const Folder& dossier) {
    for (int numéro = 25; numéro < kNbTextes; numéro += 4) Joue(dossier, catalogue[numéro]);
  });
}

}  // namespace
}  // namespace fyno
