/*
 * Words the score label and the results form in French, and decides when a record falls.
 * Commentaire asks BatLeRecord first, so the sentence shown and the public test cannot disagree. A
 * record of 0 means that there is none yet.
 */
#include "zivu/rules/score.h"

namespace zivu {

namespace {

constexpr int kPlusHautRecord = 9000;

Text Commentaire(int points, const Records& records, int thème) {
  const int record = records.gRecords[thème];
  const Text& détenteur = records.gNomsRecords[thème];
  if (BatLeRecord(points, records, thème)) {
    if (détenteur.empty()) {
      return u"Tu viens d'établir le premier record. Peut-être faudra-t-il l'améliorer.";
    }
    return u"Tu as battu le record de " + détenteur + u", qui était de " + Str(record) +
           u" points. Félicitations!";
  }
  // Nothing is said of a score below 0 or above the cap, nor where no record stands.
  if (points < 0 || points > kPlusHautRecord || record == 0) return {};
  if (points == record) {
    return u"Tu as égalé le record de " + détenteur +
           u", mais tu ne l'as pas battu. Encore un petit effort.";
  }
  return u"Tu n'as pas battu le record de " + détenteur + u", qui est de " + Str(record) +
         u" points. J'espère que tu y arriveras la prochaine fois.";
}

}  // namespace

Text TexteDuScore(int points, const Records& records, int thème) {
  const Text score = u"TON   SCORE  :  " + Str(points) + u"\n";
  if (records.gRecords[thème] == 0) return score;
  // The label keeps only the first 8 characters of the name.
  return score + u"RECORD de " + slice(records.gNomsRecords[thème], 0, 8) + u"\n" +
         Str(records.gRecords[thème]);
}

bool BatLeRecord(int points, const Records& records, int thème) {
  // A tie is not enough, and 9000 still counts where 9001 does not.
  return points > 0 && points > records.gRecords[thème] && points <= kPlusHautRecord;
}

Text Bilan(const Text& élève, int points, const Records& records, int thème) {
  // French keeps the singular below 2, so 0 and 1 both give "point".
  return élève + u",\n\nTu as obtenu " + Str(points) + u" point" + (points < 2 ? u"." : u"s.") +
         u"\n\n" + Commentaire(points, records, thème);
}

}  // namespace zivu
