/*
 * Grades a finished exercise: the counters give a mark, the mark and the number of sentences done
 * decide the next level, and Texte puts the result into words. Texte announces a promotion by
 * calling NouveauNiveau itself, so the message agrees with the level that gets recorded. Reasons
 * and minimum lengths are looked up by enum value minus one, so their order must follow RaisonFin
 * and Exercice.
 */
#include "kela/rules/bilan.h"

#include <algorithm>

namespace kela {
namespace {

// Without help, 8 good moves out of 10 are just enough: 8 * 10 / 10 + 1 = 9.
constexpr int kNoteDePassage = 9;

constexpr TextView kRaisons[] = {
    u"Tu n'as pas fini l'histoire.",
    u"Bravo, tu as fini l'histoire. J'espère qu'elle t'a plu.",
    u"Je n'ai plus de phrases à te proposer.",
    u"Tu as demandé à t'arrêter.",
};

struct Appréciation {
  int noteMini = 0;
  TextView tropCourt{};
  TextView liaison{};
  TextView assezLong{};
};

// The rows must go from the highest minimum to the lowest, because Apprécie takes the first one
// that the mark reaches: 8 misses the row for 9 and takes the row for 7.
constexpr Appréciation kAppréciations[] = {
    {11, u"Tu as fait un sans faute.", u"Mais,", u"Parfait. On ne peut pas faire mieux."},
    {10, u"Excellent. ", u"Mais,", u"Excellent travail."},
    {9, u"Très bien.", u"Mais,", u"Très bien."},
    {7, u"Assez bien.", u"Mais,",
     u"Assez bien, mais tu as eu quelques difficultés.\n"
     u"Je suis sûr que tu réussiras mieux la prochaine fois."},
    {5, u"Tu as eu des difficultés.", u"De plus,",
     u"Tu as fait beaucoup d'erreurs.\nMais tu feras mieux la prochaine fois."},
    {0, u"Tu as eu beaucoup de difficultés.", u"De plus,",
     u"On dirait que cet exercice t'a fait souffrir.\n"
     u"Courage! Tu réussiras mieux la prochaine fois."},
};

Appréciation Apprécie(std::optional<int> note) {
  for (const Appréciation& appréciation : kAppréciations) {
    if (note >= appréciation.noteMini) return appréciation;
  }
  // Reached with a mark below 0, or with none, since an empty optional compares less than any
  // number. The texts are then empty.
  return {};
}

Text Rubrique(const Text& titre) {
  return u"\n" + repeated(u'=', 80) + u"\n" + titre + u"\n\n";
}

}  // namespace

std::optional<int> Bilan::Note() const {
  if (compteurs.gCoupsJoues == 0) return std::nullopt;
  // Each help costs half a good move. With 17 good moves out of 20 and 3 helps, (17 - 1.5) * 10 /
  // 20 is 7.75, cut to 7, and the mark is 8.
  return Int((compteurs.gCoupsReussis - compteurs.gAides / 2.0) * 10 / compteurs.gCoupsJoues) + 1;
}

int Bilan::NbPhrasesMini() const {
  // One entry per exercise, from number 1 on: exercise 7 asks for 6 sentences. A number outside
  // the table makes at throw.
  constexpr std::array kParExercice{5, 8, 8, 5, 8, 8, 6, 20};
  return kParExercice.at(static_cast<int>(gExercice) - 1);
}

int Bilan::NouveauNiveau() const {
  return AssezLong() && Note() >= kNoteDePassage ? std::min(gNiveau + 1, kNiveauMax) : gNiveau;
}

Text Bilan::Texte() const {
  Text texte = u"\n" + Text(kRaisons[static_cast<int>(gRaisonFin) - 1]);

  texte += Rubrique(u"R E S U L T A T S ") + u"Tu as réussi" + Str(compteurs.gCoupsReussis) +
           u" coups  pour " + Str(compteurs.gCoupsJoues) + u" coups joués.\n";
  // Here gAides is reported as the number of times late, and is shown even when it is 0.
  if (gExercice == Exercice::PhrasesMélangées) {
    texte += u"Tu as été en retard " + Str(compteurs.gAides) + u" fois.";
  } else if (compteurs.gAides > 0) {
    texte += u"Tu as demandé " + Str(compteurs.gAides) + u" fois de l'aide.\n";
  }

  texte += Rubrique(u"A P P R E C I A T I O N ");
  const Appréciation appréciation = Apprécie(Note());
  if (!AssezLong()) {
    return texte + Text(appréciation.tropCourt) + u"\n" + Text(appréciation.liaison) +
           u"  tu t'es arrêté(e) trop tôt.\n" +
           u"  Pour passer au niveau supérieur, il faut faire au moins " + Str(NbPhrasesMini()) +
           u" phrases.\n";
  }
  if (NouveauNiveau() > gNiveau) texte += u"Tu joueras au niveau supérieur.\n";
  return texte + Text(appréciation.assezLong) + u"\n";
}

}  // namespace kela
