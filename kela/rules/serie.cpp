/*
 * Reads a series from its file and writes it back as lines. LitSerie reads the type, then the
 * number of sentences, then each sentence through LitPhrase or LitQuestions according to the type.
 * Lignes writes the same fields in the same order, so a change on one side needs the same change
 * on the other.
 */
#include "kela/rules/serie.h"

namespace kela {
namespace {

std::vector<Text> LitTextes(Champs& champs, int nombre) {
  std::vector<Text> textes(nombre);
  for (Text& texte : textes) texte = champs.Donnée();
  return textes;
}

Modèle LitPhrase(Champs& champs) {
  // Braced initialisers run from left to right, so début is read before fin, in the order Lignes
  // writes them.
  Modèle modèle{.début = champs.Donnée(), .fin = champs.Donnée()};
  // The file holds the number of variants less one: 0 stands for one variant, 5 for the limit of
  // six.
  modèle.gVariantes = LitTextes(champs, champs.Entier(0, kVariantesMax - 1) + 1);
  modèle.gIntrus = LitTextes(champs, champs.Entier(0, kIntrusMax));
  for (const Text& variante : modèle.gVariantes) {
    // Each variant is counted as a full sentence, since one may add more words than another.
    champs.Exige(modèle.Avec(variante).gNbMots() + std::ssize(modèle.gIntrus) <= kMotsMax,
                 u"Une phrase a plus de " + Chiffres(kMotsMax) + u" mots.");
  }
  return modèle;
}

Modèle LitQuestions(Champs& champs) {
  Modèle modèle{.début = champs.Donnée()};
  modèle.questions.resize(champs.Entier(1, kQuestionsMax));
  for (Question& question : modèle.questions) {
    question.texte = champs.Donnée();
    for (Text& réponse : question.gReponses) réponse = champs.Donnée();
  }
  return modèle;
}

Text Nombre(size_t nombre) {
  return Str(static_cast<int>(nombre));
}

}  // namespace

TypeSerie LitType(Champs& champs) {
  const int type = champs.Entier(0, 3);
  champs.Exige(type != 2, u"Le type d'une série est 0, 1 ou 3.");
  return static_cast<TypeSerie>(type);
}

SerieDePhrases LitSerie(Champs champs) {
  SerieDePhrases série{LitType(champs)};
  série.modèles.resize(champs.Entier(1, kPhrasesMax));
  for (Modèle& modèle : série.modèles) {
    modèle = série.gTypeSerie == TypeSerie::Questions ? LitQuestions(champs) : LitPhrase(champs);
  }
  return série;
}

std::vector<Text> SerieDePhrases::Lignes() const {
  std::vector<Text> lignes{Str(static_cast<int>(gTypeSerie)), Str(gNbPhrases())};
  const auto ajoute = [&](const auto& textes) {
    for (const Text& texte : textes) lignes.push_back(EnChamp(texte));
  };
  for (const Modèle& modèle : modèles) {
    lignes.push_back(EnChamp(modèle.début));
    if (gTypeSerie == TypeSerie::Questions) {
      lignes.push_back(Nombre(modèle.questions.size()));
      for (const Question& question : modèle.questions) {
        lignes.push_back(EnChamp(question.texte));
        ajoute(question.gReponses);
      }
    } else {
      lignes.push_back(EnChamp(modèle.fin));
      // At least one variant is required: size() is unsigned, and 0 - 1 would wrap round.
      lignes.push_back(Nombre(modèle.gVariantes.size() - 1));
      ajoute(modèle.gVariantes);
      lignes.push_back(Nombre(modèle.gIntrus.size()));
      ajoute(modèle.gIntrus);
    }
  }
  return lignes;
}

}  // namespace kela
