/*
 * Runs one puzzle from the first choice to the results. Clicks on a digit or a column only store
 * the choice and refresh the board; the confirm button appears when both are there and starts
 * Joue. That plays the move, clears the choice, shows the score and verdict, and ends the game
 * once the puzzle is solved. Giving up takes the same way out through Termine.
 */
#include "jakori/forms/travail.h"

#include "jakori/forms/resultats.h"

namespace jakori {
namespace {

Text CommentJouer(int chiffreAide) {
  return u"Chaque étoile est un chiffre que tu dois découvrir.\n"
         u"Je t'aide en te fournissant le chiffre " +
         Str(chiffreAide) +
         u".\n\n"
         u"Pour jouer, choisis une colonne en cliquant sur un des signes v .\n"
         u"Puis clique sur le chiffre jaune que tu veux essayer.\n"
         u"Si ce chiffre est dans la colonne que tu as désignée, je le placerai\n"
         u"dans l'opération.\n\n"
         u"Bien sûr, tu peux répondre au hasard. Mais, sans réfléchir avant de choisir,\n"
         u"tu n'auras pas un score intéressant.\n\n"
         u"Bonne chance ! (Car il en faut un peu aussi.)";
}

Text Score(const Enigme& énigme) {
  return u"Nombre de chiffres trouvés : " + Str(énigme.gChiffresTrouves()) + u"/" +
         Str(énigme.NbACherche()) + u" en " + Str(énigme.gCoups()) + u" coup" +
         (énigme.gCoups() > 1 ? u"s." : u"");
}

/// The place of that rank in a row that lines up with the grid's columns.
Rect AuDessus(int haut, int rang) {
  // Starts from the left edge of the grid, so column 3 has its button at 600 + 3 * 375 = 1725,
  // right above its digits.
  constexpr Rect kCase = Plateau::kCase;
  return {kCase.left + rang * kCase.width, haut, kCase.width, kCase.height};
}

}  // namespace

travail::travail(Programme& programme, Sorte sorte)
    : Feuille(programme, {.caption = u"Jakori - 3 - Travail", .back = kFond, .closeBox = false}),
      sorte_(sorte),
      énigme_(Enigme::Tire(sorte, suite.hasard)) {
  const Record& record = état.records[sorte];
  fraScore.setText(sorte.Nom() + u"   -   Niveau " + Str(sorte.gNiveau));
  lblRecord.setText(record.Existe() ? u"Record à battre : " + Str(record.coups) : u"Pas de record");
  lblCommentJouer.setText(CommentJouer(énigme_.ChiffreAide()));
  AjouteChoix();

  cmdConfirme.onClick = [this] { return Joue(); };
  cmdCommentJouer.onClick = [this] { Explique(true); };
  cmdRetCommenJouer.onClick = [this] { Explique(false); };
  cmdAbandon.onClick = [this] { return Abandonne(); };
  setWayOut(cmdAbandon);
}

void travail::AjouteChoix() {
  for (int chiffre = 0; chiffre <= 9; ++chiffre) {
    lblChAJouer.emplace_back(*this, Look{.at = AuDessus(240, chiffre),
                                         .text = Chiffres(chiffre),
                                         .font = timesBold(18),
                                         .align = Align::Middle,
                                         .border = true});
    // The digit is captured by value, as the loop variable is gone when the click comes.
    lblChAJouer.back().onClick = [this, chiffre] {
      Chiffre = chiffre;
      // Resets all ten digits first, so that the one picked before loses its red.
      ColoreChiffres(kBlack);
      // The digits were added in order from 0, so the digit is also its index.
      lblChAJouer[chiffre].setColors(kWhite, kRed);
      AfficheChoix();
    };
  }
  ColoreChiffres(kBlack);

  for (int colonne = 0; colonne < énigme_.pose().Largeur(); ++colonne) {
    cmdCol.emplace_back(*this,
                        Look{.at = AuDessus(720, colonne), .text = u"v", .font = sansBold(13.5)});
    cmdCol.back().setSpokenName(u"Colonne" + Str(colonne + 1));
    cmdCol.back().onClick = [this, colonne] {
      Colonne = colonne;
      AfficheChoix();
    };
  }
}

void travail::ColoreChiffres(Color fond) {
  for (Label& chiffre : lblChAJouer) chiffre.setColors(kYellow, fond);
}

// Called after each change of the choice. It hides the last verdict, whose place the confirm
// button takes.
void travail::AfficheChoix() {
  lblMessage.hide();
  plateau_.Affiche(Colonne);
  cmdConfirme.setVisible(Colonne && Chiffre);
  if (Colonne && Chiffre) cmdConfirme.setFocus();
}

Task travail::Joue() {
  // value() throws on an empty choice, but the button that leads here is visible only while both
  // choices are set. The digit is copied because the choice is cleared before it is announced.
  const int chiffre = Chiffre.value();
  const Enigme::Coup coup = énigme_.Joue(Colonne.value(), chiffre);
  Colonne = Chiffre = std::nullopt;
  // With the choice cleared, this hides the confirm button and repaints the board with the new
  // digits. It must come before Annonce, since it also hides the message.
  AfficheChoix();
  ColoreChiffres(kNavy);
  lblScore.setText(Score(énigme_));
  Annonce(coup.verdict, chiffre);
  // One beep for each digit uncovered: a move that reveals three places beeps three times.
  for (int i = 0; i < coup.nbDévoilés; ++i) beep();

  if (!énigme_.Résolue()) co_return;
  co_await message(u"BRAVO, tu as trouvé tous les chiffres.", u"OPERATION TERMINEE");
  Termine(false);
}

void travail::Annonce(Enigme::Verdict verdict, int chiffre) {
  using enum Enigme::Verdict;
  // A useless try and an absent digit get different words but share the red background below.
  const Text phrase = verdict == Inutile   ? u"Inutile d'essayer le chiffre " + Str(chiffre) + u"."
                      : verdict == Présent ? Str(chiffre) + u" est présent."
                                           : Str(chiffre) + u" est absent.";
  lblMessage.setText(u"\n" + phrase);
  lblMessage.setBack(verdict == Présent ? kDarkGreen : kRed);
  lblMessage.show();
}

// The score and the explanations occupy the same place, so one is hidden whenever the other shows.
void travail::Explique(bool visible) {
  fraScore.setVisible(!visible);
  fraCommentJouer.setVisible(visible);
}

Task travail::Abandonne() {
  const bool oui = co_await confirm(u"Es-tu sûr(e) de vouloir abandonner ?", u"ABANDON ?");
  if (oui) Termine(true);
}

// The moves and digits found so far are handed over in both cases; the flag tells a surrender from
// a solved puzzle.
void travail::Termine(bool abandon) {
  PasseA<Résultats>(Partie{sorte_, abandon, énigme_.gCoups(), énigme_.gChiffresTrouves()});
}

}  // namespace jakori
