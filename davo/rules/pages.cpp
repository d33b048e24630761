#include "davo/rules/pages.h"

namespace davo {

using namespace platform;

std::vector<std::vector<Text>> MetEnPages(TextView document, int lignesParPage) {
  std::vector<Text> lignes = split(replaced(document, u"\r\n", u"\r"), u'\r');
  lignes.pop_back();
  // Empty lines at the end could only waste a sheet.
  while (!lignes.empty() && lignes.back().empty()) lignes.pop_back();

  std::vector<std::vector<Text>> pages{{Text()}};
  for (int i = 0; i < std::ssize(lignes); ++i) {
    if (i > 0 && i % lignesParPage == 0) pages.emplace_back();
    pages.back().push_back(std::move(lignes[i]));
  }
  return pages;
}

}  // namespace davo
