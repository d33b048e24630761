#pragma once

#include "shell/rules/edition.h"
#include "silda/rules/exercice.h"

namespace silda {

/// What the teacher writes for the empty answer, since a row left empty is one that is not used.
inline constexpr TextView kRien = u"(rien)";

/// An exercise in the editor. Its sentences refer to rows, of which any may be unused.
struct Brouillon {
  struct Rangée {
    Text mot;
    Text aide;
  };

  static Brouillon De(const Exercice& exercice);
  /// Without the unused rows.
  Exercice AuPropre() const;

  Refus RefusDesRéponses() const;
  /// `sujet` opens the reason. A sentence whose answer is not chosen has a negative one.
  Refus RefusDe(const Phrase& phrase, const Text& sujet) const;
  /// A change of the answers may have spoilt a sentence that was accepted.
  Refus RefusDesPhrases() const;

  std::array<Rangée, kMaxMotsProposes> rangées;
  std::vector<Phrase> phrases;
};

}  // namespace silda
