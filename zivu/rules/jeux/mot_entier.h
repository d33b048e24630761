#pragma once

// The games that sell glimpses of a word, which is then typed whole.

#include "zivu/rules/jeux/coup.h"

namespace zivu::règles {

class Gratte {
 public:
  static constexpr Coup kGrattage = Coûte(5);

  Gratte(Text mot, Random& hasard)
      : mot_(std::move(mot)), places_(Permutation(kCasesAGratter, hasard)) {}

  /// The letter and its rank, "B 4"; empty for an empty cell.
  Text Sous(int cache) const {
    const int place = places_[cache];
    return place < length(mot_) ? mot_[place] + Str(place + 1) : Text();
  }
  Coup VerifieMot(TextView réponse) const { return contains(réponse, mot_) ? Gagné(10) : Faux(10); }

 private:
  Text mot_;
  std::vector<int> places_;
};

class Clignote {
 public:
  Clignote(Text mot, Random& hasard)
      : mot_(std::move(mot)), cases_(Permutation(length(mot_), hasard)) {}

  int CaseDe(int place) const { return cases_[place]; }
  /// Each letter that blinks to its end costs more than the one before.
  static Coup AClignoté(int place) { return Coûte(place + 1); }
  Coup VerifieMot(TextView réponse) const { return contains(réponse, mot_) ? Gagné(30) : Faux(5); }

 private:
  Text mot_;
  std::vector<int> cases_;
};

class Crible {
 public:
  static constexpr Coup kUneDePlus = Coûte(10);
  static constexpr Coup kToutFourni = Gagné(0);

  Crible(Text mot, Random& hasard)
      : mot_(std::move(mot)), àDonner_(Permutation(length(mot_), hasard)) {}

  bool ToutDonné() const { return àDonner_.empty(); }
  /// The place of one more letter.
  int Donne() {
    const int place = àDonner_.back();
    àDonner_.pop_back();
    return place;
  }
  Coup VerifieMot(TextView réponse) const {
    return réponse == mot_ ? Gagné(10 * length(mot_)) : Faux(10);
  }

 private:
  Text mot_;
  std::vector<int> àDonner_;
};

class Tranches {
 public:
  explicit Tranches(Text mot) : mot_(std::move(mot)) {}

  /// 0 is the bottom one.
  int DernièreTranche() const { return gIndice; }
  /// Without effect once they are all shown.
  Coup UneDePlus() {
    if (gIndice == kNbTranches - 1) return kSansEffet;
    ++gIndice;
    return Coûte(10);
  }
  Coup VerifieMot(TextView réponse) const { return réponse == mot_ ? Gagné(80) : Faux(20); }

 private:
  static constexpr int kNbTranches = 8;

  Text mot_;
  int gIndice = 0;
};

}  // namespace zivu::règles
