/*
 * Turns off the home-screen popup and the "more" button through demoClass.
 */
#include "shell/ActivityFrame.h"

#include "shell/demoClass.h"

void hideHomePromotions()
{
    demoClass::VIDIduruvudu_ShowHomeScreenPopup(false);
    demoClass::VIDIduruvudu_HideMoreButton();
}
