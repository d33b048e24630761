#include "kela/rules/serie.h"


namespace kela {
namespace {

std::vector<Text> LitTextes(Champs& champs, int nombre) {
  std::vector<Text> textes(nombre);
  for (Text& texte : textes) texte = champs.Donnée();
  return textes;
}

Fiche LitPhrase(Champs& champs) {
  Fiche fiche{.début = champs.Donnée(), .fin = champs.Donnée()};
  fiche.gVariantes = LitTextes(champs, champs.Entier(0, kVariantesMax - 1) + 1);
  fiche.gIntrus = LitTextes(champs, champs.Entier(0, kIntrusMax));
  for (const Text& variante : fiche.gVariantes) {
    champs.Exige(fiche.Avec(variante).gNbMots() + std::ssize(fiche.gIntrus) <= kMotsMax,
                 u"Une phrase a plus de " + Chiffres(kMotsMax) + u" mots.");
  }
  return fiche;
}

Fiche LitQuestions(Champs& champs) {
  Fiche fiche{.début = champs.Donnée()};
  fiche.questions.resize(champs.Entier(1, kQuestionsMax));
  for (Question& question : fiche.questions) {
    question.texte = champs.Donnée();
    for (Text& réponse : question.gReponses) réponse = champs.Donnée();
  }
  return fiche;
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
  série.fiches.resize(champs.Entier(1, kPhrasesMax));
  for (Fiche& fiche : série.fiches) {
    fiche = série.gTypeSerie == TypeSerie::Questions ? LitQuestions(champs) : LitPhrase(champs);
  }
  return série;
}

std::vector<Text> SerieDePhrases::Lignes() const {
  std::vector<Text> lignes{Str(static_cast<int>(gTypeSerie)), Str(gNbPhrases())};
  const auto ajoute = [&](const auto& textes) {
    for (const Text& texte : textes) lignes.push_back(EnChamp(texte));
  };
  for (const Fiche& fiche : fiches) {
    lignes.push_back(EnChamp(fiche.début));
    if (gTypeSerie == TypeSerie::Questions) {
      lignes.push_back(Nombre(fiche.questions.size()));
      for (const Question& question : fiche.questions) {
        lignes.push_back(EnChamp(question.texte));
        ajoute(question.gReponses);
      }
    } else {
      lignes.push_back(EnChamp(fiche.fin));
      lignes.push_back(Nombre(fiche.gVariantes.size() - 1));
      ajoute(fiche.gVariantes);
      lignes.push_back(Nombre(fiche.gIntrus.size()));
      ajoute(fiche.gIntrus);
    }
  }
  return lignes;
}

}  // namespace kela
