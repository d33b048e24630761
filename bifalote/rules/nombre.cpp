/*
 * Keeps a decimal number as its significant digits and the rank of the last one, so that shifting,
 * comparing and printing are exact. The constructor brings equal values to one single form, and
 * the defaulted equality relies on it. Digits are asked for by rank and read as 0 outside the
 * stored ones, so numbers of different lengths can be walked side by side.
 */
#include "bifalote/rules/nombre.h"

#include <algorithm>

namespace bifalote {

Nombre::Nombre(Text chiffres, int rang) {
  const size_t début = chiffres.find_first_not_of(u'0');
  // An empty text or zeros alone keep the default members, so there is one form of zero.
  if (début == Text::npos) return;
  const size_t fin = chiffres.find_last_not_of(u'0') + 1;
  chiffres_ = chiffres.substr(début, fin - début);
  // "04700" at rank 0 keeps "47" and loses two zeros on the right, hence rank 2.
  rang_ = rang + static_cast<int>(chiffres.size() - fin);
}

Nombre Nombre::Lit(TextView saisie) {
  Text chiffres;
  int rang = 0;
  bool virgule = false;
  for (const char16_t caractère : saisie) {
    if (isDigit(caractère)) {
      chiffres += caractère;
      if (virgule) --rang;
    } else if (caractère == u',' && !virgule) {
      virgule = true;
    } else if (caractère != u' ') {
      // A second comma ends the number, and so does the no-break space that Lisible puts between
      // groups.
      break;
    }
  }
  return {chiffres, rang};
}

int Nombre::Chiffre(int rang) const {
  const int place = length(chiffres_) - 1 - (rang - rang_);
  return place >= 0 && place < length(chiffres_) ? chiffres_[place] - u'0' : 0;
}

int Nombre::PremierRang() const {
  return std::max(rang_ + length(chiffres_) - 1, 0);
}

int Nombre::DernierRang() const {
  return std::min(rang_, 0);
}

Text Nombre::Texte(int décimales) const {
  Text texte;
  for (int rang = PremierRang(); rang >= std::min(DernierRang(), -décimales); --rang) {
    if (rang == -1) texte += u',';
    texte += Chiffres(Chiffre(rang));
  }
  return texte;
}

std::strong_ordering Nombre::operator<=>(const Nombre& autre) const {
  if (*this == autre) return std::strong_ordering::equal;
  const int rang = RangQuiDiffère(*this, autre);
  return Chiffre(rang) <=> autre.Chiffre(rang);
}

int RangQuiDiffère(const Nombre& a, const Nombre& b) {
  const int dernier = std::min(a.DernierRang(), b.DernierRang());
  int rang = std::max(a.PremierRang(), b.PremierRang());
  while (rang > dernier && a.Chiffre(rang) == b.Chiffre(rang)) --rang;
  return rang;
}

Text SepareMilliers(const Nombre& nombre, char16_t espace) {
  Text texte = nombre.Texte();
  // Goes from right to left, so that an insertion does not move the next place: 1234567 is cut at
  // 4, then at 1.
  for (int place = nombre.PremierRang() - 2; place > 0; place -= 3) texte.insert(place, 1, espace);
  return texte;
}

Text Lisible(const Nombre& nombre) {
  return SepareMilliers(nombre, u'\u00A0');
}

bool EstUnNombre(TextView saisie) {
  return std::ranges::any_of(saisie, isDigit) && std::ranges::count(saisie, u',') <= 1;
}

char16_t ToucheDeNombre(char16_t touche) {
  if (touche == u'.') return u',';
  return isDigit(touche) || touche == u',' || touche == u' ' ? touche : u'\0';
}

}  // namespace bifalote
