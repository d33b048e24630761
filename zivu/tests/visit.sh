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
# The game has no close box: Alt+F4 asks, as its ABANDON button does.
keys alt+F4
sees ABANDON
# The second Return comes before the welcome form could be read, and must not press its work button.
xdotool key --delay 100 Return Return
sees Accueil
sleep 1
shows Accueil || fail "a Return typed ahead went through to « $caption »"
