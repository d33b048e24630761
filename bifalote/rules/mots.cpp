/*
 * Spells a number in French by cutting it into groups of three digits, from the highest down, and
 * turning each group into words. The hundreds come first, then what is left below a hundred, and
 * both steps are told whether "mille" follows, since that changes the plural. Decimals are read as
 * one whole count of the last rank written.
 */
#include "bifalote/rules/mots.h"

#include <array>

namespace bifalote {
namespace {

constexpr std::array<TextView, 20> kPetits{
    u"zéro",     u"un",     u"deux",  u"trois",    u"quatre",   u"cinq",    u"six",
    u"sept",     u"huit",   u"neuf",  u"dix",      u"onze",     u"douze",   u"treize",
    u"quatorze", u"quinze", u"seize", u"dix-sept", u"dix-huit", u"dix-neuf"};
// The blanks at 0, 1 and 7 are not read: SousCent takes numbers below 20 from kPetits and counts
// 70 to 79 from 60.
constexpr std::array<TextView, 9> kDizaines{
    u"", u"", u"vingt", u"trente", u"quarante", u"cinquante", u"soixante", u"", u"quatre-vingt"};
constexpr std::array<TextView, 4> kClasses{u"unité", u"mille", u"million", u"milliard"};
constexpr std::array<TextView, 3> kRangs{u"unité", u"dizaine", u"centaine"};
constexpr std::array<TextView, 6> kFractions{u"dixième",      u"centième",      u"millième",
                                             u"dix-millième", u"cent-millième", u"millionième"};
constexpr int kMille = 1;

Text Accordé(TextView nom, bool pluriel) {
  return Text(nom) + (pluriel ? u"s" : u"");
}

// "vingt" and "cent" take an s when they are multiplied and no numeral follows: "mille" is a
// numeral, whereas "millions" is a noun.
Text SousCent(int nombre, bool devantMille) {
  if (nombre < 20) return Text(kPetits[nombre]);
  // From 60 on, the count goes by twenties: 71 is 60 and 11, "soixante et onze"; 91 is 80 and 11,
  // "quatre-vingt-onze", without "et".
  const int reste = nombre % (nombre < 60 ? 10 : 20);
  const int rond = nombre - reste;
  const Text dizaine(kDizaines[rond / 10]);
  if (reste == 0) return Accordé(dizaine, rond == 80 && !devantMille);
  return dizaine + (reste % 10 == 1 && rond != 80 ? u" et " : u"-") + Text(kPetits[reste]);
}

Text SousMille(int nombre, bool devantMille = false) {
  const int centaines = nombre / 100, reste = nombre % 100;
  if (centaines == 0) return SousCent(reste, devantMille);
  const Text cent = centaines == 1 ? u"cent" : Text(kPetits[centaines]) + u" cent";
  if (reste == 0) return Accordé(cent, centaines > 1 && !devantMille);
  return cent + u" " + SousCent(reste, devantMille);
}

/// The number that the three digits from that rank up make.
int Tranche(const Nombre& nombre, int rang) {
  return 100 * nombre.Chiffre(rang + 2) + 10 * nombre.Chiffre(rang + 1) + nombre.Chiffre(rang);
}

Text PartieEntière(const Nombre& nombre) {
  std::vector<Text> mots;
  for (int classe = nombre.PremierRang() / 3; classe >= 0; --classe) {
    const int tranche = Tranche(nombre, 3 * classe);
    if (tranche == 0) continue;
    // One thousand is plain "mille", whereas one million keeps its "un".
    if (classe != kMille || tranche > 1) mots.push_back(SousMille(tranche, classe == kMille));
    if (classe > 0) mots.push_back(Accordé(kClasses.at(classe), classe != kMille && tranche > 1));
  }
  return mots.empty() ? Text(kPetits[0]) : join(mots, u" ");
}

}  // namespace

Text EnLettres(const Nombre& nombre) {
  Text entier = PartieEntière(nombre);
  if (nombre.EstEntier()) return entier;

  const int décimales = -nombre.DernierRang();
  // For 3,05 the three digits from the hundredths up make 305; the remainder by 100 leaves 5,
  // hence "cinq centièmes".
  const int parts = static_cast<int>(Tranche(nombre, -décimales) % DixPuissance(décimales));
  const Text fraction = SousMille(parts) + u" " + Accordé(kFractions.at(décimales - 1), parts > 1);
  if (nombre < Nombre(1)) return fraction;
  // "unité" is feminine: 21,5 gives "vingt et une unités et cinq dixièmes". The plural starts at
  // 2, so 1,5 has "une unité".
  if (entier.ends_with(u"un")) entier += u'e';
  return entier + u" " + Accordé(kRangs[0], nombre >= Nombre(2)) + u" et " + fraction;
}

Text NomDuRang(int rang) {
  if (rang < -std::ssize(kFractions)) return u"dernières décimales";
  if (rang < 0) return Accordé(kFractions[-rang - 1], true);
  const Text nom = Accordé(kRangs[rang % 3], true);
  // Rank 4 gives 4 % 3 = 1, "dizaines", and 4 / 3 = 1, "mille".
  return rang < 3 ? nom : nom + u" de " + NomDeLaClasse(rang / 3);
}

Text UnDuRang(int rang) {
  return rang < 0 ? u"un " + Text(kFractions.at(-rang - 1)) : u"une " + Text(kRangs.at(rang));
}

Text NomDeLaClasse(int classe) {
  return Accordé(kClasses.at(classe), classe != kMille);
}

}  // namespace bifalote
