#pragma once
// What the game does when the Java side notifies it (the bridge class's native methods). Each runs on
// the scene thread: the Java contract (JavaContract.h) names them, and hosts queue each one there.

/// The decimal number at the start of `text` (leading blanks and a sign allowed), 0 when there is none.
/// Numbers beyond the int range saturate to INT_MIN or INT_MAX instead of wrapping.
int parseScaleMyViewText(const char* text);

/// The banner squeeze: `text` is the squeeze amount in percent minus one.
void ScaleMyView(const char* text);
/// The share sheet closed.
void saveShareCallback();
/// A video advertisement became available: tells the player and remembers it in the store.
void isAdColonyAdAvailable();
/// The video advertisement was shown: tells the player and remembers it in the store.
void AdColonyVideoShown();
