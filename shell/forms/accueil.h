#pragma once

#include "shell/forms/feuille.h"

namespace shell {

/// The welcome form, which stays loaded under every other. A program's own derives from it, adds
/// its menus and overrides the steps that are its own.
class AccueilCommun : public FeuilleCommune {
 public:
  explicit AccueilCommun(Programme& programme);

 protected:
  /// Further start-up reads, once `suite.réglages` is read. A FileError ends the load silently.
  virtual void LitDonnées() {}
  /// The progress line of a pupil who is new to the program.
  virtual Text PremièreValeur() const { return {}; }
  /// What the work button does after its animation: by default, `LitProgression` with the first
  /// value, then the first screen.
  virtual Task Travaille();
  /// What the teacher's code unlocks.
  virtual Task ActionDuMaître() { co_return; }
  virtual Wait OuvreInfos();

  /// Opens the teacher's code frame.
  void SaisieCodeMaitre();
  /// Shows the work button, or one of the frames that take its place, and hides the others.
  void Montre(Control& panneau);
  /// Whether the load went to its end, at a second try if need be. If not, names the file at fault.
  Async<bool> VérifieChargement();

  /// Where the work button stands. The band under it is free for a program's own controls.
  static constexpr Rect kPlaceDuBouton{1800, 3750, 6000, 1350};

  Shape shpRectangle{*this, {.at = {360, 300, 8880, 3015}, .fore = kYellow}, 5};
  std::deque<Label> lblTitre1;
  Label lblVersion{*this,
                   {.at = {6000, 6330, 3360, 330},
                    .font = sans(8.25),
                    .fore = kBlue,
                    .back = kLightGrey,
                    .align = Align::Middle}};
  Button cmdVersTravail{
      *this,
      {.at = kPlaceDuBouton, .text = u"Pour travailler, clique ici.", .font = sansBold(13.5)},
      programme.description.échapTravaille ? Button::Role::DefaultAndCancel
                                           : Button::Role::Default};

  Frame FraConfirme{*this,
                    {.at = kPlaceDuBouton,
                     .font = sansBold(9.75),
                     .fore = kYellow,
                     .back = kRed,
                     .visible = false}};
  Button cmdQuitOui{FraConfirme,
                    {.at = {900, 510, 1800, 600}, .text = u"OUI ", .font = sansBold(12)}};
  Button cmdQuitNon{FraConfirme,
                    {.at = {3300, 510, 1800, 600}, .text = u"NON", .font = sansBold(12)}};

  Frame fraCodS{*this,
                {.at = kPlaceDuBouton,
                 .text = programme.description.inviteCode,
                 .font = sansBold(9),
                 .back = kLightGrey,
                 .visible = false}};
  TextBox txtEcrisCode{
      fraCodS, {.at = {1650, 600, 2700, 450}, .font = sansBold(12)}, {.masked = true}};

  /// A program's own menus come between these two.
  Menu mnuInfos{*this, programme.description.menuInfos};
  Menu mnuQuitter{*this, programme.description.menuQuitter};

 private:
  Task load() final;
  /// Alt+F4 asks, as "Retour à Windows" does.
  Task leave() final;
  void interrupt() final;
  void Charge();
  void LitFichiers();
  void DessineEnseigne();
  Task AnimeIcone();
  Task VersTravail();
  void Confirme(Sortie sortie, TextView titre);
  /// Shows a topic of the information form, and waits for its RETOUR.
  Task LitSujet(int numéro);
  Task ValideCode();

  std::deque<Menu> mnuSujets;
  Menu mnuRetDeb{mnuQuitter, programme.description.quitterAvecTouches ? u"Retour au &début"
                                                                      : u"Retour au début"};
  Menu mnuRetWin{mnuQuitter, programme.description.quitterAvecTouches
                                 ? u"Retour à &Windows sans passer par le début"
                                 : u"Retour à Windows sans passer par le début"};

  Picture picIcone;
  Sortie ModeQuitter = Sortie::Windows;
  Control* panneau_ = &cmdVersTravail;
  Job travail_{*this};
  std::optional<FileError> échec_;
};

}  // namespace shell
