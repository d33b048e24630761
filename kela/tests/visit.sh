# The reading level is asked on the welcome form itself, so no caption says when its list is there.
for _ in {1..30}; do
  sleep 1
  shows "KELA - 2" && break
  click 4500 2020 2
done
sees "KELA - 2"
click 1200 1290 2
keys Down Return
sees "TA SELECTION"
keys Return
sees "KELA - 3 - Reconstitution"
close_box
