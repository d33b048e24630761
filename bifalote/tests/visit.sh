sees "Choix de l'exercice"
keys Down Return Down Return
sees "Bifalote - 2 - Classer"
close_box
sees "BIFALOTE - Résultats"
keys Return
