/*
 * Lays out the play screen over one Partie, which keeps the score, the words found and the active
 * slot, while the controls here only show them and take input. The introduction and its button are
 * visible from the start; the text, the buttons at its right, the instructions and the index are
 * built hidden and take turns in front. Members are initialised in the order of declaration, so a
 * frame has to stay above the controls that name it as their parent.
 */
#pragma once

#include "fyno/forms/feuille.h"
#include "fyno/forms/tableau_score.h"

namespace fyno {

/// The play screen: a story's introduction, then its lines with a slot on each missing word.
class travail : public Feuille {
 public:
  travail(Programme& programme, Partie àJouer, const Picture& image);

 private:
  void CréeLeTexte();
  void Commence();
  void ActiveCase(int numéro);
  void AfficheCases();
  void AfficheBoutonsDuMot();
  void AfficheIndices(const std::vector<Text>& légendes);
  void Annonce(const Text& texte, Color fond);
  void RendLaMain();

  void Tape(int numéro, char16_t touche);
  void VérifieMot(int numéro);
  void AchèteIndice(int rang);
  Task AuSecours();
  Task Abandon();
  void CacheLeTexte(bool caché);
  void MontreIndex(bool montré);
  void MontreCommentJouer(bool montré);

  static constexpr Font kPoliceTexte = courierBold(8.25), kPoliceBouton = sansBold(9);
  // The tests place a character every 105 twips in the text font, so a full line of kMaxColonnes
  // takes 61 x 105 = 6405 twips and fits in the 6465 given here. A larger font or a longer line
  // needs a wider place.
  static constexpr Rect kPlaceDuTexte{60, 150, 6465, 3180}, kPlaceDeLImage{60, 3450, 6465, 3585};

  Partie partie;

  Shape shpTexte{*this, {.at = kPlaceDuTexte, .fore = kCyan, .back = kCyan}};
  Label lblIntro{*this, {.at = {240, 180, 6105, 2040}, .font = courierBold(12)}};
  Button cmdSuiteIntro{*this,
                       {.at = {1770, 2280, 3045, 735},
                        .text = u"Pour continuer, clique ici.",
                        .font = sansBold(9.75)},
                       Button::Role::Default};

  Frame fraTexte{*this, {.at = kPlaceDuTexte, .border = false, .visible = false}};
  // One control per line and, below, one per missing word, in numbers known only once the story is
  // loaded. Adding at the end of a deque leaves the earlier controls at their addresses, which a
  // vector would not.
  std::deque<Label> lblLign;
  std::deque<TextBox> txtMot;
  Label lblEtoiles{fraTexte, {.font = kPoliceTexte, .back = kYellow, .visible = false}};

  Shape shpImage{*this, {.at = kPlaceDeLImage, .fore = kCyan, .back = kCyan}};
  PictureBox picImage{*this,
                      {.at = kPlaceDeLImage.inset(105, 105), .back = kBlack, .border = false}};

  Frame fraBoutFix{*this, {.at = {6600, 150, 1260, 3180}, .border = false, .visible = false}};
  Button cmdIndex{fraBoutFix, {.at = {0, 0, 1260, 705}, .text = u"INDEX", .font = kPoliceBouton}};
  // Starts disabled because buying a word goes through Partie::MotCourant, which throws without an
  // active slot, and a new Partie has none.
  Button cmdHelp{fraBoutFix,
                 {.at = {0, 825, 1260, 705},
                  .text = u"Au secours !",
                  .font = kPoliceBouton,
                  .enabled = false}};
  Button cmdAbandon{fraBoutFix,
                    {.at = {0, 1650, 1260, 705}, .text = u"Abandon", .font = kPoliceBouton}};
  Button cmdCommentJouer{
      fraBoutFix, {.at = {0, 2475, 1260, 705}, .text = u"Comment jouer", .font = kPoliceBouton}};

  Frame fraBoutVar{*this,
                   {.at = {7920, 150, 1620, 3180},
                    .text = u"INDICES",
                    .font = kPoliceBouton,
                    .fore = kWhite,
                    .back = kBlack,
                    .visible = false}};
  std::deque<Button> cmdIndice;
  // Spans both button frames above it: from 6600 to 7920 + 1620 = 9540.
  Label lblAffIndices{*this,
                      {.at = {6600, 3450, 2940, 2475},
                       .font = sansBold(12),
                       .align = Align::Centre,
                       .border = true,
                       .visible = false}};
  TableauScore tableau{*this, {6600, 6045}};

  // Covers the text and the picture together, from 150 down to 150 + 6885 = 7035, where the
  // picture ends too (3450 + 3585).
  Frame fraCommentJouer{*this,
                        {.at = {60, 150, 6465, 6885},
                         .text = u"Comment jouer",
                         .font = sansBold(12),
                         .back = kLightGrey,
                         .visible = false}};
  TextBox txtCommentJouer{
      fraCommentJouer,
      {.at = {150, 450, 6165, 5550}, .font = sans(11.25), .align = Align::Centre},
      {.locked = true, .multiLine = true}};
  Button cmdRetCommentJouer{
      fraCommentJouer,
      {.at = {2280, 6150, 1905, 585}, .text = u"Fermer", .font = sansBold(9.75)},
      Button::Role::Cancel};

  // Starts at the corner and is larger than the rest of the layout, so it hides the whole game
  // while it is shown.
  Frame fraIndex{*this,
                 {.at = {0, 0, 9600, 7200},
                  .text = u"INDEX",
                  .font = sansBold(12),
                  .back = kLightGrey,
                  .visible = false}};
  ListBox lstIndex{fraIndex, {.at = {150, 420, 9300, 5940}, .font = sans(11.25)}, {.columns = 4}};
  Button cmdRetIndex{fraIndex,
                     {.at = {3840, 6480, 1920, 585}, .text = u"FERMER ", .font = sansBold(9.75)},
                     Button::Role::Cancel};

  // One second is also the step of Partie::PasseUneSeconde; another interval would make the level
  // 2 clock run at the wrong speed.
  Timer Timer1{*this, 1s};
};

}  // namespace fyno
