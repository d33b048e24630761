sees "Zivu - 2"
keys Down Return
sees "zivu - 3"
keys Return
reads
keys Return
sees "zivu - 4"
keys Return
reads
keys Return
sees "Jeu du Pendu"
click 1200 6780
sees ABANDON
keys Return
