sees "Wumo- 2"
keys Return
sees "Wumo - 3 - Ascension"
keys Return
click 2340 6795
sees CONFIRMATION
keys Return
sees "WUMO - Résultats"
keys Return
