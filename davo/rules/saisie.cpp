/*
 * Reads what a pupil types in the calculation stage and gives either a number or the reason for a
 * refusal. LitOpération normalises the text and hands it to Evalue, which replaces one bracketed
 * group at a time by its value until SansParenthèses can compute the rest. LitConversion accepts a
 * plain number only. The order of the checks decides which refusal is reported when several would
 * apply.
 */
#include "davo/rules/saisie.h"

#include <algorithm>
#include <numeric>

namespace davo {
namespace {

constexpr TextView kOpérateurs = u"x:*+-/()", kParenthèses = u"()";
constexpr int kMaxOpérateurs = 9;

bool EstOpérateur(char16_t caractère) {
  return kOpérateurs.find(caractère) != TextView::npos;
}

bool AUnOpérateur(TextView texte) {
  return std::ranges::any_of(texte, EstOpérateur);
}

bool AUneParenthèse(TextView texte) {
  return texte.find_first_of(kParenthèses) != TextView::npos;
}

// Pupils have not learnt priorities: without brackets, only additions may follow one another.
bool MêleLesOpérations(TextView texte) {
  // 5+7+9 has two operators, both "+", and passes; 5+7x9 has two but only one "+", so it is mixed,
  // and so is 12-8-1.
  const auto opérateurs = std::ranges::count_if(texte, EstOpérateur);
  return opérateurs > 1 && std::ranges::count(texte, u'+') != opérateurs;
}

TextView AvantLesParenthèses(TextView texte) {
  return texte.substr(0, texte.find_first_of(kParenthèses));
}

// The text must hold no bracket, because brackets count as operators here. An empty text gives the
// single term 0, and a missing term also counts as 0: "5+" is 5, and "-2" is 0-2.
Lecture SansParenthèses(TextView texte) {
  std::vector<double> termes{Val(texte.substr(0, texte.find_first_of(kOpérateurs)))};
  char16_t opérateur = u'+';
  for (size_t place = 0; place < texte.size(); ++place) {
    if (!EstOpérateur(texte[place])) continue;
    opérateur = texte[place];
    const TextView reste = texte.substr(place + 1);
    termes.push_back(Val(reste.substr(0, reste.find_first_of(kOpérateurs))));
  }
  // This must come before the switch: past it, any operator but "+" stands alone, so there are
  // exactly two terms. Nine operators make ten terms; an eleventh term is refused.
  if (MêleLesOpérations(texte) || std::ssize(termes) > kMaxOpérateurs + 1) return Refus::Impossible;

  switch (opérateur) {
    case u'+': return std::accumulate(termes.begin(), termes.end(), 0.0);
    case u'-': return termes[0] - termes[1];
    case u'x':
    case u'*': return termes[0] * termes[1];
    default: return termes[1] == 0 ? Lecture(Refus::Impossible) : termes[0] / termes[1];
  }
}

// Each group in brackets gives way to its value, from left to right.
Lecture Evalue(TextView texte) {
  if (!AUneParenthèse(texte)) return SansParenthèses(texte);
  // Checked before the brackets are paired, so "5x7+(9" is reported as impossible, not as lacking
  // a bracket.
  if (MêleLesOpérations(AvantLesParenthèses(texte))) return Refus::Impossible;
  const size_t ouvrante = texte.find(u'('), fermante = texte.find(u')');
  if (ouvrante == TextView::npos || fermante == TextView::npos) return Refus::ParenthèseManquante;
  if (fermante < ouvrante) return Refus::Impossible;

  const TextView avant = texte.substr(0, ouvrante), après = texte.substr(fermante + 1);
  const TextView groupe = texte.substr(ouvrante + 1, fermante - ouvrante - 1);
  // In 2(3+4) or (3+4)2, the digits would run into those of the group's value.
  const bool collé = (!avant.empty() && !EstOpérateur(avant.back())) ||
                     (!après.empty() && !EstOpérateur(après.front()));
  // The first ")" closes the first "(", so ((1+2)x3) yields the group "(1+2", whose own bracket
  // betrays the nesting.
  if (groupe.empty() || AUneParenthèse(groupe) || collé) return Refus::Impossible;

  const Lecture valeur = SansParenthèses(groupe);
  if (std::holds_alternative<Refus>(valeur)) return valeur;
  const Text écrite = Str(std::get<double>(valeur));
  // The sign of an exponent would be read as an operator on the next pass.
  const bool aUnExposant = contains(écrite, u"e");
  // Each pass removes one pair of brackets, so the recursion ends: (5x2)+(3x2)+1 becomes
  // 10+(3x2)+1, then 10+6+1, which is 17.
  return aUnExposant ? Refus::Impossible : Evalue(Text(avant) + écrite + Text(après));
}

Text Normalisée(TextView saisie) {
  return replaced(replaced(saisie, u" ", u""), u",", u".");
}

}  // namespace

// A null character stands for a refused key.
char16_t ToucheDeCalcul(char16_t touche) {
  const bool permise = isDigit(touche) || touche == u',' || touche == u'.' || EstOpérateur(touche);
  return permise ? touche : u'\0';
}

Lecture LitOpération(TextView saisie) {
  const Lecture lecture = Evalue(Normalisée(saisie));
  // Brackets are left out of this list so that "(128)" still counts as a number alone. An earlier
  // refusal is kept as it is.
  const bool nombreSeul = saisie.find_first_of(u"x:*+-/") == TextView::npos;
  return nombreSeul && std::holds_alternative<double>(lecture) ? Refus::PasUneOpération : lecture;
}

Lecture LitConversion(TextView saisie) {
  if (MêleLesOpérations(AvantLesParenthèses(saisie))) return Refus::Impossible;
  // Brackets count as operators, so "(5)" is refused here too.
  if (AUnOpérateur(saisie)) return Refus::RésultatAttendu;
  return Val(Normalisée(saisie));
}

}  // namespace davo
