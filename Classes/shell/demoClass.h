#pragma once
// The game's requests to the Java side of the app (promotion popup, "more" button, advertising,
// share sheet, language) and the banner squeeze the Java side asks for.
//
// Every request is fire-and-forget: a Java class or method that is missing makes it a silent no-op.
// The Java methods themselves are declared in JavaContract.h.

/// The home screen's share picture: saved in the app's writable directory, then handed to the share
/// sheet by this bare name.
inline constexpr const char* kSharePictureName = "Image_Save.png";

class demoClass {
public:
    demoClass() = delete;

    /// Shows the Java side's "more" promotion button.
    static void VIDIduruvudu_ShowMoreButton();
    /// Hides the "more" promotion button.
    static void VIDIduruvudu_HideMoreButton();
    /// Shows (true) or takes away (false) the home-screen promotion popup.
    static void VIDIduruvudu_ShowHomeScreenPopup(bool show);
    /// Requests a full-screen advertisement.
    static void ShowFullScreenAd();
    /// The back key on the splash and home screens: hands over to the Java side's web view.
    static void getInstance();
    /// Sends the game's language; always the text "13" (the argument is not used).
    static void My_LanguageCodeIs(int languageCode);
    /// Opens the share sheet for the share picture (`kSharePictureName`) in the app's writable directory.
    static void Open_Share_Sheet();
    /// Banner set-up; nothing to do on this platform.
    static void Initialize_AdmobBanner();
    /// Promotion set-up; nothing to do on this platform.
    static void LoadVIDIduruvudu();

    /// Squeezes the running scene vertically by the last `ScalePixels`, towards the edge away from the
    /// banner ("Ad_Gravity_Bottom"), and remembers the new scale under "Scale_Ratio".
    static void ScaleMyView_Global();
};
