sees "SILDA - 2"
keys Down Return
sees "SILDA - 3 - Travail"
close_box
