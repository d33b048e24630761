/*
 * Tidies typed text and judges whether it can be stored, giving a French reason or an empty
 * `Refus`. The checks are nested: the short name goes through the text check, which ends with the
 * line check, and the first objection found is returned. They do not call `Simplifié` themselves,
 * so they judge the text exactly as it is passed.
 */
#include "shell/rules/edition.h"

#include <algorithm>

namespace shell {
namespace {

constexpr int kLongueurMaxNomCourt = 8;

constexpr std::pair<TextView, TextView> kFormesSimples[] = {
    {u"’", u"'"},  {u"‘", u"'"},  {u"…", u"..."}, {u"–", u"-"},  {u"—", u"-"},
    {u"“", u"« "}, {u"”", u" »"}, {u"Œ", u"OE"},  {u"\t", u" "}, {u"\u202F", u"\u00A0"},
};

// A character must survive encoding, decoding and the DOS conversion done on reading. One whose
// code is 130 would come back as é, so it is refused, as are control characters.
bool SeRelit(char16_t caractère) {
  Text relu(1, Chr(Asc(caractère)));
  ConvertitAccents(relu);
  return caractère >= u' ' && relu[0] == caractère;
}

/// DOS and Windows keep these names for devices, whatever the extension.
bool EstUnPériphérique(const Text& nom) {
  // The name must already be in lower case: `com1` matches here, `COM1` would not.
  if (nom.size() == 4 && isDigit(nom[3])) return nom.starts_with(u"com") || nom.starts_with(u"lpt");
  return nom == u"con" || nom == u"prn" || nom == u"aux" || nom == u"nul";
}

}  // namespace

Text Simplifié(TextView saisie) {
  Text texte(saisie);
  for (const auto& [forme, simple] : kFormesSimples) texte = replaced(texte, forme, simple);
  // Splitting after the replacements lets tabs count as blanks, and dropping the empty words
  // removes blanks at both ends and repeated ones. No-break spaces are not split, so they stay.
  std::vector<Text> mots = split(texte, u' ');
  std::erase(mots, Text());
  return join(mots, u" ");
}

Refus RefusDeLaLigne(TextView sujet, TextView texte, int longueurMax, Présence présence) {
  const Text début(sujet);
  if (texte.empty() && présence == Présence::Exigée) return début + u" manque.";
  if (length(texte) > longueurMax) {
    return début + u" compte " + Chiffres(length(texte)) + u" caractères : il en faut " +
           Chiffres(longueurMax) + u" au plus.";
  }
  if (const auto intrus = std::ranges::find_if_not(texte, SeRelit); intrus != texte.end()) {
    return début + u" contient un caractère que le logiciel ne sait pas enregistrer : " + *intrus;
  }
  return {};
}

Refus RefusDuTexte(TextView sujet, TextView texte, int longueurMax, Présence présence) {
  // `Champs::Texte` would take a double quote inside a quoted field for its end, and lose the
  // rest.
  if (contains(texte, u"\"")) {
    return Text(sujet) + u" contient un guillemet droit (\") : utilisez « et », ou l'apostrophe.";
  }
  return RefusDeLaLigne(sujet, texte, longueurMax, présence);
}

Refus RefusDuNomCourt(TextView nom) {
  if (Refus refus = RefusDuTexte(u"Le nom court", nom, kLongueurMaxNomCourt)) return refus;
  // Lowering the name first makes both tests below ignore case, so `Con` is refused like `con`.
  const Text minuscules = lower(nom);
  const auto permis = [](char16_t c) { return isDigit(c) || (c >= u'a' && c <= u'z'); };
  if (!std::ranges::all_of(minuscules, permis)) {
    return u"Le nom court ne peut contenir que des lettres sans accent et des chiffres.";
  }
  if (EstUnPériphérique(minuscules)) return u"Ce nom court est réservé : choisissez-en un autre.";
  return {};
}

}  // namespace shell
