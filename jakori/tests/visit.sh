sees "Jakori - 2"
keys Down Return
reads
keys Return
sees "Jakori - 3 - Travail"
click 8550 6675
sees "ABANDON ?"
keys Return
sees "Jakori - Résultats"
keys Return
