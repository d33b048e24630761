/*
 * Declares the game screen and holds everything that lasts for one game: the level, the floor, the
 * current game, the bomb and the controls. The game is a variant with one type for the two
 * counting floors, one for the differences and one for the labyrinth. Many members are built from
 * earlier ones, so their order matters.
 */
#pragma once

#include <variant>

#include "gravenik/forms/escalier.h"
#include "gravenik/forms/plateau.h"
#include "gravenik/rules/differences.h"
#include "gravenik/rules/parcours.h"

namespace gravenik {

/// A message box with an OK button.
struct Avis {
  // Both views must refer to text that outlasts the message, as string literals do.
  TextView texte;
  TextView titre;
};

/// The game screen: one game, through the four floors.
class Travail : public Feuille {
 public:
  explicit Travail(Programme& programme);

 private:
  Task load() override;
  Task close() override;

  void PrepareEtage1();
  void PrepareEtage2();
  void PrepareEtage3();
  void PrepareEtage4();
  Task EtageSuivant();

  Task CliqueCase(Case c);
  Task SuitParcours(Parcours::Coup coup);
  Task EcritNombre(int nombre);
  Task EcritMaillon(int différence);
  Task ChoisitVoisine(Case c);
  Task EcritPassage(int différence);
  Task Abandonne();

  Task PunitErreur(Avis avis);
  // Copies the views into Text, so the message box does not depend on them while it is open.
  Task Dit(Avis avis) { return message(Text(avis.texte), Text(avis.titre)); }
  /// Plays an animation, during which the pupil's clicks and keys are ignored.
  Task Anime(Task animation);
  void Montre();
  void Explique(TextView texte, double taille);
  void Branche(TextBox& boîte, Task (Travail::*évalue)(int));
  void DemandeRéponse(TextBox& boîte, TextView titre);
  // Gives the keyboard to the open answer box, or to the staircase when none is asked for.
  void RendLeClavier();

  static Look BoîteDeRéponse();

  // Members are initialised in the order of declaration: Pas needs the level, jeu needs both, and
  // the bomb, grid and staircase need the level. Moving this line below them would have them read
  // an unset reference.
  const Niveau& niveau = NiveauNuméro(état.gNiveauChoisi);
  /// The counting step of floors 1 and 2.
  const int Pas = niveau.TirePas(suite.hasard);
  int Etage = 1;
  // Starts with the game of the first floor; later ones are put in its place by the Prepare
  // methods.
  std::variant<Parcours, Différences, Labyrinthe> jeu{
      Parcours(Parcours::Genre::Chemin, niveau, Pas, suite.hasard)};
  // Replaced at each new floor, which resets its count of mistakes.
  Bombe bombe{niveau};
  /// What the bomb's warnings are added to.
  Text TexteMessage;
  bool animationEnCours = false;

  Plateau plateau{*this, niveau};
  Escalier escalier{*this, niveau};
  Label lblNiveau{*this,
                  {.at = {0, 5040, 1080, 1320},
                   .text = u"\nNiveau " + Str(niveau.numéro),
                   .font = sansBold(9.75),
                   .fore = kBlue,
                   .back = kLightGrey,
                   .align = Align::Centre,
                   .border = true}};
  Label lblMess{
      *this,
      {.at = {1080, 5760, 8520, 1440}, .fore = kWhite, .back = kDarkGreen, .align = Align::Middle}};
  Button cmdAbandon{*this, {.at = {0, 6360, 1080, 840}, .text = u"ABANDON", .font = sansBold(9)}};

  Frame fraAideJeu2{*this,
                    {.at = {1080, 5040, 6135, 720},
                     .font = sansBold(8.25),
                     .fore = kYellow,
                     .back = kGrey,
                     .visible = false}};
  // Lies inside the frame, like the answer boxes, so hiding the frame hides them together.
  Label lblAide{
      fraAideJeu2,
      {.at = {240, 255, 4695, 420},
       .text = u"Si tu ne trouves pas le nombre, écris-le dans la fenêtre bleue et presse "
               u"ENTREE.",
       .font = sansBold(8.25),
       .fore = kYellow,
       .align = Align::Centre}};
  // One box for each floor with written answers, because each is tied to its own handler.
  TextBox txtPriseRepJeu2{fraAideJeu2, BoîteDeRéponse()};
  TextBox txtPriseRepJeu3{fraAideJeu2, BoîteDeRéponse()};
  TextBox txtPriseRepJeu4{fraAideJeu2, BoîteDeRéponse()};
  /// The one of the three that is in use, if any.
  TextBox* boîteOuverte = nullptr;
};

}  // namespace gravenik
