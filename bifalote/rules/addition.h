#pragma once

#include "bifalote/rules/question.h"

namespace bifalote {

/// "3 995 + une dizaine".
class Addition : public Question {
 public:
  enum Sens { Enlève = -1, Ajoute = 1 };

  Addition(long long centièmes, Sens sens, int rang)
      : centièmes_(centièmes), sens_(sens), rang_(rang) {}
  /// Two times in three, at least, there is a carry.
  static Addition Tire(int niveau, Random& hasard);

  Text Consigne() const override;
  Text Enoncé() const override;
  Jugement Juge(const Nombre& réponse) override;
  Text Correction() const override { return RéponseJuste(Egalité()); }

 private:
  Nombre Départ() const { return Nombre(centièmes_, -2); }
  /// Nothing if it would be negative.
  std::optional<Nombre> Résultat(int sens, int rang) const;
  Nombre Attendu() const { return *Résultat(sens_, rang_); }
  Text Egalité() const;
  Text Erreur(const Nombre& réponse) const;
  Text Méthode() const;

  long long centièmes_;
  Sens sens_;
  int rang_;
};

}  // namespace bifalote
