/*
 * Turns a stored sentence into the editor's trimmed fields and back, and tells the teacher why an
 * entry cannot be kept. De widens the variants to whole words and strips the outer blanks;
 * AuPropre puts blanks back through Milieu and Joint, and drops the unused fields. For sentences,
 * Refuse checks that result, one full sentence per variant, and gives back the first refusal met.
 * Lecture, Résumé and Listing build readable text from the same parts.
 */
#include "kela/rules/saisie.h"

#include <algorithm>

#include "kela/rules/decodage.h"
#include "kela/rules/mots_effaces.h"
#include "kela/rules/phrases_melangees.h"

namespace kela {
namespace {

constexpr int kLongueurLectureMax = 140, kLongueurQuestionMax = 65, kLongueurRéponseMax = 36;

bool EstParmi(char16_t signe, TextView signes) {
  return signes.find(signe) != TextView::npos;
}

/// What goes between two parts: a blank, but in "l'arbre", "vas-tu" or "chat,".
Text Joint(TextView avant, TextView après) {
  // A question mark is not in the list, so "dort" and "?" are joined with a blank.
  const bool collés = avant.empty() || après.empty() || EstParmi(avant.back(), u"'-(") ||
                      EstParmi(après.front(), u".,-)");
  return collés ? u"" : u" ";
}

/// The variant as the file holds it, with the blanks on either side.
Text Milieu(const Saisie& saisie, Text variante) {
  if (variante.empty() || variante == kRien) return Joint(saisie.début, saisie.fin);
  return Joint(saisie.début, variante) + variante + Joint(variante, saisie.fin);
}

/// A file may vary part of a word ("chat" and "s"); the fields vary whole words.
void ElargitAuxMotsEntiers(Modèle& modèle) {
  auto& [début, fin, variantes, intrus, questions] = modèle;
  const auto soudés = [](const Text& avant, const Text& après) {
    return !avant.empty() && !après.empty() && isLetter(avant.back()) && isLetter(après.front());
  };
  // With the start "Le chat", the variants "" and "s" and the end " dort.", letters move one at a
  // time until the start is "Le " and the variants are "chat" and "chats". Every variant receives
  // the letter, so each whole sentence stays the same. The end is added to v because an empty
  // variant lets the start touch the end.
  while (std::ranges::any_of(variantes,
                             [&](const Text& v) { return soudés(modèle.début, v + modèle.fin); })) {
    for (Text& variante : variantes) variante.insert(0, 1, début.back());
    début.pop_back();
  }
  // The same from the other side: "chat" and "chien" before "s dort." become "chats" and "chiens".
  while (std::ranges::any_of(variantes, [&](const Text& v) { return soudés(v, modèle.fin); })) {
    for (Text& variante : variantes) variante += fin.front();
    fin.erase(0, 1);
  }
}

bool EstVide(const Question& question) {
  return question == Question();
}

bool SeTape(char16_t signe) {
  return (signe >= u' ' && signe <= u'~' && signe != u'"') || EstParmi(signe, u"àâäçéèêëîïôöùûü");
}

Refus RefusDeLaLecture(const Phrase& phrase, TypeSerie type) {
  const Text& texte = phrase.gPhrase;
  if (const auto signe = std::ranges::find_if_not(texte, SeTape); signe != texte.end()) {
    return Text(u"Les élèves auront à taper cette phrase : évitez le caractère ") + *signe +
           u" (ni guillemets, ni majuscule accentuée, et oe en deux lettres).";
  }
  if (Refus refus = RefusDuTexte(u"La phrase", texte, kLongueurPhraseMax)) return refus;
  // back() needs a text that is not empty, so this test must stay after RefusDuTexte.
  if (!EstParmi(texte.back(), u".?!")) {
    return u"La phrase doit finir par un point, un point d'interrogation ou d'exclamation.";
  }
  if (phrase.gNbMots() < 2) return u"La phrase doit avoir au moins deux mots.";
  if (!phrase.Présentable()) return u"Un mot de la phrase est trop long pour l'écran.";
  if (type == TypeSerie::Vrac && !PhrasesMélangées::Convient(phrase)) {
    return u"La phrase a " + Chiffres(phrase.gNbMots()) + u" mots : l'exercice Phrases mélangées " +
           u"en accepte " + Chiffres(PhrasesMélangées::kNbLignes) + u" au plus.";
  }
  if (phrase.gNbMots() + std::ssize(phrase.gIntrus) > kMotsMax) {
    return u"La phrase et ses intrus ne peuvent pas dépasser " + Chiffres(kMotsMax) + u" mots.";
  }
  if (MotsAEffacer(phrase, 1).empty() || !Décodage::Convient(phrase)) {
    return u"Les exercices ont besoin de mots écrits en minuscules.";
  }
  return {};
}

Refus RefusDeLIntrus(const Text& intrus, const Phrase& phrase) {
  if (Refus refus = RefusDuTexte(u"Un intrus", intrus, kLongueurMotMax)) return refus;
  if (intrus.find_first_of(kSéparateurs) != Text::npos) {
    return u"Un intrus est un seul mot, sans ponctuation.";
  }
  const auto estLeMême = [&](const Mot& mot) {
    // The mark is cut off and case is ignored, so "Chat," in the sentence rules out "chat" as an
    // intruder.
    return lower(mot.texte.substr(0, mot.texte.find_first_of(kSéparateurs))) == lower(intrus);
  };
  if (std::ranges::none_of(phrase.gMots, estLeMême)) return {};
  return u"« " + intrus + u" » est dans la phrase : ce n'est pas un intrus.";
}

Refus RefusDeLaQuestion(const Question& question, int numéro) {
  const Text laquelle = u" question" + Str(numéro);
  if (Refus refus = RefusDuTexte(u"La" + laquelle, question.texte, kLongueurQuestionMax)) {
    return refus;
  }
  int rang = 0;
  for (const Text& réponse : question.gReponses) {
    const Text sujet = u"La réponse" + Str(++rang) + u" de la" + laquelle;
    if (Refus refus = RefusDuTexte(sujet, réponse, kLongueurRéponseMax)) return refus;
    if (std::ranges::count(question.gReponses, réponse) > 1) return sujet + u" est en double.";
  }
  return {};
}

Refus RefusDesQuestions(const Saisie& saisie) {
  if (Refus refus = RefusDuTexte(u"La phrase", saisie.début, kLongueurLectureMax)) return refus;
  if (std::ranges::all_of(saisie.questions, EstVide)) return u"Ecrivez au moins une question.";
  for (int i = 0; i < kQuestionsMax; ++i) {
    // A skipped field keeps its number: if the second is empty, the next is still reported as
    // question 3.
    if (EstVide(saisie.questions[i])) continue;
    if (Refus refus = RefusDeLaQuestion(saisie.questions[i], i + 1)) return refus;
  }
  return {};
}

}  // namespace

Saisie Saisie::De(Modèle modèle) {
  // Must come before the trimming: once "Le " has become "Le", it would seem to be fused with
  // "chat".
  ElargitAuxMotsEntiers(modèle);
  Saisie saisie{.début = trimmed(modèle.début), .fin = trimmed(modèle.fin)};
  // The arrays are filled without a bounds check, so the model must keep within kVariantesMax,
  // kIntrusMax and kQuestionsMax.
  std::ranges::transform(modèle.gVariantes, saisie.variantes.begin(), [&](const Text& variante) {
    const Text mots = trimmed(variante);
    // Among several variants, an empty one must be written out, or AuPropre would drop it as
    // unused. Alone, it can stay empty, because AuPropre then supplies it.
    return mots.empty() && modèle.gVariantes.size() > 1 ? Text(kRien) : mots;
  });
  std::ranges::copy(modèle.gIntrus, saisie.intrus.begin());
  std::ranges::copy(modèle.questions, saisie.questions.begin());
  return saisie;
}

Modèle Saisie::AuPropre(TypeSerie type) const {
  Modèle modèle{.début = début};
  if (type == TypeSerie::Questions) {
    std::ranges::remove_copy_if(questions, std::back_inserter(modèle.questions), EstVide);
    return modèle;
  }
  modèle.fin = fin;
  for (const Text& variante : variantes) {
    if (!variante.empty()) modèle.gVariantes.push_back(Milieu(*this, variante));
  }
  // The file stores the number of variants less one, so there must be at least one: here, just the
  // joint between start and end.
  if (modèle.gVariantes.empty()) modèle.gVariantes = {Milieu(*this, {})};
  std::ranges::remove_copy(intrus, std::back_inserter(modèle.gIntrus), Text());
  return modèle;
}

Refus Saisie::Refuse(TypeSerie type) const {
  if (type == TypeSerie::Questions) return RefusDesQuestions(*this);
  const Modèle modèle = AuPropre(type);
  for (const Text& variante : modèle.gVariantes) {
    const Phrase phrase = modèle.Avec(variante);
    if (Refus refus = RefusDeLaLecture(phrase, type)) return refus;
    // An intruder may clash with one variant alone, so it is checked against each sentence.
    for (const Text& mot : modèle.gIntrus) {
      if (Refus refus = RefusDeLIntrus(mot, phrase)) return refus;
    }
  }
  return {};
}

// AuPropre is asked for a Vrac series because for Questions it returns no variants, and front()
// needs one.
Text Saisie::Lecture(int variante) const {
  // An unused field stands for the first that is used.
  const Text milieu = variantes[variante].empty() ? AuPropre(TypeSerie::Vrac).gVariantes.front()
                                                  : Milieu(*this, variantes[variante]);
  return début + milieu + fin;
}

Text Résumé(const Modèle& modèle) {
  if (modèle.gVariantes.size() < 2) return modèle.début + join(modèle.gVariantes, {}) + modèle.fin;
  Saisie saisie = Saisie::De(modèle);
  const auto variantes = std::span(saisie.variantes).first(modèle.gVariantes.size());
  // The bracketed list takes the place of the first variant, so that Lecture adds the blanks
  // around it: "Le [chat / chien] dort."
  saisie.variantes[0] = u"[" + join(variantes, u" / ") + u"]";
  return saisie.Lecture(0);
}

std::vector<Text> Listing(const SerieDePhrases& série, const Text& titre) {
  const Text retrait = u"      ";
  std::vector<Text> lignes{titre};
  int numéro = 0;
  for (const Modèle& modèle : série.modèles) {
    lignes.insert(lignes.end(), {Text(), Chiffres(++numéro) + u". " + Résumé(modèle)});
    if (!modèle.gIntrus.empty()) {
      lignes.push_back(retrait + u"Intrus : " + join(modèle.gIntrus, u", "));
    }
    for (const auto& [texte, réponses] : modèle.questions) {
      lignes.push_back(retrait + texte);
      // The right answer is stored first, which is why the others start at index 1.
      lignes.push_back(retrait + retrait + u"Bonne réponse : " + réponses.front());
      lignes.push_back(retrait + retrait + u"Autres : " +
                       join(std::span(réponses).subspan(1), u" / "));
    }
  }
  return lignes;
}

}  // namespace kela
