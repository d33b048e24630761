/*
 * Works out what the end of a puzzle changes and what the pupil reads about it. The constructor
 * does everything in one pass: it updates one letter of the progress line, builds the text, and
 * fills nouveauRecord if the record falls. Nothing is saved here; the caller takes the results
 * from the fields.
 */
#include "jakori/rules/bilan.h"

namespace jakori {
namespace {

/// The letter of a solved kind is this one, plus the best move count.
constexpr char16_t kAbandonnée = u'B';
// This is 255 - 66 = 189, which keeps the letter's code within 255: a first solution in 190 moves
// is stored as 189.
constexpr int kCoupsMaxNotés = 255 - kAbandonnée;
constexpr int kCoupsMaxComparés = 800;

Text FaceAuMeilleurScore(int coups, int meilleur) {
  if (coups < meilleur) return u"Tu as amélioré ton score pour cette opération.";
  if (coups == meilleur) return u"Tu as fait le même score que l'autre fois.";
  return coups <= kCoupsMaxComparés ? u"Tu avais fait mieux l'autre fois." : u"";
}

Text FaceAuRecord(int coups, const Text& élève, const Record& record) {
  if (!record.Existe())
    return coups < record.coups ? u"Tu viens d'établir un premier record." : u"";
  const Text détenteur =
      record.détenteur == élève ? u"que tu détenais." : u"détenu par " + record.NomAffiché() + u".";
  if (coups < record.coups) return u"B R A V O, tu as battu le record " + détenteur;
  return (coups == record.coups ? u"Tu as égalé le record " : u"Tu n'as pas battu le record ") +
         détenteur + u"\nCe record est " + Str(record.coups) + u".";
}

}  // namespace

Bilan::Bilan(const Partie& partie, const Text& élève, Text ancienneProgression,
             const Record& record)
    : texte(u"\n" + partie.sorte.Nom() + u" : Niveau " + Str(partie.sorte.gNiveau) + u"\n\n"),
      progression(std::move(ancienneProgression)) {
  // An older or shorter line is filled up to 28 letters, so that the index below exists.
  progression += repeated(kJamaisJouée, kNbSortes - length(progression));
  char16_t& lettre = progression[partie.sorte.gNumRecord()];

  if (partie.gAbandon) {
    texte +=
        u"Hélas, tu as abandonné.\n"
        u"J'espère que tu trouveras tous les chiffres une prochaine fois.";
    // Giving up replaces even an earlier best score.
    lettre = kAbandonnée;
    return;
  }

  const int coups = partie.gCoups;
  texte += u"Il t'a fallu " + Str(coups) + u" coups pour trouver " + Str(partie.gChiffresTrouves) +
           u" chiffres.\n";
  // 'N' gives 78 - 66 = 12 moves. 'B' gives 0 and 'A' gives -1, so neither counts as solved.
  const int meilleur = Asc(lettre) - kAbandonnée;
  const bool déjàRésolue = meilleur > 0;
  if (déjàRésolue) texte += FaceAuMeilleurScore(coups, meilleur);
  if (!déjàRésolue || coups < meilleur) lettre = Chr(kAbandonnée + std::min(coups, kCoupsMaxNotés));

  texte += u"\n\n" + FaceAuRecord(coups, élève, record);
  // The empty record stands at 900, so a first solution must take fewer moves than that.
  if (coups < record.coups) nouveauRecord = Record{élève, coups};
}

}  // namespace jakori
