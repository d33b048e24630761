sees "XEPA - 2 - Travail"
# The first title chosen brings up the frame that confirms it, which must be read.
keys Down
reads
keys Return
sees "Pour continuer"
keys Return
sees "XEPA - 2 - Travail"
close_box
