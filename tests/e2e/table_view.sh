# SPDX-License-Identifier: GPL-3.0-or-later
# What the game's window shows now, read off the screen: the duel banner and
# the results panel. Sourced after x11.sh, with PICTURES set to the folder of
# the pictures the build draws.
scratch VIEW_SHOTS
BANNER_COLOUR=$(pixel "$PICTURES/banner.bmp" 120 20)

# window_pixel X Y -> "r,g,b" on the screen at that place of the window
window_pixel() {
  shot "$VIEW_SHOTS/now.png"
  pixel "$VIEW_SHOTS/now.png" $((WX + $1)) $((WY + $2))
}
banner_shown() { [ "$(window_pixel $((291 + 120)) $((327 + 20)))" = "$BANNER_COLOUR" ]; }
banner_gone() { ! banner_shown; }
results_shown() { [ "$(window_pixel 308 446)" = "128,0,0" ]; }
results_hidden() { ! results_shown; }

# Clicks on the deal button, the player's deck, the banner and "Wyniki".
click_deal() { click $((309 + 36)) $((463 + 12)); }
click_deck() { click $((159 + 55)) $((89 + 76)); }
click_banner() { click $((291 + 120)) $((327 + 20)); }
click_results() { click $((453 + 36)) $((463 + 12)); }

# play_duel SECONDS: the deck, then the banner, each answered within SECONDS.
play_duel() {
  click_deck
  wait_until "$1" "the deck's click was not answered: no banner" banner_shown
  click_banner
  wait_until "$1" "the banner's click was not answered: the cards stayed" banner_gone
}

# toggle_results SECONDS: "Wyniki", answered within SECONDS.
toggle_results() {
  local toggled=results_shown
  results_shown && toggled=results_hidden
  click_results
  wait_until "$1" "Wyniki was not answered" $toggled
}
