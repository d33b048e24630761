/*
 * Prints a document in a loop that repeats only after a printer error and a yes to the question.
 */
#include "shell/forms/impression.h"

namespace shell {

Task Imprime(FeuilleCommune& feuille, Document document) {
  using enum Printout::Outcome;
  for (bool encore = true; encore;) {
    const Printout sortie =
        printDocument(document, feuille.desktop().machine(), feuille.suite.dossier);
    if (sortie.outcome == SavedAsPdf) {
      const Text texte =
          u"Aucune imprimante n'est installée. Le document a été enregistré ici :\n" +
          sortie.pdfPath;
      co_await feuille.message(texte, u"IMPRESSION");
    }
    // The PDF outcome also leaves here, once its message has been shown, so the document is not
    // produced twice.
    if (sortie.outcome != PrinterError) co_return;
    encore =
        co_await feuille.confirm(u"Voulez-vous reprendre l'impression?", u"ERREUR D'IMPRIMANTE");
  }
}

}  // namespace shell
