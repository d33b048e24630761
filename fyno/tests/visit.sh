sees "Fyno - 2"
keys Down Return
sees "fyno - 3 - Jeu"
keys Return
click 7230 2150 # Abandon
sees "VEUX-TU VRAIMENT ABANDONNER"
keys Return
