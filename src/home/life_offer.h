#pragma once
// The two ways the life dialogs hand out lives: for coins, or for a rewarded
// video. Both the out-of-lives dialog and the home screen's refill dialog use
// them; each dialog keeps its own price, grant and closing.
#include <functional>

// Pays `price` coins and runs `grant`; full lives cost nothing and short coins
// show a toast. True when the dialog is done (lives were full or bought).
bool BuyLivesForCoins(int price, const std::function<void()>& grant);

// Shows the life video; once earned, spends one of today's video lives, gives
// one life and runs `done`, whether or not the dialog is still open.
void WatchVideoForLife(std::function<void()> done);
