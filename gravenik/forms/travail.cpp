/*
 * Runs one game through its floors. The constructor wires clicks and answer boxes to the handlers,
 * which pass each move to the current game in jeu, redraw, and show a message for its outcome.
 * Reaching the goal leads to EtageSuivant, which puts the next floor's game in jeu; the last
 * floor, or giving up, leads to Résultats. Mistakes on the first three floors go through
 * PunitErreur, where the bomb may end the game. A handler that calls std::get relies on jeu
 * holding its own floor's type, and throws otherwise.
 */
#include "gravenik/forms/travail.h"

#include "gravenik/forms/resultats.h"

namespace gravenik {
namespace {

constexpr Avis kCaseDeDépart{u"Pourquoi joues-tu la case de départ ?", u"INUTILE"};
constexpr Avis kDéjàJouée{u"Tu as déjà joué cette case.", u"INUTILE"};
constexpr Avis kHorsChemin{u"Tu es sorti(e) du bon chemin.", u"AIE !"};
constexpr Avis kErreurDeCalcul{u"Tu as fait une erreur de calcul.", u"ERREUR"};
constexpr Avis kFaussePiste{u"Ton calcul est juste, mais ce n'est pas le bon chemin.",
                            u"FAUSSE PISTE"};
constexpr Avis kBravo{u"Tu es arrivé(e) au bout du chemin. Tu vas pouvoir grimper plus haut.",
                      u"B R A V O !!"};
constexpr Avis kDifférenceAttendue{u"Ecris la différence entre les 2 nombres rouges.",
                                   u"NOUVEAU CHOIX IMPOSSIBLE"};
constexpr Avis kPasVoisine{u"Tu ne peux jouer qu'une case voisine de la case rouge.",
                           u"CASE IMPOSSIBLE"};
constexpr Avis kBloqué{u"Tu es complètement bloqué(e). Tu dois abandonner.", u"HELAS !!"};
constexpr Avis kSauvé{u"Ouf! Tu es sorti(e) de l'gravenike. ", u"S A U V E ( E )"};
constexpr Avis kExplosion{
    u"Malheur ! Tu as fait exploser la bombe. Tu dois recommencer depuis le début.",
    u"AIE!! AIE!! AIE!!"};

constexpr TextView kDemandeDifférence =
    u"Ecris la différence entre les nombres rouges et presse ENTREE.";

Avis Impossible(Direction direction) {
  constexpr TextView kTitre = u"ATTENTION BARRIERE";
  switch (direction) {
    case Direction::Nord: return {u"Impossible d'aller vers le nord.", kTitre};
    case Direction::Ouest: return {u"Impossible d'aller vers l'ouest.", kTitre};
    case Direction::Sud: return {u"Impossible d'aller vers le sud.", kTitre};
    case Direction::Est: return {u"Impossible d'aller vers l'est.", kTitre};
  }
  return {};
}

Text DePasEnPas(int pas) {
  return Str(pas) + u" en " + Str(pas) + u".";
}

Text Rappel(int pas) {
  return u"R A P P E L\nTu dois compter de " + DePasEnPas(pas) + u"\n";
}

}  // namespace

Travail::Travail(Programme& programme)
    : Feuille(programme, {.caption = u"Gravenik - travail", .back = kBlack}) {
  plateau.onClick = [this](Case c) { return CliqueCase(c); };
  Branche(txtPriseRepJeu2, &Travail::EcritNombre);
  Branche(txtPriseRepJeu3, &Travail::EcritMaillon);
  Branche(txtPriseRepJeu4, &Travail::EcritPassage);
  cmdAbandon.onClick = [this] { return Abandonne(); };
  // The staircase holds the keyboard when no answer is asked for, or Enter would press ABANDON.
  escalier.picEsc.onKey = [](char16_t) {};
  // A click on the picture brings the keyboard back to the open answer box, if there is one.
  escalier.picEsc.onClick = [this] { RendLeClavier(); };
}

Task Travail::load() {
  // Cleared for each new game, as the state outlives this form and the results are drawn from it.
  état.gAbandon = false;
  PrepareEtage1();
  // Places the climber before the bomb is shown; until then he has no position on the stairs.
  Montre();
  escalier.MontreBombe(bombe.état());
  co_return;
}

Task Travail::close() {
  // Closing is refused during an animation, whose coroutine is still using the controls of this
  // form.
  if (!animationEnCours) unload();
  co_return;
}

void Travail::PrepareEtage1() {
  // The game of this floor was already built with the form, so there is just its starting number
  // to fetch.
  const int ValeurDepart = std::get<Parcours>(jeu).ValeurDepart();
  Explique(
      u"Tu dois partir de la case rouge et arriver à la case violette en suivant le bon chemin.\n"
      u"Tu trouveras ce bon chemin en comptant de " +
          DePasEnPas(Pas) +
          u"\n Pour commencer à jouer, clique sur une des 4 cases voisines de la case rouge dont "
          u"le nombre est :\n" +
          Str(ValeurDepart) + u"  +  " + Str(Pas) +
          u"\nAttention aux fausses pistes, car il y a une bombe sous l'escalier !!!",
      8.25);
  RendLeClavier();
}

void Travail::PrepareEtage2() {
  // The same type as on the first floor, so a cell can still be clicked as well as its number
  // written.
  jeu = Parcours(Parcours::Genre::Sauts, niveau, Pas, suite.hasard);
  TexteMessage = Rappel(Pas);
  Explique(
      u"Comme au jeu précédent, tu dois partir de la case rouge et arriver\n"
      u"à la case violette. Mais il n'y a plus de chemin. Il faut sauter\n"
      u" de bonne case en bonne case.\n"
      u"Tu trouveras les bonnes cases en comptant de " +
          DePasEnPas(Pas),
      10);
  DemandeRéponse(txtPriseRepJeu2, u"A I D E ");
}

void Travail::PrepareEtage3() {
  jeu = Différences(niveau, suite.hasard);
  TexteMessage = u"R A P P E L\nTu dois écrire la DIFFERENCE entre les deux nombres rouges.\n";
  Explique(
      u"Deux nombres rouges apparaissent.\n"
      u"Il te suffit d'écrire leur DIFFERENCE dans la fenêtre bleue.\n"
      u"Exemple : la DIFFERENCE entre 30 et 34 est 4.",
      12);
  // The frame's title already says what to write. The label stays hidden for the fourth floor too,
  // which uses the same title.
  lblAide.hide();
  DemandeRéponse(txtPriseRepJeu3, kDemandeDifférence);
}

void Travail::PrepareEtage4() {
  plateau.MontreMurs(jeu.emplace<Labyrinthe>(niveau, suite.hasard).murs());
  Explique(
      u"Tu dois aller de la case rouge à la case violette en choisissant toi-même ton chemin.\n"
      u"Mais il y a des barrières blanches infranchissables.\n"
      u"Attention, si tu te trompes , tu risques de te retrouver coincé(e).\n\n"
      u"Pour jouer, clique sur une case voisine de la case rouge.",
      8);
  // Must come before RendLeClavier, which looks at whether the frame is visible to decide who gets
  // the keyboard.
  fraAideJeu2.hide();
  RendLeClavier();
}

Task Travail::EtageSuivant() {
  co_await Dit(kBravo);
  // A fresh bomb for each floor: mistakes made lower down no longer count.
  bombe = Bombe(niveau);
  escalier.MontreBombe(Bombe::Etat::Cachée);
  // Called after floors 1 to 3; the end of floor 4 goes straight to the results.
  switch (++Etage) {
    case 2: PrepareEtage2(); break;
    case 3: PrepareEtage3(); break;
    case 4: PrepareEtage4(); break;
  }
  // Last, once both the floor number and the game are new, so that the grid and the climber agree.
  Montre();
}

Task Travail::CliqueCase(Case c) {
  if (animationEnCours) co_return;
  if (Parcours* parcours = std::get_if<Parcours>(&jeu)) {
    // Each click starts the message afresh, which drops earlier bomb warnings; PunitErreur then
    // adds its own to this text.
    TexteMessage = Rappel(Pas);
    Explique(TexteMessage, 12);
    // On the third floor neither branch applies and clicks do nothing.
    co_await SuitParcours(parcours->Joue(c));
  } else if (std::holds_alternative<Labyrinthe>(jeu)) {
    co_await ChoisitVoisine(c);
  }
}

Task Travail::EcritNombre(int nombre) {
  const Parcours::Coup coup = std::get<Parcours>(jeu).Ecrit(nombre);
  // A wrong number stays in the box, where it can be corrected.
  if (coup != Parcours::Coup::ErreurDeCalcul) txtPriseRepJeu2.clear();
  return SuitParcours(coup);
}

Task Travail::SuitParcours(Parcours::Coup coup) {
  using enum Parcours::Coup;
  // Redrawn first, so that the message box opens over the result of the move.
  Montre();
  switch (coup) {
    case Départ: co_await Dit(kCaseDeDépart); break;
    case DéjàJouée: co_await Dit(kDéjàJouée); break;
    // Leaving the path and miscalculating count against the bomb, while the other refusals bring
    // just a message.
    case HorsChemin: co_await PunitErreur(kHorsChemin); break;
    case ErreurDeCalcul: co_await PunitErreur(kErreurDeCalcul); break;
    case FaussePiste: co_await Dit(kFaussePiste); break;
    case Atteinte: break;
    case Arrivée:
      // The arrival cell has to be read here, before EtageSuivant replaces the game that holds it.
      co_await Anime(plateau.Clignote(std::get<Parcours>(jeu).CaseArrivee()));
      co_await EtageSuivant();
  }
}

Task Travail::EcritMaillon(int différence) {
  const Différences::Coup coup = std::get<Différences>(jeu).Ecrit(différence);
  if (coup == Différences::Coup::ErreurDeCalcul) {
    co_await PunitErreur(kErreurDeCalcul);
    co_return;
  }
  txtPriseRepJeu3.clear();
  Montre();
  if (coup == Différences::Coup::Arrivée) co_await EtageSuivant();
}

Task Travail::ChoisitVoisine(Case c) {
  using enum Labyrinthe::Choix;
  Labyrinthe& labyrinthe = std::get<Labyrinthe>(jeu);
  switch (labyrinthe.Choisit(c)) {
    case DifférenceAttendue: co_await Dit(kDifférenceAttendue); break;
    case Départ: co_await Dit(kCaseDeDépart); break;
    case DéjàJouée: co_await Dit(kDéjàJouée); break;
    case PasVoisine: co_await Dit(kPasVoisine); break;
    case Barrière: {
      // A barrier stands between two neighbours, so there is a direction to read; a cell farther
      // off is answered by PasVoisine.
      const Avis avis = Impossible(*labyrinthe.grille().Vers(labyrinthe.CaseCourante(), c));
      co_await Dit(avis);
      break;
    }
    // The chosen cell is shown before the question, which speaks of the two red numbers.
    case Accepté: Montre(); DemandeRéponse(txtPriseRepJeu4, kDemandeDifférence);
  }
}

Task Travail::EcritPassage(int différence) {
  using enum Labyrinthe::Coup;
  Labyrinthe& labyrinthe = std::get<Labyrinthe>(jeu);
  const Labyrinthe::Coup coup = labyrinthe.Ecrit(différence);
  // The two red numbers and the wrong answer stay in view behind the message.
  if (coup == ErreurDeCalcul) co_await Dit(kErreurDeCalcul);
  // The next difference waits for the next choice of a neighbour.
  fraAideJeu2.hide();
  RendLeClavier();
  Montre();
  // Passes the whole set again, so that any barrier added by this answer appears.
  plateau.MontreMurs(labyrinthe.murs());

  // A mistake on this floor does not touch the bomb. Being blocked does not end the game either:
  // the pupil has to press ABANDON.
  if (coup == ErreurDeCalcul && labyrinthe.Bloqué()) co_await Dit(kBloqué);
  if (coup == Sauvé) {
    co_await Anime(plateau.Clignote(labyrinthe.CaseCourante()));
    co_await Dit(kSauvé);
    PasseA<Résultats>();
  }
}

// Shows the message, counts the mistake, then either blows up the staircase and unloads the form,
// or adds a warning to the reminder. The form may thus be gone when this returns, so callers do
// nothing after awaiting it. The notice is taken by value, to last through the waits.
Task Travail::PunitErreur(Avis avis) {
  co_await Dit(avis);
  bombe.CompteErreur();
  if (bombe.état() == Bombe::Etat::Explosée) {
    co_await Anime(escalier.Explose());
    co_await Dit(kExplosion);
    unload();
    co_return;
  }
  escalier.MontreBombe(bombe.état());
  TexteMessage += bombe.état() == Bombe::Etat::Amorcée
                      ? u"Attention, la bombe est amorcée.\n"
                      : u"Attention, il y a une bombe sous l'escalier.\n";
  lblMess.setText(TexteMessage);
}

Task Travail::Abandonne() {
  // The click gave the keyboard to the button, where a later Enter would press it again.
  RendLeClavier();
  if (animationEnCours) co_return;
  const bool oui = co_await confirm(u"Es-tu sûr(e) de vouloir abandonner ?", u"CONFIRMATION");
  if (!oui) co_return;
  // Set before the change of form, since Résultats draws its verdict from this state.
  état.gAbandon = true;
  PasseA<Résultats>();
}

// The flag stays up until the animation has ended. Cell clicks, typed keys, Enter, ABANDON and
// closing all test it.
Task Travail::Anime(Task animation) {
  animationEnCours = true;
  co_await animation;
  animationEnCours = false;
}

// Works for whichever game is in jeu: each type must offer grille(), AspectDe() and
// MarchesMontées().
void Travail::Montre() {
  std::visit(
      [this](const auto& étage) {
        plateau.Montre(étage);
        escalier.PlaceGrimpeur(Etage, étage.MarchesMontées());
      },
      jeu);
}

void Travail::Explique(TextView texte, double taille) {
  lblMess.setFont(sansBold(taille));
  lblMess.setText(texte);
}

// The three boxes share one place, so DemandeRéponse hides the previous one before it shows the
// next.
Look Travail::BoîteDeRéponse() {
  return {.at = {5160, 270, 855, 375}, .font = sansBold(9.75), .back = kCyan, .visible = false};
}

// Keeps a reference to the box, which must therefore live as long as its handlers, as a member of
// the form does. Enter on an empty box is ignored, so it is not taken for an answer of 0.
void Travail::Branche(TextBox& boîte, Task (Travail::*évalue)(int)) {
  boîte.setSpokenName(u"Réponse");
  boîte.filter = [this](char16_t touche) { return animationEnCours ? u'\0' : ChiffreSeul(touche); };
  boîte.onEnter = [this, &boîte, évalue]() -> Task {
    if (animationEnCours || boîte.text().empty()) co_return;
    const int réponse = Int(Val(boîte.text()));
    co_await (this->*évalue)(réponse);
  };
}

void Travail::DemandeRéponse(TextBox& boîte, TextView titre) {
  if (boîteOuverte) boîteOuverte->hide();
  // Set before RendLeClavier, which follows this pointer as soon as the frame is visible.
  boîteOuverte = &boîte;
  boîte.clear();
  fraAideJeu2.setText(titre);
  showAll(fraAideJeu2, boîte);
  RendLeClavier();
}

void Travail::RendLeClavier() {
  // The frame is shown by DemandeRéponse alone, after a box has been chosen, so the pointer is not
  // null when it is used.
  fraAideJeu2.visible() ? boîteOuverte->setFocus() : escalier.picEsc.setFocus();
}

}  // namespace gravenik
