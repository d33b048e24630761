/*
 * Holds the controls and the state of the work form, whose stages share one surface. Most controls
 * start hidden, and the methods show those of the current stage after hiding those of the one
 * before. TexteChoisi links the list to the progress string, and partie carries the rebuilding
 * from the opening of a text to its end.
 */
#pragma once

#include "xepa/forms/feuille.h"
#include "xepa/rules/reconstitution.h"
#include "xepa/rules/titres.h"

namespace xepa {

/// The work form: the choice of a text, its preface, then its rebuilding.
class xepa2 : public Feuille {
 public:
  explicit xepa2(Programme& programme);

 private:
  Task load() override;
  void LitOuCréeSection();
  void Sélectionne(int numéro);
  void SélectionneLeVoisin(Arrow flèche);
  Task OuvreLeTexte();
  Async<bool> EcritEtatTexte(Etat lettre);

  Task Continue();
  void ProposeLesChoix(const std::vector<Text>& choix);
  void ProposeLesFins(const std::vector<Fin>& fins);
  Task VerifieChoix(int rang);
  void Aide(const Text& texte, Color encre, Color fond);
  void MontreLeTexteEntier();
  Task QuitteLeTexteEntier();
  Task TexteTermine();

  // Two buttons share this place. They cannot meet: cmdVoirTxEntier is hidden before the
  // rebuilding starts again, and cmdFin appears when it is complete.
  static constexpr Rect kPlaceDuBouton{1800, 4680, 6000, 1020};

  // Filled by load before the list is, in the same order, so that a row of the list is an index
  // here.
  std::vector<Titre> titres;
  int TexteChoisi = 0;
  // Empty until OuvreLeTexte fills it. The handlers that use it belong to controls that stay
  // hidden until then.
  std::optional<Reconstitution> partie;

  Label lblChoixTitre{
      *this,
      {.at = {120, 120, 7320, 690},
       .text = u"Choisis un titre\r(Les titres suivis d'une étoile ont deux fins possibles)",
       .font = sansBold(11.25),
       .back = kLightGrey,
       .align = Align::Middle,
       .border = true}};
  // The two columns go with kTitresParColonne in the source file, which makes Left and Right jump
  // by half of the titles. Changing one calls for changing the other.
  ListBox lstTitresLongs{
      *this, {.at = {120, 900, 7320, 6180}, .font = sans(9)}, {.columns = 2, .rowHeight = 305}};
  // Holds the chosen title and both buttons, so showing or hiding this frame does the same for all
  // three.
  Frame SelectTxt{*this,
                  {.at = {7560, 2280, 1920, 3270},
                   .text = u"Ta sélection :",
                   .font = sansBold(9.75),
                   .back = kLightGrey,
                   .visible = false}};
  Label lblTitreChoisi{SelectTxt,
                       {.at = {120, 390, 1680, 1320},
                        .font = sansBold(9.75),
                        .fore = kYellow,
                        .back = kBlue,
                        .align = Align::Centre,
                        .border = true}};
  Button cmdOk{SelectTxt, {.at = {120, 1830, 1680, 600}, .text = u"OK", .font = sansBold(9.75)}};
  Button cmdAnnuler{SelectTxt,
                    {.at = {120, 2550, 1680, 600}, .text = u"ANNULER", .font = sansBold(9.75)}};
  Label lblPreface{*this,
                   {.at = {120, 120, 9360, 2280},
                    .font = sansBold(12),
                    .back = kYellow,
                    .align = Align::Middle,
                    .border = true,
                    .visible = false}};

  // Sits right on top of the list of proposals: 3750 + 330 = 4080. ProposeLesChoix gives both the
  // same left edge and width and keeps their tops, so they stay joined.
  Label lblClique2Fois{*this,
                       {.at = {3300, 3750, 3000, 330},
                        .text = u"Clique 2 fois sur ton choix.",
                        .font = sansBold(9.75),
                        .fore = kBlue,
                        .back = kLightGrey,
                        .align = Align::Middle,
                        .visible = false}};
  // The left edge, width and height are starting values, computed anew for each question; the top
  // is kept.
  ListBox lstChoixRep{*this,
                      {.at = {3300, 4080, 3000, 1980}, .font = kPoliceTexte, .visible = false}};
  Label lblAide{
      *this,
      {.at = {120, 6120, 7320, 1020}, .font = sansBold(11.25), .border = true, .visible = false}};
  Label lblScore{*this,
                 {.at = {7560, 6120, 1920, 1020},
                  .text = u" SCORE :",
                  .font = sansBold(9.75),
                  .back = kWhite,
                  .align = Align::Middle,
                  .border = true,
                  .visible = false}};
  Label lblChoixMult{*this,
                     {.at = {1200, 4320, 7200, 450},
                      .text = u"Comment veux-tu finir cette histoire?",
                      .font = sansBold(12),
                      .fore = kBlue,
                      .back = kYellow,
                      .align = Align::Middle,
                      .visible = false}};
  // Two rows of 450 take 900 of the 960, which suits the limit of two endings set when a text is
  // read.
  ListBox lstChoixMult{*this,
                       {.at = {1200, 4770, 7200, 960}, .font = sans(12), .visible = false},
                       {.rowHeight = 450}};

  Button cmdVoirTxEntier{*this,
                         {.at = kPlaceDuBouton,
                          .text = u"Rour voir le texte entier, clique ici.",
                          .font = sansBold(12),
                          .visible = false},
                         Button::Role::Default};
  // Covers part of the place of lblAide, which is hidden by then, and ends at 2160 + 5280 = 7440,
  // short of the score at 7560.
  Button cmdContTxEntier{*this,
                         {.at = {2160, 6120, 5280, 1020},
                          .text = u"    Pour continuer, clique ici.",
                          .font = sansBold(12),
                          .visible = false}};
  Button cmdFin{
      *this,
      {.at = kPlaceDuBouton,
       .text = u" Tu as trouvé. Relis bien cette histoire avant que je l'efface. Puis clique ici.",
       .font = sansBold(12),
       .visible = false}};
};

}  // namespace xepa
