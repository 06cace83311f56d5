/*
 * Switches the home screen popup off and hides the more button.
 */
#include "ActivityFrame.h"

#include "demoClass.h"

void hideHomePromotions()
{
    demoClass::VIDIduruvudu_ShowHomeScreenPopup(false);
    demoClass::VIDIduruvudu_HideMoreButton();
}
