sees "Gravenik - 2"
keys Return
sees "Gravenik - travail"
click 540 6780
sees CONFIRMATION
keys Return
sees "Gravenik - Résultats"
keys Return
