#pragma once

#include "platform/ui/printer.h"
#include "shell/forms/feuille.h"

namespace shell {

/// Prints, offering to try again after a printer error. With no printer, says where the PDF is.
Task Imprime(FeuilleCommune& feuille, Document document);

}  // namespace shell
