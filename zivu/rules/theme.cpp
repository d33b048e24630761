/*
 * Loads a theme from its file and refuses it unless it can be played to the end. ChargeTheme reads
 * the heading, then the blocks, then the lexicon, and checks only once all three are in, because a
 * block's checks need the grid and the size of the lexicon. The heading comes first, since it
 * tells how many blocks to read. Séance then follows the game being played and the question on the
 * picture.
 */
#include "zivu/rules/theme.h"

#include <algorithm>

#include "zivu/rules/limites.h"

namespace zivu {

namespace {

constexpr int kPlusGrandCompte = 99;

// Leaves the reader just past the mark, ready for the section's first field.
void VaAuRepère(Champs& champs, const Text& repère) {
  do {
    champs.Exige(!champs.Fini(), u"Il y manque le repère « " + repère + u" ».");
  } while (champs.Texte() != repère);
}

void LitEnTête(Champs& champs, Theme& thème) {
  champs.Saute();
  thème.gNbColonnes = champs.Entier(1, Theme::kPlusGrandeGrille);
  thème.gNbLignes = champs.Entier(1, Theme::kPlusGrandeGrille);
  thème.gGrilleJeu.assign(thème.gNbLignes, std::vector<int>(thème.gNbColonnes));
  thème.gGrilleCouleur = thème.gGrilleJeu;
  for (const auto [ligne, colonne] : thème.Cases()) {
    thème.gGrilleJeu[ligne][colonne] = champs.Entier(0, kPlusGrandCompte);
    thème.gGrilleCouleur[ligne][colonne] = champs.Entier(0, 15);
  }
  thème.gPresentation = champs.Texte();
  champs.Saute(3);
  thème.gImageTheme = champs.Texte();
  champs.Saute(3 * champs.Entier(0) + 2);
  thème.gLignesIntro.resize(champs.Entier(0, kPlusGrandCompte));
  for (Text& ligne : thème.gLignesIntro) ligne = champs.Donnée();
  thème.gTypesJeux.resize(champs.Entier(1, kPlusGrandCompte));
  // The number is not checked here: DéfautDuJeu later refuses a kind that it does not know.
  for (Sorte& sorte : thème.gTypesJeux) sorte = static_cast<Sorte>(champs.Entier());
}

Text NomDuBloc(int numéro) {
  return numéro == Theme::kRévision ? u"Révision : " : u"Jeu No" + Str(numéro) + u" : ";
}

/// "02un/deux/"
Liste LitListe(Champs& champs, int numéroDuBloc) {
  const Text champ = champs.Donnée();
  const int compte = Valeur(slice(champ, 0, 2));
  Liste liste = split(slice(champ, 2), u'/');
  // The count must be below the number of pieces, as the last "/" leaves an empty piece behind it:
  // "02un/deux/" splits into three. Without that "/", the last item may have been cut short, and
  // the list is refused.
  champs.Exige(compte == 0 || (compte > 0 && compte < Nombre(liste)),
               NomDuBloc(numéroDuBloc) + u"Une de ses listes est incomplète.");
  liste.resize(compte);
  return liste;
}

Bloc LitBloc(Champs& champs, int numéro) {
  Bloc bloc;
  bloc.gDefinition = champs.Donnée();
  for (Liste* liste : {&bloc.gListeA, &bloc.gListeB, &bloc.gListeC}) {
    *liste = LitListe(champs, numéro);
  }
  const Text fin = champs.Donnée();
  // The tail has fixed columns. "00103100200150260Où est le sel ?" reads as lexicon 0, type 1,
  // answer 3, then the bounds 100, 200, 150 and 260 in pixels, and the question from column 17.
  const auto nombre = [&](int début, int chiffres) { return Valeur(slice(fin, début, chiffres)); };
  const auto borne = [&](int début) { return nombre(début, 3) * kTwipsPerPixel; };
  bloc.gNumLexique = nombre(0, 2);
  bloc.gTypeQuestion = static_cast<TypeQuestion>(nombre(2, 1));
  switch (bloc.gTypeQuestion) {
    case TypeQuestion::AvecCible:
      bloc.cible = {nombre(3, 2), borne(5), borne(8), borne(11), borne(14)};
      bloc.gQuestion = slice(fin, 17);
      break;
    case TypeQuestion::NonPosée: bloc.gQuestion = slice(fin, 3); break;
    case TypeQuestion::MêmeCible: bloc.gQuestion = slice(fin, 13); break;
    case TypeQuestion::Aucune: break;
  }
  return bloc;
}

Text Défaut(const Theme& thème, int numéro) {
  const Bloc& bloc = thème.blocs[numéro];
  if (numéro == Theme::kRévision) return DéfautDeLaRévision(bloc, thème.gNbLexique());
  // A game in no cell could never be opened, and one in two cells would show twice.
  if (std::ranges::count(thème.Cases(), numéro, [&](Case c) { return thème.JeuEn(c); }) != 1) {
    return u"Il doit occuper une case de la grille, et une seule.";
  }
  // 0 is accepted and means no article, since ArticleNo counts from 1.
  if (bloc.gNumLexique < 0 || bloc.gNumLexique > thème.gNbLexique()) {
    return u"Son mot n'est pas dans le lexique.";
  }
  if (bloc.gTypeQuestion == TypeQuestion::AvecCible && bloc.cible.gNumReponse < 1) {
    return u"Sa question sur l'image n'a pas de réponse.";
  }
  return DéfautDuJeu(thème.SorteDu(numéro), bloc);
}

}  // namespace

Theme Theme::ChargeTheme(const Folder& dossier, const Text& gFichierTheme) {
  const Champs début(dossier, gFichierTheme + u".zvu");
  Theme thème;
  Champs champs = début;
  LitEnTête(champs, thème);

  // Each search starts again from the top of the file, so the two sections may come in either
  // order.
  VaAuRepère(champs = début, gFichierTheme + u"data");
  for (int numéro = 0; numéro <= thème.gNbJeux(); ++numéro) {
    thème.blocs.push_back(LitBloc(champs, numéro));
  }

  VaAuRepère(champs = début, gFichierTheme + u"lexique");
  thème.lexique.resize(champs.Entier(0, 999));
  for (Article& article : thème.lexique) {
    article.gMotLexique = champs.Donnée();
    article.gExplication = champs.Donnée();
  }

  for (const Case place : thème.Cases()) {
    const int jeu = thème.JeuEn(place);
    // The opposite check to the one in Défaut: here each number in the grid must have its game.
    champs.Exige(jeu <= thème.gNbJeux(), NomDuBloc(jeu) + u"Il n'existe que dans la grille.");
  }
  for (int numéro = 0; numéro <= thème.gNbJeux(); ++numéro) {
    const Text défaut = Défaut(thème, numéro);
    champs.Exige(défaut.empty(), NomDuBloc(numéro) + défaut);
  }
  return thème;
}

std::vector<Case> Theme::Cases() const {
  std::vector<Case> cases;
  for (int ligne = 0; ligne < gNbLignes; ++ligne) {
    for (int colonne = 0; colonne < gNbColonnes; ++colonne) cases.push_back({ligne, colonne});
  }
  return cases;
}

void Séance::ChargeJeu(int numéro) {
  // Set first, because Données reads the block of jeu_.
  jeu_ = numéro;
  const Bloc& bloc = Données();
  if (bloc.gTypeQuestion == TypeQuestion::AvecCible) cible_ = bloc.cible;
  if (!bloc.gQuestion.empty()) question_ = bloc.gQuestion;
}

// Must be true before CibleDeLaQuestion is called, which reads cible_ unchecked. A block that
// reuses the previous target asks nothing if none was loaded before it.
bool Séance::QuestionAPoser() const {
  const TypeQuestion type = Données().gTypeQuestion;
  return cible_ && type != TypeQuestion::Aucune && type != TypeQuestion::NonPosée;
}

}  // namespace zivu
