#pragma once

#include <array>

#include "kela/rules/phrase.h"
#include "shell/rules/champs.h"

namespace kela {

enum class TypeSerie { Vrac = 0, Histoire = 1, Questions = 3 };

/// The bounds of the file format. Words are counted with the intruders.
inline constexpr int kPhrasesMax = 50, kVariantesMax = 6, kIntrusMax = 2, kQuestionsMax = 3,
                     kNbRéponses = 6, kMotsMax = 24;

struct Question {
  Text texte;
  std::array<Text, kNbRéponses> gReponses;  ///< The right one first.

  bool operator==(const Question&) const = default;
};

/// A sentence as its series holds it. In a series of questions, it is its start alone.
struct Modèle {
  Text début{};
  Text fin{};
  std::vector<Text> gVariantes{};
  std::vector<Text> gIntrus{};
  std::vector<Question> questions{};

  Phrase Avec(const Text& variante) const { return Phrase(début + variante + fin, gIntrus); }
  bool operator==(const Modèle&) const = default;
};

struct SerieDePhrases {
  int gNbPhrases() const { return static_cast<int>(modèles.size()); }
  /// The lines of its file.
  std::vector<Text> Lignes() const;
  bool operator==(const SerieDePhrases&) const = default;

  TypeSerie gTypeSerie = TypeSerie::Vrac;
  std::vector<Modèle> modèles{};
};

TypeSerie LitType(Champs& champs);
SerieDePhrases LitSerie(Champs champs);

}  // namespace kela
