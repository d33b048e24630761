/*
 * Leads the pupil from the example through the sentences and their revision to the results.
 * Travail keeps the counts and the stage; Poursuit asks it for the stage and shows the matching
 * screen. A choice in lstHomo starts Répond, which either praises and goes on, or shows the help
 * and leaves the sentence up for another try. The two buttons lead out of the example and out of
 * the revision notice.
 */
#include "silda/forms/silda3.h"

#include <algorithm>

#include "silda/rules/progression.h"

namespace silda {
namespace {

constexpr Size kCase{120, 240};
constexpr int HautColonnes = 2640, kCasesParColonne = 10;
constexpr Color kConsigne = QBColor(15), kPhrase = QBColor(14), kPoints = QBColor(11);
constexpr TextView kQuestion = u" Que manque-t-il à la place des points bleus?";

Point Place(int ligne, int colonne) {
  return {kCase.width * colonne, kCase.height * (4 + 3 * ligne)};
}

/// A column rises from its base, one row for each answer.
void Empile(ListBox& colonne, TextView mot, int nombre) {
  // Accepts counts out of range, which the second OUI column relies on: 7 right answers give it
  // -3, so it is hidden.
  nombre = std::clamp(nombre, 0, kCasesParColonne);
  colonne.setRows(std::vector(nombre, Text(mot)));
  // The bottom edge stays at 3120: 3 answers give top 2160 and height 960, 10 give top 480 and
  // height 2640.
  colonne.place({colonne.at().left, HautColonnes - kCase.height * (nombre - 1), colonne.at().width,
                 kCase.height * (nombre + 1)});
  colonne.setVisible(nombre > 0);
}

}  // namespace

Look silda3::Colonne(int gauche, Color encre, Color fond) {
  return {.at = {gauche, HautColonnes, 690, 270},
          .font = kPolice,
          .fore = encre,
          .back = fond,
          .visible = false,
          .enabled = false};
}

silda3::silda3(Programme& programme)
    : Feuille(programme,
              {.caption = u"SILDA - 3 - Travail de l'élève", .font = kPolice, .back = kDarkGreen},
              Ajustement::Aucun) {
  fin.fraFinTrav.hide();
  AfficheExemple();
  ProposeLesMots();

  cmdContinue.onClick = [this] {
    cmdContinue.hide();
    lblTitre.setText(kQuestion);
    return Poursuit();
  };
  cmdVersRev.onClick = [this] { return Révise(); };
  lstHomo.onChoose = [this](int rang) {
    // A choice made while a verdict is still showing is dropped; otherwise a hasty second one
    // would count as another answer.
    if (!verdict.running()) verdict.start(Répond(rang));
  };
}

void silda3::AfficheExemple() {
  const auto écrit = [this](int ligne, Color couleur, TextView texte, int colonne = 0) {
    print({kCase.width * colonne, 600 + kCase.height * ligne}, texte, couleur);
  };
  constexpr TextView kSolution = u" Bien sûr, tu as trouvé que c'était : ";
  écrit(0, kConsigne, u" EXEMPLE : voici une phrase incomplète :");
  écrit(3, kPhrase, u" Pour son goûter, Sonia a bu un ..... de lait.");
  écrit(6, kConsigne, u" Tu devras choisir entre les 4 mots suivants :");
  écrit(8, kPoints, u"            - ver");
  écrit(9, kPoints, u"            - verre");
  écrit(10, kPoints, u"            - vers");
  écrit(11, kPoints, u"            - vert     ");
  écrit(13, kConsigne, kSolution);
  // One character takes one grid cell, so the length of the text before it is the column of the
  // word.
  écrit(13, kPoints, u"verre", length(kSolution));
  écrit(16, kPhrase,
        u" Un exercice sera réussi si tu fais moins de 5 erreurs pour 20 réponses justes.");
}

void silda3::ProposeLesMots() {
  const Size mots{kCase.width * exercice.LargeurTrou(), kCase.height * exercice.gNbMotsProposes()};
  const int prévue = fraHomo.at().width;
  // The frame grows only for wide words. A gap of 20 cells makes 2400 and keeps the planned 3120;
  // 24 cells make 2880 and widen it to 3720.
  fraHomo.resize({mots.width > prévue - 360 ? mots.width + 840 : prévue, mots.height + 720});
  const Size liste{mots.width + 360, mots.height + 240};
  lstHomo.place({(fraHomo.at().width - liste.width) / 2, 360, liste.width, liste.height});
  lstHomo.setSpokenName(u"Réponses proposées");
  // Added in the exercise's order, so the rank chosen is the answer's number.
  for (const Text& mot : exercice.gMotsProposes) lstHomo.add(u" " + Libellé(mot));
}

Task silda3::Poursuit() {
  clear();
  switch (travail.Où()) {
    case Etape::Phrase:
      // The dots are as wide for one answer as for another, so they do not hint at its length.
      AffichePhrase(Dispose(travail.PhraseCourante()), repeated(u'.', exercice.LargeurTrou()),
                    kPoints);
      fraHomo.show();
      lstHomo.setFocus();
      break;
    case Etape::AnnonceRevision: AnnonceRevision(); break;
    // Running out of sentences still leads to the results, after a message.
    case Etape::PlusDePhrases:
      co_await message(u"Tu as fait " + Str(exercice.gNbPhrases()) +
                           u" phrases. Je n'en ai plus à te présenter.",
                       u"TRAVAIL TERMINE");
      [[fallthrough]];
    case Etape::Resultats: co_await AfficheResultats();
  }
}

Task silda3::Répond(int rang) {
  // Copied before the check, which may move the work on: the praise must show the sentence just
  // answered.
  const Phrase phrase = travail.PhraseCourante();
  if (travail.VerifieMotManquant(rang)) {
    co_await Félicite(phrase);
    co_await Poursuit();
  } else {
    co_await Corrige(phrase);
  }
}

Task silda3::Félicite(Phrase phrase) {
  // Removes the help left by an earlier wrong answer.
  lblRegle.hide();
  const MiseEnPage page = Dispose(phrase);
  AffichePhrase(page, page.DansLeTrou(exercice.gMotsProposes[phrase.BonneReponse]), kConsigne);
  AfficheColonnesOuiNon();
  co_await Attendre(1.5);
}

Task silda3::Corrige(Phrase phrase) {
  // The help stays on screen after NON has gone, so the pupil can read it before trying again.
  AfficheAide(phrase);
  lblNon.show();
  co_await Attendre(0.7);
  lblNon.hide();
  AfficheColonnesOuiNon();
  beep();
}

void silda3::AnnonceRevision() {
  fraHomo.hide();
  // The error count is read before CommenceRevision changes travail; the columns are drawn after
  // it, from the new state.
  Annonce(TexteRevision(travail.gNbErreurs()));
  travail.CommenceRevision();
  AfficheColonnesOuiNon();
  cmdVersRev.show();
}

Task silda3::Révise() {
  cmdVersRev.hide();
  // Undoes the taller band and the colours set by Annonce.
  lblTitre.place(kBandeau);
  lblTitre.setColors(QBColor(14), QBColor(1));
  lblTitre.setText(kQuestion);
  fraScore.setText(u" Révision");
  return Poursuit();
}

Task silda3::AfficheResultats() {
  hideAll(fraScore, fraHomo);
  Annonce(TexteResultats(travail.TotalErreurs()));
  // Replaces the unfinished mark that silda2 noted at the same rank. The closing panel is shown
  // only after the save has been awaited.
  Note(suite.gProgression, état.gExercice, LettreDuResultat(travail.TotalErreurs()));
  co_await SauveProgression();
  fin.fraFinTrav.show();
}

void silda3::AffichePhrase(MiseEnPage page, TextView bouchon, Color couleur) {
  clear();
  // Blanks the gap with as many spaces as it is wide, so the rest of the line does not shift and
  // the filling can be printed there in its own colour.
  page.LignesPhrase[page.LigneTrou].replace(page.ColonneTrou, page.LargeurTrou, page.LargeurTrou,
                                            u' ');
  int ligne = 0;
  for (const Text& texte : page.LignesPhrase) print(Place(ligne++, 0), texte, kPhrase);
  print(Place(page.LigneTrou, page.ColonneTrou), bouchon, couleur);
}

void silda3::AfficheAide(const Phrase& phrase) {
  const Text aide = exercice.Aide(phrase);
  if (aide.empty()) return;
  const MiseEnPage page = Dispose(phrase);
  const Point trou = Place(page.LigneTrou, page.ColonneTrou);
  const int voulue =
      std::max(kCase.width * length(aide), textWidth(aide, lblRegle.font()) + kCase.width);
  const int largeur = std::min(voulue, kBandeau.width);
  // Starts at the gap unless that would run past the band: a help 3000 wide for a gap at 8400
  // starts at 6600.
  lblRegle.place({std::min(trou.x, kBandeau.width - largeur), trou.y + kCase.height, largeur,
                  textHeight(aide, lblRegle.font(), largeur) + 90});
  lblRegle.setText(aide);
  lblRegle.show();
}

void silda3::AfficheColonnesOuiNon() {
  Empile(lstOui[0], u" OUI", travail.gNbJustes());
  // With 13 right answers, the first column shows ten and this one three.
  Empile(lstOui[1], u" OUI", travail.gNbJustes() - kCasesParColonne);
  Empile(lstNon, u" NON", travail.gNbErreurs());
  fraScore.show();
}

void silda3::Annonce(TextView texte) {
  lblTitre.resize({kBandeau.width, 1200});
  lblTitre.setColors(QBColor(1), QBColor(11));
  lblTitre.setText(texte);
}

}  // namespace silda
