sees "XEPA - 2 - Travail"
keys Down Return
sees "Pour continuer"
keys Return
sees "XEPA - 2 - Travail"
close_box
