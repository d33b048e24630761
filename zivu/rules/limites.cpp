/*
 * Decides whether a block's data fit its game, so that the games can index their lists without
 * checks. DéfautDuJeu first checks the word of the kinds in kLettresAuPlus, then ListesAccordées
 * checks the lists. The order matters: several cases of the second read Mot() and count on the
 * first having found a word there.
 */
#include "zivu/rules/limites.h"

#include <algorithm>
#include <map>

namespace zivu {

namespace {

constexpr int kLignesDeListe = 11, kLignesDeGrille = 6, kPlusLongMessage = 78, kPlusLongCalcul = 11,
              kPlusLongueRévision = 26;

/// The longest word that each board holds.
const std::map<Sorte, int> kLettresAuPlus{
    {Sorte::Pendu, 11},      {Sorte::MéliMélo, 11}, {Sorte::VerticalDébut, 9},
    {Sorte::VerticalFin, 9}, {Sorte::Tirettes, 11}, {Sorte::Gratte, kCasesAGratter},
    {Sorte::Grille, 13},     {Sorte::Clignote, 19}, {Sorte::Segments, 9},
    {Sorte::Revers, 13},     {Sorte::Zigzags, 11},  {Sorte::Attrape, 16},
    {Sorte::Encadre, 16},    {Sorte::Dactylo, 16},  {Sorte::Crible, 13},
    {Sorte::Tranches, 16},
};

bool Entre(int nombre, int minimum, int maximum) {
  return minimum <= nombre && nombre <= maximum;
}

bool FaitDe(TextView texte, TextView signes) {
  return texte.find_first_not_of(signes) == TextView::npos;
}

bool ValeursEntre(const Liste& liste, int minimum, int maximum) {
  return std::ranges::all_of(
      liste, [&](const Text& élément) { return Entre(Valeur(élément), minimum, maximum); });
}

// Whether the syllables, in any order and as often as needed, make up the word. atteint[i] means
// that its first i letters can be built: for "crabe" with "be" and "cra", 0 leads to 3, and 3 to
// 5, the end.
bool SAssemble(TextView mot, const Liste& syllabes) {
  if (!Entre(length(mot), 1, kPlusLongAssemblage)) return false;
  std::vector<bool> atteint(mot.size() + 1);
  atteint[0] = true;
  for (size_t i = 0; i < mot.size(); ++i) {
    for (const Text& syllabe : syllabes) {
      // starts_with holds only if the syllable fits in what is left, so the index never passes the
      // last cell.
      if (atteint[i] && mot.substr(i).starts_with(syllabe)) atteint[i + syllabe.size()] = true;
    }
  }
  return atteint.back();
}

bool ListesAccordées(Sorte sorte, const Bloc& bloc) {
  const Liste &a = bloc.gListeA, &b = bloc.gListeB, &c = bloc.gListeC;
  switch (sorte) {
    // One line stays free for the intruder that the game adds.
    case Sorte::UnDeTrop: return Entre(Nombre(a), 1, kLignesDeListe - 1) && !b.empty();
    case Sorte::Qcm:
      return Nombre(a) <= kLignesDeListe && !b.empty() && Entre(Valeur(b[0]), 1, Nombre(a));
    case Sorte::QcmMult:
      // The last entry of list B tells how many "1" come before it. The size tests must come
      // first, since they prove that list B has a last entry.
      return Entre(Nombre(a) - 1, 1, kLignesDeListe) && b.size() == a.size() &&
             std::count(b.begin(), b.end() - 1, u"1") == Valeur(b.back());
    case Sorte::Syllabes:
      return !b.empty() && c.size() >= b.size() &&
             std::ranges::all_of(b, [&](const Text& mot) { return SAssemble(mot, a); });
    case Sorte::CalcMent:
      return Entre(Nombre(a), 1, kPlusLongCalcul) && c.size() == a.size() &&
             ValeursEntre(c, 1, length(kAlphabet));
    case Sorte::Secret:
      // At least one letter is needed, or there would be nothing to decode and no last answer to
      // end the game.
      return !a.empty() && length(a[0]) <= kPlusLongMessage && !FaitDe(a[0], kPonctuation) &&
             FaitDe(a[0], Text(kAlphabet) + Text(kPonctuation));
    case Sorte::VerticalDébut:
    // The word needs an entry in both lists for each of its letters.
    case Sorte::VerticalFin: return std::min(a.size(), c.size()) >= bloc.Mot().size();
    case Sorte::Grille:
      return Entre(Nombre(a), 1, kLignesDeGrille) && c.size() >= bloc.Mot().size();
    // A kind with neither a case above nor a length limit is refused.
    default: return kLettresAuPlus.contains(sorte);
  }
}

constexpr TextView kDésaccord = u"Ses données ne conviennent pas à cette sorte de jeu.";

}  // namespace

Text DéfautDuJeu(Sorte sorte, const Bloc& bloc) {
  if (const auto limite = kLettresAuPlus.find(sorte); limite != kLettresAuPlus.end()) {
    if (bloc.gListeB.empty() || !Entre(length(bloc.Mot()), 1, limite->second) ||
        !FaitDe(bloc.Mot(), kAlphabet)) {
      return u"Son mot doit avoir de 1 à" + Str(limite->second) + u" lettres, de A à Z.";
    }
  }
  return ListesAccordées(sorte, bloc) ? Text() : Text(kDésaccord);
}

Text DéfautDeLaRévision(const Bloc& bloc, int nbLexique) {
  const int nbMots = Nombre(bloc.gListeB);
  // The three lists go together by index. Here a lexicon number of 0 is refused, though a game's
  // block may have it.
  const bool jouable = Entre(nbMots, 1, kPlusLongueRévision) && Nombre(bloc.gListeA) == nbMots &&
                       Nombre(bloc.gListeC) == nbMots && ValeursEntre(bloc.gListeC, 1, nbLexique);
  return jouable ? Text() : u"Chaque mot doit avoir sa définition et son numéro de lexique.";
}

}  // namespace zivu
