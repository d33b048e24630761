#pragma once

#include "kela/rules/serie.h"
#include "shell/rules/edition.h"

namespace kela {

/// What the teacher writes for the variant that adds nothing, since an empty field is unused.
inline constexpr TextView kRien = u"(rien)";

/// A sentence in the editor's fields. Any of them may be empty, and none has an outer blank: the
/// blanks between the parts are not the teacher's concern.
struct Saisie {
  static Saisie De(Modèle modèle);
  /// Without the unused fields, and with the blanks that join the parts.
  Modèle AuPropre(TypeSerie type) const;
  /// Why the file or an exercise could not hold it.
  Refus Refuse(TypeSerie type) const;
  /// The whole sentence, with the variant of that field.
  Text Lecture(int variante) const;

  Text début{};
  std::array<Text, kVariantesMax> variantes{};
  Text fin{};
  std::array<Text, kIntrusMax> intrus{};
  std::array<Question, kQuestionsMax> questions{};
};

/// One line that shows every variant.
Text Résumé(const Modèle& modèle);
/// The series on paper, for the teacher to read over.
std::vector<Text> Listing(const SerieDePhrases& série, const Text& titre);

}  // namespace kela
