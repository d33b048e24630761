#pragma once

#include "shell/forms/infos.h"
#include "wumo/forms/feuille.h"

namespace wumo {

/// The information form's second topic: the rules, beside the tower.
class Règle : public Infos {
 public:
  explicit Règle(Programme& programme);

 private:
  Task activate() override;

  // Placed one under the other by the constructor, as their texts need.
  Label lblRègle{*this, {.font = sansBold(9.75)}};
  Label lblExemple{*this, {.font = courierBold(9.75)}};
  Label lblConclusion{*this, {.font = sansBold(9.75)}};
};

}  // namespace wumo
