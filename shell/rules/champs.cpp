/*
 * Reads and writes text files made of comma-separated fields and lines. The reading methods share
 * `position_`, which only moves forward: `Jusquà` stops on a delimiter and `PasseSéparateur` then
 * steps over it. `EnChamp` quotes a value so that `Texte` finds it again unchanged.
 */
#include "shell/rules/champs.h"

#include <algorithm>

namespace shell {
namespace {

constexpr std::pair<int, char16_t> kLettresDos[] = {
    {129, u'ü'}, {130, u'é'}, {131, u'â'}, {132, u'ä'}, {133, u'à'}, {135, u'ç'}, {136, u'ê'},
    {137, u'ë'}, {138, u'è'}, {139, u'ï'}, {140, u'î'}, {147, u'ô'}, {150, u'û'}, {151, u'ù'},
};

constexpr TextView kTropCourt = u"Il s'arrête trop tôt.";

}  // namespace

void ConvertitAccents(Text& texte) {
  for (char16_t& caractère : texte) {
    if (caractère < 128) continue;
    // Code 130 becomes é, for example. A code without an entry in the table leaves the character
    // as it was.
    const auto* lettre =
        std::ranges::find(kLettresDos, Asc(caractère), &std::pair<int, char16_t>::first);
    if (lettre != std::end(kLettresDos)) caractère = lettre->second;
  }
}

Text Champs::Jusquà(TextView fins) {
  const size_t début = position_;
  // Without a delimiter the search gives `npos`, which `min` turns into the end of the content.
  position_ = std::min(contenu_.find_first_of(fins, début), contenu_.size());
  return contenu_.substr(début, position_ - début);
}

void Champs::PasseSéparateur() {
  // CR LF counts as one separator, so a line end does not yield an extra empty field.
  if (!Fini()) position_ += contenu_.compare(position_, 2, u"\r\n") == 0 ? 2 : 1;
}

Text Champs::Texte() {
  // Blanks that run to the end of the content are harmless: the string's null terminator stops the
  // loop, and the field is empty.
  Exige(!Fini(), kTropCourt);
  while (contenu_[position_] == u' ') ++position_;
  const bool cité = contenu_[position_] == u'"';
  if (cité) ++position_;
  // From `"a, b",c` this takes `a, b`, stopping at the closing quote. The second call then skips
  // that quote up to the comma, and the next field starts at `c`. An unclosed quote ends with its
  // line.
  Text champ = Jusquà(cité ? u"\"\r\n" : u",\r\n");
  if (cité) Jusquà(u",\r\n");
  PasseSéparateur();
  return champ;
}

Text Champs::Donnée() {
  Text champ = Texte();
  ConvertitAccents(champ);
  return champ;
}

Text Champs::Ligne() {
  Exige(!Fini(), kTropCourt);
  Text ligne = Jusquà(u"\r\n");
  PasseSéparateur();
  return ligne;
}

int Champs::Entier(int minimum, int maximum) {
  const int valeur = CInt(Nombre());
  if (valeur < minimum || valeur > maximum) {
    Refuse(u"Le nombre " + Chiffres(valeur) + u" devrait être entre " + Chiffres(minimum) +
           u" et " + Chiffres(maximum) + u".");
  }
  return valeur;
}

void Champs::Saute(int nombre) {
  for (int i = 0; i < nombre; ++i) Texte();
}

void Champs::Cherche(TextView clé) {
  while (!Fini()) {
    if (Texte() == clé) return;
  }
  Refuse(u"Il ne contient pas « " + slice(clé, 0, 40) + u" ».");
}

void Champs::Refuse(TextView raison) const {
  throw FileError(FileError::Kind::Damaged, nom_, raison);
}

Text EnChamp(TextView texte) {
  // A comma would split the field and `Texte` would skip a leading blank, so both cases need
  // quotes.
  return contains(texte, u",") || texte.starts_with(u' ') ? u"\"" + Text(texte) + u"\""
                                                          : Text(texte);
}

Text EnLignes(const std::vector<Text>& valeurs) {
  Text contenu;
  for (const Text& valeur : valeurs) contenu += valeur + u"\r\n";
  return contenu;
}

void EcritLignes(const Folder& dossier, TextView nom, const std::vector<Text>& valeurs) {
  dossier.write(nom, EnLignes(valeurs));
}

}  // namespace shell
