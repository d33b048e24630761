/*
 * Runs the sorting exercise: a series is drawn, and each number chosen in the list is judged by
 * série_, counted in état and answered on screen. VerifieClassement is the hub: a right choice
 * moves the number to the sorted ones, a wrong one can bring up help. When the series is finished,
 * the pupil either gets another through TireSerie or goes to the results.
 */
#include "bifalote/forms/bifa2.h"

namespace bifalote {
namespace {

struct Ordre {
  TextView consigne;
  TextView rappel;
  Color texte;
  Color fond;
};

constexpr Ordre kCroissant{
    u" Classe par ordre CROISSANT ( < ) ",
    u"Pour classer par ORDRE CROISSANT, il faut commencer par le plus PETIT nombre.", QBColor(0),
    QBColor(13)};
constexpr Ordre kDécroissant{
    u"Classe par ordre DECROISSANT ( > ) ",
    u"Pour classer par ORDRE DECROISSANT, il faut commencer par le plus GRAND nombre.", QBColor(1),
    QBColor(10)};

// Texts and colours follow the series itself, so the instructions and the later reminder agree on
// the order.
const Ordre& OrdreDe(const Serie& série) {
  return série.Croissante() ? kCroissant : kDécroissant;
}

}  // namespace

bifa2::bifa2(Programme& programme)
    : FeuilleExercice(programme, u"Bifalote - 2 - Classer par ordre croissant ou décroissant") {
  lblScore.setFont(times(12));
  for (int ligne = 0; ligne < Serie::kTaille; ++ligne) {
    lblAideNbres.emplace_back(fraAideNbres,
                              Look{.at = {90, 20 + ligne * kHauteurLigne, 960, kHauteurLigne},
                                   .font = sansBold(9.75),
                                   .align = Align::MiddleLeft});
  }
  lstNombres.setSpokenName(u"Nombres à classer");
  lstNombres.onChoose = [this](int ligne) { return VerifieClassement(ligne); };
  lstOuiNon.setSpokenName(u"Erreurs");
  cmdAide.onClick = [this] { MontreAide(); };
  TireSerie();
}

void bifa2::TireSerie() {
  série_ = Serie::TireSerie(état.gNiveau, suite.hasard);
  const Ordre& ordre = OrdreDe(série_);
  lblConsignes.setColors(ordre.texte, ordre.fond);
  lblConsignes.setText(u"\n" + Text(ordre.consigne) +
                       u"les 6 nombres affichés dans la fenêtre bleue.\n\n"
                       u"Clique 2 fois sur le nombre que tu as choisi.");
  for (int ligne = 0; ligne < Serie::kTaille; ++ligne)
    lstNombres.setRow(ligne, série_.Ligne(ligne));
  lblClasser.setText({});
  lblAide.setText({});
  cmdAide.show();
  fraAideNbres.hide();
  lstNombres.setFocus();
}

Task bifa2::VerifieClassement(int ligne) {
  const Serie::Choix choix = série_.Choisit(ligne);
  état.Compte(choix == Serie::Choix::Juste);
  AfficheScore(u"  SCORE   :    ");
  // Blank rows replace the old ones, so that only the mistake just made is marked NON.
  lstOuiNon.setRows(std::vector<Text>(Serie::kTaille));

  // A wrong choice leaves the list as it is, and the same series goes on. The order reminder and
  // the decimal help are tested independently of each other.
  if (choix != Serie::Choix::Juste) {
    lstOuiNon.setRow(ligne, u" NON");
    if (choix == Serie::Choix::ErreurDOrdre) SignaleErreurDOrdre();
    if (série_.AppelleAideDécimale()) MontreAideDécimale();
    co_return;
  }

  // Blanking the row, instead of removing it, keeps the others level with lstOuiNon and
  // lblAideNbres, and keeps their row numbers the ones that série_ is given.
  lstNombres.setRow(ligne, {});
  lblClasser.setText(u"\n" + série_.Classement());
  if (!série_.Finie()) co_return;
  const bool encore =
      co_await Continue(u"Veux-tu classer une nouvelle série de nombres?", u"UNE AUTRE SERIE?");
  if (encore) TireSerie();
}

void bifa2::SignaleErreurDOrdre() {
  lblConsignes.setText(u"\nATTENTION : erreur d'ordre. \n\n" + Text(OrdreDe(série_).rappel));
  MontreAide();
}

void bifa2::MontreAide() {
  lblAide.setText(
      u"\n  A   I   D   E\n\n"
      u"ORDRE CROISSANT : (croître = grandir)\n"
      u"du plus petit au plus grand. Exemple : 5 < 8 < 11 < 23\n\n"
      u"ORDRE DECROISSANT : (décroître = diminuer)\n"
      u"du plus grand au plus petit. Exemple : 100 > 99 > 77 > 70");
  // The button lies over the help text, so it has to go for the text to be read.
  cmdAide.hide();
  lstNombres.setFocus();
}

void bifa2::MontreAideDécimale() {
  for (int ligne = 0; ligne < Serie::kTaille; ++ligne) {
    lblAideNbres[ligne].setText(série_.AideDécimale(ligne));
  }
  fraAideNbres.show();
}

}  // namespace bifalote
