/*
 * Writes a small theme to disk and plays it through the screen, clicking and typing on the
 * controls it finds while reading the answers from the running session. VaALaGrille, OuvreJeu and
 * SePrépare lead to a board, Gagne picks the moves for the kind of game in progress, and Continue
 * leaves the win panel. The order matters, since each step acts on controls the step before has
 * brought up.
 */
#include "joueuse.h"

#include <algorithm>

#include "zivu/rules/jeux/coup.h"

namespace zivu {

namespace {

using Kind = Control::Kind;

// The count goes first, as two digits: for three elements, 103 loses its 1 and leaves 03, giving
// 03a/b/c/. This holds up to 99 elements.
Text EnListe(const Liste& éléments) {
  Text champ = slice(Chiffres(100 + Nombre(éléments)), 1);
  for (const Text& élément : éléments) champ += élément + u"/";
  return EnChamp(champ);
}

// Tries each syllable as a prefix and backs up on a dead end: for SALADE with SA, SALA and DE, SA
// leaves LADE, which fails, so SALA then DE is returned. The empty word ends the recursion with an
// empty list; nullopt means there is no split. Syllables may repeat but must not be empty.
std::optional<Liste> Découpe(TextView mot, const Liste& syllabes) {
  if (mot.empty()) return Liste();
  for (const Text& syllabe : syllabes) {
    if (!mot.starts_with(syllabe)) continue;
    if (auto suite = Découpe(mot.substr(syllabe.size()), syllabes)) {
      suite->insert(suite->begin(), syllabe);
      return suite;
    }
  }
  return std::nullopt;
}

}  // namespace

JeuDEssai AvecMot(Sorte sorte, Text mot, Text fin) {
  return {sorte, {}, {std::move(mot)}, {}, std::move(fin)};
}

void EcritThème(const Folder& dossier, const std::vector<JeuDEssai>& jeux) {
  // At least one cell stays empty, numbered 0: 2 games give 1 row, 4 games give 2.
  const int nbLignes = Nombre(jeux) / 4 + 1;
  Liste lignes{u"-", u"4", Str(nbLignes)};
  for (int i = 1; i <= 4 * nbLignes; ++i) lignes.push_back(Str(i <= Nombre(jeux) ? i : 0) + u", 9");
  lignes.push_back(u"La mer,-,0,0,chateau.bmp,1,x,y,z,0,0,2,Voici ,la mer.," + Str(Nombre(jeux)));
  for (const JeuDEssai& jeu : jeux) lignes.push_back(Str(static_cast<int>(jeu.sorte)));
  // The numbers 1/3/2 on the next line are the places of crabe, vague and phare in the lexicon
  // written last.
  lignes.push_back(u"rien,merdata,,03Il pince./Elle roule./Il brille./,03crabe/vague/phare/");
  lignes.push_back(u"031/3/2/,000");
  for (const JeuDEssai& jeu : jeux) {
    lignes.insert(lignes.end(),
                  {u"À deviner.", EnListe(jeu.a), EnListe(jeu.b), EnListe(jeu.c), jeu.fin});
  }
  lignes.push_back(u"merlexique,3,crabe,Un crustac‚.,phare,\" Vide\",vague,De l'eau qui bouge.");
  EcritLignes(dossier, u"mer.zvu", lignes);
}

Joueuse::Joueuse(const std::vector<JeuDEssai>& jeux) {
  write(u"catalog.zvu", {u" 2", u"foret", u"La forêt", u"mer", u"La mer"});
  // A score and a name for each theme, in catalogue order. La mer starts at 0 with no name.
  write(u"records.zvu", {u" 120", u"Marie-Charlotte-Anne", u" 0", u""});
  EcritThème(folder, jeux);
}

Sorte Joueuse::SorteEnCours() const {
  return SéanceEnCours().Thème().SorteDu(SéanceEnCours().NuméroDuJeu());
}

// The order of the controls is kept; Gagne and Aligne rely on it.
std::vector<Sight> Joueuse::Sur(Color fond, Kind sorte) const {
  std::vector<Sight> vus = sights(sorte);
  std::erase_if(vus, [&](const Sight& vu) { return vu.back != fond; });
  return vus;
}

std::vector<Sight> Joueuse::Imprimés() const {
  std::vector<Sight> vus = sights(Kind::PictureBox);
  std::ranges::stable_sort(vus, {}, [](const Sight& vu) { return vu.at.left; });
  return vus;
}

void Joueuse::VaALaGrille(TextView titre) {
  startWork();
  doubleClick(titre);
  click(u"S U I T E");
  click(u"S U I T E");
}

void Joueuse::CliqueCase(Case place) {
  const auto& contrôles = desktop().top()->controls();
  const Rect grille = (*std::ranges::find(contrôles, Kind::PictureBox, &Control::kind))->at();
  // Cells are 750 units wide and high, and 375 reaches the middle: column 2 is clicked 1875 from
  // the grid's left edge.
  click(Point{grille.left + 750 * place.colonne + 375, grille.top + 750 * place.ligne + 375});
}

void Joueuse::OuvreJeu(int numéro) {
  const Theme& thème = SéanceEnCours().Thème();
  for (const Case place : thème.Cases()) {
    if (thème.JeuEn(place) == numéro) CliqueCase(place);
  }
  click(u"O U I");
}

void Joueuse::Commence() {
  VaALaGrille();
  OuvreJeu(1);
  SePrépare();
}

void Joueuse::SePrépare() {
  if (sees(u"J   E   U")) click(u"J   E   U");
  switch (SorteEnCours()) {
    case Sorte::UnDeTrop: return click(u"OK ");
    // This only picks the level; Gagne presses the ready button itself.
    case Sorte::Dactylo: return doubleClick(u"Amateur");
    case Sorte::Attrape:
    case Sorte::Encadre:
    case Sorte::Crible: return click(u"Quand tu seras prêt(e)");
    default: return;
  }
}

void Joueuse::Gagne() {
  // A copy, so that the answers stay put while the moves below change the session.
  const Bloc bloc = SéanceEnCours().Données();
  const Text mot = bloc.gListeB.empty() ? Text() : bloc.Mot();
  const auto lettre = [&](int i) { return slice(mot, i, 1); };
  switch (SorteEnCours()) {
    case Sorte::UnDeTrop: return doubleClick(u"   " + mot);
    // For this kind the word is a number counted from 1: "2" picks gListeA[1].
    case Sorte::Qcm: return doubleClick(u"  " + bloc.gListeA[Valeur(mot) - 1]);
    case Sorte::QcmMult:
      for (int i = 0; i < Nombre(bloc.gListeA) - 1; ++i) {
        if (bloc.gListeB[i] == u"1") doubleClick(u"  " + bloc.gListeA[i]);
      }
      return click(u"Quand la liste sera complète");
    case Sorte::Syllabes:
      for (const Text& chacun : bloc.gListeB) Assemble(chacun, bloc.gListeA);
      return;
    case Sorte::Pendu: return type(lower(mot));
    case Sorte::MéliMélo:
    case Sorte::Grille:
      for (int i = 0; i < length(mot); ++i) click(lettre(i));
      return;
    case Sorte::Segments:
    case Sorte::VerticalDébut:
    case Sorte::VerticalFin:
      // The yellow labels are filled from the last one back, so MER is typed R, E, M. They are
      // read again for each letter, as the board changes.
      for (int i = length(mot) - 1; i >= 0; --i) {
        click(*Sur(kYellow).back().control);
        type(lettre(i));
      }
      return;
    case Sorte::CalcMent: return type(join(bloc.gListeC, u"\r") + u"\r");
    case Sorte::Gratte: Ouvre(u"Quand tu voudras écrire"); return type(u"le " + mot + u"\r");
    case Sorte::Tirettes: return Aligne(mot);
    case Sorte::Secret: return Décode(bloc.gListeA[0]);
    // The cases fall through because the three games end alike, with the word and Enter; Ouvre
    // skips a button that is not there.
    case Sorte::Clignote: Ouvre(u"P R E T"); [[fallthrough]];
    case Sorte::Tranches: Ouvre(u"Pour écrire le mot"); [[fallthrough]];
    case Sorte::Crible: return type(mot + u"\r");
    case Sorte::Revers:
      for (int i = 0; i < length(mot); ++i) {
        // A picture that already shows its letter is left alone.
        if (const Sight pion = Imprimés().at(i); pion.text != lettre(i)) click(pion.at.centre());
      }
      return click(u"LE  MOT  EST  CONSTRUIT.");
    case Sorte::Zigzags:
      for (const char16_t cherchée : mot) {
        const Rect alphabet = find(kAlphabet).at;
        // Each letter takes 166 units, and 83 steps back to its middle: rank 3 gives 415, between
        // 332 and 498.
        click(Point{alphabet.left + 166 * Rang(cherchée) - 83, alphabet.centre().y});
      }
      return;
    case Sorte::Attrape:
      for (const char16_t cherchée : mot) Attrape(cherchée);
      return;
    case Sorte::Encadre:
      for (int i = 0; i < length(mot); ++i) type(lettre(i) + u"\r");
      return;
    case Sorte::Dactylo: click(u"Quand tu seras prêt(e)"); return type(lower(mot));
  }
}

void Joueuse::Ouvre(TextView bouton) {
  if (sees(bouton)) click(bouton);
}

void Joueuse::Assemble(TextView mot, const Liste& syllabes) {
  // Throws if the syllables cannot make up the word.
  const Liste morceaux = Découpe(mot, syllabes).value();
  for (const Text& syllabe : morceaux) doubleClick(u"  " + syllabe);
  click(u"LE MOT EST ENTIER");
}

Text Joueuse::PaireSecrète(char16_t lettre) const {
  const Text& message = SéanceEnCours().Données().gListeA[0];
  // The decoded line, under the coded one, shows a star for each letter still to be found.
  const auto décodée = [&](const Sight& vu) {
    if (vu.text.size() != message.size()) return false;
    for (size_t i = 0; i < message.size(); ++i) {
      if (vu.text[i] != u'*' && vu.text[i] != message[i]) return false;
    }
    return true;
  };
  const std::vector<Sight> lignes = sights(Kind::Label);
  // The coded line is the label just before the decoded one, so both must be on screen.
  const Text& codée = std::prev(std::ranges::find_if(lignes, décodée))->text;
  return {codée.at(message.find(lettre)), lettre};
}

void Joueuse::Décode(TextView message) {
  for (size_t i = 0; i < message.size(); ++i) {
    // Only the first occurrence counts: LE SEL. needs pairs for L, E and S.
    if (isLetter(message[i]) && message.find(message[i]) == i) {
      type(PaireSecrète(message[i]) + u"\r");
    }
  }
}

void Joueuse::Aligne(TextView mot) {
  const std::vector<Sight> tirettes = Sur(kYellow);
  for (int i = 0; i < length(mot); ++i) {
    const Point flèche{300, tirettes.at(i).at.centre().y};
    // A letter at index 11 takes 3 clicks to reach place 14. The positions are those read before
    // the first click.
    for (size_t place = tirettes[i].text.find(mot[i]); place < 14; ++place) click(flèche);
  }
  click(u"Quand tu auras composé le mot");
}

void Joueuse::Attrape(char16_t lettre) {
  // Waits at most 20 times 450 ms, or 9 seconds, for the letter to come up in the rightmost
  // picture.
  for (int essai = 0; essai < 20 && Imprimés().back().text[0] != lettre; ++essai) waits(450ms);
  click(u"< C'EST LA BONNE LETTRE >");
}

void Joueuse::Continue() {
  click(u"Pour continuer, clique ici.");
  if (!SéanceEnCours().QuestionAPoser()) return;
  const Cible cible = SéanceEnCours().CibleDeLaQuestion();
  // The middle of the zone: 1500, 3000 to 2250, 3900 is clicked at 1875, 3450.
  click(Point{(cible.gZoneX1 + cible.gZoneX2) / 2, (cible.gZoneY1 + cible.gZoneY2) / 2});
  waits(500ms);
}

void Joueuse::Révise() {
  for (const Text& mot : SéanceEnCours().Données().gListeB) doubleClick(u"  " + mot);
  click(u"OK");
}

}  // namespace zivu
