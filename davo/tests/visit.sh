sees "PROBLEME A FAIRE"
keys Return
sees "DAVO - 4 - Travail"
close_box
